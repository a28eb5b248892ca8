#include "receivers/drm_software_radio_log.h"

#include <algorithm>

#include "base/field_list.h"
#include "base/text_util.h"
#include "plot/plot_background.h"
#include "plot/time_axis.h"
#include "receivers/drm_recording_file.h"

namespace kestrin {

using text::LastChars;
using text::LeftTrim;
using text::RightTrim;
using text::StartsWith;

namespace {

constexpr Rgb kSnrStart{196, 0, 0};

OtherLogMessage TooShortWhileLogging() {
  return {
      "Log is < 1 minute?\r\nWait a little, then update again.\r\n\r\n"
      "(If not logging, the Logfile\r\ncould contain errors)",
      " Log too short during logging?", MsgIcon::kQuestion};
}

OtherLogMessage NotInFile() {
  return {
      "The selected recording is no longer in this log file.\r\n"
      "Update again to list the recordings it holds.",
      " Recording not found", MsgIcon::kWarning};
}

std::string_view Trimmed(std::string_view s) { return RightTrim(LeftTrim(s)); }

// A table row: its values are separated by blanks or commas.
DrmSoftwareRadioRow ReadRow(std::string_view line) {
  double v[4] = {0, 0, 0, 0};
  size_t n = 0;
  size_t pos = 0;
  while (n < 4 && pos < line.size()) {
    size_t from = line.find_first_not_of(" \t,", pos);
    if (from == std::string_view::npos) break;
    size_t to = line.find_first_of(" \t,", from);
    if (to == std::string_view::npos) to = line.size();
    v[n++] = LeadingNumber(line.substr(from, to - from));
    pos = to;
  }
  return {v[0], v[1], v[2], v[3]};
}

// hh:mm of a row: the start plus the row's minute number, the hours past midnight wrapped.
std::string RowTime(const std::string& start_hhmm, double minute) {
  // A minute number the receiver cannot have written (negative, absurdly large) counts as the
  // start, so that a damaged row gives a time of day and nothing worse.
  long long m = minute >= 0 && minute < 1e9 ? static_cast<long long>(minute) : 0;
  return AddMinutes(start_hhmm, m, true);
}

}  // namespace

DrmSoftwareRadioRecording ReadDrmSoftwareRadioRecording(const OtherLogRequest& request) {
  DrmSoftwareRadioRecording rec;
  const RecordingFileLines file = SplitRecordingFile(request.file_text);

  // The program and its version stand at the top of the file, once for all recordings.
  FieldListReader fields(request.file_text);
  std::string_view value, fourth;
  for (int k = 1; k <= 4 && fields.Next(&value); ++k) {
    if (k == 4) fourth = value;
  }
  rec.software = "DRM SWR " + std::string(LastWord(fourth));
  rec.rx_software = std::string(RightTrim(file.At(2)));
  rec.rx_version = std::string(RightTrim(file.At(3)));

  if (request.selected_entry.empty()) return rec;
  const std::vector<RecordingSpan> recordings = FindRecordings(file);
  const RecordingSpan* span = SelectedRecording(recordings, request, true);
  if (span == nullptr) {
    rec.message = NotInFile();
    return rec;
  }

  // Its table follows the line that heads its columns.
  size_t heading = span->end;
  for (size_t i = span->start + 1; i < span->end; ++i) {
    if (StartsWith(LeftTrim(file.lines[i]), "MINUTE")) {
      heading = i;
      break;
    }
  }
  // The header lines stand before the table; a header cut short leaves its texts empty.
  auto header = [&](size_t k) {
    size_t i = span->start + k;
    return i < heading ? RightTrim(file.lines[i]) : std::string_view();
  };
  const std::string_view start = header(0);
  rec.date = std::string(Columns(start, 18, 27));
  rec.start_hhmm = std::string(LastChars(start, 8).substr(0, 5));
  const std::string_view freq_line = header(1);
  rec.frequency = freq_line.size() > 15
                      ? std::string(Trimmed(freq_line.substr(12, freq_line.size() - 15)))
                      : std::string();
  rec.label = std::string(LeftTrim(DropFirst(header(4), 5)));
  rec.bitrate = std::string(LeftTrim(DropFirst(header(5), 9)));
  const std::string_view mode_line = header(6);
  const std::string mode = mode_line.empty() ? std::string() : std::string(1, mode_line.back());
  rec.mode_bandwidth = mode + " / " + std::string(LeftTrim(DropFirst(header(7), 11)));

  // The table ends at an empty line. Without one the receiver is still writing it: the rows
  // so far count, except a last line it has not finished.
  size_t i = heading + 1;
  for (; i < span->end && !Trimmed(file.lines[i]).empty(); ++i) {
    rec.rows.push_back(ReadRow(file.lines[i]));
  }
  const bool table_closed = i < span->end;
  if (!table_closed && i == file.lines.size() && file.last_line_open && !rec.rows.empty()) {
    rec.rows.pop_back();
  }
  // One row spans no time: nothing to draw along the axis, nothing to divide the minutes by.
  if (rec.rows.size() < 2) {
    rec.message = TooShortWhileLogging();
    rec.rows.clear();
    return rec;
  }
  rec.found = true;
  return rec;
}

namespace {

// The passes of a DRM Software Radio plot, and what the figures pass reads for the traces.
struct DrmSoftwareRadioPlot {
  std::vector<DrmSoftwareRadioRow> rows;
  int runtime = 0;
  double x_step = 0;
  double snr_max = 0, snr_min = 100, relative = 0;

