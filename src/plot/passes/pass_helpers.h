#pragma once
// Small rules the passes of the main plot share.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "logs/sample_row.h"
#include "plot/plot_canvas.h"

namespace kestrin::passes {

// The traces stay inside the plot field: a value beyond a scale's end (a Doppler below
// 0.1 Hz, an SNR below 10 dB once the scale has moved down) is drawn on the field's edge
// rather than over the time labels.
inline double InField(double y) { return std::clamp(y, kFieldTop, kFieldBottom); }

// A row with nothing decoded: its traces drop out of sight.
inline bool Dead(const SampleRow& r) { return r.SyncOK == 0 && r.FacOK == 0 && r.MscOK == 0; }

inline std::string Hhmm(std::string_view time) { return std::string(time.substr(0, 5)); }
inline std::string Hhmmss(std::string_view time) { return std::string(time.substr(0, 8)); }

// Where an extreme was met last: the row's index while the rows are passed, made into its
// time once at the end rather than at every row that ties it.
inline constexpr size_t kNoRow = static_cast<size_t>(-1);
inline std::string HhmmssOfRow(const std::vector<SampleRow>& rows, size_t i) {
  return i == kNoRow ? std::string() : Hhmmss(rows[i].SampleTime);
}

// std::nearbyint (the default rounding: to nearest, ties to even) without a call into the
// maths library at every row. The same value, a zero's sign included.
inline double NearbyInt(double x) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52: from here on every double is whole
  if (!(std::fabs(x) < kWhole)) return x;
  const double r = x >= 0 ? (x + kWhole) - kWhole : (x - kWhole) + kWhole;
  return std::copysign(r, x);
}

// x of a row on the time axis.
inline double RowX(long long i, double x_step) { return 400 + static_cast<double>(i) * x_step; }

}  // namespace kestrin::passes
