/*
 * Holds what the three other-receiver plots share: the field, the pass pipeline, and the runtime
 * and time-axis texts. Each pipeline starts with the field pass. Add keeps passes sorted by stage,
 * so they run as figures, field, SNR trace and then audio trace, in whatever order they were
 * added. Run hands one frame to each pass in turn and stops after a pass that sets stopped.
 */
#include "receivers/other_log_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kestrin {

void DrawOtherLogField(PlotCanvas& canvas, int plot_background) {
  // The grey level fills all three channels; level 20 picks the dot colour for a dark field.
  const auto grey = static_cast<std::uint8_t>(plot_background);
  const Rgb field{grey, grey, grey};
  // Cleared in broad strokes of the background grey.
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenWidth(3);
  // Width-3 strokes ten units apart clear the field; the loop ends at 5880, so 5900 gets its own
  // stroke.
  for (int y = 1390; y <= 5880; y += 10) canvas.DrawSegment(410, y, 13170, y, field);
  canvas.DrawSegment(410, 5900, 13170, 5900, field);
  // The dotted grid a decibel apart, the green lines every ten and every sixteenth of the run.
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::kDot);
  const Rgb dots = plot_background == 20 ? colours::kGridDotOnBlack : colours::kGridDotOnWhite;
  for (int y = 1400; y <= 5900; y += 100) canvas.DrawSegment(kFieldLeft, y, kFieldRight, y, dots);
  canvas.SetPenStyle(PenStyle::kDash);
  for (int y = 1900; y <= 5900; y += 1000) {
    canvas.DrawSegment(kFieldLeft, y, kFieldRight, y, colours::kGridGreen);
  }
  // Seventeen lines, from 400 to 13200, bound the sixteen steps of the time axis.
  for (int x = 400; x <= 13200; x += 800) {
    canvas.DrawSegment(x, kFieldTop, x, kFieldBottom, colours::kGridGreen);
  }
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenWidth(2);
  for (int x = 400; x <= 13200; x += 800) canvas.DrawSegment(x, 6000, x, 5900, colours::kAxisBlack);
  canvas.SetPenWidth(1);
}

OtherPlotPipeline::OtherPlotPipeline() {
  Add(OtherStage::kField,
      [](OtherPlotFrame& f) { DrawOtherLogField(f.canvas, f.request.plot_background); });
}

void OtherPlotPipeline::Add(OtherStage stage, Pass pass) {
  // After the passes of its stage and those of the stages before it.
  auto at = std::find_if(passes_.begin(), passes_.end(),
                         [stage](const auto& p) { return p.first > stage; });
  passes_.insert(at, {stage, std::move(pass)});
}

OtherLogPlot OtherPlotPipeline::Run(PlotCanvas& canvas, const OtherLogRequest& request) const {
  OtherPlotFrame frame{canvas, request, {}};
  for (const auto& [stage, pass] : passes_) {
    pass(frame);
    if (frame.stopped) break;
  }
  // The result is returned even after a stop, so a message set by the stopping pass still reaches
  // the caller.
  return frame.result;
}

namespace {

// A number as the panel writes it: a blank before it when it is not negative.
std::string Spaced(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string TwoDigits(long long n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", n);
  return buf;
}

}  // namespace

OtherRuntime OtherRuntimeText(int minutes) {
  // 65 minutes gives " 1 h  5 min" and "Runtime:  65 min.".
  if (minutes <= 59) return {Spaced(minutes) + " min", ""};
  const int h = minutes / 60;
  const int m = minutes % 60;
  return {Spaced(h) + " h " + Spaced(m) + " min", "Runtime: " + Spaced(60 * h + m) + " min."};
}

void SetRuntime(OtherLogPlot* out, const std::string& start_hhmm, int minutes) {
  out->runtime_minutes = minutes;
  const OtherRuntime rt = OtherRuntimeText(minutes);
  out->runtime_text = rt.text;
  out->runtime_tooltip = rt.tooltip;
  out->axis_labels = OtherAxisLabels(start_hhmm, minutes);
}

std::array<std::string, 17> OtherAxisLabels(const std::string& start_hhmm, double runtime_minutes) {
  std::array<std::string, 17> labels;
  labels[0] = start_hhmm.substr(0, 5);
  int hours = start_hhmm.size() >= 2 ? std::atoi(start_hhmm.substr(0, 2).c_str()) : 0;
  double minutes = start_hhmm.size() >= 5 ? std::atoi(start_hhmm.substr(3, 2).c_str()) : 0;
  const double step = runtime_minutes / 16;
  for (int k = 1; k <= 16; ++k) {
    // Minutes keep their fraction and only the label is floored; with start 23:50 and a 40-minute
    // runtime, label 1 reads 23:52 and label 4 reads 00:00.
    minutes += step;
    while (minutes >= 60) {
      minutes -= 60;
      hours = (hours + 1) % 24;
    }
    labels[k] = (TwoDigits(hours) + ":" + TwoDigits(static_cast<long long>(std::floor(minutes))))
                    .substr(0, 5);
  }
  return labels;
}

std::string OneDecimal(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", value);
  return buf;
}

}  // namespace kestrin
