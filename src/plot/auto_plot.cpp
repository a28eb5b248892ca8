#include "plot/auto_plot.h"

#include <cstddef>

#include "base/clock_time.h"
#include "plot/time_axis.h"

namespace kestrin {

int CountDownSeconds(RefreshRate rate) {
  // In the order of the dialog's options.
  static constexpr int kSeconds[] = {0, 10, 30, 60, 120, 240};
  return kSeconds[static_cast<size_t>(rate)];
}

std::string IntervalCaption(RefreshRate rate) {
  const int s = CountDownSeconds(rate);
  return s < 60 ? std::to_string(s) + " s" : std::to_string(s / 60) + " min";
}

int ScrollDepth(ScrollWindow window) {
  static constexpr int kDepth[] = {0, 6, 11, 16, 21, 31, 41, 61};
  return kDepth[static_cast<size_t>(window)];
}

std::string ScrollCaption(ScrollWindow window) {
  const int d = ScrollDepth(window);
  return d == 0 ? std::string("All") : " " + std::to_string(d - 1) + " min";
}

std::optional<std::string> ScrollStart(const std::vector<std::string>& runtime_minutes, int depth) {
  if (runtime_minutes.empty()) return std::nullopt;
  // The list grows with the log: no table of fixed size limits how far back it reaches.
  const size_t d = depth < 1 ? 1 : static_cast<size_t>(depth);
  if (d > runtime_minutes.size()) return runtime_minutes.front();
  return runtime_minutes[runtime_minutes.size() - d];
}

void AutoPlotClock::Start(int count_down) {
  CountDown = count_down;
  Downward = count_down;
  OnLineLog = 0;
}

bool AutoPlotClock::Tick() {
  ++OnLineLog;
  --Downward;
  if (OnLineLog <= CountDown) return false;
  OnLineLog = 0;
  Downward = CountDown;
  return true;
}

std::string AutoPlotClock::Caption() const { return " " + std::to_string(Downward) + " s"; }

std::vector<std::string> StopRuntimeLines(const std::string& start, const std::string& end) {
  std::vector<std::string> lines;
  const std::optional<int> first = SecondsOfDay(start.substr(0, 5));
  if (!first) return lines;
  const std::string from = start.substr(0, 5);
  // The minutes of one day: a log's last minute is never after midnight here.
  for (int m = 0; *first / 60 + m < 24 * 60; ++m) {
    const std::string t = AddMinutes(from, m, false);
    if (t > end) break;
    lines.push_back(t);
  }
  return lines;
}

}  // namespace kestrin