  void Figures(OtherPlotFrame& f) {
    OtherLogPlot& out = f.result;
    DrmSoftwareRadioRecording rec = ReadDrmSoftwareRadioRecording(f.request);
    out.software = rec.software;
    out.rx_software = rec.rx_software;
    out.rx_version = rec.rx_version;
    out.message = rec.message;
    if (!rec.found) {
      f.stopped = true;
      return;
    }
    TakeHeader(&out, rec);
    rows = std::move(rec.rows);
    const size_t n = rows.size();

    // The times of the extremes for the summary: the first row that reaches each counts, and
    // a minimum is a signal, so 0 dB does not count.
    double largest = 0, smallest = 100;
    for (const DrmSoftwareRadioRow& r : rows) {
      if (r.snr > largest) {
        largest = r.snr;
        out.snr_max_time = RowTime(rec.start_hhmm, r.minute);
      }
      if (r.snr > 0 && r.snr < smallest) {
        smallest = r.snr;
        out.snr_min_time = RowTime(rec.start_hhmm, r.minute);
      }
    }

    // One row a minute: the first row is minute 0.
    runtime = static_cast<int>(n - 1);
    SetRuntime(&out, rec.start_hhmm, runtime);
    out.axis_tooltips = MinuteAxisTooltips(runtime);

    // The panel's figures; its minimum counts minutes without a signal.
    double snr_sum = 0;
    for (const DrmSoftwareRadioRow& r : rows) {
      snr_max = std::max(snr_max, r.snr);
      snr_min = std::min(snr_min, r.snr);
      snr_sum += r.snr;
      relative = std::max(relative, r.audio);
    }
    out.snr_max = OneDecimal(snr_max);
    out.snr_min = OneDecimal(snr_min);
    out.snr_avg = OneDecimal(snr_sum / static_cast<double>(n));
    x_step = 12800.0 / runtime;
    out.snr_axis_shifted = snr_max >= 45;
  }

  void SnrTrace(OtherPlotFrame& f) {
    const OtherLogRequest& request = f.request;
    PlotCanvas& canvas = f.canvas;
    if (!request.snr_trace) return;
    const size_t n = rows.size();
    canvas.SetPenStyle(PenStyle::kSolid);
    canvas.SetPenWidth(1);
    // Every second minute is enough to show the course; the extremes, the minutes without a
    // signal and the minutes after them are always drawn.
    int count = 0, max_marks = 0, min_marks = 0;
    double y = 0;
    for (size_t i = 0; i < n; ++i) {
      const double v = rows[i].snr;
      const double x = 400 + static_cast<double>(i) * x_step;
      y = OtherSnrY(v, f.result.snr_axis_shifted);
      if (i == 0) canvas.DrawDot(x, y, kSnrStart);
      ++count;
      const bool is_max = v == snr_max;
      const bool is_min = v == snr_min && snr_min > 0;
      if (i > 0 && ((count == 1 && v > 1) || is_max || is_min || v == 0)) {
        canvas.DrawLineTo(x, y, colours::kSnrRed);
      }
      if (is_max && request.ShowMax && max_marks < 2) {
        MarkExtreme(canvas, x, y, colours::kSnrRed);
        ++max_marks;
      }
      if (is_min && request.ShowMin && min_marks < 2) {
        MarkExtreme(canvas, x, y, colours::kSnrRed);
        ++min_marks;
      }
      if (count > 1) count = 0;
    }
    canvas.DrawLineTo(kFieldRight, y, colours::kSnrRed);
  }

  void AudioTrace(OtherPlotFrame& f) {
    const OtherLogRequest& request = f.request;
    PlotCanvas& canvas = f.canvas;
    OtherLogPlot& out = f.result;
    const size_t n = rows.size();
    // Audio: a receiver that decodes 24 kHz audio gets 1500 frames a minute, a 12 kHz stream
    // 750; the larger counts tell which.
    const double full = relative > 1000 ? 1500 : 750;
    const double scale = full == 1500 ? 0.666666666666 : 1.333333333333;
    out.audio_high = full == 1500 ? "1500" : "750";
    out.audio_low = full == 1500 ? "750" : "375";
    canvas.SetPenStyle(PenStyle::kSolid);
    canvas.SetPenWidth(runtime > 360 ? 1 : AudioWidthOfOptions(request));
    double audio_sum = 0, fac_sum = 0, y = 0;
    for (size_t i = 0; i < n; ++i) {
      const double v = std::clamp(rows[i].audio, 0.0, full);
      audio_sum += v;
      fac_sum += std::clamp(rows[i].fac, 0.0, full / 10);
      if (!request.audio_trace) continue;
      y = 2410 - scale * v;
      if (i == 0) {
        canvas.DrawDot(kFieldLeft, y, colours::kAudioBlue);
      } else {
        canvas.DrawLineTo(400 + static_cast<double>(i) * x_step, y, colours::kAudioBlue);
      }
    }
    if (request.audio_trace) canvas.DrawLineTo(kFieldRight, y, colours::kAudioBlue);
    AudioZeroLine(canvas, request.audio_amplitude);
    canvas.SetPenWidth(1);

    const double rows_counted = n < 3 ? 2 : static_cast<double>(n);
    out.decoded_audio = PanelPercent(100 * audio_sum / rows_counted / full);
    out.fac = PanelPercent(1000 * fac_sum / rows_counted / full);
    // Unlike the other two, this plot leaves Th&in and Thic&k to be chosen after it.
    out.audio_options_enabled = true;
    out.plotted = true;
  }
};

}  // namespace

OtherLogPlot PlotDrmSoftwareRadioLog(const OtherLogRequest& request, PlotCanvas& canvas) {
  DrmSoftwareRadioPlot plot;
  return OtherPlotPipeline::RunPasses(plot, canvas, request);
}

}  // namespace kestrin
