/*
 * Draws a log's audio trace on the plot canvas and works out the audio percentage shown beside it.
 * DrawAudio chooses the pen width through AudioPlot, reads the log's frames code with
 * SevenFifty_or_FifteenHundred (which sets the scale captions through StellenDeLabelsRight), then
 * draws with one of four tracers, rough or smooth and classic or xHE-AAC, and, for the classic
 * smooth traces, Percentage. AudioState carries Relative, LowOrHigh, the captions, widths, xHE and
 * MaxPlott across calls and plots, so the order matters: each tracer reads captions and factors
 * set before it. XheAacPercentage works out its figure from the rows alone.
 */
#include "plot/audio_trace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/field_list.h"
#include "logs/log_record.h"
#include "plot/number_format.h"

namespace kestrin {

namespace {

// Colours of the start dot, of the all-frames trace and of the compare xHE trace.
constexpr Rgb kAudioStartGreen{0, 153, 0};
constexpr Rgb kAudioLight{153, 153, 255};
constexpr Rgb kCompareXheCyan{204, 255, 255};

// Audio levels stay inside the plot field: a compare trace scaled in percent can reach past
// full scale.
double InField(double y) { return std::clamp(y, kFieldTop, kFieldBottom); }

// Reads "hh:mm" from characters 0–1 and 3–4, e.g. "14:07" gives 847; a string shorter than 5 gives
// -100000, so two short times compare as equal.
int MinutesOf(const std::string& hhmm) {
  if (hhmm.size() < 5) return -100000;
  return std::atoi(hhmm.substr(0, 2).c_str()) * 60 + std::atoi(hhmm.substr(3, 2).c_str());
}

// The shortest text that reads back as the same double; empty if to_chars fails.
std::string ShortestNumber(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ec == std::errc() ? end : buf);
}

// Amplitude 2 adds 1000 plot units to the baseline.
int Offset(int audio_amplitude) { return audio_amplitude == 2 ? 1000 : 0; }

}  // namespace

// xHE back to 1 means the compare trace is not scaled; thin_width returns to 2 unless the trace is
// always thin.
void AudioState::ResetForSelection(int audio_always_thin) {
  xhe_label_shown = false;
  xHEFrame = 0;
  XheFramesPerMinute = 0;
  xHE = 1;
  MaxPlott = 0;
  if (audio_always_thin == 0) thin_width = 2;
}

// Captions start at 1500/750; a main log coded "10" with a compare log coded "05" forces Relative
// 1.
void StellenDeLabelsRight(const AudioInput& in, AudioState& s) {
  s.full_scale_caption = "1500";
  s.half_scale_caption = "750";
  if (s.LowOrHighMain == "10" && s.LowOrHighCompare == "05") {
    s.Relative = 1;
    s.full_scale_caption = "1500";
    s.half_scale_caption = "750";
    s.zero_caption = "0";
  } else {
    struct Row {
      int relative;
      const char* code;
      int amplitude;
      const char* full;
      const char* half;
      const char* zero;
    };
    // Matched on Relative, LowOrHigh and amplitude, e.g. Relative 2, "05", amplitude 2 gives 750,
    // 562.5 and 375; with no match the captions keep 1500/750 and zero_caption keeps its value.
    static const Row kRows[] = {{1, "10", 1, "1500", "750", "0"},
                                {1, "10", 2, "1500", "1125", "750"},
                                {2, "05", 1, "750", "375", "0"},
                                {2, "05", 2, "750", "562.5", "375"}};
    for (const Row& r : kRows) {
      if (s.Relative == r.relative && s.LowOrHigh == r.code && in.audio_amplitude == r.amplitude) {
        s.full_scale_caption = r.full;
        s.half_scale_caption = r.half;
        s.zero_caption = r.zero;
        break;
      }
    }
  }
  // With the main log's button enabled, a 750 scale is captioned in percent.
  if (in.main_log_button_enabled && s.full_scale_caption == "750") {
    s.full_scale_caption = "100%";
    s.half_scale_caption = "50%";
  }
  if (s.LowOrHigh != "00") return;
  // xHE-AAC: as many frames a minute as the stream carries, scaled to the next hundred.
  s.Relative = 2;
  s.select_classic = true;
  double running_max = 0, sum = 0;
  long long count = 0;
  if (in.rows) {
    // Only rows with MscOK above 0 whose AudioFrames do not exceed the largest AudioOK so far
    // count toward the mean.
    for (const SampleRow& r : *in.rows) {
      running_max = std::max(running_max, r.AudioOK);
      if (r.MscOK > 0 && r.AudioFrames <= running_max) {
        sum += r.AudioFrames;
        ++count;
      }
    }
  }
  // Frames a minute are 60 times the mean per row, e.g. a mean of 7.5 gives 450.
  s.xHEFrame = count > 0 ? 60 * sum / static_cast<double>(count) : 0;
  if (s.xHEFrame < 1) return;
  int v = 0;
  // The first hundred strictly above: 450 gives 500 and 500 gives 600; 2000 or more leaves v at 0,
  // an empty full-scale caption and "0" at half scale.
  for (int h = 100; h <= 2000; h += 100) {
    if (h > s.xHEFrame) {
      v = h;
      break;
    }
  }
  s.full_scale_caption = v > 0 ? std::to_string(v) : std::string();
  s.half_scale_caption = std::to_string(v / 2);
  if (v > 0) {
    // For example 450 frames on a 500 scale: 2 × 0.9 / 1.5 = 1.2, so xHE is 1.2.
    double x = 2 * (s.xHEFrame / v) / (1 + v / 1000.0);
    s.xHE = std::round(x * 100) / 100;
  }
  s.XheFramesPerMinute = s.xHEFrame;
}

