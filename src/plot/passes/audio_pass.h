#pragma once
#include "plot/plot_pipeline.h"
namespace kestrin {
// The decoded-audio traces in the upper band, when the request carries the audio state.
void AudioPass(PlotFrame& f);
}  // namespace kestrin
