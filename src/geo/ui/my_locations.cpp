/*
 * MyLocations is a window over the saved-locations file, which is read again on each pick, select
 * and remove rather than cached. A click in the list fills the position fields. Select writes the
 * position into the settings, emits LocationChosen and shows the name on the main window through
 * the location file and the panel. Add appends a record, or rewrites the file when it ends in a
 * cut-off record; Remove rewrites the file. Both then rebuild the list through LoadLocations.
 */
#include "geo/ui/my_locations.h"

#include <QKeyEvent>

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui/position_fields.h"
#include "base/ui_services.h"
#include "plot/panel_state.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;
using ui::PlaceTw;

namespace {
// Conversions between the program's strings and the texts the widgets show.
QString Q(const std::string& s) { return DisplayText(s); }
std::string P(const QString& s) { return ProgramText(s); }
const char kNewLocation[] = "Write a new location";
// The panel text that means no location is shown; LoadLocations and DeleteShownLocation test for
// it.
const char kNoLocation[] = "Logging location:";
}  // namespace

MyLocations::MyLocations(const AppContext& ctx, PanelState& panel, CommandStates& commands,
                         QWidget* main_window)
    : QWidget(main_window, Qt::Window), ctx_(ctx), panel_(panel), commands_(commands) {
  setObjectName("MyLocations");
  setWindowTitle("   My Locations");
  setFixedSize(ui::Px(6600), ui::Px(4200));
  List1 = ui::MakeList(this, "List1",
                       "Click \"Select\" or double-click in the list to switch locations");
  // The list is sorted, so its order is not the file's; Pick, Select and Remove find an entry by
  // its name, and the first match wins.
  List1->setSortingEnabled(true);
  PlaceTw(List1, 120, 120, 2700, 3300);
  Text1 =
      ui::MakeTextBox(this, "Text1", 0, "A new Location must begin with a letter (not a number)");
  PlaceTw(Text1, 3000, 120, 3450, 300);
  PlaceTw(ui::MakeLabel(this, "Label1", "Latitude:"), 3000, 600, 1000, 250);
  PositionLayout layout;
  layout.names = {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
  layout.left = {4050, 4620, 5190};
  layout.width = {500, 500, 400};
  layout.top = {570, 960};
  position = new PositionFields(this, layout);
  Text2 = position->Field(PositionField::kLatDeg);
  Text3 = position->Field(PositionField::kLatMin);
  Text4 = position->Field(PositionField::kLatHemi);
  Text5 = position->Field(PositionField::kLonDeg);
  Text6 = position->Field(PositionField::kLonMin);
  Text7 = position->Field(PositionField::kLonHemi);
  PlaceTw(ui::MakeLabel(this, "Label2", "Longitude:"), 3000, 990, 1000, 250);
  Label7 = ui::MakeLabel(this, "Label7", "Maidenhead");
  PlaceTw(Label7, 3000, 1440, 1200, 250);
  Command6 = ui::MakeButton(this, "Command6", "Convert");
  PlaceTw(Command6, 4260, 1380, 1200, 360);
  Command1 = ui::MakeButton(this, "Command1", "&Select");
  PlaceTw(Command1, 3000, 1950, 1100, 360);
  Command2 = ui::MakeButton(this, "Command2", "&Add");
  PlaceTw(Command2, 4170, 1950, 1100, 360);
  Command4 = ui::MakeButton(this, "Command4", "&Remove");
  PlaceTw(Command4, 5340, 1950, 1100, 360);
  auto* clear = ui::MakeButton(this, "Command3", "Clear &Fields");
  PlaceTw(clear, 3000, 2400, 1500, 360);
  auto* close_button = ui::MakeButton(this, "Command5", "&Close");
  PlaceTw(close_button, 5340, 3600, 1100, 360);
  Check1 = ui::MakeCheck(this, "Check1", "Show Location in Plotter",
                         "Uncheck this box to hide your Location on the Plotter Main Window");
  PlaceTw(Check1, 3000, 2900, 3300, 300);

  connect(Command1, &QPushButton::clicked, this, &MyLocations::Select);
  connect(Command2, &QPushButton::clicked, this, &MyLocations::Add);
  connect(Command4, &QPushButton::clicked, this, &MyLocations::Remove);
  connect(Command6, &QPushButton::clicked, this, &MyLocations::Convert);
  connect(clear, &QPushButton::clicked, this, &MyLocations::ClearFields);
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  connect(List1, &QListWidget::itemClicked, this, &MyLocations::Pick);
  connect(List1, &QListWidget::itemDoubleClicked, this, &MyLocations::Select);
  connect(Check1, &QCheckBox::clicked, this, &MyLocations::ShowInPlotterToggled);
  connect(Text1, &QLineEdit::textEdited, this, &MyLocations::NameEdited);
  // Checks as each character is typed. Latitude degrees starting above '8' are cleared. Minutes
  // starting above '5' are cleared. Longitude degrees like "2x" are cleared and limited to two
  // characters. Values over 180 clear both longitude fields, and exactly 180 disables the minutes.
  connect(position, &PositionFields::Edited, this, [this](PositionField f, const QString& t) {
    switch (f) {
      case PositionField::kLatDeg:
        if (!t.isEmpty() && t[0] > '8') Text2->clear();
        break;
      case PositionField::kLatMin:
      case PositionField::kLonMin:
        if (!t.isEmpty() && t[0] > '5') position->Field(f)->clear();
        break;
      case PositionField::kLonDeg: {
        if (t.size() > 1 && t[0] > '1' && !t[1].isDigit()) {
          Text5->clear();
          Text5->setMaxLength(2);
          return;
        }
        int v = t.toInt();
        if (v > 180) {
          Text5->clear();
          Text6->clear();
        }
        // Disabled minutes let Add accept them empty, and Add stores "0" for them.
        Text6->setEnabled(v != 180);
        break;
      }
      default:
        break;
    }
  });
  // Lets a click on the "Write a new location" text clear it (see eventFilter).
  Text1->installEventFilter(this);
  Text4->setText("N");
  Text7->setText("E");
}

LocationsFile MyLocations::Read() const {
  // A file that cannot be read is parsed as empty text.
  return ReadLocationsFile(ReadWholeFile(ctx_.folder.Path(fn::kMyLocations)).value_or(""));
}

bool MyLocations::Write(const LocationsFile& file) {
  bool ok = ctx_.folder.WriteWhole(fn::kMyLocations, LocationsFileText(file));
  if (!ok) {
    ctx_.ui.MessageBox("The locations could not be written. They are as they were.",
                       "   My Locations", MsgButtons::kOk, MsgIcon::kWarning);
  }
  return ok;
}

// The Maidenhead controls stay off until NameEdited sees a locator. Check1 is only ever ticked
// here, never unticked.
void MyLocations::LoadLocations() {
  Label7->setEnabled(false);
  Command6->setEnabled(false);
  List1->clear();
  Text1->setText(kNewLocation);
  if (panel_.location != kNoLocation) Check1->setChecked(true);
  ui::CentreOver(this, parentWidget());
  show();
  for (const Location& l : Read().locations) {
    // Names of one character, or whose first byte is 64 ('@') or below, such as those starting
    // with a digit, are kept in the file but left out of the list.
    if (l.name.size() > 1 && static_cast<unsigned char>(l.name[0]) > 64) List1->addItem(Q(l.name));
  }
}

void MyLocations::Pick() {
  if (!List1->currentItem()) return;
  Command1->setEnabled(true);
  Command4->setEnabled(true);
  Check1->setEnabled(true);
  Check1->setChecked(true);
  // A pick already writes the picked name as the shown location, before Select is pressed.
  ShowInPlotterToggled(true);
  std::string name = P(List1->currentItem()->text());
  for (const Location& l : Read().locations) {
    if (l.name != name) continue;
    position->Show({l.lat_deg, l.lat_min, l.lat_hemi, l.lon_deg, l.lon_min, l.lon_hemi});
    break;
  }
}

void MyLocations::Select() {
  if (!List1->currentItem()) return;
  std::string name = P(List1->currentItem()->text());
  for (const Location& l : Read().locations) {
    if (l.name != name) continue;
    SettingsStore& s = ctx_.settings;
    // Settings 1 to 4 as the file has them, 5 to 10 from the location, the rest from memory.
    Settings from_file = s.OnDisk();
    for (int i = 1; i <= 4; ++i) s.Set(i, from_file.Value(i).text, from_file.Value(i).quoted);
    s.Set(Settings::kRxLatDeg, l.lat_deg, true);
    s.Set(Settings::kRxLatMin, l.lat_min, true);
    s.Set(Settings::kRxLatHemi, l.lat_hemi, true);
    s.Set(Settings::kRxLongDeg, l.lon_deg, true);
    s.Set(Settings::kRxLongMin, l.lon_min, true);
    s.Set(Settings::kRxLongHemi, l.lon_hemi, true);
    s.RewritePartial();
    // Emitted only after the settings have been rewritten.
    emit LocationChosen({l.lat_deg, l.lat_min, l.lat_hemi, l.lon_deg, l.lon_min, l.lon_hemi});
    // The distance and the azimuths were for the old position: they wait for the next plot.
    panel_.distance_enabled = false;
    panel_.azimuth_enabled = false;
    commands_.Disable(Command::kSiteList);
    SetShownLocation(l.name);
    break;
  }
}

void MyLocations::SetShownLocation(const std::string& name) {
  std::string text;
  // The name is written as one text line; when writing fails, the panel still shows it for this
  // session.
  FieldListWriter(&text).TextLine(name);
  if (!ctx_.folder.WriteWhole(fn::kLocation, text)) {
    ctx_.ui.MessageBox("The logging location could not be saved in\r\n" +
                           ctx_.folder.Path(fn::kLocation).string() + "\r\n\"" + name +
                           "\" is shown until Kestrin closes; at its next start the location "
                           "shown before comes back.",
                       "  Logging Location", MsgButtons::kOk, MsgIcon::kWarning);
  }
  // The panel text gets a "Location: " prefix, so it never equals kNoLocation.
  panel_.location = "Location: " + name;
  emit PanelChanged();
}

bool MyLocations::ForgetShownLocation() {
  if (RemoveFileIfPresent(ctx_.folder.Path(fn::kLocation))) return true;
  ctx_.ui.MessageBox("The logging location could not be removed from\r\n" +
                         ctx_.folder.Path(fn::kLocation).string() +
                         "\r\nIt stays shown, as it would come back at the next start.",
                     "  Logging Location", MsgButtons::kOk, MsgIcon::kWarning);
  return false;
}

void MyLocations::DeleteShownLocation() {
  // Nothing is shown, so there is nothing to delete.
  if (panel_.location == kNoLocation) return;
  if (ctx_.ui.MessageBox("Do you really want to delete \"" + panel_.location +
                             "\"\r\nand  replace  it  with  \"Logging  location\"  instead?",
                         "  Delete Location Name?", MsgButtons::kOkCancel,
                         MsgIcon::kQuestion) == MsgAnswer::kOk) {
    // When the file stays, the panel keeps the name too, as the message says.
    if (!ForgetShownLocation()) return;
    panel_.location = kNoLocation;
    emit PanelChanged();
  }
}

void MyLocations::Add() {
  std::string name = P(Text1->text());
  // The placeholder counts as no name.
  if (name.empty() || name == kNewLocation) {
    ctx_.ui.MessageBox(
        "Write a new name for the location and fill\r\nin all fields before saving the information",
        " NEW LOCATION NOT COMPLETE", MsgButtons::kOk, MsgIcon::kInformation);
    return;
  }
  // Degrees and minutes are required; the hemispheres always hold a value, and longitude minutes
  // are only required while enabled.
  if (Text2->text().isEmpty() || Text3->text().isEmpty() || Text5->text().isEmpty() ||
      (Text6->text().isEmpty() && Text6->isEnabled())) {
    ctx_.ui.Beep();
    return;
  }
  PositionTexts p = position->Texts();
  Location added = MakeLocation(name, p.lat_deg, p.lat_min, p.lat_hemi, p.lon_deg,
                                p.lon_min.empty() ? "0" : p.lon_min, p.lon_hemi);
  // The seven items are appended; a file that ends in a cut-off record is rewritten instead,
  // with the new location before what was cut off.
  const auto path = ctx_.folder.Path(fn::kMyLocations);
  std::string text = ReadWholeFile(path).value_or("");
  LocationsFile file = ReadLocationsFile(text);
  bool ok;
  if (file.tail.empty()) {
    std::string record = LocationRecord(added);
    // Without this line break, the record would join the file's last line.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') record = "\r\n" + record;
    ok = AppendToFile(path, record);
    if (!ok) {
      ctx_.ui.MessageBox("The location could not be added. The locations are as they were.",
                         "   My Locations", MsgButtons::kOk, MsgIcon::kWarning);
    }
  } else {
    // With a cut-off tail, the file is rewritten whole, the new location placed before that tail.
    file.Add(added);
    ok = Write(file);
  }
  // The fields start over for the next location: no name, no numbers, "N" and "E".
  Text1->setText(kNewLocation);
  for (QLineEdit* e : {Text2, Text3, Text5, Text6}) e->clear();
  Text4->setText("N");
  Text7->setText("E");
  // The fields stay disabled until NameEdited sees the name emptied.
  position->SetEnabled(false);
  // This reloads the list from the file, so it shows what was actually written.
  LoadLocations();
}

void MyLocations::Remove() {
  if (!List1->currentItem()) return;
  std::string name = P(List1->currentItem()->text());
  if (ctx_.ui.MessageBox("Do you want to remove " + name + "?", "REMOVE LOCATION?",
                         MsgButtons::kYesNo, MsgIcon::kQuestion) != MsgAnswer::kYes) {
    Command4->setEnabled(false);
    return;
  }
  LocationsFile file = Read();
  file.Remove(name);
  for (QLineEdit* e : {Text2, Text3, Text5, Text6}) e->clear();
  // When writing fails, Write tells the user, and the reloaded list still shows the name.
  Write(file);
  LoadLocations();
  Command4->setEnabled(false);
}

void MyLocations::Convert() {
  std::string text = P(Text1->text());
  bool has_digit = text.find_first_of("0123456789") != std::string::npos;
  // Only a six-character text with a digit is parsed. Any other length, or a digit text that
  // FromMaidenhead rejects, empties the field. Six letters are left alone as a name.
  auto p = text.size() == 6 && has_digit ? FromMaidenhead(text) : std::nullopt;
  if (text.size() != 6 || (has_digit && !p)) {
    // Not a locator: a wrong length, or letters beyond the grid's.
    Text1->clear();
    Text1->setFocus();
    return;
  }
  if (!p) return;  // six letters: a name, not a locator
  Text1->setText(Q(p->locator));
  position->Show({p->lat_deg, p->lat_min, p->lat_hemi, p->lon_deg, p->lon_min, p->lon_hemi});
  // A converted locator can be added at once.
  Command2->setEnabled(true);
}

void MyLocations::ClearFields() {
  // The hemisphere fields keep their letters, but are disabled.
  for (QLineEdit* e : {Text1, Text2, Text3, Text5, Text6}) e->clear();
  Text4->setEnabled(false);
  Text7->setEnabled(false);
}

// Ticked with a list entry, that name is shown. Ticked without one, the panel falls back to
// kNoLocation. Unticked, the panel changes only when the file could be removed.
void MyLocations::ShowInPlotterToggled(bool ticked) {
  if (ticked) {
    if (List1->currentItem()) {
      SetShownLocation(P(List1->currentItem()->text()));
      return;
    }
  } else if (!ForgetShownLocation()) {
    return;
  }
  panel_.location = kNoLocation;
  emit PanelChanged();
}

void MyLocations::NameEdited() {
  QString t = Text1->text();
  // An emptied name starts every field over, enabled, with "N" and "E".
  if (t.isEmpty()) {
    for (QLineEdit* e : {Text2, Text3, Text5, Text6}) {
      e->clear();
      e->setEnabled(true);
    }
    Text4->setText("N");
    Text7->setText("E");
    Text4->setEnabled(true);
    Text7->setEnabled(true);
  }
  Command2->setEnabled(!t.isEmpty());
  // A digit as the third character, as in "AB12CD", marks a locator and enables Convert.
  bool locator = t.size() > 2 && t[2].isDigit();
  Label7->setEnabled(locator);
  Command6->setEnabled(locator);
}

bool MyLocations::eventFilter(QObject* watched, QEvent* event) {
  // The press is not consumed, so the line edit still takes focus after the placeholder is
  // cleared.
  if (event->type() == QEvent::MouseButtonPress && watched == Text1 &&
      Text1->text() == kNewLocation) {
    // Emptied by the click: the fields start over as when the user empties it.
    Text1->clear();
    NameEdited();
  }
  return QWidget::eventFilter(watched, event);
}

void MyLocations::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window like the Close button.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kestrin
