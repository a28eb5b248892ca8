#pragma once
// The time labels along the bottom of the plot (Label6(0..17)) and the runtime.

#include <array>
#include <optional>
#include <string>

#include "plot/plot_canvas.h"

namespace kestrin {

// Runtime of N one-second rows: whole hours, and the minutes rounded half to even.
struct Runtime {
  int hours = 0;
  int minutes = 0;
  int total_minutes() const { return 60 * hours + minutes; }
};
Runtime RuntimeOfRows(long long rows);

struct TimeLabel {
  std::string caption;
  bool set_left = false;  // false: the label keeps where it stands
  double left = 0;        // plot units
  bool visible = true;
  std::optional<std::string> tooltip;  // nothing: the tool tip stays as it is
};

// Where the inner labels 1 to 15 of a log of 17 minutes or more stand (plot units).
inline constexpr std::array<double, 15> kInnerTimeLabelLefts = {
    990, 1800, 2610, 3380, 4200, 4990, 5790, 6600, 7420, 8160, 9000, 9840, 10560, 11400, 12240};

struct TimeAxis {
  std::array<TimeLabel, 18> labels{};
  int KortTid = 1;  // runtime in minutes, at least 1
  bool tooltips_set = false;
};

// Labels the time axis for a log of `rows` rows starting at `start_hhmm` and ending at
// `end_hhmm`, and draws its grid lines and ticks. `runtime_minutes` is the runtime the panel
// shows (its tool tips count minutes from it).
TimeAxis LabelTimeAxis(PlotCanvas& canvas, const std::string& start_hhmm,
                       const std::string& end_hhmm, long long rows, int runtime_minutes);

// hh:mm of a time `minutes` after `hhmm`; `wrap` keeps the hours below 24.
std::string AddMinutes(const std::string& hhmm, long long minutes, bool wrap);

// Rounds half to even, as the program's "rounded" does.
long long RoundHalfEven(double v);

}  // namespace kestrin
