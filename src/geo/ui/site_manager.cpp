/*
 * Runs the window for editing the local transmitter sites file. It holds a form for one site's
 * service, location, frequency and coordinates, a list of frequency entries with the sites on the
 * selected one, a list of distinct site names, a frequency search and a web update. Each action
 * rereads the file through Read, and actions that change the list write it back whole through
 * Write, so the file on disk is the shared state. The form fields, SiteSelected and QRGCount hold
 * the window's own state. Clicking a List1 entry fills List2, a click there fills the form and
 * shows distance and azimuth, and AddSite resets the form and the lists to an empty entry.
 */
#include "geo/ui/site_manager.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <cmath>

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui/position_fields.h"
#include "base/ui_services.h"
#include "geo/azimuths.h"
#include "geo/geo_state.h"
#include "geo/great_circle.h"
#include "logs/selection_state.h"
#include "receivers/receiver_source.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;
using ui::MakeButton;
using ui::MakeLabel;
using ui::PlaceTw;

namespace {

// These two helpers convert between program strings and displayed text for everything the lists
// and fields show or return.
QString Q(const std::string& s) { return DisplayText(s); }
std::string P(const QString& s) { return ProgramText(s); }

// Only ASCII digits count; a sign or a space is not a digit.
bool Digit(QChar c) { return c >= '0' && c <= '9'; }

// What to tell the user when a download brought no sites list; "" when it did.
std::string WebUpdateFailure(const Download& got, const std::string& url, const std::string& text) {
  using Outcome = Download::Outcome;
  // This sentence is appended to every failure message except the one for no connection.
  const std::string kept = "\r\nYour TX Sites list is as it was.";
  switch (got.outcome) {
    case Outcome::kNoConnection:
      return "No connection to the Internet...";
    case Outcome::kNotWebAddress:
      return "The update address is no web address (http or https):\r\n" + url + kept;
    case Outcome::kHttpError:
      return "The web site answered " + std::to_string(got.http_status) + " for\r\n" + url +
             "\r\ninstead of sending the TX Sites list." + kept;
    case Outcome::kTooLarge:
      return "The web site sent more than a TX Sites list can hold for\r\n" + url + kept;
    case Outcome::kNotWritten:
      return "The downloaded list could not be kept in Kestrin's folder (is the disk full?)." +
             kept;
    // A saved download still has to pass NoSitesListReason as a sites list.
    case Outcome::kSaved:
      break;
  }
  std::string reason = NoSitesListReason(text);
  // An empty reason means the text is a sites list and the update goes on.
  if (reason.empty()) return "";
  return "What came back from\r\n" + url + "\r\nis " + reason + "." + kept;
}

}  // namespace

