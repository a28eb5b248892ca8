#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_pipeline.h"
namespace kestrin {
// The log's frequency, date, start and end, the runtime, runtime.txt's lines and the time
// axis; sets the frame's row count, x step and minutes.
void TimeAxisPass(PlotFrame& f);
// runtime.txt: one quoted hh:mm a minute from `start` until `end`, at most 1500 lines; for a
// log that ends on a later date, `span_minutes` after `start` (a whole day's log may end in the
// minute it began).
std::vector<std::string> RuntimeLines(const std::string& start, const std::string& end,
                                      std::optional<int> span_minutes);
}  // namespace kestrin
