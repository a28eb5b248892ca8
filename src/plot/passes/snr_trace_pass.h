#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The SNR trace, thinned by the log's length, with the markers asked for.
void SnrTracePass(PlotFrame& f);
}  // namespace kestrin
