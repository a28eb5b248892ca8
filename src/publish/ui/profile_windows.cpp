/*
 * Builds the profile editor and the quick profile selector as separate windows over the main
 * window, placing each control with PlaceTw inside its group box. Neither window answers its own
 * buttons: the handler connects to their public controls. The editor also filters the key presses
 * of its profile box, so that a printable key typed into a box that is already at its length
 * limit, with no selection to replace, is reported through TypedBeyondTheEnd. Both windows give
 * Escape to their Close button.
 */
#include "publish/ui/profile_windows.h"

#include <QKeyEvent>

#include "base/ui/controls.h"
#include "publish/profiles.h"

namespace kestrin {

using ui::MakeButton;
using ui::MakeFrame;
using ui::PlaceTw;

namespace {
// Qt::Dialog makes each QWidget a window of its own over its parent. CustomizeWindowHint, together
// with only the title and close hints, leaves a title bar with a close button and no minimise or
// maximise button.
constexpr Qt::WindowFlags kDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}  // namespace

ProfileEditor::ProfileEditor(QWidget* main_window) : QWidget(main_window, kDialog) {
  setObjectName("RX_Config");
  setWindowTitle("   Receiver and Antenna Configurations");
  setFixedSize(ui::Px(9000), ui::Px(6300));

  QGroupBox* nick = MakeFrame(this, "Frame1", "Enter your Nickname");
  PlaceTw(nick, 120, 60, 4200, 720);
  Text2 = ui::MakeTextBox(nick, "Text2", static_cast<int>(kMaxNicknameLength));
  PlaceTw(Text2, 120, 270, 2400, 315);
  nickname_ok = MakeButton(nick, "Command9", "OK");
  PlaceTw(nickname_ok, 2700, 255, 900, 345);
  // Off until the user edits the nickname; the handler turns it on for textEdited.
  nickname_ok->setEnabled(false);

  QGroupBox* total = MakeFrame(this, "Frame2", "Total");
  PlaceTw(total, 4440, 60, 1800, 720);
  Label2 = ui::MakeLabel(total, "Label2", QString());
  PlaceTw(Label2, 120, 300, 1560, 255);

  QGroupBox* entry = MakeFrame(this, "Frame3", "New Entry");
  PlaceTw(entry, 120, 840, 8760, 780);
  Text1 = ui::MakeTextBox(entry, "Text1", static_cast<int>(kMaxProfileLength));
  PlaceTw(Text1, 120, 300, 6900, 315);
  // The editor watches its own profile box; see eventFilter.
  Text1->installEventFilter(this);
  add = MakeButton(entry, "Command1", "&Add Profile");
  PlaceTw(add, 7140, 285, 1500, 345);
  // The default button, so Enter presses Add Profile. It starts off, and the handler turns it on
  // once the profile text is longer than two characters.
  add->setDefault(true);
  add->setEnabled(false);

  List1 = ui::MakeList(this, "List1");
  PlaceTw(List1, 120, 1740, 6900, 3900);

  QGroupBox* profiles = MakeFrame(this, "Frame4", "Profiles");
  PlaceTw(profiles, 7140, 1680, 1740, 1860);
  remove = MakeButton(profiles, "Command2", "&Remove");
  select = MakeButton(profiles, "Command3", "Se&lect");
  edit = MakeButton(profiles, "Command4", "&Edit");
  remove_all = MakeButton(profiles, "Command5", "Remove &All");
  // Array order, not creation order, sets the positions: Select, Edit, Remove and Remove All go
  // from top to bottom, each 390 below the one before.
  QPushButton* in_profiles[4] = {select, edit, remove, remove_all};
  for (int i = 0; i < 4; ++i) PlaceTw(in_profiles[i], 120, 270 + i * 390, 1500, 345);

  QGroupBox* save_as = MakeFrame(this, "Frame5", "Save Edit as");
  PlaceTw(save_as, 7140, 3600, 1740, 1440);
  same = MakeButton(save_as, "Command6", "&Same");
  modified = MakeButton(save_as, "Command7", "&Modified");
  cancel = MakeButton(save_as, "Command8", "Cancel");
  QPushButton* in_save[3] = {same, modified, cancel};
  for (int i = 0; i < 3; ++i) PlaceTw(in_save[i], 120, 270 + i * 390, 1500, 345);

  setup = MakeButton(this, "Command10", "Setup INI");
  PlaceTw(setup, 5580, 5760, 1440, 390);
  close = MakeButton(this, "Command11", "&Close");
  PlaceTw(close, 7260, 5760, 1500, 390);
  // Escape presses Close, which the handler connects to hide().
  close->setShortcut(Qt::Key_Escape);
}

// Only key presses in the profile box are checked. A key counts as typing when its first character
// is printable, so arrows, Backspace and Delete never raise the signal. With "abc" in a box of
// maxLength 3 and nothing selected, typing "d" emits TypedBeyondTheEnd. With the text selected,
// the key would replace it, and nothing is emitted.
bool ProfileEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool printable = !key->text().isEmpty() && key->text()[0].isPrint();
    if (printable && Text1->text().size() >= Text1->maxLength() && !Text1->hasSelectedText()) {
      emit TypedBeyondTheEnd();
    }
  }
  // The event goes on through the base filter rather than being swallowed, so the key still
  // reaches the box.
  return QWidget::eventFilter(watched, event);
}

ProfileSelector::ProfileSelector(QWidget* main_window) : QWidget(main_window, kDialog) {
  setObjectName("RX_Profile");
  setWindowTitle("  Quick Profile Selector");
  setFixedSize(ui::Px(8400), ui::Px(4200));
  List1 = ui::MakeList(this, "List1", "Double-click in the list to select a Profile");
  PlaceTw(List1, 120, 120, 6300, 3900);
  select = MakeButton(this, "Command1", "Select", "Click to select, or double-click in the list");
  PlaceTw(select, 6600, 120, 1620, 390);
  QGroupBox* manager = MakeFrame(this, "Frame1", "Profile Manager");
  PlaceTw(manager, 6540, 660, 1740, 780);
  go_to = MakeButton(manager, "Command2", "Goto", "Go to the Proiles Editor");
  PlaceTw(go_to, 120, 300, 1500, 345);
  QGroupBox* basic = MakeFrame(this, "Frame2", "Set-Up Basic Parameters");
  PlaceTw(basic, 6540, 1500, 1740, 780);
  setup = MakeButton(basic, "Command3", "Set-Up", "Go to the Basic Setup Parameters");
  PlaceTw(setup, 120, 300, 1500, 345);
  QGroupBox* exit = MakeFrame(this, "Frame3", "Exit Profile Selector");
  PlaceTw(exit, 6540, 2340, 1740, 780);
  close = MakeButton(exit, "Command4", "Close");
  PlaceTw(close, 120, 300, 1500, 345);
  // Escape presses Close, which the handler connects to hide().
  close->setShortcut(Qt::Key_Escape);
}

}  // namespace kestrin
