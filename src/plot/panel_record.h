#pragma once
// The information panel's figures as the two files keep them while a compare log is shown:
// _mainlbl.tmp (the main log, 53 values) and _complbl.tmp (the compare log, 40 values). Both
// are one quoted text a line, read back value by value; the order of each is written once, in
// panel_record.cpp.

#include <array>
#include <string>
#include <string_view>

namespace kestrin {

struct PanelRecord {
  std::string label;                                  // Label59
  std::string frequency;                              // Label3
  std::string site;                                   // Label60
  std::string date;                                   // Label7
  std::string mode_bandwidth;                         // Label72
  std::string bitrate;                                // Label67
  std::string bitrate_caption;                        // Label66 (main file only)
  std::string qam;                                    // Label86
  std::string protection;                             // Label132
  std::string audio;                                  // Label46
  std::string fac;                                    // Label103
  std::string snr_max, snr_min, snr_avg;              // Label10, 13, 104
  std::string delay_max, delay_min, delay_avg;        // Label19, 16, 100
  std::string doppler_max, doppler_min, doppler_avg;  // Label24, 23, 101
  std::string longitude;                              // Label78
  std::string latitude;                               // Label76
  std::string distance;                               // Label92
  std::string distance_unit;                          // Label91
  std::string azimuth;                                // Label153
  std::string runtime;                                // Label113
  // "Logged at " and the time of SNR max, SNR min, delay max, delay min, Doppler max and
  // Doppler min (the tool tips of their figures).
  std::array<std::string, 6> logged_at;
  std::array<std::string, 4> modes;  // List3 entries 1, 2, 3 and 5
  std::string runtime_tooltip;
  std::string location;  // Label70
  std::string software;  // Label80
  // Main file only: the dead-row counts as texts, the summary's times of the extremes, the
  // bit-error window's percentages, and "xHE-AAC" when the xHE label is shown.
  std::array<std::string, 3> error_counts;
  std::array<std::string, 6> summary_times;
  std::array<std::string, 3> bit_errors;
  std::string xhe;

  bool operator==(const PanelRecord&) const = default;
};

inline constexpr size_t kMainPanelItems = 53;
inline constexpr size_t kComparePanelItems = 40;

// _mainlbl.tmp.
std::string MainPanelFileText(const PanelRecord& record);
PanelRecord ReadMainPanelFile(std::string_view text);
// _complbl.tmp.
std::string ComparePanelFileText(const PanelRecord& record);
PanelRecord ReadComparePanelFile(std::string_view text);

// The software text of the panel ("Dream 2.1.1").
std::string SoftwareText(const std::string& software, const std::string& version);

}  // namespace kestrin
