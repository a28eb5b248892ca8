#include "geo/solar.h"

#include <libnova/julian_day.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>
#include <cstdio>
#include <utility>

namespace kestrin {

namespace {

constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 00:00 UTC
constexpr double kPi = 3.14159265358979323846;
// The sun's place is taken from the theory every three hours, and between them in a line.
constexpr std::int64_t kSunStep = 3 * 3600;

double JulianDay(std::int64_t utc_seconds) {
  return kUnixEpochJd + static_cast<double>(utc_seconds) / 86400.0;
}

std::int64_t UtcOfJulianDay(double jd) {
  return static_cast<std::int64_t>(std::llround((jd - kUnixEpochJd) * 86400.0));
}

double AltitudeOf(const ln_equ_posn& sun, double latitude, double longitude, double jd) {
  ln_lnlat_posn observer{longitude, latitude};
  ln_equ_posn equ = sun;
  ln_hrz_posn hrz{};
  ln_get_hrz_from_equ(&equ, &observer, jd, &hrz);
  return hrz.alt;
}

std::string Hhmm(std::int64_t utc_seconds) {
  const std::int64_t day_seconds = ((utc_seconds % 86400) + 86400) % 86400;
  // To the nearest minute, as the published tables give them.
  const std::int64_t minutes = (day_seconds + 30) / 60 % 1440;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60),
                static_cast<int>(minutes % 60));
  return text;
}

}  // namespace

double SunAltitude(double latitude, double longitude, std::int64_t utc_seconds) {
  const double jd = JulianDay(utc_seconds);
  ln_equ_posn sun{};
  ln_get_solar_equ_coords(jd, &sun);
  return AltitudeOf(sun, latitude, longitude, jd);
}

SunState SunStateOf(double altitude) {
  if (altitude > 0) return SunState::kDay;
  if (altitude >= -12) return SunState::kTwilight;
  return SunState::kNight;
}

std::vector<std::vector<SunState>> SunStatesByMinute(const std::vector<GeoPoint>& places,
                                                     std::int64_t first_minute, size_t minutes) {
  std::vector<std::vector<SunState>> states(places.size());
  for (auto& s : states) s.reserve(minutes);
  ln_equ_posn before{}, after{};
  std::int64_t hour_start = 0;
  bool have_hour = false;
  for (size_t m = 0; m < minutes; ++m) {
    const std::int64_t t = first_minute + static_cast<std::int64_t>(m) * 60;
    const std::int64_t hour = t - ((t % kSunStep) + kSunStep) % kSunStep;
    if (!have_hour || hour != hour_start) {
      // One step's end is the next one's start: one evaluation of the theory a step.
      if (have_hour && hour == hour_start + kSunStep) {
        before = after;
      } else {
        ln_get_solar_equ_coords(JulianDay(hour), &before);
      }
      hour_start = hour;
      have_hour = true;
      ln_get_solar_equ_coords(JulianDay(hour + kSunStep), &after);
    }
    // Right ascension wraps at 360°: the hour's end is taken on the same turn.
    double end_ra = after.ra;
    if (end_ra - before.ra > 180) end_ra -= 360;
    if (before.ra - end_ra > 180) end_ra += 360;
    // The sun's place moves about 2.5' an hour, and evenly: between a step's two places a
    // straight line is within a fraction of an arc second of the theory.
    const double f = static_cast<double>(t - hour_start) / static_cast<double>(kSunStep);
    const ln_equ_posn sun{before.ra + (end_ra - before.ra) * f,
                          before.dec + (after.dec - before.dec) * f};
    const double jd = JulianDay(t);
    for (size_t p = 0; p < places.size(); ++p) {
      states[p].push_back(SunStateOf(AltitudeOf(sun, places[p].latitude, places[p].longitude, jd)));
    }
  }
  return states;
}

std::vector<SunState> SunStatesByMinute(double latitude, double longitude,
                                        std::int64_t first_minute, size_t minutes) {
  return std::move(SunStatesByMinute({GeoPoint{latitude, longitude}}, first_minute, minutes)[0]);
}

SunRiseSet SunriseSunset(double latitude, double longitude, int year, int month, int day) {
  ln_lnlat_posn observer{longitude, latitude};
  ln_rst_time rst{};
  const double jd = JulianDay(UtcSeconds(year, month, day));
  const int kind = ln_get_solar_rst(jd, &observer, &rst);
  SunRiseSet out;
  if (kind == 1) {
    out.kind = SunRiseSet::Kind::kUpAllDay;
  } else if (kind == -1) {
    out.kind = SunRiseSet::Kind::kDownAllDay;
  } else {
    out.rise = UtcOfJulianDay(rst.rise);
    out.set = UtcOfJulianDay(rst.set);
  }
  return out;
}

std::string RiseSetText(const SunRiseSet& day) {
  switch (day.kind) {
    case SunRiseSet::Kind::kUpAllDay:
      return "sun up all day";
    case SunRiseSet::Kind::kDownAllDay:
      return "sun down all day";
    case SunRiseSet::Kind::kRisesAndSets:
      break;
  }
  return Hhmm(day.rise) + " UTC / " + Hhmm(day.set) + " UTC";
}

GeoPoint GreatCircleMidpoint(GeoPoint a, GeoPoint b) {
  // The two places as unit vectors; their sum points at the midpoint of the shorter arc.
  auto rad = [](double d) { return d * kPi / 180; };
  const double x = std::cos(rad(a.latitude)) * std::cos(rad(a.longitude)) +
                   std::cos(rad(b.latitude)) * std::cos(rad(b.longitude));
  const double y = std::cos(rad(a.latitude)) * std::sin(rad(a.longitude)) +
                   std::cos(rad(b.latitude)) * std::sin(rad(b.longitude));
  const double z = std::sin(rad(a.latitude)) + std::sin(rad(b.latitude));
  return {std::atan2(z, std::hypot(x, y)) * 180 / kPi, std::atan2(y, x) * 180 / kPi};
}

}  // namespace kestrin
