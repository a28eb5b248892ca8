#pragma once
// A plot as a pipeline: the request, then one small pass per trace or overlay over a shared
// frame of scales, then the result. A new trace or overlay is a pass of its own, added at its
// stage; the stages give the order in which they draw.

#include <functional>
#include <map>
#include <vector>

#include "plot/plot_canvas.h"
#include "plot/plot_request.h"
#include "plot/plot_result.h"

namespace kestrin {

// The order of the passes. The passes before kField run for every plot; the others only when
// there are rows to draw.
enum class PlotStage {
  kDopplerScale = 10,
  kModes = 20,
  kField = 30,
  kSnrFigures = 40,
  kTimeAxis = 50,
  kAudio = 60,
  kSnrTrace = 70,
  kCompare = 80,
  kDelay = 90,
  kDoppler = 100,
  kFinish = 110,
  kAnnotations = 120,
};

// What the passes share: the canvas, the request, the result they fill, and the scales the
// earlier passes found for the later ones.
struct PlotFrame {
  PlotCanvas& canvas;
  const PlotRequest& request;
  PlotResult& result;
  Rgb background;      // the plot field's grey
  long long n = 0;     // rows plotted (at least 1 once there are rows)
  double x_step = 0;   // plot units a row
  int minutes = 0;     // the runtime in minutes
  double snr_sum = 0;  // the SNR pass's sum and minimum, for the SNR trace
  double snr_min = 100;
};

using PlotPass = std::function<void(PlotFrame&)>;

class PlotPipeline {
 public:
  void Add(PlotStage stage, PlotPass pass);
  bool empty() const { return passes_.empty(); }
  PlotResult Run(PlotCanvas& canvas, const PlotRequest& request) const;

 private:
  std::multimap<PlotStage, PlotPass> passes_;
};

}  // namespace kestrin