SiteManager::SiteManager(const AppContext& ctx, GeoState& geo, const SelectionState& selection,
                         const SourceChoice& sources, QWidget* main_window)
    : QWidget(main_window, Qt::Window),
      ctx_(ctx),
      geo_(geo),
      selection_(selection),
      sources_(sources) {
  setObjectName("SiteManager");
  setWindowTitle("  Manage the Transmitter Sites List");
  setFixedSize(ui::Px(11550), ui::Px(6900));

  auto* site = ui::MakeFrame(this, "Frame3", "Transmitter Site");
  PlaceTw(site, 120, 90, 4800, 6150);
  PlaceTw(MakeLabel(site, "Label1", "Service Name"), 120, 300, 1500, 250);
  Text1 = ui::MakeTextBox(site, "Text1", 0);
  PlaceTw(Text1, 1650, 270, 3000, 300);
  PlaceTw(MakeLabel(site, "Label2", "TX  Location"), 120, 690, 1500, 250);
  Text2 = ui::MakeTextBox(site, "Text2", 0);
  PlaceTw(Text2, 1650, 660, 3000, 300);
  PlaceTw(MakeLabel(site, "Label3", "Frequency"), 120, 1080, 1500, 250);
  Text3 = ui::MakeTextBox(site, "Text3", 7);
  PlaceTw(Text3, 1650, 1050, 1050, 300);
  PlaceTw(MakeLabel(site, "Label4", "kHz"), 2760, 1080, 500, 250);
  PlaceTw(MakeLabel(site, "Label13", "Site Coordinates",
                    "Hover over \"Lat.:\" and \"Long.:\" to see the decimal values"),
          120, 1530, 2400, 250);
  Label15 = MakeLabel(site, "Label15", "Lat.:");
  PlaceTw(Label15, 120, 1920, 700, 250);
  Label16 = MakeLabel(site, "Label16", "Long.:");
  PlaceTw(Label16, 120, 2310, 700, 250);
  // PositionFields builds the six coordinate boxes. The Text4 to Text9 pointers below point at its
  // fields, so the rest of the class uses them like its own boxes.
  PositionLayout layout;
  layout.names = {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9"};
  layout.left = {840, 1980, 3060};
  layout.width = {600, 500, 400};
  layout.top = {1890, 2280};
  layout.latitude_digits = 3;
  layout.lat_hemi_tip = "Type N or S";
  layout.lon_hemi_tip = "Type E or W";
  position = new PositionFields(site, layout);
  Text4 = position->Field(PositionField::kLatDeg);
  Text5 = position->Field(PositionField::kLatMin);
  Text6 = position->Field(PositionField::kLatHemi);
  Text7 = position->Field(PositionField::kLonDeg);
  Text8 = position->Field(PositionField::kLonMin);
  Text9 = position->Field(PositionField::kLonHemi);
  PlaceTw(MakeLabel(site, "Label5", "Deg."), 1470, 1920, 500, 250);
  PlaceTw(MakeLabel(site, "Label6", "Min."), 2510, 1920, 500, 250);
  PlaceTw(MakeLabel(site, "Label7", "(N/S)"), 3500, 1920, 700, 250);
  PlaceTw(MakeLabel(site, "Label8", "Deg."), 1470, 2310, 500, 250);
  PlaceTw(MakeLabel(site, "Label9", "Min."), 2510, 2310, 500, 250);
  PlaceTw(MakeLabel(site, "Label10", "(E/W)"), 3500, 2310, 700, 250);
  Command1 = MakeButton(site, "Command1", "Add Site", "Save the new or edited Site");
  PlaceTw(Command1, 120, 2850, 1450, 360);
  Command2 = MakeButton(site, "Command2", "Clear Fields");
  PlaceTw(Command2, 1650, 2850, 1450, 360);
  Command6 = MakeButton(site, "Command6", "Delete Site");
  PlaceTw(Command6, 3180, 2850, 1450, 360);
  Command9 =
      MakeButton(site, "Command9", "Edit Freq.", "Add a new frequency to an existing Service");
  PlaceTw(Command9, 120, 3300, 1450, 360);
  Command12 = MakeButton(site, "Command12", "Edit Service");
  PlaceTw(Command12, 1650, 3300, 1450, 360);
  Label17 = MakeLabel(site, "Label17", QString());
  PlaceTw(Label17, 120, 3900, 4500, 250);
  PlaceTw(MakeLabel(site, "Label23", "Azimuth to/from TX"), 120, 4230, 2000, 250);
  Label24 = MakeLabel(site, "Label24", QString());
  PlaceTw(Label24, 2160, 4230, 2400, 250);
  auto* hint = MakeLabel(site, "Label26", "Select a Site to add a new TX Frequency");
  hint->setWordWrap(true);
  PlaceTw(hint, 120, 4700, 4500, 600);

  auto* sites = ui::MakeFrame(this, "Frame2", "DRM Transmitter Sites");
  PlaceTw(sites, 5040, 90, 6390, 6150);
  List1 = ui::MakeList(sites, "List1");
  PlaceTw(List1, 120, 300, 3300, 3900);
  List2 = ui::MakeList(sites, "List2");
  PlaceTw(List2, 3540, 300, 2730, 1800);
  List3 = ui::MakeList(sites, "List3", "Select a TX Site and Double-click on the Site");
  PlaceTw(List3, 3540, 2220, 2730, 1980);
  PlaceTw(MakeLabel(sites, "Label12", "Current Sites  List:"), 120, 4350, 1800, 250);
  Label11 = MakeLabel(sites, "Label11", QString());
  PlaceTw(Label11, 1950, 4350, 1500, 250);
  Label21 = MakeLabel(sites, "Label21", QString());
  PlaceTw(Label21, 120, 4680, 700, 250);
  PlaceTw(MakeLabel(sites, "Label22", "sites in the list"), 840, 4680, 1800, 250);
  PlaceTw(MakeLabel(sites, "Label19", "Find QRG"), 3540, 4350, 1000, 250);
  Text10 = ui::MakeTextBox(sites, "Text10", 5, "Search for Frequencies in the TX Sites List");
  PlaceTw(Text10, 4560, 4320, 900, 300);
  Label20 = MakeLabel(sites, "Label20", QString());
  PlaceTw(Label20, 5490, 4350, 800, 250);
  Command8 = MakeButton(sites, "Command8", "Reset List", "View from start");
  PlaceTw(Command8, 120, 5100, 1500, 360);
  Command10 = MakeButton(sites, "Command10", "Sort List");
  PlaceTw(Command10, 1740, 5100, 1500, 360);
  Label14 = MakeLabel(sites, "Label14", QString());
  PlaceTw(Label14, 3360, 5150, 1500, 250);
  Label14->hide();
  Label25 = MakeLabel(sites, "Label25", QString());
  PlaceTw(Label25, 3360, 5500, 2700, 250);

  auto* web = ui::MakeFrame(this, "Frame4", "TX Sites", "Web Update");
  PlaceTw(web, 120, 6270, 2000, 600);
  Command11 = MakeButton(web, "Command11", "Update", "Get the latest TX SITES update from the Web");
  PlaceTw(Command11, 120, 220, 1760, 330);
  Command3 = MakeButton(this, "Command3", "Close");
  PlaceTw(Command3, 9900, 6390, 1500, 400);

  sites_show_ = new SitesShow(this);

  connect(Command1, &QPushButton::clicked, this, &SiteManager::AddSiteClicked);
  connect(Command2, &QPushButton::clicked, this, &SiteManager::ClearFields);
  connect(Command3, &QPushButton::clicked, this, &SiteManager::CloseWindow);
  connect(Command6, &QPushButton::clicked, this, &SiteManager::DeleteSite);
  connect(Command8, &QPushButton::clicked, this, &SiteManager::ResetList);
  connect(Command10, &QPushButton::clicked, this, &SiteManager::SortList);
  connect(Command11, &QPushButton::clicked, this, &SiteManager::WebUpdate);
  // Edit Freq. opens only the frequency box for a new value. Service and site stay as they were
  // filled from the selected entry.
  connect(Command9, &QPushButton::clicked, this, [this] {
    Text3->setEnabled(true);
    Text3->clear();
    Command1->setEnabled(true);
    Text3->setFocus();
  });
  // Edit Service opens the service and frequency boxes. Location and coordinates stay from the
  // selected site.
  connect(Command12, &QPushButton::clicked, this, [this] {
    Text1->setEnabled(true);
    Text3->setEnabled(true);
    Text1->clear();
    Text3->clear();
    Command1->setEnabled(true);
    Text1->setFocus();
  });
  connect(List1, &QListWidget::itemClicked, this, &SiteManager::List1Click);
  connect(List2, &QListWidget::itemClicked, this, &SiteManager::List2Click);
  connect(List3, &QListWidget::itemDoubleClicked, this, &SiteManager::List3DoubleClick);
  connect(Text10, &QLineEdit::textEdited, this, &SiteManager::SearchChanged);
  connect(sites_show_->list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The match window holds trimmed entries, so List1 is searched by ending rather than by exact
    // text.
    auto found = List1->findItems(item->text(), Qt::MatchEndsWith);
    if (!found.isEmpty()) List1->setCurrentItem(found.front());
  });
  // Each form box gets its edit check and the mouse-press filter that clears a lone "0".
  for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9}) {
    connect(e, &QLineEdit::textEdited, this, [this, e] { FieldEdited(e); });
    e->installEventFilter(this);
  }
}

