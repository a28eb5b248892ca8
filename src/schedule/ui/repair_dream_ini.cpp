/*
 * A window that lists Dream.ini's values and rewrites its startlog and delay lines to 0. Open sets
 * the folder and lists at once. List fills the list and puts the proposed startlog value in Text1.
 * Repair rewrites the file, lists again, and judges success by whether Text1 now reads
 * "startlog=0"; only then is the dream.tmp backup removed and Repaired emitted.
 */
#include "schedule/ui/repair_dream_ini.h"

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "schedule/dream_interface.h"
#include "schedule/event_import.h"

namespace kestrin {

namespace {
constexpr char kStartlogOff[] = "startlog=0";
}  // namespace

using ui::PlaceTw;

RepairDreamIni::RepairDreamIni(const AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
  setObjectName("RepairDreamINI");
  setWindowTitle("   Repair Dream.ini");
  setFixedSize(ui::Px(5400), ui::Px(4560));
  List1 = ui::MakeList(this, "List1", "The values of Dream.ini");
  PlaceTw(List1, 120, 120, 5160, 2760);
  Text1 = ui::MakeTextBox(this, "Text1");
  PlaceTw(Text1, 120, 3000, 2640, 330);
  Label1 = ui::MakeLabel(this, "Label1", "Set Startlog Value = 0");
  PlaceTw(Label1, 2880, 3045, 2400, 255);
  Command1 = ui::MakeButton(this, "Command1", "List");
  PlaceTw(Command1, 120, 3840, 1560, 420);
  Command2 = ui::MakeButton(this, "Command2", "Repair");
  PlaceTw(Command2, 1920, 3840, 1560, 420);
  Command3 = ui::MakeButton(this, "Command3", "Close");
  PlaceTw(Command3, 3720, 3840, 1560, 420);

  connect(Command1, &QPushButton::clicked, this, &RepairDreamIni::List);
  connect(Command2, &QPushButton::clicked, this, &RepairDreamIni::Repair);
  connect(Command3, &QPushButton::clicked, this, &QWidget::hide);
  // Any text other than exactly "startlog=0" re-enables Repair; typing "startlog=0" back in does
  // not disable it.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t != kStartlogOff) Command2->setEnabled(true);
  });
}

void RepairDreamIni::Open(const std::string& dream_folder, const QWidget* over) {
  folder_ = dream_folder;
  Label1->setText("Set Startlog Value = 0");
  Text1->clear();
  // The window is reused, so each Open resets the label and both buttons before listing.
  Command1->setEnabled(true);
  Command2->setEnabled(true);
  ui::CentreOver(this, over);
  show();
  raise();
  List();
}

void RepairDreamIni::List() {
  List1->clear();
  // An empty folder is treated like a missing file, without reading anything.
  auto text = folder_.empty() ? std::nullopt : ReadWholeFile(AppFolder(folder_).Path(kDreamIni));
  if (!text) {
    ctx_.ui.MessageBox("Kestrin found no Dream.ini in\r\n" + folder_ +
                           "\r\nPlease check the Dream Directory of the Scheduled Event.",
                       "   Repair Dream.ini", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  for (const std::string& value : DreamIniValues(*text)) {
    List1->addItem(DisplayText(value));
    // A value already at "startlog=0" disables Repair. With several startlog values, Text1 ends up
    // holding the last one's proposal.
    if (value == kStartlogOff) {
      Label1->setText("Dream.ini needs no repair");
      Command2->setEnabled(false);
    }
    const std::string proposal = StartlogRepair(value);
    if (!proposal.empty()) Text1->setText(QString::fromStdString(proposal));
  }
  // List disables itself until the next Open.
  Command1->setEnabled(false);
}

void RepairDreamIni::Repair() {
  // Written through a scratch file of its own: dream.tmp may still hold a scheduled log's
  // backup until the repair has succeeded.
  FixDreamIni(folder_);
  // Listing again refreshes Text1 from the rewritten file, and that text decides the outcome
  // below.
  List();
  if (Text1->text() != kStartlogOff) {
    Label1->setText("Set Startlog Value = 0");
    Command2->setEnabled(true);
    ctx_.ui.Beep();
    return;
  }
  Label1->setText("Dream.ini was repaired OK");
  Command2->setEnabled(false);
  Command1->setEnabled(false);
  // The backup is removed only after the relisted file shows "startlog=0", so it survives a repair
  // that did not take.
  RemoveFileIfPresent(AppFolder(folder_).Path(kDreamIniBackup));
  emit Repaired();
}

}  // namespace kestrin
