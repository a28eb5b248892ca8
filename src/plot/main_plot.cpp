/*
 * Registers the main plot's eleven passes with a pipeline, each at its own stage, and runs that
 * pipeline on one canvas and one request.
 */
#include "plot/main_plot.h"

#include "plot/passes/audio_pass.h"
#include "plot/passes/compare_pass.h"
#include "plot/passes/delay_pass.h"
#include "plot/passes/doppler_pass.h"
#include "plot/passes/doppler_scale_pass.h"
#include "plot/passes/field_pass.h"
#include "plot/passes/finish_pass.h"
#include "plot/passes/modes_pass.h"
#include "plot/passes/snr_figures_pass.h"
#include "plot/passes/snr_trace_pass.h"
#include "plot/passes/time_axis_pass.h"

namespace kestrin {

void AddMainPlotPasses(PlotPipeline& p) {
  p.Add(PlotStage::kDopplerScale, DopplerScalePass);
  p.Add(PlotStage::kModes, ModesPass);
  p.Add(PlotStage::kField, FieldPass);
  p.Add(PlotStage::kSnrFigures, SnrFiguresPass);
  p.Add(PlotStage::kTimeAxis, TimeAxisPass);
  p.Add(PlotStage::kAudio, AudioPass);
  p.Add(PlotStage::kSnrTrace, SnrTracePass);
  p.Add(PlotStage::kCompare, ComparePass);
  p.Add(PlotStage::kDelay, DelayPass);
  p.Add(PlotStage::kDoppler, DopplerPass);
  p.Add(PlotStage::kFinish, FinishPass);
}

// The pipeline is built on the first call only. That same const pipeline then serves every later
// call, and C++ initializes a function-local static thread-safely.
PlotResult PlotDreamLog(PlotCanvas& canvas, const PlotRequest& request) {
  static const PlotPipeline pipeline = [] {
    PlotPipeline p;
    AddMainPlotPasses(p);
    return p;
  }();
  return pipeline.Run(canvas, request);
}

}  // namespace kestrin
