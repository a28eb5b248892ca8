#pragma once
// The plot of a Dream-type log: SNR, delay and Doppler traces with their figures, the modes
// used, the runtime, the time axis and the audio trace, as passes of the plot pipeline. Each
// pass draws on the canvas it is given and puts its figures, captions and tool tips into the
// plain result; the window applies it.

#include "plot/plot_pipeline.h"

namespace kestrin {

// The passes of the main plot, at their stages.
void AddMainPlotPasses(PlotPipeline& pipeline);

// The main plot alone, as one call.
PlotResult PlotDreamLog(PlotCanvas& canvas, const PlotRequest& request);

}  // namespace kestrin
