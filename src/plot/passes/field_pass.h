#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The plot field cleared, with its dotted and dashed grid.
void FieldPass(PlotFrame& f);
}  // namespace kestrin
