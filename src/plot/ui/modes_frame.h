#pragma once
// Frame10: the DRM modes used in the log (List3) and its runtime, as the panel's state has them.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <string>

#include "plot/panel_state.h"

namespace kestrin {

class ModesFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit ModesFrame(QWidget* parent);
  void Show(const PanelState& s);
  // While auto plot scrolls, the runtime caption reads "Scrolling:".
  void ShowScrolling(bool scrolling);

 signals:
  // A click in the frame outside its list: the modes' labels over the plot.
  void FrameClicked();
  // An entry of the list clicked.
  void EntryClicked(const std::string& entry);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QListWidget* list_;        // List3
  QLabel* runtime_caption_;  // Label63
  QLabel* runtime_;          // Label113
};

}  // namespace kestrin
