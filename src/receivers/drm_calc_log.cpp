#include "receivers/drm_calc_log.h"

#include <algorithm>

#include "base/text_util.h"
#include "plot/plot_background.h"
#include "receivers/drm_recording_file.h"

namespace kestrin {

using text::LastChars;
using text::LeftTrim;
using text::RightTrim;
using text::StartsWith;

namespace {

constexpr Rgb kSnrStart{196, 0, 0};

OtherLogMessage NoData() {
  return {"It is not possible to plot the selected log!\r\nThe DreamLog.txt contains no data.",
          " The Log is too short!", MsgIcon::kWarning};
}

OtherLogMessage StillLogging() {
  return {
      "Is Dream Logging? It is not possible to plot a running log!\r\n"
      "First stop the log, then try again.",
      " NOTE", MsgIcon::kQuestion};
}

std::string_view Trimmed(std::string_view s) { return RightTrim(LeftTrim(s)); }

int WeightOfCode(std::string_view code) {
  if (code == "10") return 1;
  if (code == "05") return 2;
  return 0;
}

}  // namespace

DrmCalcRow ReadDrmCalcRow(std::string_view line) {
  DrmCalcRow r;
  const std::string_view snr = Columns(line, 10, 11);
  r.has_snr = !Trimmed(snr).empty();
  r.snr = LeadingNumber(snr);
  r.fac = LeadingNumber(Columns(line, 18, 20));
  r.audio = LeadingNumber(Columns(line, 23, 26));
  const std::string_view frames = Columns(line, 28, 29);
  r.frames_code = LeadingNumber(frames);
  // The weighting stands ten characters from the end in rows of 38 characters, where it is
  // the frames code again; the receiver writes rows of 36 characters (and longer ones with the
  // signal level), whose frames code stands in its own columns.
  r.audio_weight = line.size() >= 11 ? WeightOfCode(line.substr(line.size() - 11, 2)) : 0;
  if (r.audio_weight == 0) r.audio_weight = WeightOfCode(frames);
  return r;
}

DrmCalcRecording ReadDrmCalcRecording(const OtherLogRequest& request) {
  DrmCalcRecording rec;
  if (request.selected_entry.empty()) return rec;
  const RecordingFileLines file = SplitRecordingFile(request.file_text);
  const std::vector<RecordingSpan> recordings = FindRecordings(file);
  const RecordingSpan* span = SelectedRecording(recordings, request, false);
  if (span == nullptr) {
    rec.message = NoData();
    return rec;
  }
  const bool last = span == &recordings.back();

  // Header: the version stands on the line before the start, the frequency on the line after
  // it; the service lines follow by their names, and only when the receiver had decoded a
  // service when the run began.
  const std::string_view start = RightTrim(file.lines[span->start]);
  rec.software = "Dream " + std::string(LastWord(span->start > 0 ? file.lines[span->start - 1]
                                                                 : std::string_view()));
  rec.date = std::string(Columns(start, 18, 27));
  rec.start_hhmm = std::string(LastChars(start, 8).substr(0, 5));
  // A receiver without a frequency writes only the padded name: its last ten are blanks.
  const std::string_view freq_line = file.At(span->start + 1);
  const std::string_view freq = LeftTrim(LastChars(freq_line, 10).substr(0, 6));
  rec.frequency = std::string(freq.substr(0, 5));

  size_t heading = span->end, marker = span->end;
  std::string_view label_line, bitrate_line, mode_line, bandwidth_line;
  for (size_t i = span->start + 2; i < span->end; ++i) {
    const std::string_view line = RightTrim(file.lines[i]);
    const std::string_view name = LeftTrim(line);
    if (name == "<<<<") {
      marker = i;
      break;
    }
    if (heading != span->end) continue;
    if (StartsWith(name, "MINUTE")) {
      heading = i;
    } else if (StartsWith(name, "Label")) {
      label_line = line;
    } else if (StartsWith(name, "Bitrate")) {
      bitrate_line = line;
    } else if (StartsWith(name, "Mode")) {
      mode_line = line;
    } else if (StartsWith(name, "Bandwidth")) {
      bandwidth_line = line;
    }
  }
  // The end marker is written when the receiver stops logging; the last recording without
  // one is still being written.
  if (marker == span->end && last) {
    rec.message = StillLogging();
    return rec;
  }

  const std::string label(LeftTrim(DropFirst(label_line, 7)));
  rec.label = label.empty() || label == "Label" ? "Not recorded" : label;
  const std::string_view bitrate = LeftTrim(DropFirst(bitrate_line, 9));
  // Bitrates start with 1 to 8; anything else is what the receiver shows before it decoded.
  if (!bitrate.empty() && bitrate.front() >= '1' && bitrate.front() <= '8') {
    rec.bitrate = std::string(bitrate);
  }
  const char mode = mode_line.empty() ? '\0' : mode_line.back();
  if (mode >= 'A' && mode <= 'D') {
    rec.mode_bandwidth =
        std::string(1, mode) + " / " + std::string(LeftTrim(DropFirst(bandwidth_line, 11)));
  }

  // The table: one line a minute up to the empty line, then the summary line.
  size_t i = heading + 1;
  for (; i < marker && !Trimmed(file.lines[i]).empty(); ++i) {
    rec.rows.push_back(ReadDrmCalcRow(file.lines[i]));
  }
  if (rec.rows.empty()) {
    rec.message = NoData();
    return rec;
  }
  if (i + 1 < marker) {
    const std::string_view summary = RightTrim(file.lines[i + 1]);
    rec.summary_min = LeadingNumber(Columns(summary, 10, 13));
    rec.summary_max = LeadingNumber(LastChars(summary, 4));
  }
  rec.found = true;
  return rec;
}

namespace {

// The passes of a DRM Calc plot, and what the figures pass reads for the traces.
struct DrmCalcPlot {
  struct Point {
    double snr, audio;
  };
  std::vector<Point> points;
  double largest = 0, smallest = 0;  // of the minutes with a signal
  double scale = 1, factor = 1;
  int runtime = 0;
  double x_step = 0;

