/*
 * Builds a fixed-size top-level window whose controls are made by the ui helpers under fixed
 * object names and placed at fixed positions. The handler fills the controls and connects them;
 * only Close is wired here.
 */
#include "annotate/ui/g33ddc_window.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::PlaceTw;

G33ddcWindow::G33ddcWindow(QWidget* main_window) : QWidget(main_window, Qt::Window) {
  setObjectName("G33DDCWinRadio");
  setWindowTitle("   Add Winradio RF Levels");
  setFixedSize(ui::Px(8400), ui::Px(4560));

  QLabel* path_caption = ui::MakeLabel(this, "Label4", "Path to the logFile.csv");
  PlaceTw(path_caption, 120, 120, 4000, 240);
  path = ui::MakeTextBox(this, "Text1", 0);  // its tool tip names the program's folder
  PlaceTw(path, 120, 360, 6000, 300);
  clear = ui::MakeButton(this, "Command4", "Clear");
  PlaceTw(clear, 6240, 360, 900, 300);
  test_log = ui::MakeButton(this, "Command3", "Test Log");
  PlaceTw(test_log, 7260, 360, 1020, 300);
  first_line = ui::MakeLabel(this, "Label1", QString());
  PlaceTw(first_line, 120, 780, 8160, 240);
  resolution = ui::MakeLabel(this, "Label2", QString());
  PlaceTw(resolution, 120, 1080, 5000, 240);
  current = ui::MakeLabel(this, "Label3", QString());
  PlaceTw(current, 120, 1380, 5000, 240);

  QLabel* factor_caption = ui::MakeLabel(this, "Label6", "Plot Factor");
  PlaceTw(factor_caption, 120, 1800, 1500, 240);
  factor = new QComboBox(this);
  factor->setObjectName("Combo1");
  PlaceTw(factor, 1680, 1740, 900, 330);
  QLabel* dots_caption = ui::MakeLabel(this, "Label7", "Plot Dots");
  PlaceTw(dots_caption, 120, 2220, 1500, 240);
  dots = new QComboBox(this);
  dots->setObjectName("Combo2");
  PlaceTw(dots, 1680, 2160, 900, 330);
  // The dots list starts disabled; the handler enables it when the labels box is ticked.
  dots->setEnabled(false);

  labels = ui::MakeCheck(this, "Check1", QString::fromUtf8("dBµV Labels"));
  PlaceTw(labels, 120, 2700, 2400, 300);
  show_max = ui::MakeCheck(this, "Check2", QString::fromUtf8("Show Max dBµV"));
  PlaceTw(show_max, 120, 3060, 2400, 300);
  // Show Max starts ticked, so a maximum marker appears after the first plot that yields one.
  show_max->setChecked(true);
  show_dbm = ui::MakeCheck(this, "Check3", "Show dBm");
  PlaceTw(show_dbm, 120, 3420, 2400, 300);

  // The help table: which factor suits which resolution.
  const char* const rows[][2] = {{"File resolution", "Use Factor"},
                                 {"1 minute", "1"},
                                 {"1 second", "10"},
                                 {"10 seconds", "1"}};
  // Row 0 holds the headings. The loop keeps row 2's right-hand label as second_factor so TestLog
  // can change its "10" to "1".
  for (int r = 0; r < 4; ++r) {
    QLabel* what = ui::MakeLabel(this, QStringLiteral("Label8(%1)").arg(r), rows[r][0]);
    PlaceTw(what, 3000, 1800 + 300 * r, 1800, 240);
    QLabel* use = ui::MakeLabel(this, QStringLiteral("Label9(%1)").arg(r), rows[r][1]);
    PlaceTw(use, 4920, 1800 + 300 * r, 1200, 240);
    if (r == 2) second_factor = use;
  }

  plot = ui::MakeButton(this, "Command1", "Plot");
  PlaceTw(plot, 6240, 3360, 1020, 420);
  close_button = ui::MakeButton(this, "Command2", "Close");
  PlaceTw(close_button, 7260, 3360, 1020, 420);
  // close() on this window hides it without deleting it, so the handler's path, log and choices
  // survive until it is opened again.
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace kestrin
