#pragma once
// Day and night along the path of a log, in words: sunrise and sunset at the transmitter and
// the listener on the log's date (UTC), and how many minutes of the log the path's midpoint
// lay in darkness. The summary adds these lines after its own when the day-and-night strips
// are on; the distance label shows them as its tool tip.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geo/solar.h"

namespace kestrin {

struct LogPath {
  std::optional<GeoPoint> transmitter;  // none without a known site
  GeoPoint listener;
};

// Minutes of the log's span (`minutes` from `start`, UTC seconds) the midpoint of the path
// had night (the sun below -12°).
size_t MidpointDarkMinutes(const GeoPoint& transmitter, const GeoPoint& listener,
                           std::int64_t start, size_t minutes);

// The lines, each label dotted to column 31 as the summary's are. Without a site only the
// listener's line.
std::vector<std::string> DayNightLines(const LogPath& path, int year, int month, int day,
                                       std::int64_t start, size_t minutes);

}  // namespace kestrin