// The date stamp comes from the UI's local clock and is written into the list when it changes.
std::string SiteManager::TodayStamp() {
  LocalTime t = ctx_.ui.Now();
  return DateStamp(t.year, t.month, t.day);
}

void SiteManager::Read(SitesList* out, bool tell) {
  auto text = ReadWholeFile(ctx_.folder.Path(fn::kSites)).value_or("");
  SitesParse parse = ParseSitesList(text);
  *out = std::move(parse.list);
  // Problems are shown only for calls with tell set. Quiet callers such as AddSite and FillFields
  // still get the readable list.
  if (parse.problems.empty() || !tell || told_problems_) return;
  // Told once a run: the entries stay in the file as they are, and every feature goes on.
  told_problems_ = true;
  std::string what;
  // At most 8 problems are listed. For example, 11 problems show 8 lines followed by "... and 3
  // more.".
  for (size_t i = 0; i < parse.problems.size() && i < 8; ++i) what += parse.problems[i] + "\r\n";
  if (parse.problems.size() > 8) {
    what += "... and " + std::to_string(parse.problems.size() - 8) + " more.\r\n";
  }
  // The singular form is used for exactly one entry; for example, 3 gives "3 entries".
  std::string count = parse.unreadable == 1 ? std::string("1 entry")
                                            : std::to_string(parse.unreadable) + " entries";
  ctx_.ui.MessageBox("Kestrin could not read " + count + " of the TX Sites list " +
                         ctx_.folder.Path(fn::kSites).string() + ":\r\n" + what +
                         "They are kept in the file as they are (a sort puts them last), so "
                         "that nothing of the list is lost.",
                     "  TX Sites List", MsgButtons::kOk, MsgIcon::kWarning);
}

