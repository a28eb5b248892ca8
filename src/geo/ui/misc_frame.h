#pragma once
// The "Miscellaneous" frame below the plot: the listener's position, distance and azimuths to
// the transmitter site, and the receiver software. It shows the panel's state and says when the
// user clicks the position, the location or the distance caption.

#include <QGroupBox>
#include <QLabel>

#include "plot/panel_state.h"

namespace kestrin {

class MiscFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit MiscFrame(QWidget* parent);

  void Show(const PanelState& s);

 signals:
  void PositionClicked();         // Label76 or Label78
  void LocationDoubleClicked();   // Label70
  void DistanceCaptionClicked();  // Label26
  void UnitClicked();             // Label91

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* location_;          // Label70
  QLabel* latitude_;          // Label76
  QLabel* longitude_;         // Label78
  QLabel* distance_caption_;  // Label26
  QLabel* distance_;          // Label92
  QLabel* distance_unit_;     // Label91
  QLabel* azimuth_;           // Label153
  QLabel* software_caption_;  // Label79
  QLabel* software_;          // Label80
};

}  // namespace kestrin
