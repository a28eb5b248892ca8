#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The delay's figures, the FAC percentage and the dead-row counts always; its trace in main
// mode only.
void DelayPass(PlotFrame& f);
}  // namespace kestrin
