#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The Doppler scale follows the largest Doppler of the logs on the plot (automatic limit).
void DopplerScalePass(PlotFrame& f);
// The automatic Doppler limit for a largest Doppler of m Hz.
int DopplerLimitFor(double m);
}  // namespace kestrin
