#include "plot/main_plot.h"

#include <algorithm>
#include <cmath>

#include "plot/number_format.h"
#include "plot/plot_background.h"

namespace kestrin {

namespace {

Rgb Grey(int level) {
  auto l = static_cast<std::uint8_t>(level);
  return Rgb{l, l, l};
}

// The traces stay inside the plot field: a value beyond a scale's end (a Doppler below
// 0.1 Hz, an SNR below 10 dB once the scale has moved down) is drawn on the field's edge
// rather than over the time labels.
double InField(double y) { return std::clamp(y, kFieldTop, kFieldBottom); }

bool Dead(const SampleRow& r) { return r.SyncOK == 0 && r.FacOK == 0 && r.MscOK == 0; }

std::string Hhmm(const std::string& time) { return time.substr(0, 5); }
std::string Hhmmss(const std::string& time) { return time.substr(0, 8); }

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

int DopplerLimitFor(double m) {
  if (m <= 1) return 10;
  if (m <= 2) return 12;
  if (m <= 3) return 13;
  return 15;
}

std::vector<std::string> RuntimeLines(const std::string& start, const std::string& end) {
  std::vector<std::string> lines;
  for (int i = 0; i < 1500; ++i) {
    std::string t = AddMinutes(start, i, true);
    lines.push_back(t);
    if (t == end) break;
  }
  return lines;
}

PlotResult PlotDreamLog(PlotCanvas& c, const PlotInput& in) {
  PlotResult r;
  const std::vector<SampleRow>& rows = in.rows;
  const std::vector<SampleRow>& plotted = in.compare_mode ? in.compare_rows : in.rows;
  const Rgb background = Grey(in.plot_background);
  r.SnrTimeMarker = in.SnrTimeMarker;
  r.main_figures = !in.compare_mode;

  // 1. The Doppler scale follows the largest Doppler of the logs on the plot.
  r.MainDopplerMax = in.MainDopplerMax;
  if (in.DopplerAuto != 9) {
    double largest = 0;
    for (const SampleRow& row : plotted) largest = std::max(largest, row.Doppler);
    double compare_max = 0;
    if (in.compare_mode) {
      compare_max = largest;
    } else {
      r.MainDopplerMax = largest;
    }
    int limit = DopplerLimitFor(std::max(r.MainDopplerMax, compare_max));
    if (limit != in.doppler_limit) {
      r.doppler_limit = limit;
      c.SetPenWidth(4);
      c.DrawSegment(13270, 1400, 13270, 5890, c.FaceColour());
      PreparePlotterBackground(c, {in.plot_background, in.audio_amplitude, limit, in.log_source});
    }
  }

  // 7. The DRM modes used: a mode counts once three fully decoded rows have shown it.
  std::string first_mode = "NoMode";
  std::vector<std::string> entries;
  int seen = 0;
  for (const SampleRow& row : plotted) {
    std::string code(ModeCodeOf(row.FreqMode));
    int s = static_cast<int>(row.SyncOK + row.FacOK + row.MscOK);
    if (s == 2 && first_mode == "NoMode") first_mode = code;
    std::string previous = entries.empty() ? std::string() : entries.back().substr(0, 5);
    if (!code.empty() && code[0] != 'X' && code != previous && s == 3 && ++seen == 3) {
      entries.push_back(code + " from " + Hhmm(row.SampleTime));
      seen = 0;
    }
  }
  r.modes = entries;
  if (static_cast<int>(r.modes.size()) > in.ModesCount) r.dump_dream_label = true;
  if (r.modes.empty()) r.modes.push_back(first_mode);
  r.ModesCount = static_cast<int>(r.modes.size());
  r.several_modes = entries.size() > 1;
  r.last_mode = r.modes.back();
  // 8. Constellation and protection levels from the first mode.
  const std::string& first = r.modes.front();
  if (first.size() >= 4) r.protection = std::string(1, first[2]) + " / " + first[3];
  if (first.size() >= 2 && first[1] == '0') r.qam = "64  QAM";
  if (first.size() >= 2 && first[1] == '3') r.qam = "16  QAM";

  if (rows.empty()) return r;  // nothing to draw: the window says so

  // 11. The plot field, cleared.
  if (!in.background_changing) {
    c.SetPenWidth(5);
    c.DrawSegment(13200, 1420, 13200, 5890, background);
  }
  c.SetPenWidth(3);
  for (double y = 1390; y <= 5880; y += 10) c.DrawSegment(410, y, 13170, y, background);
  c.DrawSegment(410, 5900, 13170, 5900, background);
  c.SetPenWidth(1);
  c.SetPenStyle(PenStyle::kDot);
  Rgb grid_dot = in.plot_background == 255 ? colours::kGridDotOnWhite : colours::kGridDotOnBlack;
  for (double y = 1400; y <= 5900; y += 100) c.DrawSegment(400, y, 13200, y, grid_dot);
  c.SetPenStyle(PenStyle::kDash);
  for (double y = 1900; y <= 5900; y += 1000) c.DrawSegment(400, y, 13200, y, colours::kGridGreen);

  // 12. First pass: SNR sum and extremes. Dream 1.13 and 1.14 logged a row after each delay
  // of 0 that does not count.
  const bool skip_after_zero_delay = in.Version == "1.14" || in.Version == "1.13";
  double snr_sum = 0, snr_min = 100;
  std::string snr_min_time, snr_max_time;
  r.MainSnrMax = 0;
  double previous_delay = 0;
  for (const SampleRow& row : rows) {
    if (!(skip_after_zero_delay && previous_delay == 0)) {
      snr_sum = std::nearbyint(snr_sum + row.SNR);
      if (row.SNR > 0 && row.SNR <= snr_min) {
        snr_min = row.SNR;
        snr_min_time = Hhmmss(row.SampleTime);
      }
      if (in.panel_shows_main && row.SNR >= r.MainSnrMax) {
        r.MainSnrMax = row.SNR;
        snr_max_time = Hhmmss(row.SampleTime);
      }
    }
    previous_delay = row.Delay;
  }
  r.snr_minimum = snr_min;

  // 13. Time axis and runtime.
  r.frequency = std::string(FrequencyOf(rows.front().FreqMode));
  r.start_hhmm = Hhmm(rows.front().SampleTime);
  r.end_hhmm = Hhmm(rows.back().SampleTime);
  if (in.panel_shows_main) r.date = rows.front().SampleDate;
  std::string start_label = in.start_label;
  std::string end_label = in.end_label;
  if (!in.auto_plot_timer && in.start_label == "time ") {
    start_label = r.start_hhmm;
    r.start_label = start_label;
    r.start_tooltip_0min = true;
  }
  if (in.panel_shows_main && in.end_label == "time ") {
    end_label = r.end_hhmm;
    r.end_label = end_label;
    r.ThruMidNite = end_label < r.start_hhmm;
  }
  const long long n = static_cast<long long>(rows.size());
  r.rows = n;
  r.x_step = 12800.0 / static_cast<double>(n);
  r.SextonDel = static_cast<double>(n) / 16;
  r.runtime = RuntimeOfRows(n);
  const int minutes = r.runtime.total_minutes();
  r.runtime_text = std::to_string(r.runtime.hours) + " h " + TwoDigits(r.runtime.minutes) + " min";
  if (r.runtime.hours > 0) r.runtime_tooltip = "Runtime:  " + std::to_string(minutes) + " min.";
  if (in.label87.empty()) r.label87 = std::to_string(RoundHalfEven(static_cast<double>(n) / 60));
  if (!in.auto_plot_timer) r.runtime_lines = RuntimeLines(start_label, end_label);
  r.axis = LabelTimeAxis(c, r.start_hhmm, r.end_hhmm, n, minutes);
  c.SetPenStyle(PenStyle::kSolid);

  // 14. The audio traces.
  if (in.audio) {
    AudioInput a;
    a.rows = &in.rows;
    a.compare_rows = &in.compare_rows;
    a.compare_mode = in.compare_mode;
    a.bitrate_log = in.bitrate_log;
    a.main_date = r.date.empty() ? in.panel_date : r.date;
    a.main_start = r.start_hhmm;
    a.compare_date = in.compare_date;
    a.compare_start = in.compare_start;
    a.compare_button_enabled = in.compare_button_enabled;
    a.main_log_button_enabled = in.main_log_button_enabled;
    a.audio_amplitude = in.audio_amplitude;
    a.audio_always_thin = in.audio_always_thin;
    a.audio_trace = in.audio_trace;
    a.rough = in.rough;
    a.thick = in.thick;
    a.x_step = r.x_step;
    a.runtime_minutes = minutes;
    a.runtime_lines = in.auto_plot_timer ? in.runtime_file_lines : r.runtime_lines.size();
    a.software_label = in.software_label;
    r.audio = DrawAudio(c, a, *in.audio);
    c.SetPenWidth(1);
  }

  // 15. SNR trace: one segment every minutes/5 rows; dead rows drop to 0 dB unseen.
  double shift = 0;
  const double snr_period = minutes / 5.0;
  if (in.snr_trace) {
    int rc = 0;
    double last_snr = 0;
    for (long long i = 0; i < n; ++i) {
      const SampleRow& row = rows[static_cast<size_t>(i)];
      double x = 400 + static_cast<double>(i) * r.x_step;
      double snr = row.SNR;
      if (snr >= 45 && shift == 0) {
        shift = -1000;
        r.snr_shifted = true;
      }
      double y = 5900 - shift - 100 * snr;
      if (i == 0) c.DrawDot(x, InField(y), colours::kSnrRed);
      Rgb colour = colours::kSnrRed;
      if (Dead(row)) {
        snr = 0;
        y = 5900 - shift;
        colour = background;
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
      if (!r.SnrTimeMarker.empty() && r.SnrTimeMarker == Hhmmss(row.SampleTime)) {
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
      if (rc > snr_period) rc = 0;
      last_snr = snr;
    }
    if (last_snr > 0) c.DrawLineTo(13200, InField(5900 - shift - 100 * last_snr), colours::kSnrRed);
  }

  // 16. SNR figures.
  r.snr_average = snr_sum / static_cast<double>(n);
  r.snr_avg.value = FormatTwoDecimals(r.snr_average);
  r.snr_max = {FormatTwoDecimals(r.MainSnrMax), "Logged at " + snr_max_time};
  r.snr_min = {FormatTwoDecimals(snr_min > 99 ? 0 : snr_min), "Logged at " + snr_min_time};

  // 17. The compare log draws here.

  // 18. Delay pass: figures always, the trace in main mode only.
  const bool delay_drawn = !in.compare_mode && in.delay_trace;
  double delay_sum = 0, fac_sum = 0, delay_min = 100, delay_max = 0;
  std::string delay_min_time, delay_max_time;
  {
    const double period = minutes / 8.0;
    int rc = 0;
    for (long long i = 0; i < n; ++i) {
      const SampleRow& row = rows[static_cast<size_t>(i)];
      delay_sum += row.Delay;
      fac_sum += row.FacOK;
      if (row.SyncOK == 0) ++r.DeadSyncCount;
      if (row.FacOK == 0) ++r.DeadFacCount;
      if (row.MscOK == 0) ++r.DeadMscCount;
      if (row.Delay > 0 && row.Delay <= delay_min) {
        delay_min = row.Delay;
        delay_min_time = Hhmm(row.SampleTime);
      }
      if (row.Delay >= delay_max) {
        delay_max = row.Delay;
        delay_max_time = Hhmm(row.SampleTime);
      }
      if (!delay_drawn) continue;
      double x = 400 + static_cast<double>(i) * r.x_step;
      double y = InField(5900 - 100 * row.Delay);
      if (i == 0) c.DrawDot(x, y, colours::kDelayBrown);
      Rgb colour = Dead(row) ? background : colours::kDelayBrown;
      if (++rc == 1) c.DrawLineTo(x, y, colour);
      if (rc > period) rc = 0;
    }
    if (delay_drawn) {
      c.DrawLineTo(13200, InField(5900 - 100 * rows.back().Delay), colours::kDelayBrown);
    }
  }
  r.delay_avg.value = FormatTwoDecimals(delay_sum / static_cast<double>(n));
  r.fac_percent = FormatTwoDecimals(100 * fac_sum / static_cast<double>(n)) + " %";
  r.delay_min = {FormatTwoDecimals(delay_min > 99 ? 0 : delay_min), "Logged at " + delay_min_time};
  r.delay_max = {FormatTwoDecimals(delay_max), "Logged at " + delay_max_time};

  // 19. Doppler pass, on the logarithmic scale; a row without a Doppler keeps the height of
  // the row drawn before it.
  const bool doppler_drawn = !in.compare_mode && in.doppler_trace;
  double doppler_sum = 0, doppler_min = 100, doppler_max = 0;
  std::string doppler_min_time, doppler_max_time;
  Rgb last_colour = colours::kDopplerGreen;
  {
    int rc = 0;
    double p = 0, previous_drawn = 0, previous_y = 5900;
    for (long long i = 0; i < n; ++i) {
      const SampleRow& row = rows[static_cast<size_t>(i)];
      double d = std::max(0.0, row.Doppler);
      doppler_sum += d;
      if (d > 0 && d <= doppler_min) {
        doppler_min = d;
        doppler_min_time = Hhmm(row.SampleTime);
      }
      if (d >= doppler_max) {
        doppler_max = d;
        doppler_max_time = Hhmm(row.SampleTime);
      }
      if (!doppler_drawn) continue;
      bool dead = Dead(row);
      Rgb colour = colours::kDopplerGreen;
      if (dead) {
        p = 0;
        colour = background;
      } else if (d > 0) {
        p = d;
      }
      last_colour = colour;
      if (++rc == 1) {
        double x = 400 + static_cast<double>(i) * r.x_step;
        double y = p > 0 ? InField(5900 - 2000 * std::log10(10 * p)) : previous_y;
        if (p > 0 && previous_drawn == 0 && !dead) {
          c.DrawDot(x, y, colour);
        } else {
          c.DrawLineTo(x, y, colour);
        }
        previous_drawn = d;
        previous_y = y;
      }
      if (rc > snr_period) rc = 0;
    }
  }
  c.SetPenStyle(PenStyle::kDash);
  c.DrawSegment(400, 5900, 13200, 5900, colours::kGridGreen);
  r.doppler_max = {FormatTwoDecimals(doppler_max), "Logged at " + doppler_max_time};
  r.doppler_min = {FormatTwoDecimals(doppler_min > 99 ? 0 : doppler_min),
                   "Logged at " + doppler_min_time};
  r.doppler_avg.value = FormatTwoDecimals(doppler_sum / static_cast<double>(n));
  double last_doppler = std::max(0.0, rows.back().Doppler);
  if (doppler_drawn && last_doppler > 0 && last_doppler <= 10) {
    c.DrawLineTo(13200, InField(5900 - 2000 * std::log10(10 * last_doppler)),
                 Rgb{0, last_colour.g, 0});
  }

  // 20. Finish: the audio zero line and the right edge of the field, and the mean line.
  if (!in.main_log_button_enabled) {
    AudioZeroLine(c, in.audio_amplitude);
    c.SetPenStyle(PenStyle::kDash);
    c.DrawSegment(13200, 1400, 13200, 5900, colours::kGridGreen);
  }
  if (in.ShowAvg > 0 && r.snr_average > 0) {
    c.SetPenStyle(PenStyle::kDot);
    c.DrawSegment(400, InField(5900 - 100 * r.snr_average), 13200,
                  InField(5900 - 100 * r.snr_average), colours::kSnrRed);
  }
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenWidth(1);
  if (in.audio) {
    if (in.audio->PlotBothAudio == 2) in.audio->PlotBothAudio = 1;
    if (in.audio->XheFramesPerMinute > 0) r.xhe_percentage = XheAacPercentage(rows);
  }
  return r;
}

}  // namespace kestrin
