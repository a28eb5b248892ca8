#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The audio zero line and the field's right edge, the mean SNR line, and the xHE-AAC figure.
void FinishPass(PlotFrame& f);
}  // namespace kestrin
