#pragma once
// "   Audio Errors" (CheckAUDIOfail): the rows whose decoded audio fell below the threshold,
// counted, and once expanded listed by time.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "stats/error_analysis.h"

namespace kestrin {

class AudioErrorWindow : public QWidget {
  Q_OBJECT
 public:
  explicit AudioErrorWindow(QWidget* main_window);

  void Show(const AudioErrors& errors);
  void Expand();
  bool expanded() const { return expanded_; }

  QGroupBox* Frame1;
  QLabel* count;      // under "Errors in the Decoded Audio "
  QLabel* threshold;  // which rows count
  QListWidget* List1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SizeTo(double height, double frame_height);
  bool expanded_ = false;
};

}  // namespace kestrin
