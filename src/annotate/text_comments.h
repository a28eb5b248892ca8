#pragma once
// Text comments on the plot: six comments tied to a time of day, drawn above the SNR trace at
// their time with an optional marker line, and one free comment slid anywhere over the field.
// The comments are display state of the main window: they are never saved, and every plot of
// the same log places them again from this state.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_canvas.h"

namespace kestrin {

class AppFolder;

inline constexpr int kTimedComments = 6;
inline constexpr int kCommentLabels = 7;  // the six timed comments and the free one
inline constexpr size_t kCommentTimeMax = 5;
inline constexpr size_t kCommentTextMax = 40;
inline constexpr size_t kFreeCommentMax = 90;
inline constexpr size_t kFreeCommentLongMax = 205;
// Plot units a step of a timed comment's position list moves it up.
inline constexpr double kCommentRowStep = 200;
// The free comment's scroll bars.
inline constexpr int kFreeHorizontalRange = 6500;
inline constexpr int kFreeVerticalRange = 4000;

struct TimedComment {
  std::string time;  // "hh:mm" ("hhmm" is turned into it on Refresh)
  std::string text;
  int offset = 0;  // -4 to +4 rows of 200 plot units
};

struct FreeComment {
  std::string text;
  int h_offset = 0;
  int v_offset = 0;
  // The last time-axis label when the first character was typed; the comment shows while that
  // minute is plotted.
  std::string anchor_time;
};

// A comment label over the plot, in plot units.
struct CommentLabel {
  std::string text;
  bool visible = false;
  double left = 0;
  double top = 0;
};

struct CommentsState {
  std::array<TimedComment, kTimedComments> timed;
  FreeComment free;
  bool show_vertical_lines = true;
  // `CommentsRefresh`: some comment has a time; Close asks before the comments are lost.
  bool CommentsRefresh = false;
  std::string owner_date;
  std::string owner_frequency;
  std::array<CommentLabel, kCommentLabels> labels;

  bool AnyText() const;
};

// What the plot tells the comments: where its time axis starts and ends, how long it runs, its
// SNR maximum and which log it is.
struct CommentPlotInfo {
  std::string axis_start;  // hh:mm of the first time-axis label
  std::string axis_end;    // and of the last
  int runtime_minutes = 0;
  double snr_max = 0;
  std::string frequency;
  std::string date;
};

// A label's width in plot units, measured with the labels' font.
using TextWidth = std::function<double(const std::string&)>;

struct CommentPlacement {
  std::vector<double> marker_xs;     // vertical marker lines, y 1400 to 5930
  std::vector<std::string> minutes;  // the minute list of the plot
  // The free comment's offsets after clamping it into the field, for its scroll bars.
  int free_h_offset = 0;
  int free_v_offset = 0;
};

// "hhmm" typed as four digits (or any time without ":" in its first three characters) becomes
// "hh:mm"; other texts stay.
std::string NormaliseCommentTime(const std::string& time);
// Whether a time field may hold this text as typed: digits and ":" only.
bool CommentTimeTyped(const std::string& text);
// The minutes of day of an "hh:mm" time, with 24 hours added before the plot's start hour
// (after midnight); none when it is not a time.
std::optional<int> CommentMinutes(const std::string& time, int start_hour);
// One "HH:MM" per minute from the first time-axis label, runtime + 1 of them, wrapping at the
// hour and at midnight. Empty when the label is no time.
std::vector<std::string> CommentMinuteList(const std::string& axis_start, int runtime_minutes);
// The minute list written to runtime.tmp and zoomtime.tmp (each through a scratch file).
bool WriteCommentMinuteList(const AppFolder& folder, const std::vector<std::string>& minutes);

// Refresh: places all seven labels for the plot, in `state`, and says where the marker lines
// go. A label wider than the field, or the free comment pushed past either edge, is clamped
// into the field once; nothing here runs again to get there.
CommentPlacement PlaceComments(CommentsState* state, const CommentPlotInfo& plot,
                               const TextWidth& width);

// The marker lines, from the top of the field down to the time axis.
void DrawCommentMarkers(PlotCanvas& canvas, const std::vector<double>& xs, Rgb colour);

}  // namespace kestrin
