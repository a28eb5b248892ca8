#pragma once
// The sun along a path, from libnova (VSOP87): its altitude at a place and a time, whether it
// is day, twilight or night there, the day's sunrise and sunset in UTC, and the midpoint of
// the great circle between two places. Positions in decimal degrees, north and east positive;
// times in UTC seconds since 1970.

#include <cstdint>
#include <string>
#include <vector>

#include "logs/row_time.h"  // UtcSeconds

namespace kestrin {

enum class SunState { kDay, kTwilight, kNight };

struct GeoPoint {
  double latitude = 0, longitude = 0;
};

// The sun's altitude in degrees (its centre, without refraction).
double SunAltitude(double latitude, double longitude, std::int64_t utc_seconds);
// Day above 0°, twilight from 0° to −12°, night below.
SunState SunStateOf(double altitude);

// The sun's state at a place for each minute from `first_minute` (UTC seconds, a whole minute)
// on: the sun's place among the stars is taken every three hours and its altitude each
// minute, so a day of three places costs nine evaluations of the solar theory.
std::vector<SunState> SunStatesByMinute(double latitude, double longitude,
                                        std::int64_t first_minute, size_t minutes);

// The same for several places at once (the strips of a path): the sun's places are taken
// once for all of them.
std::vector<std::vector<SunState>> SunStatesByMinute(const std::vector<GeoPoint>& places,
                                                     std::int64_t first_minute, size_t minutes);

// The day's sunrise and sunset (the upper limb on a standard horizon, -0.8333°) for a UTC
// date, or the sun up or down all day.
struct SunRiseSet {
  enum class Kind { kRisesAndSets, kUpAllDay, kDownAllDay } kind = Kind::kRisesAndSets;
  std::int64_t rise = 0, set = 0;  // UTC seconds, when it rises and sets
};
SunRiseSet SunriseSunset(double latitude, double longitude, int year, int month, int day);
// "05:34 UTC" / "19:28 UTC" for rise and set, or "sun up all day", "sun down all day".
std::string RiseSetText(const SunRiseSet& day);

// The midpoint of the great circle from one place to another (the shorter way).
GeoPoint GreatCircleMidpoint(GeoPoint a, GeoPoint b);

}  // namespace kestrin
