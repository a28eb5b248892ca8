#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The Doppler's figures always, its trace on the logarithmic scale in main mode only.
void DopplerPass(PlotFrame& f);
}  // namespace kestrin