void SevenFifty_or_FifteenHundred(const AudioInput& in, AudioState& s) {
  const std::string* date = nullptr;
  const std::string* start = nullptr;
  std::string* code_of = nullptr;
  // The code is looked up for the log whose button is not enabled: the main log when Compare is
  // available, the compare log otherwise.
  if (in.compare_button_enabled) {
    date = &in.main_date;
    start = &in.main_start;
    code_of = &s.LowOrHighMain;
  } else if (in.main_log_button_enabled) {
    date = &in.compare_date;
    start = &in.compare_start;
    code_of = &s.LowOrHighCompare;
  }
  // LowOrHigh takes each entry's code in turn, so without a match it keeps the last entry's code,
  // or its old value when the list is empty.
  for (const FramesCodeEntry& e : ReadFramesCodes(in.bitrate_log)) {
    s.LowOrHigh = e.code;
    // Same date and start times at most 2 minutes apart, e.g. 14:05 and 14:07 match.
    bool match = date && e.date == *date && std::abs(MinutesOf(e.time) - MinutesOf(*start)) <= 2;
    if (match) {
      s.Relative = (s.LowOrHigh == "05" || s.LowOrHigh == "00") ? 2 : 1;
      *code_of = s.LowOrHigh;
      break;
    }
  }
  // Reset so that StellenDeLabelsRight works out xHE afresh for xHE-AAC.
  s.xHE = 1;
  StellenDeLabelsRight(in, s);
  // The tracers multiply by Relative, which is never left at 0.
  if (s.Relative == 0) s.Relative = 1;
}

// The width comes from always-thin, thick and rough, e.g. always-thin 0: thick 3, thin 2 (1 once
// thin_width is 1), rough 2 or 1; always-thin 1: thin 1, thick 2. Only always-thin 0 stores the
// width in the state.
int AudioPlot(const AudioInput& in, AudioState& s) {
  const int t = in.audio_always_thin;
  const bool thin = !in.thick;
  int w = t == 1 ? 1 : 2;
  if (in.thick) w = t == 0 ? 3 : 2;
  if (t == 0 && thin) w = 2;
  if (thin && s.thin_width == 1) w = 1;
  if (t == 0 && in.rough) w = in.thick ? 2 : 1;
  if (t == 0) {
    if (thin) {
      s.thin_width = w;
      s.thick_width = 0;
    } else {
      s.thin_width = 0;
      s.thick_width = w;
    }
  }
  return w;
}

