#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The SNR's sum, extremes and average, with the times of the extremes.
void SnrFiguresPass(PlotFrame& f);
}  // namespace kestrin
