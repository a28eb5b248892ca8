/*
 * Picks the Doppler axis limit from the largest Doppler of the plotted rows, combined in compare
 * mode with the main log's stored maximum. It redraws the plotter background only when the limit
 * changes.
 */
#include "plot/passes/doppler_scale_pass.h"

#include <algorithm>

#include "plot/plot_background.h"

namespace kestrin {

void DopplerScalePass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  if (in.DopplerAuto == 9) return;  // the limit was chosen by hand
  const std::vector<SampleRow>& plotted = in.compare_mode ? in.CompareRows() : in.Rows();
  double largest = 0;
  for (const SampleRow& row : plotted) largest = std::max(largest, row.Doppler);
  double compare_max = 0;
  if (in.compare_mode) {
    compare_max = largest;
  } else {
    r.MainDopplerMax = largest;
  }
  int limit = DopplerLimitFor(std::max(r.MainDopplerMax, compare_max));
  if (limit == in.doppler_limit) return;
  r.doppler_limit = limit;
  PlotCanvas& c = f.canvas;
  c.SetPenWidth(4);
  // The old scale strip is painted over in the face colour before the background is redrawn.
  c.DrawSegment(13270, 1400, 13270, 5890, c.FaceColour());
  PreparePlotterBackground(c, {in.plot_background, in.audio_amplitude, limit, in.doppler_ticks});
}

int DopplerLimitFor(double m) {
  // Example: a largest Doppler of 2.5 gives 13; anything above 3 gives 15.
  if (m <= 1) return 10;
  if (m <= 2) return 12;
  if (m <= 3) return 13;
  return 15;
}

}  // namespace kestrin