  void Figures(OtherPlotFrame& f) {
    OtherLogPlot& out = f.result;
    DrmCalcRecording rec = ReadDrmCalcRecording(f.request);
    out.software = rec.software;
    out.message = rec.message;
    if (!rec.found) {
      f.stopped = true;
      return;
    }
    TakeHeader(&out, rec);

    const std::vector<DrmCalcRow>& rows = rec.rows;
    const size_t r = rows.size();
    runtime = static_cast<int>(r);
    SetRuntime(&out, rec.start_hhmm, runtime);
    // Below 16 minutes a sixteenth of the run is less than a minute: the tool tips stay.
    if (runtime >= 16) out.axis_tooltips = MinuteAxisTooltips(runtime);

    double snr_sum = 0, fac_sum = 0, audio_sum = 0;
    points.reserve(r);
    for (const DrmCalcRow& row : rows) {
      snr_sum += row.snr;
      fac_sum += row.fac;
      audio_sum += row.audio_weight * row.audio;
      if (row.frames_code == 5) {
        scale = 7.5;
        factor = 2;
      } else if (row.frames_code == 10) {
        scale = 15;
        factor = 1;
      }
      if (!row.has_snr) continue;
      largest = std::max(largest, row.snr);
      if (row.snr > 0 && (smallest == 0 || row.snr < smallest)) smallest = row.snr;
      points.push_back({row.snr, row.audio});
    }
    out.snr_max = OneDecimal(rec.summary_max);
    out.snr_min = OneDecimal(rec.summary_min);
    out.snr_avg = OneDecimal(snr_sum / runtime);
    out.decoded_audio = PanelPercent(audio_sum / runtime / 15);
    out.fac = PanelPercent(10 * fac_sum / runtime / 15);
    x_step = 12800.0 / runtime;
    out.snr_axis_shifted = largest >= 45;
  }

  void SnrTrace(OtherPlotFrame& f) {
    const OtherLogRequest& request = f.request;
    PlotCanvas& canvas = f.canvas;
    const auto grey = static_cast<std::uint8_t>(request.plot_background);
    if (!request.snr_trace || points.empty()) return;
    canvas.SetPenStyle(PenStyle::kSolid);
    canvas.SetPenWidth(1);
    double y = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const double v = points[i].snr;
      const double x = 400 + static_cast<double>(i) * x_step;
      y = OtherSnrY(v, f.result.snr_axis_shifted);
      if (i == 0) {
        canvas.DrawDot(x, y, kSnrStart);
      } else {
        // Minutes without a signal run along the bottom in the field's own grey.
        canvas.DrawLineTo(x, y, v > 0 ? colours::kSnrRed : Rgb{grey, grey, grey});
      }
      if (v > 0 && ((v == largest && request.ShowMax) || (v == smallest && request.ShowMin))) {
        MarkExtreme(canvas, x, y, colours::kSnrRed);
      }
    }
    canvas.DrawLineTo(kFieldRight, y, kSnrStart);
  }

  void AudioTrace(OtherPlotFrame& f) {
    const OtherLogRequest& request = f.request;
    PlotCanvas& canvas = f.canvas;
    OtherLogPlot& out = f.result;
    // 10 x frames / 15 units: 1500 frames a minute fill the band, whatever the frames code (a
    // "05" minute counts twice at half the scale). The captions say so, whatever the last
    // plot's were.
    out.audio_high = "1500";
    out.audio_low = "750";
    canvas.SetPenStyle(PenStyle::kSolid);
    int width = AudioWidthOfOptions(request);
    if (runtime > 360) width = 1;
    if (request.thick) width = 2;
    if (request.audio_width == 1) width = 1;
    if (!request.thick) width = 2;
    canvas.SetPenWidth(width);
    if (request.audio_trace && !points.empty()) {
      double y = 0;
      for (size_t i = 0; i < points.size(); ++i) {
        y = 2410 - 10 * points[i].audio / (scale * factor);
        if (i == 0) {
          canvas.DrawDot(kFieldLeft, y, colours::kAudioBlue);
        } else {
          canvas.DrawLineTo(400 + static_cast<double>(i) * x_step, y, colours::kAudioBlue);
        }
      }
      canvas.DrawLineTo(kFieldRight, y, colours::kAudioBlue);
    }
    AudioZeroLine(canvas, request.audio_amplitude);
    canvas.SetPenWidth(1);
    out.plotted = true;
  }
};

}  // namespace

OtherLogPlot PlotDrmCalcLog(const OtherLogRequest& request, PlotCanvas& canvas) {
  DrmCalcPlot plot;
  return OtherPlotPipeline::RunPasses(plot, canvas, request);
}

}  // namespace kestrin
