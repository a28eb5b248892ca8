#pragma once
// The "Update Files" frame: the update button, the lamps of the two library halves, the
// counters and the progress of an import or a log's copy.

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "logs/import_state.h"

namespace kestrin {

struct SourceControls;

class UpdateFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit UpdateFrame(QWidget* parent);

  void Show(const ImportState& s);
  // The frame as the log source wants it: "&Update" or "Get Log", and the rows of the header
  // file and the long log.
  void ShowSource(const SourceControls& c);
  void ShowProgress(int value, int maximum);
  // A new value for the bar, shown or not.
  void SetProgress(int value);
  void HideProgress();

  QPushButton* update_button;   // Command12
  QPushButton* loglong_button;  // Command11 (hidden)

 private:
  QLabel* headers_caption_;  // Label81
  QLabel* headers_lamp_;     // Label83
  QLabel* loglong_caption_;  // Label82
  QLabel* loglong_lamp_;     // Label84
  QLabel* logs_caption_;
  QLabel* logs_count_;
  QLabel* size_value_;
  QLabel* file_size_;
  QLabel* remaining_mb_;
  QProgressBar* progress_;
};

QColor LampColour(Lamp lamp);

}  // namespace kestrin