// The list is taken by value, so the new stamp goes only into what is written.
bool SiteManager::Write(SitesList list, bool new_stamp) {
  if (new_stamp) list.date_stamp = TodayStamp();
  // On failure the user is told and false is returned. AddSiteClicked then skips the sort.
  bool ok = ctx_.folder.WriteWhole(fn::kSites, SitesListText(list), fn::kSitesScratch);
  if (!ok) {
    ctx_.ui.MessageBox("The TX Sites list could not be written. It is as it was.",
                       "  TX Sites List", MsgButtons::kOk, MsgIcon::kWarning);
  }
  return ok;
}

void SiteManager::Open() {
  // With a library source, the logs window is asked to show before the form is reset.
  if (sources_.Current().UsesLibrary()) emit ShowLogsRequested();
  AddSite();
  // Centred on the main window.
  ui::CentreOver(this, parentWidget());
  show();
  raise();
}

// The form is reset to an empty entry with coordinates "0". Add, Clear, Delete and Edit Freq. are
// switched off, and the lists are reloaded.
void SiteManager::AddSite() {
  Label25->clear();
  Label17->hide();
  Label24->hide();
  QRGCount = 0;
  SiteSelected = 0;
  for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9}) {
    e->setEnabled(true);
  }
  for (QLineEdit* e : {Text1, Text2, Text3}) e->clear();
  for (QLineEdit* e : {Text4, Text5, Text7, Text8}) e->setText("0");
  // A hemisphere letter already present is kept from the last entry.
  if (Text6->text().isEmpty()) Text6->setText("N");
  if (Text9->text().isEmpty()) Text9->setText("E");
  SitesList list;
  Read(&list, false);
  // The label shows "Empty !" when the file has no stamp, and otherwise the stamp with "20" in
  // front.
  Label11->setText(list.date_stamp.empty() ? "Empty !" : Q("20" + list.date_stamp));
  for (QPushButton* b : {Command1, Command2, Command6, Command9}) b->setEnabled(false);
  LoadLists();
}

// Only readable records go into List1, so the count in Label21 leaves the unreadable ones out.
// List3 gets each site name once.
void SiteManager::LoadLists() {
  Command1->setEnabled(false);
  Command8->setEnabled(true);
  List1->clear();
  List2->clear();
  List3->clear();
  SitesList list;
  Read(&list, true);
  for (const SiteRecord& r : list.records) {
    if (r.Readable()) List1->addItem(Q(r.freq_service));
  }
  Label21->setText(QString::number(List1->count()));
  for (const std::string& s : DistinctSiteNames(list)) List3->addItem(Q(s));
  Command8->setEnabled(List1->count() > 0);
  // Sorting stays off after a web update until a deletion resets web_updated_.
  Command10->setEnabled(List1->count() > 0 && !web_updated_);
}

void SiteManager::FieldEdited(QLineEdit* e) {
  QString t = e->text();
  if (e == Text3) {
    // In the frequency box, a first character that is not a digit empties the box. More than five
    // characters also empty it and beep; "12345" stays, "123456" is cleared.
    if (!t.isEmpty() && !Digit(t[0])) {
      e->clear();
    } else if (t.size() > 5) {
      ctx_.ui.Beep();
      e->clear();
    }
  } else if (e == Text4 || e == Text5 || e == Text7 || e == Text8) {
    // Degree boxes allow 3 characters and minute boxes 2; for example, "1234" in a degree box
    // clears it.
    int max = (e == Text4 || e == Text7) ? 3 : 2;
    if (t.size() > max || (!t.isEmpty() && !Digit(t[0]))) {
      e->clear();
    } else if (!t.isEmpty()) {
      int v = t.toInt();
      bool longitude_degrees = e == Text7;
      // Longitude degrees must lie in 0..359, longitude minutes at most 90, and latitude degrees
      // and minutes in -90..90. A value out of range only triggers a warning; the text stays.
      bool out =
          longitude_degrees ? (v < 0 || v > 359) : (e == Text8 ? v > 90 : (v < -90 || v > 90));
      if (out) {
        ctx_.ui.MessageBox(longitude_degrees ? "Please enter a positive number between 0 and 359"
                                             : "Please enter a positive number between 0 and 90",
                           "  Wrong Data", MsgButtons::kOkCancel, MsgIcon::kNone);
      }
    }
  } else if (e == Text6 || e == Text9) {
    // Hemisphere boxes keep only a valid first letter, upper-cased; "s" becomes "S" and "x"
    // empties the box.
    QString letter = t.left(1).toUpper();
    bool ok = e == Text6 ? (letter == "N" || letter == "S") : (letter == "E" || letter == "W");
    e->setText(ok ? letter : QString());
  }
  // This applies only while no listed site is selected. Any edit then enables Clear, and an edit
  // of the frequency or of an enabled longitude-minutes box enables Add.
  if (SiteSelected == 0) {
    Command2->setEnabled(true);
    if (e == Text3 || (e == Text8 && e->isEnabled())) Command1->setEnabled(true);
  }
}

