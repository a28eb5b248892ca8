#include "annotate/text_comments.h"

#include <algorithm>
#include <cctype>

#include "base/app_folder.h"
#include "base/field_list.h"

namespace kestrin {

namespace fn = file_names;

namespace {

bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string TwoDigit(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// Hours and minutes of an "hh:mm" text (more characters may follow, as ":ss").
std::optional<std::pair<int, int>> HourMinute(const std::string& t) {
  if (t.size() < 5 || !Digit(t[0]) || !Digit(t[1]) || t[2] != ':' || !Digit(t[3]) || !Digit(t[4])) {
    return std::nullopt;
  }
  const int h = (t[0] - '0') * 10 + (t[1] - '0');
  const int m = (t[3] - '0') * 10 + (t[4] - '0');
  if (h > 23 || m > 59) return std::nullopt;
  return std::make_pair(h, m);
}

}  // namespace

bool CommentsState::AnyText() const {
  for (const TimedComment& c : timed) {
    if (!c.time.empty() || !c.text.empty()) return true;
  }
  return !free.text.empty();
}

std::string NormaliseCommentTime(const std::string& time) {
  if (time.size() <= 1 || time.substr(0, 3).find(':') != std::string::npos) return time;
  return time.substr(0, 2) + ":" + time.substr(time.size() - 2);
}

bool CommentTimeTyped(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return Digit(c) || c == ':'; });
}

std::optional<int> CommentMinutes(const std::string& time, int start_hour) {
  auto hm = HourMinute(time);
  if (!hm) return std::nullopt;
  int h = hm->first;
  if (h < start_hour) h += 24;
  return 60 * h + hm->second;
}

std::vector<std::string> CommentMinuteList(const std::string& axis_start, int runtime_minutes) {
  std::vector<std::string> out;
  auto hm = HourMinute(axis_start);
  if (!hm || runtime_minutes < 0) return out;
  int h = hm->first, m = hm->second;
  out.reserve(static_cast<size_t>(runtime_minutes) + 1);
  for (int i = 0; i <= runtime_minutes; ++i) {
    out.push_back(TwoDigit(h) + ":" + TwoDigit(m));
    if (++m == 60) {
      m = 0;
      if (++h == 24) h = 0;
    }
  }
  return out;
}

bool WriteCommentMinuteList(const AppFolder& folder, const std::vector<std::string>& minutes) {
  std::string text;
  FieldListWriter w(&text);
  for (const std::string& m : minutes) w.TextLine(m);
  const bool runtime = folder.WriteRun(fn::kRuntimeTmp, text);
  const bool zoom = folder.WriteRun(fn::kZoomTime, text);
  return runtime && zoom;
}

CommentPlacement PlaceComments(CommentsState* state, const CommentPlotInfo& plot,
                               const TextWidth& width) {
  CommentsState& s = *state;
  CommentPlacement out;
  if (!s.AnyText()) s.CommentsRefresh = false;
  // The log the comments belong to is the one plotted when the first of them got a time, so
  // that the very Refresh that places it shows it.
  const bool timed =
      !s.free.text.empty() || std::any_of(s.timed.begin(), s.timed.end(),
                                          [](const TimedComment& c) { return !c.time.empty(); });
  if ((s.CommentsRefresh || timed) && s.owner_date.empty()) s.owner_date = plot.date;
  if (timed && s.owner_frequency.empty()) s.owner_frequency = plot.frequency;

  out.minutes = CommentMinuteList(plot.axis_start, plot.runtime_minutes);
  const auto start = HourMinute(plot.axis_start);
  auto listed = [&out](const std::string& t) {
    return std::find(out.minutes.begin(), out.minutes.end(), t.substr(0, 5)) != out.minutes.end();
  };

  if (plot.runtime_minutes >= 1 && start) {
    const double u = 12800.0 / plot.runtime_minutes;
    const int start_minutes = 60 * start->first + start->second;
    const bool same_log = plot.frequency == s.owner_frequency && plot.date == s.owner_date;
    for (size_t k = 0; k < s.timed.size(); ++k) {
      TimedComment& c = s.timed[k];
      CommentLabel& l = s.labels[k];
      if (c.time.empty()) {
        l = {};
        continue;
      }
      if (k > 0 && !same_log) continue;
      c.time = NormaliseCommentTime(c.time);
      l.text = c.time + " " + c.text;
      const std::optional<int> t = CommentMinutes(c.time, start->first);
      if (!t) {
        // Not a time of day: there is no place for it on the time axis.
        l.visible = false;
        continue;
      }
      const double w = width(l.text);
      double x = (*t - start_minutes) * u + kFieldLeft;
      bool moved = false;
      if (x + w > kFieldRight) {
        x = kFieldRight - w;
        moved = true;
      }
      // A label wider than the field starts at the field's left edge and runs past the right.
      if (x < kFieldLeft) x = kFieldLeft;
      l.left = x;
      l.top = std::max(kFieldTop, 5700 - (100 * plot.snr_max + kCommentRowStep * c.offset));
      l.visible = listed(c.time);
      if (s.show_vertical_lines && l.visible && !moved) out.marker_xs.push_back(x);
    }
  }

  s.CommentsRefresh = !s.free.text.empty() ||
                      std::any_of(s.timed.begin(), s.timed.end(), [](const TimedComment& c) {
                        return c.time.find(':') != std::string::npos;
                      });

  FreeComment& f = s.free;
  CommentLabel& fl = s.labels[kTimedComments];
  if (f.text.empty()) {
    fl = {};
  } else if (plot.runtime_minutes >= 1) {
    fl.text = f.text;
    const double w = width(f.text);
    const double x0 = 6800 - w / 2;
    // Pushed past an edge, the comment is set against that edge at once (the scroll bars then
    // show where it stands); a comment wider than the field stands at its left edge.
    double h = f.h_offset;
    if (h + x0 + w > kFieldRight) h = kFieldRight - x0 - w;
    if (h + x0 < kFieldLeft) h = kFieldLeft - x0;
    f.h_offset = std::clamp(static_cast<int>(h), -kFreeHorizontalRange, kFreeHorizontalRange);
    fl.left = f.h_offset + x0;
    const double base = 5700 - 70 * plot.snr_max;
    const double top = std::clamp(base + f.v_offset, kFieldTop, 5700.0);
    f.v_offset = std::clamp(static_cast<int>(top - base), -kFreeVerticalRange, kFreeVerticalRange);
    fl.top = top;
    fl.visible = f.anchor_time.empty() || listed(f.anchor_time);
  }
  out.free_h_offset = f.h_offset;
  out.free_v_offset = f.v_offset;

  if (plot.frequency != s.owner_frequency || plot.date != s.owner_date) {
    for (CommentLabel& l : s.labels) l.visible = false;
    out.marker_xs.clear();
  }
  s.owner_frequency = plot.frequency;
  return out;
}

void DrawCommentMarkers(PlotCanvas& canvas, const std::vector<double>& xs, Rgb colour) {
  // No lines, no change of the pen the next drawing finds.
  if (xs.empty()) return;
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::kSolid);
  for (double x : xs) canvas.DrawSegment(x, kFieldTop, x, 5930, colour);
}

}  // namespace kestrin
