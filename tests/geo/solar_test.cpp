#include "geo/solar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "geo/day_night.h"

namespace kestrin {
namespace {

constexpr double kPi = 3.14159265358979323846;

// NOAA's solar calculator (its published JavaScript, after Meeus' Astronomical Algorithms):
// the sun's declination and the equation of time from the Julian century, the hour angle at a
// zenith of 90.833°, the time found once and found again at that time. An independent way to
// the times its tables give; minutes of the UTC day, or none for a day without a rise.
double Rad(double d) { return d * kPi / 180; }
double Deg(double r) { return r * 180 / kPi; }

struct NoaaSun {
  double declination, equation_of_time;
};

NoaaSun NoaaSunAt(double jd) {
  const double t = (jd - 2451545.0) / 36525.0;
  const double l0 = std::fmod(280.46646 + t * (36000.76983 + 0.0003032 * t), 360.0);
  const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double c = std::sin(Rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                   std::sin(Rad(2 * m)) * (0.019993 - 0.000101 * t) +
                   std::sin(Rad(3 * m)) * 0.000289;
  const double omega = 125.04 - 1934.136 * t;
  const double lambda = l0 + c - 0.00569 - 0.00478 * std::sin(Rad(omega));
  const double e0 = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
  const double eps = e0 + 0.00256 * std::cos(Rad(omega));
  const double y = std::pow(std::tan(Rad(eps) / 2), 2);
  const double eot = y * std::sin(2 * Rad(l0)) - 2 * e * std::sin(Rad(m)) +
                     4 * e * y * std::sin(Rad(m)) * std::cos(2 * Rad(l0)) -
                     0.5 * y * y * std::sin(4 * Rad(l0)) - 1.25 * e * e * std::sin(2 * Rad(m));
  return {Deg(std::asin(std::sin(Rad(eps)) * std::sin(Rad(lambda)))), Deg(eot) * 4};
}

std::optional<double> NoaaEvent(bool rise, double jd, double lat, double lon) {
  auto once = [&](double at) -> std::optional<double> {
    const NoaaSun sun = NoaaSunAt(at);
    const double c = std::cos(Rad(90.833)) / (std::cos(Rad(lat)) * std::cos(Rad(sun.declination))) -
                     std::tan(Rad(lat)) * std::tan(Rad(sun.declination));
    if (c < -1 || c > 1) return std::nullopt;
    const double ha = Deg(std::acos(c)) * (rise ? 1 : -1);
    return 720 - 4 * (lon + ha) - sun.equation_of_time;
  };
  const std::optional<double> first = once(jd);
  if (!first) return std::nullopt;
  return once(jd + *first / 1440.0);
}

std::optional<std::pair<double, double>> NoaaRiseSet(double lat, double lon, int year, int month,
                                                     int day) {
  const double jd = 2440587.5 + static_cast<double>(UtcSeconds(year, month, day)) / 86400.0;
  const auto rise = NoaaEvent(true, jd, lat, lon), set = NoaaEvent(false, jd, lat, lon);
  if (!rise || !set) return std::nullopt;
  return std::pair{*rise, *set};
}

TEST(Solar, RiseAndSetAgreeWithNoaasTablesWithinTwoMinutes) {
  struct Case {
    const char* place;
    double lat, lon;
    int year, month, day;
  } cases[] = {
      {"Bern", 46.948, 7.447, 2026, 3, 1},          {"Bern", 46.948, 7.447, 2026, 6, 21},
      {"Sines", 37.956, -8.869, 2026, 12, 21},      {"Cape Town", -33.925, 18.424, 2026, 6, 21},
      {"Cape Town", -33.925, 18.424, 2026, 12, 21},
  };
  for (const Case& c : cases) {
    const SunRiseSet day = SunriseSunset(c.lat, c.lon, c.year, c.month, c.day);
    ASSERT_EQ(day.kind, SunRiseSet::Kind::kRisesAndSets) << c.place;
    const auto noaa = NoaaRiseSet(c.lat, c.lon, c.year, c.month, c.day);
    ASSERT_TRUE(noaa) << c.place;
    const std::int64_t midnight = UtcSeconds(c.year, c.month, c.day);
    EXPECT_NEAR((day.rise - midnight) / 60.0, noaa->first, 2) << c.place << " " << c.month;
    EXPECT_NEAR((day.set - midnight) / 60.0, noaa->second, 2) << c.place << " " << c.month;
  }
  // Bern at midsummer, to the nearest minute in UTC (05:34 and 21:27 local summer time).
  EXPECT_EQ(RiseSetText(SunriseSunset(46.948, 7.447, 2026, 6, 21)), "03:34 UTC / 19:27 UTC");
}

TEST(Solar, NorthOfTheArcticCircleTheSunStaysUpInJuneAndDownInDecember) {
  // Tromsø, 69.65° N.
  EXPECT_EQ(SunriseSunset(69.65, 18.96, 2026, 6, 21).kind, SunRiseSet::Kind::kUpAllDay);
  EXPECT_EQ(SunriseSunset(69.65, 18.96, 2026, 12, 21).kind, SunRiseSet::Kind::kDownAllDay);
  EXPECT_EQ(RiseSetText(SunriseSunset(69.65, 18.96, 2026, 6, 21)), "sun up all day");
  EXPECT_EQ(RiseSetText(SunriseSunset(69.65, 18.96, 2026, 12, 21)), "sun down all day");
  // And its midnight sun is day, the polar noon in December twilight at best.
  EXPECT_EQ(SunStateOf(SunAltitude(69.65, 18.96, UtcSeconds(2026, 6, 21, 23))), SunState::kDay);
  EXPECT_NE(SunStateOf(SunAltitude(69.65, 18.96, UtcSeconds(2026, 12, 21, 11))), SunState::kDay);
}

TEST(Solar, AMinuteByMinuteDayChangesStateWhereTheSunCrossesItsLimits) {
  // Bern, 2026-03-01: night, twilight, day, twilight, night; two changes at each end, and each
  // state the altitude of that minute gives.
  const std::int64_t start = UtcSeconds(2026, 3, 1);
  const std::vector<SunState> states = SunStatesByMinute(46.948, 7.447, start, 1440);
  ASSERT_EQ(states.size(), 1440u);
  int changes = 0;
  for (size_t m = 1; m < states.size(); ++m) changes += states[m] != states[m - 1];
  EXPECT_EQ(changes, 4);
  for (size_t m = 0; m < states.size(); m += 37) {
    const double altitude = SunAltitude(46.948, 7.447, start + static_cast<std::int64_t>(m) * 60);
    if (std::abs(altitude) > 0.05 && std::abs(altitude + 12) > 0.05) {
      EXPECT_EQ(states[m], SunStateOf(altitude)) << m;
    }
  }
  EXPECT_EQ(SunStateOf(1), SunState::kDay);
  EXPECT_EQ(SunStateOf(-6), SunState::kTwilight);
  EXPECT_EQ(SunStateOf(-12.5), SunState::kNight);
}

// An independent midpoint: halfway along the great circle by the spherical midpoint formula.
GeoPoint HalfwayByBearing(GeoPoint a, GeoPoint b) {
  const double r = kPi / 180;
  const double dl = (b.longitude - a.longitude) * r;
  const double bx = std::cos(b.latitude * r) * std::cos(dl);
  const double by = std::cos(b.latitude * r) * std::sin(dl);
  const double lat = std::atan2(std::sin(a.latitude * r) + std::sin(b.latitude * r),
                                std::hypot(std::cos(a.latitude * r) + bx, by));
  double lon = a.longitude * r + std::atan2(by, std::cos(a.latitude * r) + bx);
  lon = std::remainder(lon, 2 * kPi);
  return {lat / r, lon / r};
}

TEST(Solar, TheMidpointOfAPathIsHalfwayAlongItsGreatCircle) {
  const GeoPoint bern{46.948, 7.447}, sines{37.956, -8.869};
  // Across the date line: from Tokyo to Honolulu.
  const GeoPoint tokyo{35.68, 139.69}, honolulu{21.31, -157.86};
  for (auto [a, b] : {std::pair{bern, sines}, std::pair{tokyo, honolulu}}) {
    const GeoPoint m = GreatCircleMidpoint(a, b);
    const GeoPoint expected = HalfwayByBearing(a, b);
    EXPECT_NEAR(m.latitude, expected.latitude, 0.1);
    EXPECT_NEAR(std::remainder(m.longitude - expected.longitude, 360.0), 0, 0.1);
  }
  // The date-line path's midpoint lies in the Pacific, east of 180°.
  const GeoPoint pacific = GreatCircleMidpoint(tokyo, honolulu);
  EXPECT_TRUE(pacific.longitude > 170 || pacific.longitude < -170) << pacific.longitude;
}

TEST(DayNight, TheSummarysLinesNameRiseAndSetAtBothEndsAndTheDarkMinutesOfTheMidpoint) {
  const GeoPoint bern{46.948, 7.447}, sines{37.956, -8.869};
  // A log from 18:00 UTC for 24 hours: the midpoint (Spain's north) dark all night long.
  const std::int64_t start = UtcSeconds(2026, 3, 1, 18);
  const size_t dark = MidpointDarkMinutes(sines, bern, start, 1440);
  const GeoPoint mid = GreatCircleMidpoint(sines, bern);
  size_t by_minute = 0;
  for (size_t m = 0; m < 1440; m += 1) {
    const double alt = SunAltitude(mid.latitude, mid.longitude, start + 60 * static_cast<long>(m));
    by_minute += alt < -12 ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(dark), static_cast<double>(by_minute), 2);
  EXPECT_GT(dark, 500u);
  EXPECT_LT(dark, 900u);

  const std::vector<std::string> lines = DayNightLines({sines, bern}, 2026, 3, 1, start, 1440);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Sun at TX: " + std::string(19, '.') + " " +
                          RiseSetText(SunriseSunset(sines.latitude, sines.longitude, 2026, 3, 1)));
  EXPECT_EQ(lines[1].substr(0, 31), "Sun at RX: " + std::string(19, '.') + " ");
  EXPECT_EQ(lines[2], "Midpoint in darkness: " + std::string(8, '.') + " " + std::to_string(dark) +
                          " of 1440 min (sun below -12 deg)");
  // The values stand in column 32, as the summary's own.
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("0123456789s", 30), 31u);
  // Without a known site only the listener's line.
  EXPECT_EQ(DayNightLines({std::nullopt, bern}, 2026, 3, 1, start, 1440).size(), 1u);
}

}  // namespace
}  // namespace kestrin