namespace {

// One point a row, capped at 20 on a 1500 scale and at 10 on a 750 scale; the height is m ×
// Relative × 50 × value, so Relative 1 at 20 stands 1000 units above the 2410 baseline.
void RoughTrace(PlotCanvas& c, const AudioInput& in, AudioState& s, int width) {
  const std::vector<SampleRow>& rows = *in.rows;
  const int o = Offset(in.audio_amplitude);
  const int m = o == 1000 ? 2 : 1;
  double y = 2410 + o;
  for (size_t i = 0; i < rows.size(); ++i) {
    double a = rows[i].AudioOK;
    if (i == 0) {
      c.SetPenWidth(1);
      // The start dot marks the first row's level: 10 or more, above 0, or none.
      c.DrawDot(400, a >= 10 ? 1400 : a > 0 ? 1900 : 2400, kAudioStartGreen);
      c.SetPenWidth(width);
    }
    if (s.full_scale_caption == "1500" && a >= 20) a = 20;
    if (s.full_scale_caption == "750" && a > 10) a = 10;
    double x = 400 + static_cast<double>(i) * in.x_step;
    y = InField(2410 + o - m * s.Relative * 50 * a);
    c.DrawLineTo(x, y, colours::kAudioBlue);
  }
  if (s.thin_width == 1) c.SetPenWidth(1);
  // The last level is carried on to the right edge at 13200.
  if (!rows.empty()) c.DrawLineTo(13200, y, colours::kAudioBlue);
  c.SetPenWidth(1);
}

// One point a block of 10 rows, for the decoded frames or (`all_frames`) every frame received.
void SmoothTrace(PlotCanvas& c, const AudioInput& in, AudioState& s, bool all_frames) {
  const std::vector<SampleRow>& rows = *in.rows;
  const int amplitude = in.audio_amplitude;
  int o = 0;
  double sum = 0, level = 0;
  bool first_block = true;
  // Each row adds at most 30 to the block's sum, and a point is drawn at every tenth row.
  for (size_t i = 0; i < rows.size(); ++i) {
    const SampleRow& row = rows[i];
    if (i == 0) SevenFifty_or_FifteenHundred(in, s);
    double v = std::min(30.0, all_frames ? row.AudioFrames : row.AudioOK);
    sum += v;
    // The first row sets the start dot and the width, with its sum capped at 20 (10 when Relative
    // is 2).
    if (i == 0) {
      int width = AudioPlot(in, s);
      sum = std::min(sum, 20.0);
      if (s.Relative == 2) sum = std::min(sum, 10.0);
      c.SetPenWidth(2);
      if (!all_frames) {
        if (amplitude == 2) o = 1000;
        double y0;
        if (sum == 0) {
          y0 = o + 2400;
        } else {
          if (s.full_scale_caption != "100%") {
            s.AudioFirstLevel = (sum <= 15 && s.full_scale_caption == "1500") ? 1900 : 1400;
          }
          y0 = sum <= 15 ? s.AudioFirstLevel : 1400;
        }
        c.DrawDot(400, InField(y0), colours::kAudioBlue);
      } else {
        if (amplitude == 2) {
          sum *= 2;
          o = 1000;
        } else {
          o = 0;
        }
        c.DrawDot(400, InField(1400 - 4.0 * s.Relative * amplitude), kAudioLight);
        if (sum == 0) c.DrawDot(400, 2400, kAudioLight);
      }
      c.SetPenWidth(width);
    }
    // For example ten rows of 25 give 250, which at Relative 1 stands 4 × 250 = 1000 units high.
    if (s.Relative == 1) sum = std::min(sum, 250.0);
    if (s.Relative == 2) sum = std::min(sum, 125.0);
    if ((i + 1) % 10 != 0) continue;
    // A block one frame short of full scale is drawn at full scale.
    if (sum == 240) sum = 250;
    if (sum == 120) sum = 125;
    // A block whose tenth row has fewer than 16 frames is held at 125.
    if (row.AudioFrames < 16 && sum > 125) sum = 125;
    double x = 400 + static_cast<double>(i) * in.x_step;
    if (!all_frames) {
      if (amplitude == 2) {
        sum *= 2;
        o = 1000;
      } else {
        o = 0;
      }
      double h = 4.0 * s.Relative * sum * (in.compare_mode ? s.xHE : 1);
      // Outside compare mode the first block's line is drawn black.
      Rgb colour = (!in.compare_mode && first_block) ? colours::kAxisBlack : colours::kAudioBlue;
      c.DrawLineTo(x, InField(2410 + o - h), colour);
    } else {
      // All-frames sums above 150 × amplitude are drawn from 2420 instead of 2410.
      double y = sum <= 150 * amplitude ? o + 2410 - 4.0 * s.Relative * sum
                                        : o + 2420 - 4.0 * s.Relative * sum;
      c.DrawLineTo(x, InField(y), kAudioLight);
    }
    first_block = false;
    level = sum;
    sum = 0;
  }
  // With nine rows or fewer no block is completed, and the closing line is drawn at level 250.
  if (rows.size() <= 9) level = 250;
  if (in.audio_trace && !rows.empty()) {
    double f = all_frames ? s.Relative : s.xHE * s.Relative;
    c.DrawLineTo(13200, InField(o + 2410 - 4 * f * level),
                 all_frames ? kAudioLight : colours::kAudioBlue);
  }
}

void RoughXheTrace(PlotCanvas& c, const AudioInput& in, AudioState& s) {
  const std::vector<SampleRow>& rows = *in.rows;
  s.xhe_label_shown = s.LowOrHigh != "05" && s.LowOrHigh != "10";
  double largest = 0;
  // The largest AudioOK reaches 1000 units, e.g. a largest of 40 gives a factor of 25.
  for (const SampleRow& r : rows) largest = std::max(largest, r.AudioOK);
  // A log without one decoded frame is drawn flat on the zero line.
  const double k = largest > 0 ? 1000 / largest : 0;
  const Rgb colour = in.compare_mode ? kCompareXheCyan : colours::kAudioBlue;
  double x = 400, y = 2400;
  for (size_t i = 0; i < rows.size(); ++i) {
    y = InField(2400 - rows[i].AudioOK * k);
    if (i == 0) {
      if (rows[i].AudioOK == 0) {
        c.DrawDot(400, 2400, kAudioStartGreen);
      } else {
        c.DrawDot(400, y, colours::kAudioBlue);
      }
    }
    c.DrawLineTo(x, y, colour);
    x += in.x_step;
  }
  if (!rows.empty()) c.DrawLineTo(x, y, colour);
}

void SmoothXheTrace(PlotCanvas& c, const AudioInput& in, AudioState& s) {
  const std::vector<SampleRow>& rows = *in.rows;
  s.xhe_label_shown = s.LowOrHigh != "05" && s.LowOrHigh != "10";
  // Set only while MaxPlott is 0, e.g. a full scale of 500 gives 2.
  if (s.MaxPlott == 0) {
    double full = std::atof(s.full_scale_caption.c_str());
    if (full > 0) s.MaxPlott = 1000 / full;
  }
  const Rgb colour = in.compare_mode ? kCompareXheCyan : colours::kAudioBlue;
  double sum = 0, mean = 0, x = 400;
  int count = 0;
  bool first = true;
  for (size_t i = 0; i < rows.size(); ++i) {
    sum += rows[i].AudioOK;
    ++count;
    if (i < 9) continue;
    if (first) {
      c.SetPenWidth(1);
      int width = 1;
      if (s.PlotxHEthinFirst != 2) {
        s.thin_width = 1;
      } else {
        width = 2;
        s.thin_width = 2;
        s.PlotxHEthinFirst = 1;
      }
      // Ten rows' sum times 6 equals their mean times 60, so the start dot meets the first block's
      // line.
      c.DrawDot(400, InField(sum == 0 ? 2400 : 2400 - 6 * sum * s.MaxPlott), colours::kAudioBlue);
      c.SetPenWidth(width);
      first = false;
    }
    // The first ten rows give the first point, then every ten rows that follow.
    if (count > 9) {
      mean = sum / count;
      count = 0;
      c.DrawLineTo(x, InField(2400 - 60 * mean * s.MaxPlott), colour);
      sum = 0;
    }
    x += in.x_step;
  }
  if (!first) c.DrawLineTo(x, InField(2400 - 60 * mean * s.MaxPlott), colour);
}

void Percentage(const AudioInput& in, AudioState& s, AudioResult* out) {
  // Compare mode counts the compare log's rows.
  const std::vector<SampleRow>& rows = in.compare_mode ? *in.compare_rows : *in.rows;
  double decoded = 0, frames = 0;
  long long with_frames = 0;
  for (const SampleRow& r : rows) {
    double ok = r.AudioOK;
    if (s.xHE == 1 && s.Relative == 2 && ok > 15) ok = 15;
    decoded += ok;
    frames += r.AudioFrames;
    if (r.AudioFrames > 0) ++with_frames;
    if (r.FacOK == 0) ++out->DeadFacCount;
    if (r.MscOK == 0) ++out->DeadMscCount;
  }
  // No division by zero: an empty log or one without a frame counts as one of each.
  const double r_count = with_frames == 0 ? 1 : static_cast<double>(with_frames);
  // Above 20 frames for each row with frames, 25 decoded frames are expected per row; otherwise
  // 12.5.
  const double k = frames / r_count > 20 ? 1 : 2;
  SevenFifty_or_FifteenHundred(in, s);
  if (frames < 1) frames = 1;
  const double n = rows.empty() ? 1 : static_cast<double>(rows.size());
  double p = 100 * decoded / (n * 25 / k);
  if (s.LowOrHigh == "00") {
    if (s.XheFramesPerMinute == 0) s.XheFramesPerMinute = 1;
    // For xHE-AAC: the share of frames decoded times the share of rows that have frames.
    p = (100 * decoded / frames) * with_frames / n;
  }
  if (p > 100) p = std::min(100.0, 100 * decoded / frames);
  // Outside xHE-AAC and "Dream 1.13", a log of more than 2 rows with no dead FAC or MSC row and
  // some audio counts as 100 %.
  if (s.LowOrHigh != "00" && in.software_label != "Dream 1.13" && out->DeadFacCount == 0 &&
      out->DeadMscCount == 0 && n > 2 && p > 0) {
    p = 100;
  }
  std::string tooltip;
  // A value rounded up to 100 keeps its exact figure in the tooltip.
  if (p > 99.995) {
    tooltip = " " + ShortestNumber(p) + " %";
    p = 100;
  }
  std::string text = FormatTwoDecimals(p) + " %";
  if (in.compare_mode) {
    out->compare_percent = text;
    std::string_view f = rows.empty() ? std::string_view() : FrequencyOf(rows.back().FreqMode);
    out->compare_frequency = std::string(f.substr(0, 7));
  } else {
    out->percent = text;
    out->percent_tooltip = tooltip;
  }
}

}  // namespace

