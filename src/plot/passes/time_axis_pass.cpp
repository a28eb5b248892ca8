#include "plot/passes/time_axis_pass.h"

#include <algorithm>

#include "logs/row_time.h"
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
  std::optional<int> span = in.log_span_minutes;
  if (in.panel_shows_main && !in.log_end) {
    end_label = r.end_hhmm;
    r.end_label = end_label;
    // A log that ends on a later date than it began runs through midnight, even when it ends
    // at or after the minute it began (a whole day or more): its minutes are counted from its
    // rows' dates and times, not from the clock times alone.
    span.reset();
    const auto first = RowUtcSeconds(rows.front()), last = RowUtcSeconds(rows.back());
    if (first && last && *last > *first &&
        rows.front().SampleDate.view() != rows.back().SampleDate.view()) {
      span = static_cast<int>(std::min<std::int64_t>(*last / 60 - *first / 60, 100000));
    }
    r.span_minutes = span;
    r.ThruMidNite = end_label < r.start_hhmm || span.has_value();
  }
  r.runtime_text = std::to_string(r.runtime.hours) + " h " + TwoDigits(r.runtime.minutes) + " min";
  if (r.runtime.hours > 0) r.runtime_tooltip = "Runtime:  " + std::to_string(minutes) + " min.";
  if (in.row_minutes.empty()) {
    r.row_minutes = std::to_string(RoundHalfEven(static_cast<double>(n) / 60));
  }
  if (!in.auto_plot_timer) r.runtime_lines = RuntimeLines(start_label, end_label, span);
  r.axis = LabelTimeAxis(f.canvas, r.start_hhmm, r.end_hhmm, n, minutes);
  f.canvas.SetPenStyle(PenStyle::kSolid);
  f.n = n;
  f.x_step = r.x_step;
  f.minutes = minutes;
}

std::vector<std::string> RuntimeLines(const std::string& start, const std::string& end,
                                      std::optional<int> span_minutes) {
  std::vector<std::string> lines;
  for (int i = 0; i < 1500; ++i) {
    std::string t = AddMinutes(start, i, true);
    lines.push_back(t);
    if (span_minutes ? i >= *span_minutes : t == end) break;
  }
  return lines;
}

}  // namespace kestrin
