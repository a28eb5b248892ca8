#pragma once
// Saved log files in logfiles/: the plotted rows (name.log) and the panel's texts beside them
// (name.dat), their name made from the log, and what a load takes back from both.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/sample_row.h"

namespace kestrin {

// The panel's texts as the information file keeps them (15 values, the marker first).
struct SavedLogInfo {
  std::string site;
  std::string mode_bandwidth;
  std::string longitude;
  std::string latitude;
  std::string software;
  std::string azimuth;
  std::string label;
  std::string bitrate;
  std::string runtime_minutes;
  std::string distance;
  std::string receiver_info;  // the nickname bar
  int relative = 1;           // the audio scale: 1 or 2
  std::string location;       // the logging-location caption

  bool operator==(const SavedLogInfo&) const = default;
};

inline constexpr char kSavedLogMarker[] = "&F&END";

// "7440_2026-03-01_1800_1904UTC_RRI_Tiganesti (ROU)_18.56 kbps.log": frequency, date, start and
// end of the rows, label, site and bitrate, each part made safe as part of a file name. "" when
// there are no rows.
std::string SavedLogName(const std::vector<SampleRow>& rows, const std::string& label,
                         const std::string& site, const std::string& bitrate);
// The sample file's own name: a name of exactly 31 characters gets a "0" in front (the
// information file does not).
std::string SampleFileNameOf(const std::string& saved_name);
// The information file's name for a saved name: "dat" in place of the final "log".
std::string InfoFileNameOf(const std::string& saved_name);
// Where the information file of a chosen sample file may be: its own name with "dat", and for
// a name with the "0" in front, the name without it.
std::vector<std::string> InfoFileCandidates(const std::string& sample_file_name);

std::string SavedLogInfoText(const SavedLogInfo& info);
// None when the text is no information file (it does not begin with the marker).
std::optional<SavedLogInfo> ReadSavedLogInfo(std::string_view text);

// What a load takes from the file's own name: the bitrate number ("No record" without
// "kbps"), the label part ("No record" when there is none) and the part after it.
struct SavedNameParts {
  std::string bitrate;
  std::string label;
  std::string second;
};
SavedNameParts PartsOfSavedName(std::string_view file_name);

}  // namespace kestrin
