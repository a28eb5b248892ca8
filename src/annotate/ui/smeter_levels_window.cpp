/*
 * Builds the signal-level window as a free-standing window over the main window and moves its
 * state in and out of SmeterReadings records. The constructor lays out kLevelTicks caption and
 * field pairs plus the unit, plot-mode, delete, go-to and close controls. Show fills the controls
 * from a record with their signals blocked, Take copies them back, and ShowTimes and LockUnit
 * adjust the captions and the unit choice. Closing is emitted from closeEvent, so Close, Escape
 * and the title bar reach listeners the same way.
 */
#include "annotate/ui/smeter_levels_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "base/ui/controls.h"

namespace kestrin {

using ui::ArrayName;
using ui::PlaceTw;

SmeterLevelsWindow::SmeterLevelsWindow(QWidget* main_window) : QWidget(main_window, Qt::Window) {
  setObjectName("SmeterLevels");
  setWindowTitle("  Signal Level");
  setFixedSize(ui::Px(9600), ui::Px(3300));

  QGroupBox* levels = ui::MakeFrame(this, "Frame1", "Signal Levels");
  PlaceTw(levels, 120, 60, 9360, 1500);
  for (int k = 0; k < kLevelTicks; ++k) {
    const size_t i = static_cast<size_t>(k);
    // Two rows: nine fields above, eight below.
    const int row = k < 9 ? 0 : 1;
    const int col = k < 9 ? k : k - 9;
    // The column restarts at 0 on the second row; for k = 10: row 1, col 1, left = 120 + 1020 =
    // 1140, caption top 840, field top 1080.
    const double left = 120 + 1020 * col;
    times[i] = ui::MakeLabel(levels, ArrayName("Label1", k), QString());
    PlaceTw(times[i], left, 240 + 600 * row, 900, 240);
    fields[i] = ui::MakeTextBox(levels, ArrayName("Text1", k), 3);
    PlaceTw(fields[i], left, 480 + 600 * row, 600, 300);
    // "&Plot" is the window's default button; a window that is no dialog presses it itself.
    connect(fields[i], &QLineEdit::returnPressed, this, [this] { plot->click(); });
  }

  QGroupBox* unit = ui::MakeFrame(this, "Frame2", "Select Unit");
  PlaceTw(unit, 120, 1680, 2400, 1320);
  dbuv = ui::MakeOption(unit, "Option1", QString::fromUtf8("+ dBµV"),
                        QString::fromUtf8("Valid range: -10 dBµV to 100 dBµV"));
  dbm = ui::MakeOption(unit, "Option2", "- dBm", "Valid Range: -7 dBm to -117 dBm");
  s_units = ui::MakeOption(unit, "Option3", "S-Units",
                           "Valid Range: S 1 ... 9,  +1, +2 ...  +66 (max allowed: +66)");
  PlaceTw(dbuv, 120, 300, 2100, 300);
  PlaceTw(dbm, 120, 630, 2100, 300);
  PlaceTw(s_units, 120, 960, 2100, 300);
  // These are the defaults until Show loads a record: dBµV, Line mode, and delete_trace disabled.
  dbuv->setChecked(true);

  QGroupBox* mode = ui::MakeFrame(this, "Frame3", "Plot Mode");
  PlaceTw(mode, 2640, 1680, 2520, 1320);
  dots = ui::MakeOption(mode, "Option4", "Dots");
  line = ui::MakeOption(mode, "Option5", "Line");
  no_values = ui::MakeCheck(mode, "Check1", "No Values");
  plot = ui::MakeButton(mode, "Command2", "&Plot");
  PlaceTw(dots, 120, 300, 1100, 300);
  PlaceTw(line, 120, 630, 1100, 300);
  PlaceTw(no_values, 120, 960, 1300, 300);
  PlaceTw(plot, 1440, 420, 960, 600);
  plot->setDefault(true);
  line->setChecked(true);

  QGroupBox* deletes = ui::MakeFrame(this, "Frame4", "Delete");
  PlaceTw(deletes, 5280, 1680, 1800, 1320);
  delete_trace = ui::MakeButton(deletes, "Command3", "&Trace");
  delete_values = ui::MakeButton(deletes, "Command4", "&Values");
  PlaceTw(delete_trace, 180, 300, 1440, 420);
  PlaceTw(delete_values, 180, 780, 1440, 420);
  delete_trace->setEnabled(false);

  QGroupBox* winradio = ui::MakeFrame(this, "Frame5", "Winradio Levels");
  PlaceTw(winradio, 7200, 1680, 2280, 780);
  go_to = ui::MakeButton(winradio, "Command5", "Go To");
  PlaceTw(go_to, 180, 300, 1900, 360);

  close_button = ui::MakeButton(this, "Command1", "&Close");
  PlaceTw(close_button, 7380, 2580, 1920, 420);
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
}

// dBm and S-Units are checked first, so dBµV is returned when it is checked and also when none of
// the three is.
LevelUnit SmeterLevelsWindow::Unit() const {
  if (dbm->isChecked()) return LevelUnit::kDbm;
  if (s_units->isChecked()) return LevelUnit::kSUnits;
  return LevelUnit::kDbuv;
}

void SmeterLevelsWindow::Show(const SmeterReadings& r) {
  // Blocking the options and the check box keeps their toggled signals from reaching listeners
  // while the record, not the user, sets them.
  const QSignalBlocker b1(dbuv), b2(dbm), b3(s_units), b4(dots), b5(line), b6(no_values);
  switch (r.unit) {
    case LevelUnit::kDbuv:
      dbuv->setChecked(true);
      break;
    case LevelUnit::kDbm:
      dbm->setChecked(true);
      break;
    case LevelUnit::kSUnits:
      s_units->setChecked(true);
      break;
  }
  (r.dots ? dots : line)->setChecked(true);
  no_values->setChecked(r.no_values);
  for (size_t i = 0; i < fields.size(); ++i) {
    const QSignalBlocker block(fields[i]);
    // The length limit is set before the text, so a stored text longer than this unit's limit is
    // cut to it by QLineEdit.
    fields[i]->setMaxLength(MaxFieldLength(r.unit));
    fields[i]->setText(QString::fromStdString(r.fields[i]));
  }
}

void SmeterLevelsWindow::Take(SmeterReadings* r) const {
  r->unit = Unit();
  r->dots = dots->isChecked();
  r->no_values = no_values->isChecked();
  // Fields are copied index for index; the window keeps its own text.
  for (size_t i = 0; i < fields.size(); ++i) r->fields[i] = fields[i]->text().toStdString();
}

void SmeterLevelsWindow::ShowTimes(const std::array<std::string, kLevelTicks>& captions) {
  // Captions are indexed like fields, so caption i names the tick of field i.
  for (size_t i = 0; i < times.size(); ++i) times[i]->setText(QString::fromStdString(captions[i]));
}

void SmeterLevelsWindow::LockUnit(bool locked) {
  // When locked, only the checked unit stays enabled; when unlocked, !locked is true for each, so
  // all three are enabled.
  for (QRadioButton* o : {dbuv, dbm, s_units}) o->setEnabled(!locked || o->isChecked());
}

void SmeterLevelsWindow::closeEvent(QCloseEvent* event) {
  // This is emitted before the event is accepted, for every way the window closes, including
  // close() from Escape or the Close button.
  emit Closing();
  event->accept();
}

void SmeterLevelsWindow::keyPressEvent(QKeyEvent* event) {
  // The cancel key closes as "&Close" does.
  if (event->key() == Qt::Key_Escape) {
    // close() runs closeEvent, so Closing is emitted here too.
    close();
    return;
  }
  // Every other key gets the base widget's handling.
  QWidget::keyPressEvent(event);
}

}  // namespace kestrin