bool SiteManager::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* e = qobject_cast<QLineEdit*>(watched);
    // A click into a coordinate box holding just "0" empties it for typing. The press still
    // reaches the box.
    if ((e == Text4 || e == Text5 || e == Text7 || e == Text8) && e->text() == "0") e->clear();
  }
  return QWidget::eventFilter(watched, event);
}

void SiteManager::keyPressEvent(QKeyEvent* event) {
  // Escape goes through CloseWindow, so the search window and its position are handled as with the
  // Close button.
  if (event->key() == Qt::Key_Escape) {
    CloseWindow();
    return;
  }
  QWidget::keyPressEvent(event);
}

void SiteManager::AddSiteClicked() {
  UiServices& ui = ctx_.ui;
  auto after = [this] {
    ResetList();
    Command9->setEnabled(true);
    Text3->setEnabled(false);
  };
  // Cancel on the empty-fields warning resets the form; OK leaves the form as it is so it can be
  // completed.
  if (Text1->text().isEmpty() || Text2->text().isEmpty() || Text3->text().isEmpty()) {
    if (ui.MessageBox("Some Fields are Empty!", "  Missing Data Required", MsgButtons::kOkCancel,
                      MsgIcon::kNone) == MsgAnswer::kCancel) {
      ResetList();
    }
    return;
  }
  // Fewer than three characters means below 100 kHz; "99" fails and "100" passes. OK reopens the
  // frequency box through the Edit Freq. button, and Cancel resets the form.
  if (Text3->text().size() < 3) {
    if (ui.MessageBox("The TX Frequency must be > 99 kHz", "  Frequency is out of range",
                      MsgButtons::kOkCancel, MsgIcon::kNone) == MsgAnswer::kCancel) {
      after();
    } else {
      Command9->click();
    }
    return;
  }
  // All four coordinates at "0" only trigger a warning; the entry can still be added.
  if (Text4->text() == "0" && Text5->text() == "0" && Text7->text() == "0" &&
      Text8->text() == "0") {
    ui.MessageBox("Are you sure there that there are no Coordinates?", "  Coordinates Missing",
                  MsgButtons::kOk, MsgIcon::kNone);
  }
  std::string question = "Add " + P(Text1->text()) + " in " + P(Text2->text()) + " on " +
                         P(Text3->text()) + " kHz to the list?";
  if (ui.MessageBox(question, "  Add Entry?", MsgButtons::kOkCancel, MsgIcon::kNone) ==
      MsgAnswer::kOk) {
    Command1->setEnabled(false);
    SiteRecord record = MakeSiteRecord(P(Text3->text()), P(Text1->text()), P(Text2->text()),
                                       P(Text4->text()), P(Text5->text()), P(Text6->text()),
                                       P(Text7->text()), P(Text8->text()), P(Text9->text()));
    SitesList list;
    // The file is reread just before appending, so the record joins the file's current content.
    Read(&list, true);
    list.records.push_back(record);
    // The new stamp marks the change, and the sort runs only after a successful write.
    if (Write(list, true)) SortList();
  }
  // The after lambda runs on both answers: it resets the form and closes the frequency box again.
  after();
}

void SiteManager::ClearFields() {
  AddSite();
  SiteSelected = 0;
}

// This also hides the search window and empties the search, then resets the form through AddSite.
void SiteManager::ResetList() {
  List1->clear();
  List2->clear();
  Label15->setToolTip(QString());
  Label16->setToolTip(QString());
  sites_show_->hide();
  Text10->clear();
  Text10->setFocus();
  AddSite();
}

void SiteManager::SortList() {
  SitesList list;
  Read(&list, true);
  // Removing the entries with two-letter codes needs an OK. The list is sorted and written either
  // way.
  if (AnyTwoLetterCountryCode(list) &&
      ctx_.ui.MessageBox(
          "The TX Sites list contains sites with ISO 2 and ISO 3 country codes.\r\nPress OK to "
          "remove the ISO2 entries or Cancel to leave the list as it is.",
          "  Multiple Country Codes", MsgButtons::kOkCancel,
          MsgIcon::kInformation) == MsgAnswer::kOk) {
    RemoveTwoLetterCountryCodeRecords(&list);
  }
  Text10->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SortSitesList(&list);
  Write(list, false);
  QApplication::restoreOverrideCursor();
  Command8->setEnabled(true);
  ResetList();
  Command3->setEnabled(true);
  if (web_updated_) Command10->setEnabled(false);
  Label25->clear();
  Text10->setFocus();
}

