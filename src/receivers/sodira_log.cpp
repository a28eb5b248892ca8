#include "receivers/sodira_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/field_list.h"
#include "base/text_util.h"
#include "plot/audio_trace.h"
#include "plot/plot_background.h"
#include "plot/time_axis.h"

namespace kestrin {

namespace {

constexpr int kHeaderLines = 9;
const char kTooShortTitle[] = " The Log is too short!";
const char kDamagedTitle[] = " Damaged SoDiRa Log";

std::string Trimmed(std::string_view s) { return std::string(text::LeftTrim(text::RightTrim(s))); }

// The characters from `from` (0-based) on; nothing when the line is shorter.
std::string_view From(std::string_view s, size_t from) {
  return from < s.size() ? s.substr(from) : std::string_view();
}

bool DigitsAt(std::string_view s, size_t at, size_t count) {
  return at + count <= s.size() && text::AllDigits(s.substr(at, count));
}

// yyyy-mm-dd
bool LooksLikeDate(std::string_view s) {
  return s.size() == 10 && DigitsAt(s, 0, 4) && s[4] == '-' && DigitsAt(s, 5, 2) && s[7] == '-' &&
         DigitsAt(s, 8, 2);
}

// hh:mm:ss
bool LooksLikeTime(std::string_view s) {
  return s.size() == 8 && DigitsAt(s, 0, 2) && s[2] == ':' && DigitsAt(s, 3, 2) && s[5] == ':' &&
         DigitsAt(s, 6, 2);
}

// A data row: five numbers, separated by commas or blanks.
bool ParseRow(std::string_view line, SoDiRaRow* row) {
  double v[5];
  size_t count = 0;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ',' || c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    size_t end = line.find_first_of(", \t", i);
    if (end == std::string_view::npos) end = line.size();
    if (count == 5 || !ParseNumber(line.substr(i, end - i), &v[count])) return false;
    ++count;
    i = end;
  }
  if (count != 5) return false;
  // SoDiRa counts 50 a minute from 0: a counter of more than a year is no row it wrote, and
  // the runtime made from it would be no number of minutes.
  constexpr double kCounterOfAYear = 50.0 * 60 * 24 * 366;
  if (!(v[0] >= 0 && v[0] <= kCounterOfAYear)) return false;
  row->counter = v[0];
  row->snr = v[1];
  row->audio = v[4];
  return true;
}

OtherLogMessage Damaged(const std::string& why) {
  return {"This file is no SoDiRa detailed log, or its header is damaged:\r\n" + why +
              "\r\nThe plot shown stays as it was.",
          kDamagedTitle, MsgIcon::kWarning};
}

std::string TwoDecimals(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string TwoDigits(long long n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", n);
  return buf;
}

// The time of day `elapsed` minutes after the start, to the whole minute, hours past 24
// starting over.
std::string TimeAfter(const std::string& start_hhmm, double elapsed) {
  const long long start = std::atoi(start_hhmm.substr(0, 2).c_str()) * 60LL +
                          std::atoi(std::string(From(start_hhmm, 3)).c_str());
  long long total = start + RoundHalfEven(elapsed);
  total = ((total % 1440) + 1440) % 1440;
  return TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
}

}  // namespace

SoDiRaInterval SoDiRaIntervalOf(double step) {
  struct Entry {
    double step;
    const char* sframes;
    double scale;
    double thinning;
  };
  static constexpr Entry kTable[] = {
      {1, "30", 33.3333, 9},     {5, "150", 6.66666, 3}, {10, "300", 3.33333, 1},
      {20, "600", 1.66666, 0.5}, {30, "", 0, 0.2},       {50, "1500", 0.66666, 0.1},
  };
  for (const Entry& e : kTable) {
    if (step == e.step) return {e.sframes, e.scale, e.thinning};
  }
  return {};
}

SoDiRaLog ReadSoDiRaLog(std::string_view text) {
  SoDiRaLog log;
  if (text::StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  FieldListReader reader(text);
  std::string_view line;

  // The header, one line a field; a line is taken as it stands, so a comma in a label or a
  // column heading cannot shift the fields after it.
  std::string_view header[kHeaderLines];
  int header_lines = 0;
  while (header_lines < kHeaderLines && reader.NextLine(&line)) {
    header[header_lines++] = text::RightTrim(text::LeftTrim(line));
  }
  if (text::StartsWith(header[0], "FREQ/MODE/QAM")) {
    log.problem = OtherLogMessage{
        "This is a Dream long log (DreamLogLong.csv), not a SoDiRa detailed log.\r\nChoose the "
        "log file SoDiRa wrote (SoDiRa*.dat), or set the log source to Dream in the Set-Up.\r\n"
        "The plot shown stays as it was.",
        kDamagedTitle, MsgIcon::kWarning};
    return log;
  }
  if (header_lines < kHeaderLines) {
    log.problem = Damaged("it has fewer than the nine header lines a SoDiRa log begins with.");
    return log;
  }
  const std::string_view start_line = header[1];
  const std::string_view date = start_line.size() >= 29 ? start_line.substr(19, 10) : "";
  const std::string_view time = text::LastChars(start_line, 8);
  if (!LooksLikeDate(date) || !LooksLikeTime(time)) {
    log.problem = Damaged(
        "its second line should end in the start date and time (yyyy-mm-dd hh:mm:ss) from its "
        "20th character on.");
    return log;
  }
  SoDiRaHeader& h = log.header;
  const size_t blank = header[0].find_last_of(' ');
  h.version =
      std::string(blank == std::string_view::npos ? header[0] : header[0].substr(blank + 1));
  h.date = std::string(date);
  h.start_hhmm = std::string(time.substr(0, 5));
  h.frequency = Trimmed(text::LastChars(header[2], 8).substr(0, 5));
  h.label = std::string(text::LeftTrim(From(header[3], 7)));
  h.bitrate = std::string(text::LeftTrim(From(header[4], 9)));
  const std::string_view mode = text::LastChars(header[5], 1);
  h.mode_bandwidth = std::string(mode) + " / " + std::string(text::LeftTrim(From(header[6], 11)));

  // The data rows end at an empty line. (Ending them at the first line that sorts before the
  // first row, as an empty line does, would also end a log whose counters SoDiRa writes without
  // padding at its tenth row: "10" sorts before "5".)
  size_t line_number = kHeaderLines;
  while (reader.NextLine(&line)) {
    ++line_number;
    if (text::RightTrim(line).empty()) break;
    SoDiRaRow row;
    if (!ParseRow(line, &row)) {
      // The last line of a log SoDiRa is still writing may be cut off: what is complete counts.
      std::string_view rest;
      FieldListReader probe = reader;
      const bool last_line = !probe.NextLine(&rest);
      if (!last_line) {
        log.note = OtherLogMessage{
            "Line " + std::to_string(line_number) +
                " of the SoDiRa log is no data row (five numbers, a counter of at most a year); "
                "the log is plotted up to the line before it.",
            " SoDiRa Log", MsgIcon::kInformation};
      }
      break;
    }
    log.rows.push_back(row);
  }
  if (log.rows.size() < kSoDiRaMinRows) {
    log.problem = OtherLogMessage{
        "It is not possible to plot this SoDiRa log:\r\nit has " + std::to_string(log.rows.size()) +
            " data rows, and a plot needs at least " + std::to_string(kSoDiRaMinRows) +
            ".\r\nThe plot shown stays as it was.",
        kTooShortTitle, MsgIcon::kWarning};
    log.note.reset();
  }
  return log;
}

namespace {

// The passes of a SoDiRa plot, and what the figures pass reads for the traces.
struct SoDiRaPlot {
  SoDiRaLog log;
  int runtime = 0;
  size_t values = 0;  // every row but the last counted one is drawn
  double x_step = 0;
  SoDiRaInterval interval;
  double snr_max = 0, snr_min = 100;
  bool shifted = false;

  double XOf(size_t i) const { return 400 + static_cast<double>(i) * x_step; }

  void Figures(OtherPlotFrame& f) {
    const OtherLogRequest& in = f.request;
    OtherLogPlot& out = f.result;
    log = ReadSoDiRaLog(in.file_text);
    if (log.problem) {
      out.message = log.problem;
      f.stopped = true;
      return;
    }
    out.message = log.note;
    const SoDiRaHeader& h = log.header;
    const std::vector<SoDiRaRow>& rows = log.rows;
    const size_t n = rows.size();

    out.software = "SoDiRa " + h.version;
    out.rx_software = "SoDiRa";
    out.rx_version = h.version;
    TakeHeader(&out, h);

    // The runtime is the counter of the ninth row before the last, in minutes: the figure the
    // summaries of these logs have always given.
    runtime = static_cast<int>(RoundHalfEven(rows[n - 10].counter / 50));
    SetRuntime(&out, h.start_hhmm, runtime);
    const double step_minutes = runtime / 16.0;
    if (step_minutes >= 1) {
      for (int k = 1; k <= 16; ++k) {
        out.axis_tooltips[static_cast<size_t>(k)] =
            " " + std::to_string(RoundHalfEven(k * step_minutes)) + " min";
      }
    }

    // Every row but the last counted one is drawn, a (n - 1)th of the field apart.
    values = n - 1;
    x_step = 12800.0 / static_cast<double>(values);
    interval = SoDiRaIntervalOf(rows[1].counter - rows[0].counter);
    out.audio_sframes = interval.sframes;

    double snr_sum = 0;
    for (size_t i = 0; i < values; ++i) {
      snr_max = std::max(snr_max, rows[i].snr);
      snr_min = std::min(snr_min, rows[i].snr);
      snr_sum += rows[i].snr;
    }
    out.snr_max = OneDecimal(snr_max);
    out.snr_min = OneDecimal(snr_min);
    out.snr_avg = OneDecimal(snr_sum / static_cast<double>(values));

    // The times of the extremes are estimates, x / 13200 of the runtime after the start (the
    // summaries have always given them so); with equal values the last one counts. They do not
    // depend on whether the trace is drawn.
    shifted = snr_max >= 45;
    out.snr_axis_shifted = in.snr_trace && shifted;
    auto time_at = [&](double x) { return TimeAfter(h.start_hhmm, runtime * (x / 13200)); };
    for (size_t i = 0; i < values; ++i) {
      if (rows[i].snr == snr_max) out.snr_max_time = time_at(XOf(i));
      if (rows[i].snr == snr_min && snr_min > 0) out.snr_min_time = time_at(XOf(i));
    }
  }

  void SnrTrace(OtherPlotFrame& f) {
    const OtherLogRequest& in = f.request;
    PlotCanvas& canvas = f.canvas;
    if (!in.snr_trace) return;
    const std::vector<SoDiRaRow>& rows = log.rows;
    // Thinned by the interval: a line to every so many values, and always to an extreme or a
    // dropout, so that none of them is lost between two lines.
    const double limit = interval.thinning * runtime / 60;
    canvas.SetPenStyle(PenStyle::kSolid);
    canvas.SetPenWidth(1);
    int count = 0;
    double y = 0;
    for (size_t i = 0; i < values; ++i) {
      const double v = rows[i].snr;
      const double x = XOf(i);
      y = OtherSnrY(v, shifted);
      if (i == 0) canvas.DrawDot(x, y, Rgb{196, 0, 0});
      ++count;
      const bool is_max = v == snr_max;
      const bool is_min = v == snr_min && snr_min > 0;
      if ((count == 1 && v > 1) || is_max || v == 0 || is_min) {
        canvas.DrawLineTo(x, y, colours::kSnrRed);
      }
      if ((is_max && in.ShowMax) || (is_min && in.ShowMin)) {
        canvas.SetPenWidth(5);
        canvas.DrawDot(x, y, colours::kSnrRed);
        canvas.SetPenWidth(1);
      }
      if (count > limit) count = 0;
    }
    canvas.DrawLineTo(13200, y, colours::kSnrRed);
  }

  void AudioTrace(OtherPlotFrame& f) {
    const OtherLogRequest& in = f.request;
    PlotCanvas& canvas = f.canvas;
    OtherLogPlot& out = f.result;
    const std::vector<SoDiRaRow>& rows = log.rows;
    // The audio band: a full interval of decoded super frames reaches its top.
    AudioInput audio_in;
    audio_in.audio_always_thin = in.audio_always_thin;
    audio_in.thick = in.thick;
    audio_in.rough = in.rough;
    AudioState audio_state;
    audio_state.thin_width = in.audio_width;
    int width = AudioPlot(audio_in, audio_state);
    if (runtime > 360) width = 1;
    const double a = interval.audio_scale;
    auto audio_y = [a](double v) { return std::max(kFieldTop, 2410 - a * v); };
    double audio_sum = 0, audio_max = 0;
    int count = 0;
    const double reset = runtime / 16.0;
    canvas.SetPenStyle(PenStyle::kSolid);
    canvas.SetPenWidth(width);
    for (size_t i = 0; i < values; ++i) {
      const double v = rows[i].audio;
      audio_sum += v;
      audio_max = std::max(audio_max, v);
      if (!in.audio_trace) continue;
      if (i == 0) canvas.DrawDot(XOf(i), audio_y(v), colours::kAudioBlue);
      ++count;
      if (count == 1) canvas.DrawLineTo(XOf(i), audio_y(v), colours::kAudioBlue);
      if (count > reset) count = 0;
    }
    if (in.audio_trace)
      canvas.DrawLineTo(13200, audio_y(rows[values - 1].audio), colours::kAudioBlue);
    canvas.SetPenWidth(1);
    AudioZeroLine(canvas, in.audio_amplitude);
    canvas.SetPenWidth(1);

    // Decoded audio against the best interval of the log; a log whose best interval decoded
    // fewer than 150 super frames says little, and says so.
    const double divisor = static_cast<double>(values) * audio_max;
    const double decoded = divisor > 0 ? 100 * audio_sum / divisor : 0;
    if (audio_max < 150) {
      out.decoded_audio = "<" + TwoDecimals(decoded) + " % ( ! )";
      out.decoded_audio_tooltip = "This value may not be correct as the log is not reliable";
    } else {
      out.decoded_audio = TwoDecimals(decoded) + " %";
    }
    out.plotted = true;
  }
};

}  // namespace

OtherLogPlot PlotSoDiRaLog(const OtherLogRequest& in, PlotCanvas& canvas) {
  SoDiRaPlot plot;
  return OtherPlotPipeline::RunPasses(plot, canvas, in);
}

}  // namespace kestrin
