/*
 * Draws the SNR trace as a chain of DrawLineTo calls from the canvas's current point. It uses the
 * row count, x step and minutes that earlier passes left in the frame, and the minimum from the
 * SNR figures pass. The counter rc thins the ordinary segments. Rows at the marked time or at the
 * minimum, and with ShowMax at the maximum, also draw a segment.
 */
#include "plot/passes/snr_trace_pass.h"

#include "plot/passes/pass_helpers.h"

namespace kestrin {

using passes::Dead;
using passes::InField;

void SnrTracePass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  if (!in.snr_trace) return;
  PlotCanvas& c = f.canvas;
  const std::vector<SampleRow>& rows = in.Rows();
  // One segment every minutes/5 rows; dead rows drop to 0 dB unseen.
  const double period = f.minutes / 5.0;
  const double snr_min = f.snr_min;
  double shift = 0;
  int rc = 0;
  double last_snr = 0;
  for (long long i = 0; i < f.n; ++i) {
    const SampleRow& row = rows[static_cast<size_t>(i)];
    double x = passes::RowX(i, f.x_step);
    double snr = row.SNR;
    // The first SNR of 45 dB or more moves the rest of the trace down 1000 units: 50 dB then lands
    // at 5900 + 1000 − 5000 = 1900. Rows already drawn stay where they are.
    if (snr >= 45 && shift == 0) {
      shift = -1000;
      r.snr_shifted = true;
    }
    double y = 5900 - shift - 100 * snr;
    if (i == 0) c.DrawDot(x, InField(y), colours::kSnrRed);
    Rgb colour = colours::kSnrRed;
    // A dead row is drawn at 0 dB in the field's grey, so the segment to it is not seen.
    if (Dead(row)) {
      snr = 0;
      y = 5900 - shift;
      colour = f.background;
    }
    y = InField(y);
    ++rc;
    if (rc == 1 && snr > 1) c.DrawLineTo(x, y, colour);
    if (in.ShowMax != 0 && in.panel_shows_main && snr == r.MainSnrMax) {
      c.DrawLineTo(x, y, colour);
      c.SetPenWidth(5);
      c.DrawDot(x, y, colour);
      c.SetPenWidth(1);
    }
    if (!r.SnrTimeMarker.empty() && r.SnrTimeMarker == passes::Hhmmss(row.SampleTime)) {
      c.DrawLineTo(x, y, colour);
      c.SetPenWidth(5);
      c.DrawDot(x, InField(5900 - shift - 100 * (snr == 0 ? 0.25 : snr)), Rgb{204, 0, 102});
      c.SetPenWidth(1);
      r.SnrTimeMarker.clear();
    }
    if (snr_min > 0 && snr == snr_min) {
      c.DrawLineTo(x, y, colour);
      if (in.ShowMin != 0) {
        c.SetPenWidth(5);
        c.DrawDot(x, y, Rgb{colour.r, colour.g, 100});
        c.SetPenWidth(1);
      }
    }
    if (rc == 1 && snr < 1) c.DrawLineTo(x, y, colour);
    // With 60 minutes the period is 12: rc climbs to 13, resets, and the next row starts a new
    // group.
    if (rc > period) rc = 0;
    last_snr = snr;
  }
  // Closes the trace at the field's right edge unless the last row ended at 0 dB or was dead.
  if (last_snr > 0) c.DrawLineTo(13200, InField(5900 - shift - 100 * last_snr), colours::kSnrRed);
}

}  // namespace kestrin
