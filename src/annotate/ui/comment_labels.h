#pragma once
// The seven comment labels over the plot (CommentLabel(0..6); 6 is the free comment): text on a
// transparent background in a sans-serif font of 9.75 points, sized to their text.

#include <QLabel>
#include <array>
#include <string>

#include "annotate/text_comments.h"

namespace kestrin {

class CommentLabels {
 public:
  explicit CommentLabels(QWidget* plot_area);

  // The labels as the comments' state places them, white on the black field, else black.
  void Show(const std::array<CommentLabel, kCommentLabels>& labels, int plot_background);
  // A text's width in plot units as a label shows it.
  double Width(const std::string& text) const;
  QLabel* label(int k) const { return labels_[static_cast<size_t>(k)]; }

 private:
  std::array<QLabel*, kCommentLabels> labels_{};
};

}  // namespace kestrin
