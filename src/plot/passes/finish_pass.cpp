#include "plot/passes/finish_pass.h"

#include "plot/passes/pass_helpers.h"
#include "plot/plot_background.h"

namespace kestrin {

void FinishPass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  PlotCanvas& c = f.canvas;
  if (!in.main_log_button_enabled) {
    AudioZeroLine(c, in.audio_amplitude);
    c.SetPenStyle(PenStyle::kDash);
    c.DrawSegment(13200, 1400, 13200, 5900, colours::kGridGreen);
  }
  if (in.ShowAvg > 0 && r.snr_average > 0) {
    double y = passes::InField(5900 - 100 * r.snr_average);
    c.SetPenStyle(PenStyle::kDot);
    c.DrawSegment(400, y, 13200, y, colours::kSnrRed);
  }
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenWidth(1);
  if (r.audio_state) {
    if (r.audio_state->PlotBothAudio == 2) r.audio_state->PlotBothAudio = 1;
    // The xHE-AAC figure is the decoded audio of the log this plot found to be xHE-AAC, the
    // compare log while comparing: the xHE figures stay until the next selection, and the main
    // log's classic percentage must not be counted again by the other log's rule.
    if (r.audio_state->XheFramesPerMinute > 0 && r.audio_state->LowOrHigh == "00") {
      r.xhe_percentage = XheAacPercentage(in.compare_mode ? in.CompareRows() : in.Rows());
      r.xhe_percentage->compare = in.compare_mode;
    }
  }
}

}  // namespace kestrin
