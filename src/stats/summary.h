#pragma once
// The summary of the plotted main log: what the panel, the plot, the geography and the
// bit-error analysis already found, gathered as the summary window and its file show them.
// Values are copied as they stand, never formatted again.

#include <array>
#include <string>
#include <string_view>

#include "plot/panel_state.h"
#include "stats/error_analysis.h"

namespace kestrin {

struct SummaryTime {
  std::string shown;    // hh:mm
  std::string tooltip;  // hh:mm:ss
};

struct SummaryFigures {
  // "Transmission"
  std::string label, date, frequency, site, start_time, end_time;
  std::string runtime_minutes;
  std::string runtime_hours;  // "1 h 05 min" above 59 minutes, else empty
  // "Receiver"
  std::string longitude, latitude, distance, distance_unit, azimuth_to, azimuth_from;
  std::string rx_configuration;
  // "Software Radio"
  std::string software, version;
  // "General DRM Data"
  std::string bitrate, mode_bandwidth, drm_mode, audio, fac, msc, protection;
  // "SNR, Delay, Doppler Data"
  std::string snr_max, snr_min, snr_avg, delay_max, delay_min, delay_avg;
  std::string doppler_max, doppler_min, doppler_avg;
  // When SNR max, SNR min, delay max, delay min, Doppler max and Doppler min were logged.
  std::array<SummaryTime, 6> times;
  // "Bit Errors"
  std::string sync_errors, fac_errors, msc_errors;
};

// The figures that do not change while a log grows: label, date, site, frequency, bitrate,
// mode and bandwidth, DRM mode (the last entry of the modes list), distance and unit, and the
// azimuths read from the panel's azimuth text ("?" for both when it has none).
void CollectStationFigures(const PanelState& panel, const std::string& last_mode,
                           SummaryFigures* f);

// What follows a growing log.
struct GrowingSources {
  int runtime_minutes = 0;
  std::string end_time;  // the time axis's last caption
  std::string software, version;
  std::string rx_configuration;              // the nickname and receiver banner
  std::array<std::string, 6> extreme_times;  // hh:mm:ss, in the order of SummaryFigures::times
  const BitErrors* bit_errors = nullptr;
};
void CollectGrowingFigures(const PanelState& panel, const GrowingSources& in, SummaryFigures* f);

// A site that is not known for sure ("Multiple ...") has no distance or azimuth to it.
void MarkUncertainSite(SummaryFigures* f);

// The time as the summary shows it: hh:mm, with hh:mm:ss as its tool tip.
SummaryTime SummaryTimeOf(const std::string& hhmmss);

// "Test_7330kHz_2023-01-05_1405UTC_DRM.txt", made safe as one file name; `ending` tells the
// kind of log ("utc_SO.txt" for SoDiRa, "utc_DSR.txt" for DRM Software Radio).
std::string SummaryFileName(const SummaryFigures& f, std::string_view ending = "UTC_DRM.txt");
// The summary file: one line a figure, each label 31 characters wide, CR LF line ends.
std::string SummaryFileText(const SummaryFigures& f, const std::string& file_name);
// The summary file of a SoDiRa or DRM Software Radio log: twenty lines, each one quoted text
// with CR LF, nothing before or after them.
std::string ReducedSummaryFileText(const SummaryFigures& f);

}  // namespace kestrin
