#pragma once
// "  Dream Simple Scheduled Event" (Scheduled_Event): the frequency and the start and stop
// times of an unattended Dream log, Dream's files, the Dream.ini repair and the countdown. The
// window holds the controls only; ScheduledEventHandler answers them.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace kestrin {

class ScheduledEventWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ScheduledEventWindow(QWidget* main_window);

  QLineEdit* frequency;        // Text1 "Frequency (kHz)"
  QLineEdit* start_hour;       // Text2 "Start (Local Time)"
  QLineEdit* start_minute;     // Text3
  QLineEdit* stop_hour;        // Text4 "Stop (Local Time)"
  QLineEdit* stop_minute;      // Text5
  QCheckBox* start_auto_plot;  // Check1
  QCheckBox* turn_off;         // Check2
  QCheckBox* dream_211;        // Check3
  QCheckBox* track_modes;      // Check4
  // "Location of the TXT and CSV files"
  QGroupBox* paths_frame;    // Frame1
  QLineEdit* header_path;    // Text6
  QLineEdit* long_log_path;  // Text7
  QLineEdit* dream_folder;   // Text8 "Dream Directory"
  QLineEdit* program;        // Text9 "Program File Name"
  QPushButton* save;         // Command4
  // "Repair the DREAM.INI file"
  QGroupBox* repair_frame;    // Frame2
  QLabel* repair_label;       // Label9
  QPushButton* repair_ok;     // Command5
  QLabel* countdown;          // Label7
  QLabel* warning;            // Label8
  QPushButton* clear;         // Command1
  QPushButton* accept;        // Command2
  QPushButton* close_button;  // Command3

  // The four boxes of times, in the order they are typed.
  QLineEdit* TimeBox(int i) const;

 signals:
  // The title bar's close box: the handler decides, as for "Close".
  void CloseAsked();

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Enter presses "Accept", the window's default button, from any box.
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace kestrin
