#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The Doppler scale follows the largest Doppler of the logs on the plot (automatic limit).
void DopplerScalePass(PlotFrame& f);
}  // namespace kestrin
