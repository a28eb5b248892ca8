#pragma once
// Small rules the passes of the main plot share.

#include <algorithm>
#include <string>

#include "logs/sample_row.h"
#include "plot/plot_canvas.h"

namespace kestrin::passes {

// The traces stay inside the plot field: a value beyond a scale's end (a Doppler below
// 0.1 Hz, an SNR below 10 dB once the scale has moved down) is drawn on the field's edge
// rather than over the time labels.
inline double InField(double y) { return std::clamp(y, kFieldTop, kFieldBottom); }

// A row with nothing decoded: its traces drop out of sight.
inline bool Dead(const SampleRow& r) { return r.SyncOK == 0 && r.FacOK == 0 && r.MscOK == 0; }

inline std::string Hhmm(const std::string& time) { return time.substr(0, 5); }
inline std::string Hhmmss(const std::string& time) { return time.substr(0, 8); }

// x of a row on the time axis.
inline double RowX(long long i, double x_step) { return 400 + static_cast<double>(i) * x_step; }

}  // namespace kestrin::passes
