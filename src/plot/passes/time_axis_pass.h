#pragma once
#include <string>
#include <vector>

#include "plot/plot_pipeline.h"
namespace kestrin {
// The log's frequency, date, start and end, the runtime, runtime.txt's lines and the time
// axis; sets the frame's row count, x step and minutes.
void TimeAxisPass(PlotFrame& f);
// runtime.txt: one quoted hh:mm a minute from `start` until `end`, at most 1500 lines; for a
// log of a `whole_day` or more, `end` is not taken for the start's own minute.
std::vector<std::string> RuntimeLines(const std::string& start, const std::string& end,
                                      bool whole_day);
}  // namespace kestrin
