#pragma once
// The window SmeterLevels ("  Signal Level"): one reading field for each of the 17 ticks of
// the time axis (captioned with the tick's time), the unit, the plot mode, the delete buttons,
// the way to the WinRadio levels, and Close. The window only holds the controls; the handler
// decides what they do.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "annotate/smeter_levels.h"

namespace kestrin {

class SmeterLevelsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SmeterLevelsWindow(QWidget* main_window);

  // The fields, unit, mode and "No Values" as the readings have them.
  void Show(const SmeterReadings& readings);
  // What the user set, into the readings (the entry stays).
  void Take(SmeterReadings* readings) const;
  void ShowTimes(const std::array<std::string, kLevelTicks>& times);
  // Only the unit chosen can be picked (once stored readings are loaded), or all three.
  void LockUnit(bool locked);

  std::array<QLineEdit*, kLevelTicks> fields{};  // Text1(0..16)
  std::array<QLabel*, kLevelTicks> times{};      // Label1(0..16)
  QRadioButton* dbuv;                            // Option1 "+ dBµV"
  QRadioButton* dbm;                             // Option2 "- dBm"
  QRadioButton* s_units;                         // Option3 "S-Units"
  QRadioButton* dots;                            // Option4 "Dots"
  QRadioButton* line;                            // Option5 "Line"
  QCheckBox* no_values;                          // Check1 "No Values"
  QPushButton* plot;                             // Command2 "&Plot"
  QPushButton* delete_trace;                     // Command3 "&Trace"
  QPushButton* delete_values;                    // Command4 "&Values"
  QPushButton* go_to;                            // Command5 "Go To"
  QPushButton* close_button;                     // Command1 "&Close"

 signals:
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  LevelUnit Unit() const;
};

}  // namespace kestrin
