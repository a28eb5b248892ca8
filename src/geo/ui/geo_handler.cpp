#include "geo/ui/geo_handler.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "app/ui/button_strip.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "base/file_util.h"
#include "geo/great_circle.h"
#include "geo/sites_list.h"
#include "plot/ui/info_panel.h"

namespace kestrin {

namespace fn = file_names;

GeoHandler::GeoHandler(MainWindow& window) : QObject(&window), w_(window) {
  w_.misc_frame()->distance_caption->installEventFilter(this);
  connect(w_.buttons()->miles, &QPushButton::clicked, this, &GeoHandler::ShowMiles);
}

bool GeoHandler::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched == w_.misc_frame()->distance_caption) {
    LongPathClick();
    return true;
  }
  return false;
}

void GeoHandler::GetAZfromVintor() {
  MainWindowState& st = w_.state();
  std::string shown = st.compare_mode ? std::string() : ProgramText(w_.info_panel()->site->text());
  std::string wanted = CutSiteName(shown);
  if (auto text = ReadWholeFile(w_.folder().Path(fn::kSites))) {
    for (const SiteRecord& r : ParseSitesList(*text).list.records) {
      if (CutSiteName(r.site) != wanted) continue;
      auto lat = SiteLatitude(r);
      auto lon = SiteLongitude(r);
      if (lat && lon) {
        st.rtlat = *lat;
        st.rTlon = *lon;
      }
      break;
    }
  }
  CalcAZandDist();
  if (w_.settings().LogSource() == 0 && w_.misc_frame()->azimuth->text().isEmpty()) {
    w_.misc_frame()->azimuth->setText("?");
    w_.misc_frame()->distance->hide();
  }
}

void GeoHandler::CalcAZandDist(bool site_manager_selection) {
  MainWindowState& st = w_.state();
  auto handed_over = w_.folder().Path(fn::kSitemanAz);
  if (auto text = ReadWholeFile(handed_over)) {
    ReadSitemanAz(*text, &st.rRlon, &st.rrlat, &st.rTlon, &st.rtlat);
    RemoveFileIfPresent(handed_over);
  }
  AzimuthDistance r = ::kestrin::CalcAZandDist(st.rrlat, st.rRlon, st.rtlat, st.rTlon);
  st.Tx2Rx = r.Tx2Rx;
  st.Rx2Tx = r.Rx2Tx;
  st.TxDistance = std::to_string(r.TxDistance);
  if (st.anzahlsites > 1) return;
  if (site_manager_selection) return;  // the sites manager shows these itself
  QLabel* azimuth = w_.misc_frame()->azimuth;
  if (st.compare_mode) {
    azimuth->setText(QString::fromStdString(AzimuthText(st.Rx2Tx, st.Tx2Rx, 3)));
  } else if (!w_.misc_frame()->distance->text().isEmpty()) {
    azimuth->setText(QString::fromStdString(AzimuthText(st.Rx2Tx, st.Tx2Rx, 2)));
  }
}

void GeoHandler::LongPathClick() {
  MiscFrame* misc = w_.misc_frame();
  QString shown = misc->distance->text();
  if (shown == "dist") return;
  if (shown.isEmpty() || shown == "0") {
    misc->distance->clear();
    return;
  }
  misc->distance_caption->setText(misc->distance_caption->text() == "Distance to TX site:"
                                      ? "Long Path to TX site:"
                                      : "Distance to TX site:");
  bool miles = misc->distance_unit->text() == "miles";
  misc->distance->setText(QString::number(LongPath(shown.toDouble(), miles)));
}

void GeoHandler::ShowMiles() {
  MainWindowState& st = w_.state();
  MiscFrame* misc = w_.misc_frame();
  if (misc->distance->text() == "dist") return;
  Settings from_file = LoadSettings(w_.folder());
  if (w_.settings().LogSource() == 0 && from_file.DistanceUnit() == "miles") {
    misc->distance->setText(QString::number(st.MainMiles));
  }
  const QString frame = w_.info_panel()->title();
  if (frame == "Main Log" && misc->distance_unit->text() == "km") {
    if (st.MainMiles < 0) st.MainMiles = Nearest(st.MainMiles + 12438.6);
    misc->distance->setText(QString::number(st.MainMiles));
    misc->distance_unit->setText("miles");
  } else if (frame == "Second Log") {
    bool to_miles = misc->distance_unit->text() == "km";
    misc->distance->setText(QString::number(to_miles ? st.CompMiles : st.CompKm));
    misc->distance_unit->setText(to_miles ? "miles" : "km");
  }
  w_.buttons()->summary->setEnabled(true);
}

}  // namespace kestrin
