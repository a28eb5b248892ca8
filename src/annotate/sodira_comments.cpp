/*
 * Places the selected SoDiRa comment's label and turns all rows' offsets into text.
 * PlaceSoDiRaComment works only on the row that `selected` names, clamping its horizontal offset
 * into the field and writing it back to the row, so a later SoDiRaTextPositions call saves the
 * clamped value rather than the one the scroll bar last sent.
 */
#include "annotate/sodira_comments.h"

#include <algorithm>

namespace kestrin {

bool SoDiRaComments::AnyText() const {
  return std::any_of(rows.begin(), rows.end(),
                     [](const SoDiRaCommentRow& r) { return !r.text.empty(); });
}

void PlaceSoDiRaComment(SoDiRaComments* comments, double width) {
  const auto k = static_cast<size_t>(comments->selected);
  SoDiRaCommentRow& row = comments->rows[k];
  CommentLabel& label = comments->labels[k];
  label.text = row.text;
  if (row.text.empty()) {
    label.visible = false;
    return;
  }
  const double x0 = 6800 - width / 2;
  double h = row.h_offset.value_or(0);
  // The right edge is tested first and the left second, so a label wider than the field ends at
  // the left edge. Example: width 2000 gives x0 = 5800, and h is then pulled back until left plus
  // width meets kFieldRight.
  if (h + x0 + width > kFieldRight) h = kFieldRight - x0 - width;
  if (h + x0 < kFieldLeft) h = kFieldLeft - x0;
  const int fitted = std::clamp(static_cast<int>(h), -kFreeHorizontalRange, kFreeHorizontalRange);
  // The offset is written only when clamping changed it, so a row that was never moved and needed
  // no clamping keeps its empty optional and its empty line in the file.
  if (fitted != row.h_offset.value_or(0)) row.h_offset = fitted;
  // The vertical offset is only clamped for placing and is never written back to the row.
  const int v = std::clamp(row.v_offset.value_or(0), kSoDiRaVerticalLow, kSoDiRaVerticalHigh);
  label.left = fitted + x0;
  label.top = kSoDiRaCommentTop + v;
  label.visible = true;
}

std::string SoDiRaTextPositions(const SoDiRaComments& comments) {
  std::string out;
  auto line = [&out](const std::optional<int>& v) {
    if (v) out += std::to_string(*v);
    out += "\r\n";
  };
  for (const SoDiRaCommentRow& r : comments.rows) {
    line(r.v_offset);
    line(r.h_offset);
  }
  return out;
}

}  // namespace kestrin
