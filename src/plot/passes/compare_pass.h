#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// A comparison: the compare log's statistics, the checks, and unless refused its SNR and
// decoded audio over the main log's.
void ComparePass(PlotFrame& f);
}  // namespace kestrin
