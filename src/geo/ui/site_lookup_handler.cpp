#include "geo/ui/site_lookup_handler.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "app/ui/button_strip.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/ui_services.h"
#include "geo/great_circle.h"
#include "geo/site_lookup.h"
#include "geo/ui/geo_handler.h"
#include "geo/ui/site_frame.h"
#include "geo/ui/site_manager.h"
#include "logs/sample_row.h"
#include "plot/ui/auto_plot_frame.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/zoom_frame.h"

namespace kestrin {

namespace fn = file_names;

namespace {
QString Q(const std::string& s) { return DisplayText(s); }
}  // namespace

SiteLookupHandler::SiteLookupHandler(MainWindow& window) : QObject(&window), w_(window) {
  connect(w_.buttons()->get_site, &QPushButton::clicked, this, &SiteLookupHandler::GetSite);
  connect(w_.site_frame()->list, &QListWidget::itemClicked, this, &SiteLookupHandler::SiteChosen);
}

void SiteLookupHandler::GetSite() {
  MainWindowState& st = w_.state();
  const int source = w_.settings().LogSource();
  if (source == 1 && st.SiteReplotSkip == 1) return;
  st.anzahlsites = 0;
  const bool auto_plot = w_.auto_plot_frame()->running();
  QListWidget* list = w_.site_frame()->list;
  MiscFrame* misc = w_.misc_frame();
  InfoPanel* panel = w_.info_panel();
  std::string frequency;
  if (source == 0) {
    if (st.RememberMe == 99) {
      st.RememberMe = 0;
      return;
    }
    if (!auto_plot) list->clear();
    const std::string text =
        ReadWholeFile(w_.folder().Path(st.compare_mode ? fn::kDrmCompare : fn::kDrmPlot))
            .value_or("");
    FieldListReader reader(text);
    std::string_view first;
    while (reader.Next(&first) && first.empty()) {
    }
    if (first.empty()) return;
    auto f = LogFrequencyOf(std::string(first));
    if (!f) return;
    frequency = *f;
  } else {
    frequency = ProgramText(panel->frequency->text());
    while (!frequency.empty() && frequency.back() == ' ') frequency.pop_back();
  }

  const Settings& s = w_.settings();
  SitesList sites = ParseSitesList(ReadWholeFile(w_.folder().Path(fn::kSites)).value_or("")).list;
  const bool correct_first = !st.compare_mode && !auto_plot && misc->distance->text().isEmpty();
  SiteLookup found =
      LookUpSites(sites, frequency, s.LatitudeDegrees(), s.LongitudeDegrees(), correct_first);
  w_.folder().WriteWhole(fn::kMultipleSites, found.multiplesites);
  if (found.position_error) {
    misc->latitude->setText("Error");
    misc->longitude->setText("Error");
    st.TxDistance = "Error";
  } else {
    st.TxDistance = found.TxDistance;
  }
  if (!st.compare_mode) {
    st.MainKm = found.km;
    st.MainMiles = found.miles;
    if (correct_first && found.first_distance) {
      misc->distance->setText(QString::number(*found.first_distance));
    } else if (source > 0 && found.anzahlsites != 1) {
      misc->distance->clear();
    }
  } else {
    st.CompKm = found.km;
    st.CompMiles = found.miles;
  }
  st.anzahlsites = found.anzahlsites;
  if (!auto_plot) {
    for (const std::string& site : found.sites) list->addItem(Q(site));
    if (!st.compare_mode && found.anzahlsites >= 1) {
      panel->site->setText(found.anzahlsites == 1 ? Q(found.sites.front()) : "Multiple TX Sites");
    }
  }
  if (!w_.timer1().isActive()) {
    w_.site_frame()->setTitle(found.anzahlsites == 1 ? "Transmitter Site"
                                                     : "Select Transmitter Site");
  }
  if (found.anzahlsites == 0 && !w_.timer1().isActive()) list->addItem("No Record");
  list->setToolTip(panel->site->text() == "No Record"
                       ? "Click on No Record to look for a newer TX Sites file (needs an Internet "
                         "connection)"
                       : "Show the Transmitter Locations");
  if (found.failed || (list->count() > 0 && list->item(0)->text() == "No Record")) NoRecord();
  Finish();
}

void SiteLookupHandler::NoRecord() {
  MainWindowState& st = w_.state();
  MiscFrame* misc = w_.misc_frame();
  const Settings& s = w_.settings();
  // A receiver position without a digit 1 to 9 was never set.
  std::string position = s.RxLatDeg() + s.RxLatMin() + s.RxLongDeg() + s.RxLongMin();
  bool set = position.find_first_of("123456789") != std::string::npos;
  if (!set) {
    if (st.CoordWarningMuted != 1) {
      QApplication::restoreOverrideCursor();
      if (w_.ui().MessageBox(
              "The selected Log contains some errors\r\nThis will affect the Distance and Azimuth "
              "calculations   \r\nPress OK to repair the DreamLogHeaders.txt from Setup \r\nIn "
              "case of SoDiRa Logs you may have to correct the Frequency",
              " Found Error", MsgButtons::kOkCancel, MsgIcon::kWarning) == MsgAnswer::kOk) {
        w_.buttons()->setup_shortcut->click();
      }
    }
    return;
  }
  if (st.Pflagg == 88) {
    st.Pflagg = 0;
    return;
  }
  if (st.Pflagg == 99) {
    misc->distance->clear();
    misc->azimuth->clear();
    return;
  }
  if (st.DontAsk4Updates == 1) return;
  if (w_.auto_plot_frame()->running() || w_.timer1().isActive()) return;
  MsgAnswer answer = w_.ui().MessageBox(
      "The TX Frequency and/or the TX Site is not in the list. Press No to continue this session "
      "without updating,  \r\nor press OK to update the file on-line  (you need to be connected to "
      "the Internet to update)",
      "TX Sites Problem", MsgButtons::kYesNo, MsgIcon::kWarning);
  misc->distance->clear();
  misc->azimuth->clear();
  QListWidget* list = w_.site_frame()->list;
  if (answer == MsgAnswer::kNo) {
    st.Pflagg = 99;
    st.DontAsk4Updates = 1;
    if (list->count() > 0 && list->item(0)->text() == "No Record")
      list->item(0)->setText("Site unknown");
  } else {
    list->clear();
    w_.buttons()->tx_sites->click();
  }
}

void SiteLookupHandler::Finish() {
  MainWindowState& st = w_.state();
  if (!st.compare_mode) {
    w_.findChild<QLabel*>("Label68")->setText(w_.info_panel()->site->text());
  }
  Settings from_file = LoadSettings(w_.folder());
  if (from_file.DistanceUnit() != "kilometer") {
    w_.misc_frame()->distance_unit->setText("miles");
    w_.buttons()->miles->click();
  } else {
    w_.misc_frame()->distance_unit->setText("km");
  }
}

void SiteLookupHandler::SiteChosen() {
  MainWindowState& st = w_.state();
  MiscFrame* misc = w_.misc_frame();
  InfoPanel* panel = w_.info_panel();
  QListWidget* list = w_.site_frame()->list;
  if (!list->currentItem()) return;
  w_.site_frame()->setTitle("Transmitter Site");
  st.Pflagg = 88;
  misc->distance->show();
  misc->azimuth->show();
  for (const char* n : {"Label26", "Label152", "Label154", "Label91"}) {
    w_.findChild<QWidget*>(n)->setEnabled(true);
  }
  std::string chosen = ProgramText(list->currentItem()->text());
  st.chosen = chosen;
  st.anzahlsites = 1;
  if (chosen == "Site unknown") return;
  if (chosen == "No Record") {
    w_.site_manager()->WebUpdate();
    GetSite();
    return;
  }
  panel->site->setText(Q(chosen));
  w_.zoom_frame()->start->setEnabled(true);
  w_.zoom_frame()->stop->setEnabled(true);
  bool unknown = true;
  MultipleSitesLine line;
  for (const MultipleSitesLine& l :
       ReadMultipleSites(ReadWholeFile(w_.folder().Path(fn::kMultipleSites)).value_or(""))) {
    if (l.site.empty() || l.km == -1) break;
    if (l.site != chosen) continue;
    line = l;
    unknown = false;
    break;
  }
  if (!unknown) {
    if (line.km < 0) {
      line.km += 20018;
      line.miles += 12438.6;
    }
    if (!st.compare_mode) misc->distance->setText(QString::number(line.km));
    misc->azimuth->clear();
  } else {
    misc->distance->setText("?");
    misc->azimuth->setText("?");
  }
  if (st.compare_mode) w_.buttons()->main_log->setEnabled(true);
  w_.geo_handler()->GetAZfromVintor();
  w_.buttons()->summary->setEnabled(true);
  if (!unknown) {
    if (st.compare_mode) {
      misc->azimuth->setText(QString::fromStdString(AzimuthText(st.Rx2Tx, st.Tx2Rx, 3)));
    } else if (!misc->distance->text().isEmpty()) {
      misc->azimuth->setText(QString::fromStdString(AzimuthText(st.Rx2Tx, st.Tx2Rx, 2)));
    }
    if (LoadSettings(w_.folder()).DistanceUnit() != "kilometer") {
      misc->distance_unit->setText("miles");
      misc->distance->setText(QString::number(Nearest(line.miles)));
    } else {
      misc->distance_unit->setText("km");
      misc->distance->setText(QString::fromStdString(
          line.km != 0 && st.TxDistance.empty() ? std::to_string(line.km) : st.TxDistance));
    }
  }
  if (misc->distance->text() == "?") misc->azimuth->setText("? / ?       ");
  {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItem(Q(chosen));
  }
  st.SiteReplotSkip = 1;
  w_.PressPlot();
  // The error analysis refreshes after a site choice here.
}

}  // namespace kestrin