void SiteManager::DeleteSite() {
  std::string question = "Delete " + P(Text1->text()) + " in " + P(Text2->text()) + " on " +
                         P(Text3->text()) + " kHz from the list?";
  if (ctx_.ui.MessageBox(question, "  Delete Entry?", MsgButtons::kOkCancel, MsgIcon::kNone) !=
      MsgAnswer::kOk) {
    return;
  }
  SitesList list;
  Read(&list, true);
  // The stamp is set before the backup, so the backup and the reduced list carry the same new
  // stamp.
  list.date_stamp = TodayStamp();
  // The list as it was before the deletion, with its new stamp, stays as the backup. Without
  // a backup nothing is deleted: the deletion could not be undone.
  if (!ctx_.folder.WriteWhole(fn::kSitesBackup, SitesListText(list))) {
    ctx_.ui.MessageBox("The TX Sites list could not be backed up as\r\n" +
                           ctx_.folder.Path(fn::kSitesBackup).string() +
                           "\r\nso nothing was deleted. Is the disk full?",
                       "  Delete Entry?", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  // A deletion enables the web update button again and clears web_updated_, so sorting can be
  // enabled again.
  Command1->setEnabled(false);
  Command11->setEnabled(true);
  web_updated_ = false;
  Command11->setText("Update");
  SiteRecord like;
  // The pattern is built from the form; for example, Text3 "6095" and Text1 "Svc" give "6095 kHz
  // Svc", together with the site and the two degree fields.
  like.freq_service = P(Text3->text()) + " kHz " + P(Text1->text());
  like.site = P(Text2->text());
  like.lon_deg = P(Text7->text());
  like.lat_deg = P(Text4->text());
  DeleteSiteRecords(&list, like);
  Write(list, false);
  List1->clear();
  List2->clear();
  ClearFields();
  LoadLists();
  Command6->setEnabled(false);
}

void SiteManager::WebUpdate() {
  UiServices& ui = ctx_.ui;
  if (ui.MessageBox("Do you want to look for TX Sites updates?\r\nIf there are Updates available, "
                    "they will\r\nbe appended to your own TX Sites list.\r\n    (You need to be "
                    "online to do this)",
                    "  Update TX Sites from the Web Site?", MsgButtons::kYesNo,
                    MsgIcon::kNone) != MsgAnswer::kYes) {
    return;
  }
  QString local_stamp = Label11->text();
  List1->clear();
  List1->addItem("Updating and sorting, please wait...");
  List2->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A fixed file name is appended to the update address taken from the settings.
  std::string url = ctx_.settings->UpdateUrl() + "/kestrin/drmtransmittersites.txt";
  auto download = ctx_.folder.Path(fn::kSitesDownload);
  Download got = ui.DownloadToFile(url, download.string(), kMaxDownloadedSitesListBytes);
  // Only a download that tests true is read. The temporary file is removed in every case.
  std::string text = got ? ReadWholeFile(download).value_or("") : std::string();
  RemoveFileIfPresent(download);
  QApplication::restoreOverrideCursor();
  // What came back is no sites list at all: the user's list stays, and is told why.
  std::string failure = WebUpdateFailure(got, url, text);
  if (!failure.empty()) {
    ui.MessageBox(failure, " Update Failed", MsgButtons::kOk, MsgIcon::kNone);
    List1->clear();
    return;
  }
  std::optional<DownloadedSitesList> web = ParseDownloadedSitesList(text);
  SitesList local;
  Read(&local, true);
  auto size = ReadWholeFile(ctx_.folder.Path(fn::kSites)).value_or("").size();
  int found = 0;
  // A local file under 8 bytes counts as empty, and the web list is written in its place.
  // Otherwise only NewWebRecords are appended, and the local stamp takes the web's.
  if (size < 8) {
    found = static_cast<int>(web->list.records.size());
    Write(web->list, false);
  } else {
    Label11->setText(Q("20" + web->list.date_stamp));
    std::vector<SiteRecord> fresh = NewWebRecords(local, web->list);
    List1->clear();
    for (const SiteRecord& r : fresh) {
      List1->addItem(Q(r.freq_service));
      // Each new record takes two List1 lines: its frequency and service first, then its site.
      List1->addItem(Q(r.site));
    }
    found = static_cast<int>(fresh.size());
    if (!fresh.empty()) {
      local.records.insert(local.records.end(), fresh.begin(), fresh.end());
      local.date_stamp = web->list.date_stamp;
      // Only an update that was written disables the button and changes its text to "Updated".
      if (Write(local, false)) {
        web_updated_ = true;
        Command11->setText("Updated");
        Command11->setEnabled(false);
      }
    } else {
      ui.MessageBox("There are no new TX Sites on the server", " No Updates Found", MsgButtons::kOk,
                    MsgIcon::kInformation);
    }
  }
  if (web->skipped > 0) {
    ui.MessageBox(std::to_string(web->skipped) + (web->skipped == 1 ? " record" : " records") +
                      " of the web's list could not be read and " +
                      (web->skipped == 1 ? "was" : "were") + " skipped.",
                  " TX Sites Update", MsgButtons::kOk, MsgIcon::kInformation);
  }
  // The summary is built before ResetList clears List2, and it is added back afterwards.
  const QStringList summary = {QString::number(found) + " Sites found", "Local:  " + local_stamp,
                               Q("Web:   20" + web->list.date_stamp)};
  Command1->setEnabled(false);
  // A successful append is sorted into place before the reset.
  if (web_updated_) SortList();
  ResetList();
  // The figures of the update stay to be read.
  List2->addItems(summary);
}

void SiteManager::CloseWindow() {
  // Where the listed frequencies stood, when they were shown, is kept in the settings.
  if (sites_show_->isVisible()) {
    // The window position is stored multiplied by 15.
    ctx_.settings.SetNumber(Settings::kSitesWindowTop, sites_show_->y() * 15);
    ctx_.settings.SetNumber(Settings::kSitesWindowLeft, sites_show_->x() * 15);
  }
  sites_show_->close();
  close();
}

void SiteManager::List1Click() {
  Label17->hide();
  Label24->hide();
  // SiteSelected set to 1 stops form edits from enabling Add and Clear.
  SiteSelected = 1;
  SitesOfFrequency();
  Command9->setEnabled(false);
  Command12->setEnabled(false);
  // A frequency with only one site selects that site at once, which fills the form.
  if (List2->count() == 1) {
    List2->setCurrentRow(0);
    List2Click();
  }
}

void SiteManager::SitesOfFrequency() {
  // The hemisphere boxes Text6 and Text9 are not cleared, so N/S and E/W stay from the last entry.
  for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text7, Text8}) e->clear();
  List2->clear();
  if (!List1->currentItem()) return;
  SitesList list;
  Read(&list, false);
  // The qualified name calls the library function of the same name, not this method.
  for (const std::string& s : ::kestrin::SitesOfFrequency(list, P(List1->currentItem()->text()))) {
    List2->addItem(Q(s));
  }
}

