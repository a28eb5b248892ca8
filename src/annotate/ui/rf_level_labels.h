#pragma once
// The texts the S-meter and receiver levels put over the plot: the value labels Label129(0..17)
// in grey on a transparent back, the maximum marker Label37 and the scale's caption
// "RF Level (dBµV)" over the left scale. They are children of the plot surface, above its
// drawing.

#include <QLabel>
#include <QObject>
#include <array>
#include <vector>

#include "annotate/smeter_levels.h"

namespace kestrin {

class RfLevelLabels : public QObject {
  Q_OBJECT
 public:
  explicit RfLevelLabels(QWidget* plot_surface);

  // The value labels given shown, every other one hidden and emptied.
  void ShowValues(const std::vector<LevelTag>& tags);
  void ClearValues() { ShowValues({}); }
  void ShowCaption(bool shown);

  QLabel* value(int index) { return values_[static_cast<size_t>(index)]; }
  QLabel* max_marker() { return max_marker_; }

 private:
  std::array<QLabel*, 18> values_{};  // Label129(0..17)
  QLabel* max_marker_;                // Label37
  QLabel* caption_;                   // "RF Level (dBµV)"
};

}  // namespace kestrin
