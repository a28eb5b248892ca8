#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The DRM modes used, and the constellation and protection levels of the first.
void ModesPass(PlotFrame& f);
}  // namespace kestrin