void SiteManager::List2Click() {
  SiteSelected = 1;
  FillFields();
  ShowSiteDistAz();
  // The edit buttons and the distance and azimuth labels appear only when the form got a service
  // name.
  bool service = !Text1->text().isEmpty();
  Label17->setVisible(service);
  Label24->setVisible(service);
  Command9->setEnabled(service);
  Command12->setEnabled(service);
}

void SiteManager::FillFields() {
  for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9}) {
    e->setEnabled(false);
  }
  Command1->setEnabled(false);
  Command6->setEnabled(true);
  // The boxes are disabled and Delete is enabled even when no entry matches.
  if (!List1->currentItem() || !List2->currentItem()) return;
  std::string freq_service = P(List1->currentItem()->text());
  std::string site = P(List2->currentItem()->text());
  SitesList list;
  Read(&list, false);
  for (const SiteRecord& r : list.records) {
    if (r.freq_service != freq_service || r.site != site) continue;
    Text3->setText(Q(FrequencyField(r.freq_service)));
    Text1->setText(Q(ServiceField(r.freq_service)));
    Text2->setText(Q(r.site));
    auto unsigned_min = [](const std::string& m) {
      // A leading '-' on the minutes marks south or west, and the minutes box shows them unsigned;
      // "-30" shows as "30" with "S".
      return m.empty() || m[0] != '-' ? m : m.substr(1);
    };
    Text4->setText(Q(r.lat_deg));
    Text5->setText(Q(unsigned_min(r.lat_min)));
    Text7->setText(Q(r.lon_deg));
    Text8->setText(Q(unsigned_min(r.lon_min)));
    bool south = !r.lat_min.empty() && r.lat_min[0] == '-';
    bool west = !r.lon_min.empty() && r.lon_min[0] == '-';
    Text6->setText(south ? "S" : "N");
    Text9->setText(west ? "W" : "E");
    auto lat = SiteLatitude(r);
    auto lon = SiteLongitude(r);
    // The tooltips give unsigned decimal degrees with two places, for example "48.50 deg. N".
    if (lat) {
      Label15->setToolTip(QString::number(std::fabs(*lat), 'f', 2) + " deg. " +
                          (south ? "S" : "N"));
    }
    if (lon) {
      Label16->setToolTip(QString::number(std::fabs(*lon), 'f', 2) + " deg. " + (west ? "W" : "E"));
    }
    return;
  }
  // When no record matches, the boxes are cleared and the hemisphere letters are kept.
  for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text7, Text8}) e->clear();
}

