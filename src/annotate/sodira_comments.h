#pragma once
// Comments on a SoDiRa plot. SoDiRa logs carry no time axis the comments could be tied to, so
// each of the seven comments is slid freely over the field with two scroll bars, one comment at
// a time: the row selected in the window.

#include <array>
#include <optional>
#include <string>

#include "annotate/text_comments.h"

namespace kestrin {

inline constexpr size_t kSoDiRaCommentMax = 40;  // rows 1 to 6; row 7 takes kFreeCommentMax
inline constexpr int kSoDiRaVerticalLow = -2100;
inline constexpr int kSoDiRaVerticalHigh = 2200;
// A comment's top before its vertical offset: the bars' range keeps it within the field.
inline constexpr double kSoDiRaCommentTop = 3500;

struct SoDiRaCommentRow {
  std::string text;
  // Set once the row's scroll bars have been moved; sodiratextpos.txt leaves a line empty for
  // an offset never set.
  std::optional<int> h_offset;
  std::optional<int> v_offset;
};

struct SoDiRaComments {
  std::array<SoDiRaCommentRow, kCommentLabels> rows;
  std::array<CommentLabel, kCommentLabels> labels;
  int selected = 0;
  // The plot the comments were placed on (frequency and date); other plots hide them.
  std::string owner_frequency;
  std::string owner_date;

  bool AnyText() const;
};

// Places the selected row: its label takes the row's text, centred on the field and moved by
// the row's offsets. A comment pushed past either edge is set against that edge in one step,
// and the row's horizontal offset is changed to match (the scroll bar then shows it). A
// comment wider than the field stands at its left edge.
void PlaceSoDiRaComment(SoDiRaComments* comments, double width);

// sodiratextpos.txt: for rows 1 to 7, the vertical offset and then the horizontal one, one per
// line, empty for an offset never set.
std::string SoDiRaTextPositions(const SoDiRaComments& comments);

}  // namespace kestrin
