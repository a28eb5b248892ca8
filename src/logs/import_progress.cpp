/*
 * Formats sizes and counts for display and paces an import's progress bar, which grows per 101
 * rows up to full width.
 */
#include "logs/import_progress.h"

#include <cstdio>

namespace kestrin {

std::string GroupedNumber(std::uint64_t value) {
  std::string digits = std::to_string(value);
  std::string out;
  for (size_t k = 0; k < digits.size(); ++k) {
    // For 1234567, k=1 leaves six digits, so a comma precedes it: 1,234,567.
    if (k > 0 && (digits.size() - k) % 3 == 0) out.push_back(',');
    out.push_back(digits[k]);
  }
  return out;
}

std::string LongLogSizeText(std::uint64_t bytes) {
  if (bytes / 1000 / 1000 == 0) return "<  1 MB";
  // "#######": the kilobytes rounded to a whole number.
  return std::to_string((bytes + 500) / 1000) + " kb";
}

ImportProgressDisplay::ImportProgressDisplay(std::uint64_t file_bytes) {
  double mb = static_cast<double>(file_bytes) / 1e6;
  double factor = mb > 50   ? 7
                  : mb > 40 ? 3.8
                  : mb > 30 ? 3
                  : mb > 20 ? 2.4
                  : mb > 15 ? 1.6
                  : mb > 10 ? 1.2
                  : mb > 5  ? 0.9
                  : mb > 1  ? 0.4
                            : 1;
  // Bigger files step less: 60 MB gives factor 7, a step of about 0.29; 3 MB gives 0.4, a step of
  // 5.
  step_ = 2 / factor;
  remaining_mb_ = mb;
}

void ImportProgressDisplay::Advance101Rows() {
  bar_ = std::min(kFullWidth, bar_ + step_);
  // Clamped so it never falls below zero.
  remaining_mb_ = std::max(0.0, remaining_mb_ - 0.009804);
}

}  // namespace kestrin
