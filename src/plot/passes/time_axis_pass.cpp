#include "plot/passes/time_axis_pass.h"

#include "plot/passes/pass_helpers.h"
#include "plot/time_axis.h"

namespace kestrin {

namespace {
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

void TimeAxisPass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  const std::vector<SampleRow>& rows = in.Rows();
  r.frequency = std::string(FrequencyOf(rows.front().FreqMode));
  r.start_hhmm = passes::Hhmm(rows.front().SampleTime);
  r.end_hhmm = passes::Hhmm(rows.back().SampleTime);
  if (in.panel_shows_main) r.date = rows.front().SampleDate;
  // The panel's times are filled by the first plot of a log and kept after.
  std::string start_label = in.log_start.value_or("time ");
  std::string end_label = in.log_end.value_or("time ");
  if (!in.auto_plot_timer && !in.log_start) {
    start_label = r.start_hhmm;
    r.start_label = start_label;
    r.start_tooltip_0min = true;
  }
  const long long n = static_cast<long long>(rows.size());
  r.rows = n;
  r.x_step = 12800.0 / static_cast<double>(n);
  r.SextonDel = static_cast<double>(n) / 16;
  r.runtime = RuntimeOfRows(n);
  const int minutes = r.runtime.total_minutes();
  // A log of a whole day or more may end in the minute it began: it runs through midnight all
  // the same, and its minutes go on past its first.
  const bool whole_day = minutes >= 24 * 60;
  if (in.panel_shows_main && !in.log_end) {
    end_label = r.end_hhmm;
    r.end_label = end_label;
    r.ThruMidNite = end_label < r.start_hhmm || (whole_day && end_label == r.start_hhmm);
  }
  r.runtime_text = std::to_string(r.runtime.hours) + " h " + TwoDigits(r.runtime.minutes) + " min";
  if (r.runtime.hours > 0) r.runtime_tooltip = "Runtime:  " + std::to_string(minutes) + " min.";
  if (in.row_minutes.empty()) {
    r.row_minutes = std::to_string(RoundHalfEven(static_cast<double>(n) / 60));
  }
  if (!in.auto_plot_timer) r.runtime_lines = RuntimeLines(start_label, end_label, whole_day);
  r.axis = LabelTimeAxis(f.canvas, r.start_hhmm, r.end_hhmm, n, minutes);
  f.canvas.SetPenStyle(PenStyle::kSolid);
  f.n = n;
  f.x_step = r.x_step;
  f.minutes = minutes;
}

std::vector<std::string> RuntimeLines(const std::string& start, const std::string& end,
                                      bool whole_day) {
  std::vector<std::string> lines;
  for (int i = 0; i < 1500; ++i) {
    std::string t = AddMinutes(start, i, true);
    lines.push_back(t);
    if (t == end && (i > 0 || !whole_day)) break;
  }
  return lines;
}

}  // namespace kestrin
