#pragma once
// The "Update Files" frame: the update button, the lamps of the two library halves, the
// counters and the import progress.

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace kestrin {

enum class Lamp { kRed, kYellow, kGreen };

class UpdateFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit UpdateFrame(QWidget* parent);

  void SetHeadersLamp(Lamp lamp);
  void SetLogLongLamp(Lamp lamp);
  Lamp headers_lamp() const { return headers_lamp_; }
  Lamp loglong_lamp() const { return loglong_lamp_; }

  QPushButton* update_button;   // Command12
  QPushButton* loglong_button;  // Command11 (hidden)
  QLabel* headers_lamp_label;   // Label83
  QLabel* loglong_lamp_label;   // Label84
  QLabel* logs_count;
  QLabel* size_value;
  QLabel* file_size;
  QLabel* remaining_mb;
  QProgressBar* progress;

 private:
  Lamp headers_lamp_ = Lamp::kRed;
  Lamp loglong_lamp_ = Lamp::kRed;
};

QColor LampColour(Lamp lamp);

}  // namespace kestrin
