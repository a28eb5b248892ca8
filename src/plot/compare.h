#pragma once
// The compare log: its figures as the panel keeps them for the "Second Log" view (the hidden
// store Label183, here with names), the checks that refuse a comparison, and where its rows
// stand on the main log's time axis. The overlay itself is a plot pass (passes/compare_pass).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "logs/sample_row.h"

namespace kestrin {

struct CompareFigures {
  std::string snr_max, snr_min, snr_avg;                 // 0, 1, 2
  std::string doppler_max, doppler_min, doppler_avg;     // 3, 4, 5
  std::string delay_min, delay_max;                      // 6, 7
  std::string label;                                     // 8
  std::string audio_percent;                             // 9
  std::string sync_percent;                              // 10
  std::string delay_avg;                                 // 11
  std::string frequency;                                 // 12
  std::string site;                                      // 13
  std::string date;                                      // 14
  std::string mode_bandwidth, bitrate, qam, protection;  // 15 to 18
  std::string longitude, latitude, software;             // 19 to 21
  std::string distance, azimuth, runtime;                // 22 to 24
  // "Logged at " and the time of the compare log's extremes (31 to 36): SNR max, SNR min,
  // delay max, delay min, Doppler max, Doppler min. (The main log's, 25 to 30, are the tool
  // tips of the panel's figures.)
  std::array<std::string, 6> logged_at;
  // Its first and last time (hh:mm), shown beside "Comp. Start:" and "Comp. End:".
  std::string start, end;

  bool operator==(const CompareFigures&) const = default;
};

// The figures a plot computes (0 to 7, 10, 11, 24, 31 to 36) taken into a store whose other
// fields the header and site lookups fill.
void TakeStatistics(CompareFigures* store, const CompareFigures& computed);

// The compare log's statistics: extremes with their times, averages, the share of rows with
// everything decoded and the runtime. `dead` counts the rows with one of the three flags 0.
struct CompareStatistics {
  CompareFigures figures;  // the fields named above; the others stay empty
  double snr_max = 0;
  double snr_min = 0;  // above 0, 0 when none
  long long dead = 0;
  int runtime_minutes = 0;
};
CompareStatistics CompareStatisticsOf(const std::vector<SampleRow>& rows);

// Why a comparison is refused, as the user is told; none when it may be drawn. The main log's
// start and end are the panel's (hh:mm); `midnight` when either log has a row at 00:00.
std::optional<std::string> CompareRangeRefusal(const std::string& compare_begin,
                                               const std::string& compare_end,
                                               const std::string& main_start,
                                               const std::string& main_end, bool main_midnight,
                                               bool compare_midnight);
// The same log selected again as the one to compare with: the same rows, not merely as many.
bool SameLog(const std::vector<SampleRow>& main, const std::vector<SampleRow>& compare);
inline constexpr char kSameLogRefusal[] =
    "The selected Log is the same as the Main Log!\r\nSelect another log to compare with";

// Whether rows contain one logged at 00:00 (the log crosses midnight).
bool HasMidnightRow(const std::vector<SampleRow>& rows);

// x offset of the compare log on the main log's axis: its start after the main log's, in
// minutes, over the main log's runtime (at least one minute).
double CompareOffset(std::string_view main_first_time, std::string_view compare_first_time,
                     int main_minutes);

}  // namespace kestrin
