#pragma once
// The texts and the progress bar the import shows while it reads.

#include <cstdint>
#include <string>

namespace kestrin {

// "104859 kb", or "<  1 MB" below one megabyte.
std::string LongLogSizeText(std::uint64_t bytes);
// "104,859,080"
std::string GroupedNumber(std::uint64_t value);

// The import's progress display: the bar advances every 101 rows by 2 divided by a factor
// chosen from the file's size; the remaining megabytes count down by 0.009804.
class ImportProgressDisplay {
 public:
  static constexpr double kFullWidth = 2680;
  explicit ImportProgressDisplay(std::uint64_t file_bytes);
  void Advance101Rows();
  void Finish() { bar_ = kFullWidth; }
  double bar() const { return bar_; }
  double remaining_mb() const { return remaining_mb_; }

 private:
  double step_;
  double bar_ = 0;
  double remaining_mb_;
};

}  // namespace kestrin
