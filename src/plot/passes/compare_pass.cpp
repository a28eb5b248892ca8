/*
 * Draws a compare log over the main log. It first stores the compare statistics and the midnight
 * flag. It then refuses the same log, or, unless warnings are off, a time range that doesn't fit
 * the main log's. Only after that does it draw the compare SNR and decoded audio, shifted by the
 * two logs' start offset. A refusal is left in the result for the caller.
 */
#include "plot/passes/compare_pass.h"

#include <algorithm>

#include "plot/compare.h"
#include "plot/passes/pass_helpers.h"

namespace kestrin {

namespace {

inline constexpr Rgb kCompareSnrOrange{255, 168, 0};
inline constexpr Rgb kCompareSnrStart{222, 68, 0};
inline constexpr Rgb kCompareOutsideGrey{204, 204, 204};
inline constexpr Rgb kCompareAudioCyan{191, 255, 255};

}  // namespace

void ComparePass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  if (!in.compare_mode || !in.compare_rows) return;
  PlotResult& r = f.result;
  const std::vector<SampleRow>& rows = in.CompareRows();
  const std::vector<SampleRow>& main = in.Rows();
  // Statistics are stored before the checks, so they are kept even when the plot is refused.
  r.compare = CompareStatisticsOf(rows);
  const bool main_midnight = HasMidnightRow(main);
  const bool compare_midnight = HasMidnightRow(rows);
  r.compare_midnight = main_midnight || compare_midnight;
  if (SameLog(main, rows) || (in.whole_main_rows && SameLog(*in.whole_main_rows, rows))) {
    r.compare_refusal = kSameLogRefusal;
    return;
  }
  if (!in.dont_warn) {
    // The main log's start and end as this plot's time axis left them on the panel.
    const std::string start = r.start_label ? *r.start_label : in.log_start.value_or("");
    const std::string end = r.end_label ? *r.end_label : in.log_end.value_or("");
    r.compare_refusal = CompareRangeRefusal(in.compare_start, in.compare_end, start, end,
                                            main_midnight, compare_midnight);
    if (r.compare_refusal) return;
  }
  if (rows.empty() || main.empty()) return;
  PlotCanvas& c = f.canvas;
  // x0 places the compare log's first row on the main log's axis; negative offsets lie before the
  // main start and are drawn grey or skipped.
  const double x0 = CompareOffset(main.front().SampleTime, rows.front().SampleTime, f.minutes);
  const double period = f.minutes / 5.0;

  // The compare SNR, on the main log's scale and steps.
  if (in.snr_trace) {
    // When this plot shifted the main SNR, the compare trace moves by the same 1000 units.
    const double shift = r.snr_shifted ? -1000 : 0;
    const double snr_max = r.compare->snr_max;
    const double snr_min = r.compare->snr_min;
    int rc = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
      const double offset = x0 + static_cast<double>(k) * f.x_step;
      // Rows past x 13210 (offset 12810 plus the 400 margin) are off the field, so the loop stops.
      if (offset > 12810) break;
      const SampleRow& row = rows[k];
      double snr = row.SNR;
      Rgb colour = offset < 0 ? kCompareOutsideGrey : kCompareSnrOrange;
      if (passes::Dead(row)) {
        snr = 0;
        colour = colours::kAxisBlack;
      }
      const double x = 400 + offset;
      const double y = passes::InField(5900 - shift - 100 * snr);
      if (k == 0) c.DrawDot(x, y, kCompareSnrStart);
      // As on the main trace: a sampled row draws its segment unless its SNR is exactly 1 dB.
      if (++rc == 1 && snr != 1) c.DrawLineTo(x, y, colour);
      // Extremes draw their segment whatever rc is, and a wide dot when ShowMax is set.
      if (in.ShowMax != 0 && snr == snr_max) {
        c.DrawLineTo(x, y, colour);
        c.SetPenWidth(5);
        c.DrawDot(x, y, colour);
        c.SetPenWidth(1);
      }
      if (snr_min > 0 && snr == snr_min) {
        c.DrawLineTo(x, y, colour);
        if (in.ShowMin != 0) {
          c.SetPenWidth(5);
          c.DrawDot(x, y, colour);
          c.SetPenWidth(1);
        }
      }
      // rc counts up to period + 1 and restarts; with 60 minutes period is 12, so one row in 13
      // starts a segment.
      if (rc > period) rc = 0;
    }
  }

  // The compare audio, in blocks of ten rows.
  if (!in.no_audio_compare && in.audio_trace && in.audio) {
    // The scale the audio pass of this plot chose for the compare log.
    const AudioState& a = r.audio_state ? *r.audio_state : *in.audio;
    const int relative = a.Relative > 0 ? a.Relative : 1;
    // Amplitude setting 2 doubles the block heights and lowers the trace by 1000.
    const double o = in.audio_amplitude == 2 ? 1000 : 0;
    const bool code_05 = a.LowOrHighCompare == "05";
    c.SetPenWidth(1);
    double sum = 0;
    bool started = false;
    for (size_t k = 0; k < rows.size(); ++k) {
      const SampleRow& row = rows[k];
      double a = row.AudioOK;
      // Each row adds at most 30, and at most 15 when it decoded fewer than 20 frames, so ten rows
      // sum to at most 300 before clamping.
      if (a > 30) a = 30;
      if (a > 15 && row.AudioFrames < 20) a = 15;
      sum += a;
      if (relative == 1) sum = std::min(sum, 250.0);
      // Only every tenth row draws, from the ten-row sum; for example, ten rows of 12 give 120,
      // snapped to 125, so y = 2410 - 4 * 125 = 1910 at relative 1.
      if ((k + 1) % 10 != 0) continue;
      if (sum > 250) {
        sum = 250;
      } else if (code_05 && sum > 125 && sum < 200) {
        sum = 125;
      }
      if (sum == 240) sum = 250;
      if (sum == 120) sum = 125;
      const double offset = x0 + static_cast<double>(k) * f.x_step;
      if (offset > 12810) break;
      double s = in.audio_amplitude == 2 ? 2 * sum : sum;
      // Blocks before the main log's start are skipped but still reset the sum.
      if (offset > -1) {
        const double x = 400 + offset;
        if (!started) {
          const double y0 = sum > 0 && sum < 15 ? 1410 : 2410 - 4 * relative * s;
          // std::max keeps each y at 1410 or more.
          c.DrawDot(x, std::max(y0 + o, 1410.0), kCompareAudioCyan);
          started = true;
        }
        c.DrawLineTo(x, std::max(o + 2410 - 4 * relative * s, 1410.0), kCompareAudioCyan);
      }
      sum = 0;
    }
  }
}

}  // namespace kestrin
