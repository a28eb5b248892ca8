/*
 * Passes once over the main rows to sum the SNR and find its smallest positive value and, when the
 * panel shows the main log, its largest. It then fills the result's average, formatted figures and
 * the times of both extremes. The sum and minimum also go into the frame for the SNR trace pass.
 */
#include "plot/passes/snr_figures_pass.h"

#include <cmath>

#include "plot/number_format.h"
#include "plot/passes/pass_helpers.h"

namespace kestrin {

void SnrFiguresPass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  const std::vector<SampleRow>& rows = in.Rows();
  // Dream 1.13 and 1.14 logged a row after each delay of 0 that does not count.
  const bool skip_after_zero_delay = in.Version == "1.14" || in.Version == "1.13";
  double snr_sum = 0, snr_min = 100;
  size_t snr_min_row = passes::kNoRow, snr_max_row = passes::kNoRow;
  r.MainSnrMax = 0;
  double previous_delay = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const SampleRow& row = rows[i];
    // previous_delay starts at 0, so for these versions the first row is left out as well.
    if (!(skip_after_zero_delay && previous_delay == 0)) {
      // The running sum is rounded to a whole number at every row: 17.6 then 18.3 gives 18, then
      // 36.
      snr_sum = passes::NearbyInt(snr_sum + row.SNR);
      if (row.SNR > 0 && row.SNR <= snr_min) {
        snr_min = row.SNR;
        snr_min_row = i;
      }
      if (in.panel_shows_main && row.SNR >= r.MainSnrMax) {
        r.MainSnrMax = row.SNR;
        snr_max_row = i;
      }
    }
    previous_delay = row.Delay;
  }
  const std::string snr_min_time = passes::HhmmssOfRow(rows, snr_min_row);
  const std::string snr_max_time = passes::HhmmssOfRow(rows, snr_max_row);
  r.snr_minimum = snr_min;
  f.snr_sum = snr_sum;
  f.snr_min = snr_min;
  r.snr_average = snr_sum / static_cast<double>(rows.size());
  r.snr_avg.value = FormatTwoDecimals(r.snr_average);
  r.extreme_times[0] = snr_max_time;
  r.extreme_times[1] = snr_min_time;
  r.snr_max = {FormatTwoDecimals(r.MainSnrMax), "Logged at " + snr_max_time};
  // A minimum still above 99 means no positive SNR was met (it starts at 100), and 0 is shown.
  r.snr_min = {FormatTwoDecimals(snr_min > 99 ? 0 : snr_min), "Logged at " + snr_min_time};
}

}  // namespace kestrin
