#pragma once
// The two small notes of the S-meter levels window: the "  Caution" about zooming before the
// levels are typed, and the valid S-meter readings (frmValidSLevels). Each has a "Don't show me
// this again" box that keeps it away for the rest of the run.

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

namespace kestrin {

class HintWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows the note beside `near`, unless the user asked not to see it again.
  void ShowBeside(const QWidget* near);
  bool Declined() const { return dont_show_->isChecked(); }

 protected:
  HintWindow(QWidget* parent, const char* name, const char* title);
  QCheckBox* dont_show_;  // Check1 "Don't show me this again"
};

class ZoomCautionWindow : public HintWindow {
  Q_OBJECT
 public:
  explicit ZoomCautionWindow(QWidget* parent);
  QPushButton* ok;  // Command1 "OK"
};

class ValidSLevelsWindow : public HintWindow {
  Q_OBJECT
 public:
  explicit ValidSLevelsWindow(QWidget* parent);
};

}  // namespace kestrin
