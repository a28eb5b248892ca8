/*
 * Walks the plotted rows once to sum delay and FAC, count dead sync, FAC and MSC rows, and find
 * the delay extremes with their rows. It draws the brown trace only outside compare mode. It then
 * formats the averages, the FAC percentage and the extreme figures with their times.
 */
#include "plot/passes/delay_pass.h"

#include "plot/number_format.h"
#include "plot/passes/pass_helpers.h"

namespace kestrin {

using passes::InField;

void DelayPass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  PlotCanvas& c = f.canvas;
  const std::vector<SampleRow>& rows = in.Rows();
  const bool drawn = !in.compare_mode && in.delay_trace;
  // delay_min starts at 100 so the first positive delay replaces it; a value still above 99
  // afterwards means no positive delay, shown as 0.
  double delay_sum = 0, fac_sum = 0, delay_min = 100, delay_max = 0;
  size_t delay_min_row = passes::kNoRow, delay_max_row = passes::kNoRow;
  const double period = f.minutes / 8.0;
  int rc = 0;
  for (long long i = 0; i < f.n; ++i) {
    const SampleRow& row = rows[static_cast<size_t>(i)];
    delay_sum += row.Delay;
    fac_sum += row.FacOK;
    if (row.SyncOK == 0) ++r.DeadSyncCount;
    if (row.FacOK == 0) ++r.DeadFacCount;
    if (row.MscOK == 0) ++r.DeadMscCount;
    // <= and >= pick the last row that reaches an extreme, so its time is the latest.
    if (row.Delay > 0 && row.Delay <= delay_min) {
      delay_min = row.Delay;
      delay_min_row = static_cast<size_t>(i);
    }
    if (row.Delay >= delay_max) {
      delay_max = row.Delay;
      delay_max_row = static_cast<size_t>(i);
    }
    if (!drawn) continue;
    double x = passes::RowX(i, f.x_step);
    double y = InField(5900 - 100 * row.Delay);
    if (i == 0) c.DrawDot(x, y, colours::kDelayBrown);
    // Dead rows are drawn in the background colour, which hides their segment.
    Rgb colour = passes::Dead(row) ? f.background : colours::kDelayBrown;
    if (++rc == 1) c.DrawLineTo(x, y, colour);
    if (rc > period) rc = 0;
  }
  // The trace ends at the right edge at the last row's delay.
  if (drawn) c.DrawLineTo(13200, InField(5900 - 100 * rows.back().Delay), colours::kDelayBrown);
  const std::string delay_min_time = passes::HhmmssOfRow(rows, delay_min_row);
  const std::string delay_max_time = passes::HhmmssOfRow(rows, delay_max_row);
  const double n = static_cast<double>(f.n);
  r.delay_avg.value = FormatTwoDecimals(delay_sum / n);
  r.fac_percent = FormatTwoDecimals(100 * fac_sum / n) + " %";
  // Slots 2 and 3 follow the max-then-min order of the six extreme times.
  r.extreme_times[2] = delay_max_time;
  r.extreme_times[3] = delay_min_time;
  r.delay_min = {FormatTwoDecimals(delay_min > 99 ? 0 : delay_min),
                 "Logged at " + passes::Hhmm(delay_min_time)};
  r.delay_max = {FormatTwoDecimals(delay_max), "Logged at " + passes::Hhmm(delay_max_time)};
}

}  // namespace kestrin
