#include "geo/sun_strips.h"

#include <string_view>

namespace kestrin {

namespace {

Rgb ColourOf(SunState s) {
  switch (s) {
    case SunState::kDay:
      return colours::kSunDay;
    case SunState::kTwilight:
      return colours::kSunTwilight;
    case SunState::kNight:
      break;
  }
  return colours::kSunNight;
}

}  // namespace

int DrawSunStrips(PlotCanvas& canvas, const std::vector<SampleRow>& rows, const LogPath& path) {
  if (rows.empty()) return 0;
  // Runs of rows in one minute (a day has 86,400 rows and 1,440 minutes): where each begins
  // and its minute's start, the time parsed only where the minute changes; -1 for rows that
  // tell no time.
  struct Run {
    size_t first_row;
    std::int64_t minute;
  };
  std::vector<Run> runs;
  std::optional<std::int64_t> first, last;
  std::string_view last_date, last_hhmm;
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::string_view date = rows[k].SampleDate.view();
    const std::string_view hhmm = rows[k].SampleTime.view().substr(0, 5);
    if (!runs.empty() && runs.back().minute >= 0 && date == last_date && hhmm == last_hhmm) {
      continue;
    }
    std::int64_t minute = -1;
    if (auto t = RowUtcSeconds(rows[k])) {
      minute = *t - ((*t % 60) + 60) % 60;
      last_date = date;
      last_hhmm = hhmm;
      if (!first) first = minute;
      last = minute;
    }
    if (runs.empty() || runs.back().minute != minute) runs.push_back({k, minute});
  }
  if (!first || *last < *first) return 0;
  const std::int64_t first_minute = *first;
  const size_t minutes = static_cast<size_t>((*last - first_minute) / 60 + 1);
  if (minutes > 60 * 24 * 40) return 0;  // no log runs for more than weeks: a damaged time

  std::vector<GeoPoint> places;
  std::vector<double> ys;
  if (path.transmitter) {
    places = {*path.transmitter, GreatCircleMidpoint(*path.transmitter, path.listener)};
    ys = {kSunStripY[0], kSunStripY[1]};
  }
  places.push_back(path.listener);
  ys.push_back(kSunStripY[2]);
  const std::vector<std::vector<SunState>> states =
      SunStatesByMinute(places, first_minute, minutes);

  // Each run's minute decides its colour; neighbouring runs of one colour are one segment.
  const double step = 12800.0 / static_cast<double>(rows.size());
  canvas.SetPenWidth(kSunStripPen);
  for (size_t p = 0; p < places.size(); ++p) {
    std::optional<SunState> colour;
    double from = 400;
    for (size_t r = 0; r <= runs.size(); ++r) {
      std::optional<SunState> here;
      size_t row = rows.size();
      if (r < runs.size()) {
        row = runs[r].first_row;
        if (runs[r].minute >= first_minute) {
          const size_t minute = static_cast<size_t>((runs[r].minute - first_minute) / 60);
          if (minute < minutes) here = states[p][minute];
        }
      }
      if (here == colour && r < runs.size()) continue;
      const double x = 400 + static_cast<double>(row) * step;
      if (colour && x > from) canvas.DrawSegment(from, ys[p], x, ys[p], ColourOf(*colour));
      colour = here;
      from = x;
    }
  }
  canvas.SetPenWidth(1);
  return static_cast<int>(places.size());
}

}  // namespace kestrin
