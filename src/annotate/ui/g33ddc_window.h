#pragma once
// The window G33DDCWinRadio ("   Add Winradio RF Levels"): where logFile.csv is, its time step,
// how the trace is drawn (plot factor, labels, dots, the maximum), Plot and Close.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace kestrin {

class G33ddcWindow : public QWidget {
  Q_OBJECT
 public:
  explicit G33ddcWindow(QWidget* main_window);

  QLineEdit* path;            // Text1
  QPushButton* clear;         // Command4 "Clear"
  QPushButton* test_log;      // Command3 "Test Log"
  QLabel* first_line;         // Label1: the file's first line, or where it was not found
  QLabel* resolution;         // Label2
  QLabel* current;            // Label3 "Current Resolution:"
  QComboBox* factor;          // Combo1 "Plot Factor"
  QComboBox* dots;            // Combo2 "Plot Dots"
  QCheckBox* labels;          // Check1 "dBµV Labels"
  QCheckBox* show_max;        // Check2 "Show Max dBµV"
  QCheckBox* show_dbm;        // Check3 "Show dBm"
  QLabel* second_factor;      // Label5: the help table's factor for "1 second"
  QPushButton* plot;          // Command1 "Plot"
  QPushButton* close_button;  // Command2 "Close"
};

}  // namespace kestrin
