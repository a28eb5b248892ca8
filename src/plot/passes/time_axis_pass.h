#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The log's frequency, date, start and end, the runtime, runtime.txt's lines and the time
// axis; sets the frame's row count, x step and minutes.
void TimeAxisPass(PlotFrame& f);
}  // namespace kestrin
