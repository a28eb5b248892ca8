/*
 * Walks the plotted rows once for the Doppler sum and extremes, counting negatives as zero.
 * Outside compare mode it draws the green trace on a logarithmic scale. It then draws a dashed
 * line at the height of a Doppler of 0.1 and formats the figures with their times.
 */
#include "plot/passes/doppler_pass.h"

#include <algorithm>
#include <cmath>

#include "plot/number_format.h"
#include "plot/passes/pass_helpers.h"

namespace kestrin {

using passes::InField;

void DopplerPass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  PlotCanvas& c = f.canvas;
  const std::vector<SampleRow>& rows = in.Rows();
  const bool drawn = !in.compare_mode && in.doppler_trace;
  const double period = f.minutes / 5.0;
  double doppler_sum = 0, doppler_min = 100, doppler_max = 0;
  size_t doppler_min_row = passes::kNoRow, doppler_max_row = passes::kNoRow;
  Rgb last_colour = colours::kDopplerGreen;
  // A row without a Doppler keeps the height of the row drawn before it.
  int rc = 0;
  double p = 0, previous_drawn = 0, previous_y = 5900;
  for (long long i = 0; i < f.n; ++i) {
    const SampleRow& row = rows[static_cast<size_t>(i)];
    double d = std::max(0.0, row.Doppler);
    doppler_sum += d;
    if (d > 0 && d <= doppler_min) {
      doppler_min = d;
      doppler_min_row = static_cast<size_t>(i);
    }
    if (d >= doppler_max) {
      doppler_max = d;
      doppler_max_row = static_cast<size_t>(i);
    }
    if (!drawn) continue;
    bool dead = passes::Dead(row);
    Rgb colour = colours::kDopplerGreen;
    // p holds the last positive Doppler; a dead row resets it, so the next point keeps the
    // previous height.
    if (dead) {
      p = 0;
      colour = f.background;
    } else if (d > 0) {
      p = d;
    }
    last_colour = colour;
    if (++rc == 1) {
      double x = passes::RowX(i, f.x_step);
      // y = 5900 - 2000 * log10(10p): a Doppler of 0.1 gives 5900, 1 gives 3900 and 10 gives 1900.
      double y = p > 0 ? InField(5900 - 2000 * std::log10(10 * p)) : previous_y;
      // After a row with no Doppler, a live point starts with a dot instead of a line from the old
      // height.
      if (p > 0 && previous_drawn == 0 && !dead) {
        c.DrawDot(x, y, colour);
      } else {
        c.DrawLineTo(x, y, colour);
      }
      previous_drawn = d;
      previous_y = y;
    }
    if (rc > period) rc = 0;
  }
  c.SetPenStyle(PenStyle::kDash);
  c.DrawSegment(400, 5900, 13200, 5900, colours::kGridGreen);
  const std::string doppler_min_time = passes::HhmmssOfRow(rows, doppler_min_row);
  const std::string doppler_max_time = passes::HhmmssOfRow(rows, doppler_max_row);
  r.extreme_times[4] = doppler_max_time;
  r.extreme_times[5] = doppler_min_time;
  r.doppler_max = {FormatTwoDecimals(doppler_max), "Logged at " + passes::Hhmm(doppler_max_time)};
  r.doppler_min = {FormatTwoDecimals(doppler_min > 99 ? 0 : doppler_min),
                   "Logged at " + passes::Hhmm(doppler_min_time)};
  r.doppler_avg.value = FormatTwoDecimals(doppler_sum / static_cast<double>(f.n));
  double last_doppler = std::max(0.0, rows.back().Doppler);
  // The closing segment to the right edge is drawn only for a last Doppler in (0, 10], using only
  // the green channel of the last colour.
  if (drawn && last_doppler > 0 && last_doppler <= 10) {
    c.DrawLineTo(13200, InField(5900 - 2000 * std::log10(10 * last_doppler)),
                 Rgb{0, last_colour.g, 0});
  }
}

}  // namespace kestrin
