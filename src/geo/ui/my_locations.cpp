#include "geo/ui/my_locations.h"

#include <QKeyEvent>

#include "app/ui/button_strip.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui_services.h"
#include "geo/ui/site_frame.h"
#include "plot/ui/info_panel.h"

namespace kestrin {

namespace fn = file_names;
using ui::PlaceTw;

namespace {
QString Q(const std::string& s) { return DisplayText(s); }
std::string P(const QString& s) { return ProgramText(s); }
const char kNewLocation[] = "Write a new location";

}  // namespace

MyLocations::MyLocations(MainWindow& main) : QWidget(&main, Qt::Window), main_(main) {
  setObjectName("MyLocations");
  setWindowTitle("   My Locations");
  setFixedSize(ui::Px(6600), ui::Px(4200));
  List1 = ui::MakeList(this, "List1",
                       "Click \"Select\" or double-click in the list to switch locations");
  List1->setSortingEnabled(true);
  PlaceTw(List1, 120, 120, 2700, 3300);
  Text1 =
      ui::MakeTextBox(this, "Text1", 0, "A new Location must begin with a letter (not a number)");
  PlaceTw(Text1, 3000, 120, 3450, 300);
  PlaceTw(ui::MakeLabel(this, "Label1", "Latitude:"), 3000, 600, 1000, 250);
  Text2 = ui::MakeTextBox(this, "Text2", 2);
  PlaceTw(Text2, 4050, 570, 500, 300);
  Text3 = ui::MakeTextBox(this, "Text3", 2);
  PlaceTw(Text3, 4620, 570, 500, 300);
  Text4 = ui::MakeTextBox(this, "Text4", 1);
  PlaceTw(Text4, 5190, 570, 400, 300);
  PlaceTw(ui::MakeLabel(this, "Label2", "Longitude:"), 3000, 990, 1000, 250);
  Text5 = ui::MakeTextBox(this, "Text5", 3);
  PlaceTw(Text5, 4050, 960, 500, 300);
  Text6 = ui::MakeTextBox(this, "Text6", 2);
  PlaceTw(Text6, 4620, 960, 500, 300);
  Text7 = ui::MakeTextBox(this, "Text7", 1);
  PlaceTw(Text7, 5190, 960, 400, 300);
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
  connect(Text2, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!t.isEmpty() && t[0] > '8') Text2->clear();
  });
  for (QLineEdit* minutes : {Text3, Text6}) {
    connect(minutes, &QLineEdit::textEdited, this, [minutes](const QString& t) {
      if (!t.isEmpty() && t[0] > '5') minutes->clear();
    });
  }
  connect(Text5, &QLineEdit::textEdited, this, [this](const QString& t) {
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
    Text6->setEnabled(v != 180);
  });
  for (QLineEdit* e : {Text1, Text4, Text7}) e->installEventFilter(this);
}

std::vector<Location> MyLocations::Read() const {
  return ReadLocations(ReadWholeFile(main_.folder().Path(fn::kMyLocations)).value_or(""));
}

bool MyLocations::Write(const std::vector<Location>& locations) {
  bool ok = main_.folder().WriteWhole(fn::kMyLocations, LocationsText(locations));
  if (!ok) {
    main_.ui().MessageBox("The locations could not be written. They are as they were.",
                          "   My Locations", MsgButtons::kOk, MsgIcon::kWarning);
  }
  return ok;
}

void MyLocations::LoadLocations() {
  Label7->setEnabled(false);
  Command6->setEnabled(false);
  List1->clear();
  Text1->setText(kNewLocation);
  if (main_.misc_frame()->location->text() != "Logging location:") Check1->setChecked(true);
  ui::CentreOver(this, &main_);
  show();
  for (const Location& l : Read()) {
    if (l.name.size() > 1 && static_cast<unsigned char>(l.name[0]) > 64) List1->addItem(Q(l.name));
  }
}

void MyLocations::Pick() {
  if (!List1->currentItem()) return;
  Command1->setEnabled(true);
  Command4->setEnabled(true);
  Check1->setEnabled(true);
  Check1->setChecked(true);
  ShowInPlotterToggled(true);
  std::string name = P(List1->currentItem()->text());
  for (const Location& l : Read()) {
    if (l.name != name) continue;
    Text2->setText(Q(l.lat_deg));
    Text3->setText(Q(l.lat_min));
    Text4->setText(Q(l.lat_hemi));
    Text5->setText(Q(l.lon_deg));
    Text6->setText(Q(l.lon_min));
    Text7->setText(Q(l.lon_hemi));
    break;
  }
}

