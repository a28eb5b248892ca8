/*
 * Turns a log's path into summary lines about daylight. DayNightLines always adds the listener's
 * sunrise and sunset line. It adds the transmitter's line before it, and the dark-minute count at
 * the great-circle midpoint after it, only when the path has a transmitter.
 */
#include "geo/day_night.h"

namespace kestrin {

namespace {

// "Label: " and dots to column 31, then the value, as the summary writes its lines.
std::string Dotted(const std::string& label, const std::string& value) {
  // "Sun at RX:" is 10 characters; with the blank it becomes 11, gets 19 dots to reach 30, and the
  // value follows after one more blank. A label of 29 characters or more gets no dots.
  std::string line = label + " ";
  while (line.size() < 30) line += '.';
  return line + " " + value;
}

}  // namespace

size_t MidpointDarkMinutes(const GeoPoint& transmitter, const GeoPoint& listener,
                           std::int64_t start, size_t minutes) {
  const GeoPoint mid = GreatCircleMidpoint(transmitter, listener);
  size_t dark = 0;
  // One sun state for each minute from `start`; only minutes in state kNight are counted.
  for (SunState s : SunStatesByMinute(mid.latitude, mid.longitude, start, minutes)) {
    dark += s == SunState::kNight ? 1 : 0;
  }
  return dark;
}

std::vector<std::string> DayNightLines(const LogPath& path, int year, int month, int day,
                                       std::int64_t start, size_t minutes) {
  std::vector<std::string> lines;
  if (path.transmitter) {
    lines.push_back(Dotted(
        "Sun at TX:", RiseSetText(SunriseSunset(path.transmitter->latitude,
                                                path.transmitter->longitude, year, month, day))));
  }
  lines.push_back(
      Dotted("Sun at RX:", RiseSetText(SunriseSunset(path.listener.latitude,
                                                     path.listener.longitude, year, month, day))));
  if (path.transmitter) {
    // Without a transmitter there is no midpoint, so this line is left out.
    lines.push_back(Dotted(
        "Midpoint in darkness:",
        std::to_string(MidpointDarkMinutes(*path.transmitter, path.listener, start, minutes)) +
            " of " + std::to_string(minutes) + " min (sun below -12 deg)"));
  }
  return lines;
}

}  // namespace kestrin
