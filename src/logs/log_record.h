#pragma once
// The attributes of one logging run, read from its block in the library's header file
// (DreamLogHeaders.txt), and the numbering that ties the library files together.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

class AppFolder;

struct LogRecord {
  std::string RxSoftware;      // the block's first line, e.g. "Dream"
  std::string Version;         // "2.1.1"
  std::string StartDate;       // YYYY-MM-DD
  std::string StartTime;       // hh:mm:ss
  std::string FrequencyText;   // "7440 kHz"; "0000 kHz" when the receiver had no frequency
  std::string Label;           // station label, shown literally
  std::string BitrateText;     // "18.56 kbps"; "(Missing)" for a filler line
  std::string RobustnessMode;  // "A" .. "E"; "?" for a filler line
  std::string BandwidthText;   // "10 kHz"
  std::string LowOrHigh;       // the log's frames code from bitrate_log.txt: "10", "05", "00"

  bool operator==(const LogRecord&) const = default;
};

// The four lines written in place of a block's missing Label, Bitrate, Mode and Bandwidth.
inline constexpr const char* kFillerLines[4] = {"Label            (Missing)",
                                                "Bitrate          (Missing)", "Mode             ?",
                                                "Bandwidth        ?? kHz"};

// Builds a record from the lines of one header block (from the receiver-name line up to, not
// including, the "MINUTE" line). Attributes whose line is absent get the filler values.
LogRecord ParseHeaderBlock(const std::vector<std::string_view>& lines);

// Walks the header blocks of DreamLogHeaders.txt in file order. Empty lines and the ">>>>",
// "<<<<" lines are skipped; each "MINUTE" line ends a block (and a trailing block without one
// still counts). `on_block` returns false to stop.
void ForEachHeaderBlock(std::string_view headers_text,
                        const std::function<bool(const std::vector<std::string_view>&)>& on_block);

// Number of logs in the header file.
int CountLogs(std::string_view headers_text);

// The record of log k (1-based), without its LowOrHigh; nothing when there is no log k.
std::optional<LogRecord> ReadLogRecord(std::string_view headers_text, int log_number);

// One log's triple of bitrate_log.txt: its start date and time and its audio-frames code.
struct FramesCodeEntry {
  std::string date;
  std::string time;
  std::string code;
};
// The triples of bitrate_log.txt in file order; empty values (blank lines) do not count.
std::vector<FramesCodeEntry> ReadFramesCodes(std::string_view bitrate_log_text);

// The frames code of log k from bitrate_log.txt (the third of the k-th triple); "" if absent.
std::string FramesCodeOf(std::string_view bitrate_log_text, int log_number);

// Log k's record with its frames code, read from the library files in `folder`.
std::optional<LogRecord> ReadLogRecord(const AppFolder& folder, int log_number);

// Header-line helpers, also used by the import.
std::string VersionDigits(std::string_view version_line);
std::string TextAfterColumn(std::string_view line, size_t column);  // column is 1-based
std::string FrequencyTextOf(std::string_view freq_line);

// The log list shows the newest log first: list position p (1 = newest) is log
// all_logs + 1 - p.
inline int LogNumberForListPosition(int list_position, int all_logs) {
  return all_logs + 1 - list_position;
}

}  // namespace kestrin
