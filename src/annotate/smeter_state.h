#pragma once
// What the S-meter levels keep while the program runs: the readings and whose they are, whether
// they are drawn with every plot of their log, and what the last plot of them found.

#include <array>
#include <optional>
#include <string>

#include "annotate/smeter_levels.h"

namespace kestrin {

struct SmeterState {
  SmeterReadings readings;
  // Plot of the levels asked for; they are drawn on every plot of their own log (a re-plot, a
  // zoom, a change of background) until their trace is deleted.
  bool drawing = false;
  // Readings were drawn and are kept (zoom is locked, leaving the program warns).
  bool readings_present = false;
  bool stored_loaded = false;  // the fields came from rxlevel.txt
  // What the levels pass found at the last plot; none when it drew nothing.
  std::optional<SmeterPlot> drawn;
  // The time axis's captions at the ticks, as the last plot labelled them.
  std::array<std::string, kLevelTicks> tick_times;
};

}  // namespace kestrin
