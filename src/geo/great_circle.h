#pragma once
// Great-circle distance and azimuths between the listener and a transmitter site. Two distance
// formulas live side by side, as listeners know them from the program's figures: GetDistance
// (arctangent form, radius 6378.137 km) for the distances stored per site, and the law of
// cosines of CalcAZandDist (radius 6366.767082 km) that comes with the azimuths. The same pair
// of points gives slightly different kilometres by the two.

#include <optional>
#include <string>
#include <string_view>

#include "base/sign_text.h"

namespace kestrin {

inline constexpr double kKmPerMile = 1.609343;

// Rounds half to even, the rounding every whole-number figure of the program uses.
long long Nearest(double x);

// The arc cosine in single precision, from the arctangent (x above 1 counts as 1).
float Acos(float x);

struct AzimuthDistance {
  int Tx2Rx = 0;             // at the transmitter towards the receiver, 0 to 360
  int Rx2Tx = 0;             // at the receiver towards the transmitter, 0 to 360
  long long TxDistance = 0;  // km, law of cosines
};

// Both azimuths and the distance for receiver (rrlat, rRlon) and transmitter (rtlat, rTlon), in
// signed decimal degrees. Due north comes out as 360 when the transmitter is not east of the
// receiver and as 0 when it is.
AzimuthDistance CalcAZandDist(double rrlat, double rRlon, double rtlat, double rTlon);

// The arctangent-form distance in whole km, negative beyond a quarter great circle (the shown
// value then adds 20018 km); nothing ("Error") when the receiver latitude is exactly 0 or the
// points are exactly a quarter great circle apart.
std::optional<long long> GetDistance(double rx_lat, double rx_lon, double tx_lat, double tx_lon);
// The distance as shown: a negative one made whole by adding 20018 km.
long long ShownDistanceKm(long long get_distance);

long long KmToMiles(double km);          // nearest(km / 1.609343)
long long ShownMilesToKm(double miles);  // the set-up dialog's switch to km
long long ShownKmToMiles(double km);     // the set-up dialog's switch to miles
// The long path for a shown distance d: C - d + 1 with C 40036 km or 24877.2 miles; applying it
// twice gives the short path back.
long long LongPath(double d, bool miles);

// " 204 / 18  deg.": the azimuth field's text (`blanks` before "deg.").
std::string AzimuthText(int rx2tx, int tx2rx, int blanks);

// A site name as sites are compared: cut before its first "(" (the country code), trailing
// blanks removed.
std::string CutSiteName(std::string_view name);

// The one-shot file siteman_az.txt: receiver longitude, receiver latitude, transmitter longitude,
// transmitter latitude, one number a line.
std::string SitemanAzText(double rx_lon, double rx_lat, double tx_lon, double tx_lat);
// Reads up to four numbers into the positions in that order; a value that is no number leaves
// its position as it was.
void ReadSitemanAz(std::string_view text, double* rx_lon, double* rx_lat, double* tx_lon,
                   double* tx_lat);

}  // namespace kestrin
