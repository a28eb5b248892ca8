#pragma once
// Auto plot apart from the window: the refresh rates and scroll windows of its dialog, the
// one-second tick's counters, where a scrolling plot starts, and the runtime.txt a stop
// writes. (Times that must "equal" the clock follow base/clock_time.h.)

#include <optional>
#include <string>
#include <vector>

namespace kestrin {

// "Refresh Rate" of the dialog.
enum class RefreshRate { kQuickOnce, k10Seconds, k30Seconds, k1Minute, k2Minutes, k4Minutes };
// CountDown: 0, 10, 30, 60, 120 or 240 seconds.
int CountDownSeconds(RefreshRate rate);
// Label73: "0 s", "10 s", "30 s", "1 min", "2 min", "4 min".
std::string IntervalCaption(RefreshRate rate);

// "Scroll Interval" of the dialog: the whole log, or its last minutes.
enum class ScrollWindow {
  kFromLogStart,
  k5Minutes,
  k10Minutes,
  k15Minutes,
  k20Minutes,
  k30Minutes,
  k40Minutes,
  k60Minutes
};
// The scroll depth d (6, 11, 16, 21, 31, 41, 61; 0 from the log start): the plot starts d - 1
// minutes before the last logged minute.
int ScrollDepth(ScrollWindow window);
// Label148: "All", or the minutes with a leading blank and " min" (" 30 min").
std::string ScrollCaption(ScrollWindow window);
// The time the scrolling plot starts at: the d-th of the runtime's minutes counted back from the
// last one; the first minute when the log is shorter than that. None without minutes.
std::optional<std::string> ScrollStart(const std::vector<std::string>& runtime_minutes, int depth);

// The counters of the one-second timer.
struct AutoPlotClock {
  int CountDown = 120;  // the refresh period in seconds
  int Downward = 120;   // seconds to the next refresh, as Label145 shows them
  int OnLineLog = 0;    // seconds since the last refresh

  // Started for a refresh period.
  void Start(int count_down);
  // One tick; true when a refresh is due (the tick after the one that showed 0).
  bool Tick();
  // Label145: the seconds with a leading blank and " s" (" 120 s").
  std::string Caption() const;
};

// runtime.txt as a stop of auto plot writes it: a time hh:mm a minute from `start` for as long
// as it does not sort after `end`, and not past midnight, so an `end` that is no time ends it
// too. A log through midnight gets none (its first minute sorts after its end).
std::vector<std::string> StopRuntimeLines(const std::string& start, const std::string& end);

}  // namespace kestrin
