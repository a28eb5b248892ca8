/*
 * Computes the great-circle figures between listener and transmitter. CalcAZandDist runs the
 * law-of-cosines computation twice, once from each end, with the angles cut to float and its own
 * single-precision Acos. GetDistance is the separate arctangent form with a different radius. The
 * remaining helpers round with Nearest, convert between km and miles, and format or read the
 * azimuth text and the four-number hand-over file.
 */
#include "geo/great_circle.h"

#include <cmath>

#include "base/field_list.h"
#include "base/text_util.h"

namespace kestrin {

namespace {

// The constants as the azimuth computation always had them: pi as a decimal literal, not to
// full double precision, so the figures come out as listeners know them.
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 2 * kPi;
constexpr double kPiBy2 = kPi / 2;
constexpr double kRad2Deg = 180 / kPi;
constexpr double kDeg2Rad = kPi / 180;
constexpr double kRadEarth = 6366.767082;
constexpr double kEpsilon = 1e-7;

double Sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

}  // namespace

long long Nearest(double x) { return static_cast<long long>(std::nearbyint(x)); }

float Acos(float x) {
  if (x > 1) x = 1;
  // The exact values come first, because the arctangent form divides by sqrt(1 - x*x), which is
  // zero at -1 and 1.
  if (x == 0) return static_cast<float>(kPiBy2);
  if (x == -1) return static_cast<float>(kPi);
  if (x == 1) return 0;
  double xd = x;
  // Uses acos(x) = pi/2 - atan(x / sqrt(1 - x*x)).
  return static_cast<float>(std::atan(-xd / std::sqrt(1 - xd * xd)) + kPiBy2);
}

AzimuthDistance CalcAZandDist(double rrlat, double rRlon, double rtlat, double rTlon) {
  AzimuthDistance out;
  // Pass 1 from the transmitter (A) to the receiver (B); pass 2 the other way round.
  for (int pass = 1; pass <= 2; ++pass) {
    double lat_a = pass == 1 ? rtlat : rrlat, lon_a = pass == 1 ? rTlon : rRlon;
    double lat_b = pass == 1 ? rrlat : rtlat, lon_b = pass == 1 ? rRlon : rTlon;
    // The angles are held in single precision; the trigonometry on them runs in double.
    const double phi_a = static_cast<float>(lat_a * kDeg2Rad);
    const double phi_b = static_cast<float>(lat_b * kDeg2Rad);
    double delta = static_cast<float>(lon_a * kDeg2Rad - lon_b * kDeg2Rad);
    // Folds the longitude difference into -pi..pi: 170E against 170W gives 340 degrees, which
    // becomes -20.
    if (std::fabs(delta) > kPi) delta = static_cast<float>(delta - Sign(delta) * kTwoPi);
    double q =
        std::sin(phi_a) * std::sin(phi_b) + std::cos(phi_a) * std::cos(phi_b) * std::cos(delta);
    // Rounding can push q just outside -1..1, so it is clamped by sign before the arc cosine.
    if (std::fabs(q) > 1) q = Sign(q);
    double d = Acos(static_cast<float>(q));
    // The floor keeps sin(d) above zero in the azimuth formula when both points coincide.
    if (d < kEpsilon) d = kEpsilon;
    // Assigned in each pass; the second pass's value is the one returned.
    out.TxDistance = Nearest(kRadEarth * d);
    double alpha;
    // Near a pole cos(phi_a) is about zero and the formula below would divide by it. The south
    // pole gives alpha 0 and the north pole gives pi.
    if (std::cos(phi_a) <= kEpsilon) {
      alpha = phi_a <= 0 ? 0 : kPi;  // A at a pole
    } else {
      double p =
          (std::sin(phi_b) - std::sin(phi_a) * std::cos(d)) / (std::cos(phi_a) * std::sin(d));
      if (std::fabs(p) > 1) p = Sign(p);
      alpha = Acos(static_cast<float>(p));
    }
    // delta is lon_a - lon_b, so a negative delta puts B east of A and the azimuth is alpha
    // itself. Otherwise it is 360 - alpha, which turns alpha 0 into 360.
    double azimuth = delta < 0 ? alpha * kRad2Deg : 360 - alpha * kRad2Deg;
    int rounded = static_cast<int>(Nearest(azimuth));
    if (pass == 1) {
      out.Tx2Rx = rounded;
    } else {
      out.Rx2Tx = rounded;
    }
  }
  return out;
}

std::optional<long long> GetDistance(double rx_lat, double rx_lon, double tx_lat, double tx_lon) {
  // A receiver latitude of exactly 0 yields no distance.
  if (rx_lat == 0) return std::nullopt;
  // This is 180/pi at full precision, unlike kPi above.
  const double k = 180 / (4 * std::atan(1.0));
  double c = std::sin(rx_lat / k) * std::sin(tx_lat / k) +
             std::cos(rx_lat / k) * std::cos(tx_lat / k) * std::cos((tx_lon - rx_lon) / k);
  // Exactly a quarter great circle apart the quotient has no value: no distance.
  if (c == 0) return std::nullopt;
  double s = 1 - c * c;
  if (s < 0) s = 0;
  // When c < 0, beyond a quarter circle, the arctangent is negative, which gives the negative
  // distances that ShownDistanceKm mends.
  return Nearest(6378.137 * std::atan(std::sqrt(s) / c));
}

// For example, -5000 is shown as 15018.
long long ShownDistanceKm(long long d) { return d < 0 ? d + 20018 : d; }

long long KmToMiles(double km) { return Nearest(km / kKmPerMile); }
long long ShownMilesToKm(double miles) { return Nearest(miles * kKmPerMile); }
long long ShownKmToMiles(double km) {
  // Rounds to whole km before converting: 1.5 km becomes 2 km, then 2 / 1.609343 rounds to 1 mile.
  return Nearest(static_cast<double>(Nearest(km)) / kKmPerMile);
}

// For example, a shown 1000 km gives 40036 - 1000 + 1 = 39037.
long long LongPath(double d, bool miles) { return Nearest((miles ? 24877.2 : 40036.0) - d + 1); }

std::string AzimuthText(int rx2tx, int tx2rx, int blanks) {
  return SignText(rx2tx) + " /" + SignText(tx2rx) + std::string(static_cast<size_t>(blanks), ' ') +
         "deg.";
}

std::string CutSiteName(std::string_view name) {
  size_t paren = name.find('(');
  // "Site (D)" is cut to "Site " here, and the trim then leaves "Site".
  if (paren != std::string_view::npos) name = name.substr(0, paren);
  return std::string(text::RightTrim(name));
}

std::string SitemanAzText(double rx_lon, double rx_lat, double tx_lon, double tx_lat) {
  std::string out;
  for (double v : {rx_lon, rx_lat, tx_lon, tx_lat}) {
    AppendNumber(&out, v);
    out += "\r\n";
  }
  return out;
}

void ReadSitemanAz(std::string_view text, double* rx_lon, double* rx_lat, double* tx_lon,
                   double* tx_lat) {
  FieldListReader r(text);
  std::string_view v;
  // The slots are filled in file order, and the loop stops at the first missing item, so later
  // slots keep their values.
  for (double* slot : {rx_lon, rx_lat, tx_lon, tx_lat}) {
    if (!r.Next(&v)) break;
    double d = 0;
    if (ParseNumber(v, &d)) *slot = d;
  }
}

}  // namespace kestrin
