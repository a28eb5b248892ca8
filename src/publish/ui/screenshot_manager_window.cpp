/*
 * Builds the screenshot management dialog as a fixed-size window of controls placed in twips. The
 * top holds a framed file list and a count label; below come four frames, each with one button on
 * the left and one on the right, then a Close button. Widgets are only created and placed here,
 * with no signals connected, and the member pointers let other code fill the list and wire the
 * buttons. A second framed list sits to the right of the fixed width, outside the visible area.
 */
#include "publish/ui/screenshot_manager_window.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeButton;
using ui::PlaceTw;

ScreenshotManagerWindow::ScreenshotManagerWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("frmManagePNG");
  setWindowTitle("  Manage Screenshots");
  // ui::Px converts the twip sizes; the height is set again below once Close is placed.
  setFixedSize(ui::Px(5025), ui::Px(7200));

  Frame3 = ui::MakeFrame(this, "Frame3", "  PNG Files in ");
  PlaceTw(Frame3, 120, 60, 4785, 3480);
  List1 = ui::MakeList(Frame3, "List1", "Doubleclick on a title to preview");
  PlaceTw(List1, 120, 300, 4545, 3060);
  Label1 = ui::MakeLabel(this, "Label1", "");
  PlaceTw(Label1, 240, 3600, 4665, 285);

  // The button frames share their left edge and size and differ only in top, 780 twips apart:
  // 3960, 4740, 5520, 6300.
  auto frame = [this](const char* name, const char* caption, double top) {
    QGroupBox* f = ui::MakeFrame(this, name, caption);
    PlaceTw(f, 120, top, 4785, 720);
    return f;
  };
  QGroupBox* move = frame("Frame1", "Move Screenshots", 3960);
  move_all = MakeButton(move, "Command2", "Move All");
  move_one = MakeButton(move, "Command4", "Move One");
  QGroupBox* logs = frame("Frame2", "Delete Logs", 4740);
  delete_logs = MakeButton(logs, "Command1", "Delete All");
  delete_log = MakeButton(logs, "Command3", "Delete One");
  QGroupBox* dumps = frame("Frame4", "Delete Screendumps", 5520);
  delete_dumps = MakeButton(dumps, "Command6", "Delete All");
  delete_dump = MakeButton(dumps, "Command7", "Delete One");
  QGroupBox* look = frame("Frame5", "Preview / Edit", 6300);
  preview = MakeButton(look, "Command8", "Preview");
  restore = MakeButton(look, "Command9", "Restore");
  // The left button of each pair sits at offset 120 in its frame and the right one at 2445, both
  // 2220 wide.
  for (QPushButton* b : {move_all, delete_logs, delete_dumps, preview}) {
    PlaceTw(b, 120, 270, 2220, 360);
  }
  for (QPushButton* b : {move_one, delete_log, delete_dump, restore}) {
    PlaceTw(b, 2445, 270, 2220, 360);
  }
  close_button = MakeButton(this, "Command5", "Close");
  // Close stands beside the preview frame's buttons, inside the window's width.
  setFixedHeight(ui::Px(7620));
  PlaceTw(close_button, 2565, 7080, 2220, 420);

  // The history list beyond the visible half.
  QGroupBox* history = ui::MakeFrame(this, "Frame6", "History");
  PlaceTw(history, 5160, 60, 4785, 3480);
  // This list and label get no placement and no member pointer, so nothing outside the constructor
  // reaches them.
  ui::MakeList(history, "List2");
  ui::MakeLabel(history, "Label2", "");
}

}  // namespace kestrin