void MyLocations::Select() {
  if (!List1->currentItem()) return;
  std::string name = P(List1->currentItem()->text());
  for (const Location& l : Read()) {
    if (l.name != name) continue;
    Settings& s = main_.settings();
    // Settings 1 to 4 as the file has them, 5 to 10 from the location, the rest from memory.
    Settings from_file = LoadSettings(main_.folder());
    for (int i = 1; i <= 4; ++i) s.Set(i, from_file.Value(i).text, from_file.Value(i).quoted);
    s.Set(Settings::kRxLatDeg, l.lat_deg, true);
    s.Set(Settings::kRxLatMin, l.lat_min, true);
    s.Set(Settings::kRxLatHemi, l.lat_hemi, true);
    s.Set(Settings::kRxLongDeg, l.lon_deg, true);
    s.Set(Settings::kRxLongMin, l.lon_min, true);
    s.Set(Settings::kRxLongHemi, l.lon_hemi, true);
    RewriteSettingsPartial(main_.folder(), s);
    main_.ShowListenerPosition();
    // The distance and the azimuths were for the old position: they wait for the next plot.
    main_.misc_frame()->distance->setEnabled(false);
    main_.misc_frame()->azimuth->setEnabled(false);
    main_.site_frame()->list->setEnabled(false);
    SetShownLocation(l.name);
    break;
  }
}

void MyLocations::SetShownLocation(const std::string& name) {
  std::string text;
  FieldListWriter(&text).TextLine(name);
  main_.folder().WriteWhole(fn::kLocation, text);
  main_.misc_frame()->location->setText(Q("Location: " + name));
}

void MyLocations::Add() {
  std::string name = P(Text1->text());
  if (name.empty() || name == kNewLocation) {
    main_.ui().MessageBox(
        "Write a new name for the location and fill\r\nin all fields before saving the information",
        " NEW LOCATION NOT COMPLETE", MsgButtons::kOk, MsgIcon::kInformation);
    return;
  }
  if (Text2->text().isEmpty() || Text3->text().isEmpty() || Text5->text().isEmpty() ||
      (Text6->text().isEmpty() && Text6->isEnabled())) {
    main_.ui().Beep();
    return;
  }
  std::vector<Location> list = Read();
  list.push_back(MakeLocation(name, P(Text2->text()), P(Text3->text()), P(Text4->text()),
                              P(Text5->text()), P(Text6->text().isEmpty() ? "0" : Text6->text()),
                              P(Text7->text())));
  Write(list);
  ClearFields();
  Text1->setText(kNewLocation);
  LoadLocations();
}

void MyLocations::Remove() {
  if (!List1->currentItem()) return;
  std::string name = P(List1->currentItem()->text());
  if (main_.ui().MessageBox("Do you want to remove " + name + "?", "REMOVE LOCATION?",
                            MsgButtons::kYesNo, MsgIcon::kQuestion) != MsgAnswer::kYes) {
    Command4->setEnabled(false);
    return;
  }
  std::vector<Location> kept;
  for (const Location& l : Read()) {
    if (l.name != name) kept.push_back(l);
  }
  for (QLineEdit* e : {Text2, Text3, Text5, Text6}) e->clear();
  Write(kept);
  LoadLocations();
  Command4->setEnabled(false);
}

void MyLocations::Convert() {
  std::string text = P(Text1->text());
  bool has_digit = text.find_first_of("0123456789") != std::string::npos;
  auto p = text.size() == 6 && has_digit ? FromMaidenhead(text) : std::nullopt;
  if (text.size() != 6 || (has_digit && !p)) {
    // Not a locator: a wrong length, or letters beyond the grid's.
    Text1->clear();
    Text1->setFocus();
    return;
  }
  if (!p) return;  // six letters: a name, not a locator
  Text1->setText(Q(p->locator));
  Text2->setText(Q(p->lat_deg));
  Text3->setText(Q(p->lat_min));
  Text4->setText(Q(p->lat_hemi));
  Text5->setText(Q(p->lon_deg));
  Text6->setText(Q(p->lon_min));
  Text7->setText(Q(p->lon_hemi));
  Command2->setEnabled(true);
}

void MyLocations::ClearFields() {
  for (QLineEdit* e : {Text1, Text2, Text3, Text5, Text6}) e->clear();
  Text4->setEnabled(false);
  Text7->setEnabled(false);
}

void MyLocations::ShowInPlotterToggled(bool ticked) {
  if (ticked) {
    if (List1->currentItem()) {
      SetShownLocation(P(List1->currentItem()->text()));
    } else {
      main_.misc_frame()->location->setText("Logging location:");
    }
  } else {
    RemoveFileIfPresent(main_.folder().Path(fn::kLocation));
    main_.misc_frame()->location->setText("Logging location:");
  }
}

void MyLocations::NameEdited() {
  QString t = Text1->text();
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
  bool locator = t.size() > 2 && t[2].isDigit();
  Label7->setEnabled(locator);
  Command6->setEnabled(locator);
}

bool MyLocations::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == Text1 && Text1->text() == kNewLocation) Text1->clear();
    if (watched == Text4 && Text4->isEnabled()) Text4->setText(Text4->text() == "N" ? "S" : "N");
    if (watched == Text7 && Text7->isEnabled()) Text7->setText(Text7->text() == "E" ? "W" : "E");
  }
  return QWidget::eventFilter(watched, event);
}

void MyLocations::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kestrin
