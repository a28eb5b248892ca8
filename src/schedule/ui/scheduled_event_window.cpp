/*
 * Builds the scheduled-event window's controls at fixed PlaceTw positions and publishes them as
 * plain pointers, so ScheduledEventHandler can read and change them directly. The window itself
 * decides nothing. It turns Enter into a press of "Accept" when that button is enabled. It turns
 * the title bar's close box into the CloseAsked signal, so closing follows the same path as the
 * "Close" button.
 */
#include "schedule/ui/scheduled_event_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontInfo>
#include <QKeyEvent>

#include "base/ui/controls.h"

namespace kestrin {

using ui::PlaceTw;

// With Qt::Window the widget is a separate top-level window, while still having the main window as
// its Qt parent for lifetime.
ScheduledEventWindow::ScheduledEventWindow(QWidget* main_window)
    : QWidget(main_window, Qt::Window) {
  setObjectName("Scheduled_Event");
  setWindowTitle("  Dream Simple Scheduled Event");
  setFixedSize(ui::Px(6600), ui::Px(7440));

  PlaceTw(ui::MakeLabel(this, "Label1", "Frequency (kHz)"), 240, 285, 1800, 255);
  frequency = ui::MakeTextBox(this, "Text1", 5, "The frequency Dream is started on, in kHz");
  PlaceTw(frequency, 2160, 240, 900, 330);
  PlaceTw(ui::MakeLabel(this, "Label2", "Start (Local Time)"), 240, 765, 1800, 255);
  start_hour = ui::MakeTextBox(this, "Text2", 2);
  PlaceTw(start_hour, 2160, 720, 420, 330);
  PlaceTw(ui::MakeLabel(this, "Label4", ":"), 2610, 765, 90, 255);
  start_minute = ui::MakeTextBox(this, "Text3", 2);
  PlaceTw(start_minute, 2700, 720, 420, 330);
  PlaceTw(ui::MakeLabel(this, "Label3", "Stop (Local Time)"), 240, 1245, 1800, 255);
  stop_hour = ui::MakeTextBox(this, "Text4", 2);
  PlaceTw(stop_hour, 2160, 1200, 420, 330);
  PlaceTw(ui::MakeLabel(this, "Label5", ":"), 2610, 1245, 90, 255);
  stop_minute = ui::MakeTextBox(this, "Text5", 2);
  PlaceTw(stop_minute, 2700, 1200, 420, 330);

  countdown = ui::MakeLabel(this, "Label7", "HH:MM:SS", "Time left to the start of Dream");
  QFont big = countdown->font();
  // The size comes from QFontInfo because QFont::pointSizeF returns -1 when a font was set in
  // pixels, and doubling that would give a negative size.
  big.setPointSizeF(QFontInfo(big).pointSizeF() * 2);
  big.setBold(true);
  countdown->setFont(big);
  countdown->setAlignment(Qt::AlignCenter);
  PlaceTw(countdown, 3480, 240, 2880, 600);
  warning = ui::MakeLabel(this, "Label8", "DO NOT CLOSE THIS WINDOW");
  QFont bold = warning->font();
  bold.setBold(true);
  warning->setFont(bold);
  warning->setAlignment(Qt::AlignCenter);
  ui::SetForeColour(warning, QColor(255, 0, 0));
  PlaceTw(warning, 3480, 960, 2880, 300);
  // The warning starts hidden and appears only when other code shows it.
  warning->hide();

  start_auto_plot = ui::MakeCheck(this, "Check1", "Start Auto Plot");
  PlaceTw(start_auto_plot, 240, 1680, 3000, 300);
  dream_211 =
      ui::MakeCheck(this, "Check3", "Dream V 2.1.1",
                    "Check this box to enable DReaM Version 2.1.1-svn to start logging to file");
  PlaceTw(dream_211, 3480, 1680, 2880, 300);
  turn_off = ui::MakeCheck(this, "Check2", "Turn Off the Computer at the end of the Log");
  PlaceTw(turn_off, 240, 2010, 6000, 300);
  track_modes =
      ui::MakeCheck(this, "Check4", "Track MODE changes",
                    "Do Not Check this box if you are logging a station with Non-ASCII characters");
  PlaceTw(track_modes, 240, 2340, 3000, 300);

  paths_frame = ui::MakeFrame(this, "Frame1", "Location of the TXT and CSV files");
  PlaceTw(paths_frame, 120, 2760, 6360, 2400);
  const char* const names[4] = {"Text6", "Text7", "Text8", "Text9"};
  const char* const captions[4] = {"Header File", "Long Log File", "Dream Directory",
                                   "Program File Name"};
  // Pointers to the member pointers let the loop below fill the four public boxes in place.
  QLineEdit** boxes[4] = {&header_path, &long_log_path, &dream_folder, &program};
  // The rows are 420 apart, with each label 45 below its box, as in the rows above. For i = 2 the
  // box is at 300 + 840 = 1140 and the label at 345 + 840 = 1185.
  for (int i = 0; i < 4; ++i) {
    PlaceTw(ui::MakeLabel(paths_frame, ui::ArrayName("Label6", i), captions[i]), 120, 345 + i * 420,
            1680, 255);
    *boxes[i] = ui::MakeTextBox(paths_frame, names[i]);
    PlaceTw(*boxes[i], 1800, 300 + i * 420, 4440, 330);
  }
  save =
      ui::MakeButton(paths_frame, "Command4", "Save", "Save the locations to dream_settings.txt");
  PlaceTw(save, 5040, 1950, 1200, 360);

  repair_frame = ui::MakeFrame(this, "Frame2", "Repair the DREAM.INI file");
  PlaceTw(repair_frame, 120, 5280, 6360, 840);
  repair_label = ui::MakeLabel(repair_frame, "Label9", "No Need to Repair DREAM.INI");
  PlaceTw(repair_label, 120, 390, 4680, 255);
  repair_ok = ui::MakeButton(repair_frame, "Command5", "OK");
  PlaceTw(repair_ok, 5040, 330, 1200, 360);

  clear = ui::MakeButton(this, "Command1", "Clear");
  PlaceTw(clear, 240, 6480, 1800, 480);
  accept = ui::MakeButton(this, "Command2", "Accept", "Accept Settings and Start AutoPlot");
  // A plain QWidget does not press a default button on Enter by itself; keyPressEvent does that
  // here.
  accept->setDefault(true);
  PlaceTw(accept, 2400, 6480, 1800, 480);
  close_button = ui::MakeButton(this, "Command3", "Close");
  PlaceTw(close_button, 4560, 6480, 1800, 480);
}

// i must be 0 to 3, giving start hour, start minute, stop hour and stop minute in that order.
QLineEdit* ScheduledEventWindow::TimeBox(int i) const {
  QLineEdit* const boxes[4] = {start_hour, start_minute, stop_hour, stop_minute};
  return boxes[i];
}

void ScheduledEventWindow::keyPressEvent(QKeyEvent* e) {
  // While "Accept" is disabled, Enter falls through to QWidget's normal handling.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && accept->isEnabled()) {
    accept->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ScheduledEventWindow::closeEvent(QCloseEvent* e) {
  // Ignoring the event keeps the window open; the handler that receives CloseAsked decides whether
  // it hides.
  e->ignore();
  emit CloseAsked();
}

}  // namespace kestrin
