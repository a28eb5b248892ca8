#include "geo/ui/sun_strips_handler.h"

#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <string>

#include "geo/geo_state.h"
#include "geo/sun_strips.h"
#include "plot/plot_pipeline.h"
#include "plot/plot_state.h"
#include "state/settings_store.h"

namespace kestrin {

namespace {

bool WholeNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

SunStripsHandler::SunStripsHandler(const AppContext& ctx, const GeoState& geo,
                                   const PlotState& plot, QCheckBox* check, QLabel* key,
                                   QLabel* distance, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      geo_(geo),
      plot_(plot),
      check_(check),
      key_(key),
      distance_(distance) {
  key_->hide();
  connect(check_, &QCheckBox::toggled, this, &SunStripsHandler::Switched);
}

void SunStripsHandler::SetOn(bool on) {
  const QSignalBlocker quiet(check_);
  check_->setChecked(on);
}

LogPath SunStripsHandler::Path() const {
  LogPath path;
  path.listener = {ctx_.settings->LatitudeDegrees(), ctx_.settings->LongitudeDegrees()};
  // The lookup settled on one site (found alone, or chosen) and placed it: not "No Record",
  // "Site unknown" or "Multiple TX Sites", and a distance in whole km to it.
  const std::string& site = geo_.main_site;
  const bool placed = !site.empty() && site != "No Record" && site != "Site unknown" &&
                      site.rfind("Multiple", 0) != 0 && WholeNumber(geo_.TxDistance);
  if (placed) path.transmitter = GeoPoint{geo_.rtlat, geo_.rTlon};
  return path;
}

void SunStripsHandler::DrawPass(PlotFrame& f) {
  const std::vector<SampleRow>& rows = f.request.Rows();
  if (!On() || rows.empty()) {
    key_->hide();
    return;
  }
  const LogPath path = Path();
  const int strips = DrawSunStrips(f.canvas, rows, path);
  tx_drawn_ = strips == 3;
  key_->setVisible(strips > 0);
  // The distance label tells the day in words.
  if (const auto start = RowUtcSeconds(rows.front()); start && distance_) {
    const std::string date(rows.front().SampleDate.view());
    const auto end = RowUtcSeconds(rows.back()).value_or(*start);
    const size_t minutes = static_cast<size_t>(std::max<std::int64_t>(0, end - *start) / 60 + 1);
    lines_ = DayNightLines(path, std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                           std::stoi(date.substr(8, 2)), *start, minutes);
    std::string tip;
    for (const std::string& line : lines_) tip += (tip.empty() ? "" : "\n") + line;
    distance_->setToolTip(QString::fromStdString(tip));
  }
}

std::string SunStripsHandler::ReadoutLine(const SampleRow& row) const {
  const std::optional<std::int64_t> t = RowUtcSeconds(row);
  if (!On() || !t) return {};
  auto state = [&](const GeoPoint& p) {
    switch (SunStateOf(SunAltitude(p.latitude, p.longitude, *t))) {
      case SunState::kDay:
        return "day";
      case SunState::kTwilight:
        return "twilight";
      case SunState::kNight:
        break;
    }
    return "night";
  };
  const LogPath path = Path();
  std::string line = "Sun:";
  if (path.transmitter) {
    line += std::string(" TX ") + state(*path.transmitter) + ", mid " +
            state(GreatCircleMidpoint(*path.transmitter, path.listener)) + ",";
  }
  return line + " RX " + state(path.listener);
}

void SunStripsHandler::Switched(bool on) {
  if (!on) {
    key_->hide();
    if (distance_) distance_->setToolTip(QString());
  }
  // Drawn, or taken away, by the next plot of the log on the field.
  if (plot_.runtime_minutes) emit PlotRequested();
}

void SunStripsHandler::SiteFound() {
  // The lookup names the main log's site once it has finished: looked at after it.
  QTimer::singleShot(0, this, [this] {
    if (On() && !tx_drawn_ && Path().transmitter && plot_.runtime_minutes) emit PlotRequested();
  });
}

}  // namespace kestrin