void SiteManager::ShowSiteDistAz() {
  // Nothing is computed while no logs are listed.
  if (selection_.listed_logs == 0) return;
  const Settings& s = ctx_.settings.Get();
  double rx_lon = s.LongitudeDegrees(), rx_lat = s.LatitudeDegrees();
  // Each position is degrees plus minutes divided by 60, negated for W or S; for example, 10
  // degrees 30 minutes W gives -10.5.
  double tx_lon = Text7->text().toDouble() + Text8->text().toDouble() / 60;
  if (Text9->text() == "W") tx_lon = -tx_lon;
  double tx_lat = Text4->text().toDouble() + Text5->text().toDouble() / 60;
  if (Text6->text() == "S") tx_lat = -tx_lat;
  // The positions go through the same hand-over the main window's azimuths read. They are this
  // site's in memory too: when the hand-over cannot be written, the azimuths are still its,
  // never the last site's.
  geo_.rRlon = rx_lon;
  geo_.rrlat = rx_lat;
  geo_.rTlon = tx_lon;
  geo_.rtlat = tx_lat;
  ctx_.folder.WriteHandOver(fn::kSitemanAz, SitemanAzText(rx_lon, rx_lat, tx_lon, tx_lat));
  UpdateAzimuths(ctx_.folder, &geo_);
  // The azimuth label is set only when the geo state counts at most one site; otherwise it keeps
  // its text.
  if (geo_.anzahlsites <= 1) {
    Label24->setText(QString::fromStdString(AzimuthText(geo_.Rx2Tx, geo_.Tx2Rx, 3)));
  }
  auto distance = GetDistance(rx_lat, rx_lon, tx_lat, tx_lon);
  // Without a service name the distance label stays hidden, although the azimuths were already
  // updated.
  if (Text1->text().isEmpty()) {
    Label17->hide();
    return;
  }
  if (!distance) {
    // At latitude 0 the distance cannot be had by this formula.
    Label17->setText("Distance: Error");
  } else {
    // Miles are converted from the rounded km figure, not from the raw distance.
    long long km = ShownDistanceKm(*distance);
    bool miles = ctx_.settings.OnDisk().DistanceUnit() == DistanceUnit::kMiles;
    Label17->setText(miles
                         ? QString::fromStdString("Distance: " + SignText(KmToMiles(km)) + " miles")
                         : QString::fromStdString("Distance: " + SignText(km) + " km"));
  }
  Label17->show();
}

void SiteManager::List3DoubleClick() {
  if (!List3->currentItem()) return;
  std::string site = P(List3->currentItem()->text());
  SitesList list;
  Read(&list, false);
  for (const SiteRecord& r : list.records) {
    if (r.site != site) continue;
    auto found = List1->findItems(Q(r.freq_service), Qt::MatchExactly);
    if (!found.isEmpty()) {
      List1->setCurrentItem(found.front());
      List1Click();
    }
    return;
  }
}

void SiteManager::SearchChanged() {
  sites_show_->list->clear();
  QString typed = Text10->text();
  // QRGCount set to 1 marks the match window as placed. Only on the first non-empty input is it
  // centred horizontally on this window, half its height above the top.
  if (QRGCount == 0 && !typed.isEmpty()) {
    QRGCount = 1;
    QRect m = frameGeometry();
    sites_show_->move(m.left() + (m.width() - sites_show_->width()) / 2,
                      m.top() - sites_show_->height() / 2);
    sites_show_->show();
    ctx_.ui.SetAlwaysOnTop("SitesShow", true);
    Text10->setFocus();
  }
  // A last character above '9' in character order, such as a letter, clears the search.
  if (!typed.isEmpty() && typed.back() > '9') {
    Text10->clear();
    typed.clear();
  }
  int count = 0;
  if (!typed.isEmpty()) {
    for (int i = 0; i < List1->count(); ++i) {
      QString entry = List1->item(i)->text();
      // Matching is by prefix on the raw List1 text, and the matches are shown trimmed.
      if (entry.startsWith(typed)) {
        sites_show_->list->addItem(entry.trimmed());
        ++count;
      }
    }
  }
  Label20->setText(QString::fromStdString(SignText(count) + " Sites"));
  Label20->show();
  // An empty search hides the match window and resets QRGCount, so the window is placed again on
  // the next input.
  if (typed.isEmpty()) {
    Label20->setText("0 Sites");
    sites_show_->hide();
    QRGCount = 0;
    Label20->hide();
  }
}

}  // namespace kestrin
