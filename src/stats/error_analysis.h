#pragma once
// The decoding errors of a Dream-type log: the rows whose frame sync, FAC or MSC failed, the
// rows whose decoded audio fell below a threshold, and the modes list's labels over the plot
// and the explanation of one of its entries.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/sample_row.h"

namespace kestrin {

struct BitErrors {
  long long rows = 0;
  // The times (hh:mm:ss) of the rows whose SyncOK, FacOK or MscOK is 0; a row can be in all
  // three.
  std::vector<std::string> sync, fac, msc;
  // The share of rows decoded without the error, "98.50 %", for SYNC, FAC and MSC; none for a
  // log without rows (the window keeps what it showed).
  std::optional<std::array<std::string, 3>> percents;
};

BitErrors AnalyseBitErrors(const std::vector<SampleRow>& rows);

// A fraction shown with the pattern "##0.00" and " %": 0.985 -> "98.50 %", 1 -> "100.00 %".
std::string PercentText(double fraction);

struct AudioErrors {
  long long mean_frames = 0;  // audio frames a row, rounded
  int threshold = 10;         // a row with fewer decoded frames is an error
  std::vector<std::string> times;
  bool every_row = false;  // every row is an error: there is nothing to point at
};

AudioErrors AnalyseAudioErrors(const std::vector<SampleRow>& rows);

// The labels over the plot that show where each mode of the modes list began.
inline constexpr size_t kModeLabels = 21;
struct ModeLabel {
  std::string text;
  double left = 0;  // plot units
  double top = 0;
};
// `entries` as the modes list holds them ("A0010 from 18:05"), `axis_start` the time axis's
// first caption (hh:mm), `runtime_minutes` the plotted minutes, `zoom_start` the zoom's start
// time when one is entered. Nothing with fewer than two entries; at most kModeLabels.
std::vector<ModeLabel> ModeLabelPlaces(const std::vector<std::string>& entries,
                                       std::string_view axis_start, int runtime_minutes,
                                       std::string_view zoom_start);

// What one entry of the modes list means, as "  MSC and Protection Level" shows it.
struct ModeDetails {
  std::string frame_caption;  // "Configuration from 18:05"
  std::string mode;           // "A"
  std::string msc;            // "  QAM64"
  std::string protection;     // "1 / 0"
};
ModeDetails DescribeModeEntry(std::string_view entry);

}  // namespace kestrin
