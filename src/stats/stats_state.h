#pragma once
// What the error analysis and the summary keep between their steps: the last analyses, what
// the bit-error window shows, the summary's figures and whether it follows auto plot.

#include <array>
#include <string>

#include "stats/error_analysis.h"
#include "stats/summary.h"

namespace kestrin {

struct StatsState {
  BitErrors bit_errors;
  // SYNC, FAC and MSC "Correctly Decoded"; a log without rows leaves them as they were.
  std::array<std::string, 3> bit_error_percents;
  AudioErrors audio_errors;
  SummaryFigures summary;
  // "Refresh Summary during Auto Plot": the summary follows every automatic re-plot.
  bool summary_refresh = false;
  // The labels of the modes list stand over the plot.
  bool mode_labels_shown = false;
};

}  // namespace kestrin