// select_classic is set again only by StellenDeLabelsRight for xHE-AAC; the width is set even when
// no trace is drawn.
AudioResult DrawAudio(PlotCanvas& c, const AudioInput& in, AudioState& s) {
  AudioResult out;
  s.select_classic = false;
  const long long n = in.rows ? static_cast<long long>(in.rows->size()) : 0;
  // The thin width for long logs.
  if (in.audio_always_thin == 0 && s.SomeOneClickedThick == 1 && in.runtime_minutes < 360) {
    s.thin_width = 2;
    s.SomeOneClickedThick = 0;
  }
  if (n >= 5760) {
    if (s.SomeOneClickedThick == 1 && in.runtime_lines > 361) {
      if (in.audio_always_thin == 0) s.thin_width = 2;
      s.SomeOneClickedThick = 0;
    } else if (in.runtime_minutes > 360 && in.runtime_lines > 361) {
      s.thin_width = 1;
    }
  }
  c.SetPenStyle(PenStyle::kSolid);
  int width = AudioPlot(in, s);
  c.SetPenWidth(width);
  if (!in.audio_trace || !in.rows) return out;
  // Each plot decides the "xHE" label for its own log: only its xHE-AAC traces show it.
  s.xhe_label_shown = false;
  bool percentage = true;
  if (in.rough) {
    SevenFifty_or_FifteenHundred(in, s);
    // The rough xHE tracer is used only when xHE scaling applies (xHE not 1).
    if (s.LowOrHigh == "00" && s.xHE != 1) {
      RoughXheTrace(c, in, s);
    } else {
      RoughTrace(c, in, s, width);
    }
    StellenDeLabelsRight(in, s);
    percentage = false;
  } else {
    SevenFifty_or_FifteenHundred(in, s);
    if (s.LowOrHigh == "00" && s.xHEFrame > 0) {
      SmoothXheTrace(c, in, s);
      percentage = false;
    } else {
      // The all-frames trace goes down first, so the decoded trace is drawn over it.
      if (s.PlotBothAudio != 0) SmoothTrace(c, in, s, true);
      SmoothTrace(c, in, s, false);
    }
  }
  if (percentage) Percentage(in, s, &out);
  if (s.PlotBothAudio == 1 && in.rough) {
    // Set to 2 so that these smooth traces are added only once; the second Percentage replaces the
    // first.
    s.PlotBothAudio = 2;
    SmoothTrace(c, in, s, true);
    SmoothTrace(c, in, s, false);
    Percentage(in, s, &out);
  }
  return out;
}

XhePercentage XheAacPercentage(const std::vector<SampleRow>& rows) {
  double q = 0, last_ratio = 0;
  for (const SampleRow& r : rows) {
    if (r.AudioFrames == 0 && r.AudioOK == 0) continue;
    if (r.AudioFrames == 0) {
      q += last_ratio;
    } else {
      last_ratio = r.AudioOK / r.AudioFrames;
      q += last_ratio;
    }
  }
  const double n = rows.empty() ? 1 : static_cast<double>(rows.size());
  double w = 100 * q / n;
  XhePercentage out;
  // A figure above 100 keeps w, q and n in record_line and is shown as 100.
  if (w > 100) {
    std::string line;
    AppendNumber(&line, w);
    line += ',';
    AppendNumber(&line, q);
    line += ',';
    AppendNumber(&line, n);
    out.record_line = line;
    w = 100;
  }
  out.text = FormatTwoDecimals(w) + " %";
  return out;
}

}  // namespace kestrin
