/*
 * Splits the library's header file into blocks, each ended by a "MINUTE" line, and turns a block
 * into a LogRecord whose attribute lines are told apart by their leading names; any attribute
 * whose line is absent keeps its filler value. ForEachHeaderBlock is the one walk shared by
 * CountLogs and ReadLogRecord, so the k-th block counted is always the k-th log read. The frames
 * code comes separately, as the k-th triple of non-blank values in bitrate_log.txt, and the folder
 * overload joins it to the record.
 */
#include "logs/log_record.h"

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/text_util.h"

namespace kestrin {

using text::LastChars;
using text::LeftTrim;
using text::RightTrim;
using text::StartsWith;

// Blanks are dropped everywhere, and leading bytes are skipped until the first one below ':' (a
// digit or punctuation). From there on every byte is kept, so "Version  2.1.1" gives "2.1.1".
std::string VersionDigits(std::string_view line) {
  std::string out;
  bool started = false;
  for (char c : line) {
    if (c == ' ') continue;
    if (!started) {
      if (static_cast<unsigned char>(c) < ':') {
        started = true;
      } else {
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

std::string TextAfterColumn(std::string_view line, size_t column) {
  if (column == 0) column = 1;
  // A line shorter than the column gives "". Otherwise only the front of the rest is trimmed:
  // "Label  DRM" at column 6 gives "DRM".
  if (line.size() < column) return {};
  std::string_view rest = line.substr(column - 1);
  while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ') rest.remove_prefix(1);
  return std::string(rest);
}

std::string FrequencyTextOf(std::string_view freq_line) {
  std::string_view line = RightTrim(freq_line);
  // The receiver writes the name padded with blanks and nothing after it when it had no
  // frequency.
  size_t name_end = line.find_first_of(" \t");
  if (name_end == std::string_view::npos || LeftTrim(line.substr(name_end)).empty()) {
    return "0000 kHz";
  }
  // The frequency is the trimmed line's last ten characters. "Frequency      7440 kHz" yields "
  // 7440 kHz", which the left trim turns into "7440 kHz".
  return std::string(LeftTrim(LastChars(line, 10)));
}

LogRecord ParseHeaderBlock(const std::vector<std::string_view>& raw) {
  LogRecord r;
  r.Label = "(Missing)";
  r.BitrateText = "(Missing)";
  r.RobustnessMode = "?";
  r.BandwidthText = "?? kHz";
  r.FrequencyText = "0000 kHz";
  std::vector<std::string_view> lines;
  lines.reserve(raw.size());
  for (std::string_view l : raw) lines.push_back(RightTrim(l));
  if (!lines.empty()) r.RxSoftware = std::string(lines[0]);
  if (lines.size() > 1) r.Version = VersionDigits(lines[1]);
  // The remaining lines are told apart by their names, so a block with or without the
  // position pair reads the same.
  for (size_t i = 2; i < lines.size(); ++i) {
    std::string_view l = lines[i];
    if (StartsWith(l, "Starttime")) {
      // The stamp "YYYY-MM-DD hh:mm:ss" is split at the blank. A line too short for it leaves both
      // the date and the time empty.
      std::string_view stamp = LastChars(l, 19);
      if (stamp.size() == 19) {
        r.StartDate = std::string(stamp.substr(0, 10));
        r.StartTime = std::string(stamp.substr(11, 8));
      }
    } else if (StartsWith(l, "Freq")) {
      // A later line with the same name overwrites the value an earlier one gave.
      r.FrequencyText = FrequencyTextOf(l);
    } else if (StartsWith(l, "Label")) {
      r.Label = TextAfterColumn(l, 6);
    } else if (StartsWith(l, "Bitrate")) {
      r.BitrateText = TextAfterColumn(l, 8);
    } else if (StartsWith(l, "Mode")) {
      // The robustness mode is the line's last character, whatever lies before it.
      r.RobustnessMode = l.size() > 4 ? std::string(1, l.back()) : std::string("?");
    } else if (StartsWith(l, "Bandwidth")) {
      r.BandwidthText = TextAfterColumn(l, 10);
    }
  }
  return r;
}

void ForEachHeaderBlock(std::string_view headers_text,
                        const std::function<bool(const std::vector<std::string_view>&)>& on_block) {
  FieldListReader reader(headers_text);
  std::vector<std::string_view> block;
  std::string_view v;
  while (reader.Next(&v)) {
    std::string_view t = RightTrim(v);
    if (t.empty() || StartsWith(t, ">>>>") || StartsWith(t, "<<<<")) continue;
    if (StartsWith(t, "MINUTE")) {
      // Two "MINUTE" lines in a row hand on an empty block, which still counts as a log.
      if (!on_block(block)) return;
      block.clear();
      continue;
    }
    // The untrimmed line is kept; ParseHeaderBlock trims each line itself.
    block.push_back(v);
  }
  // A trailing block counts only when it holds at least one line.
  if (!block.empty()) on_block(block);
}

int CountLogs(std::string_view headers_text) {
  int n = 0;
  ForEachHeaderBlock(headers_text, [&](const std::vector<std::string_view>&) {
    ++n;
    return true;
  });
  return n;
}

std::optional<LogRecord> ReadLogRecord(std::string_view headers_text, int log_number) {
  std::optional<LogRecord> found;
  int k = 0;
  ForEachHeaderBlock(headers_text, [&](const std::vector<std::string_view>& block) {
    if (++k == log_number) {
      found = ParseHeaderBlock(block);
      return false;
    }
    return true;
  });
  return found;
}

std::vector<FramesCodeEntry> ReadFramesCodes(std::string_view bitrate_log_text) {
  std::vector<FramesCodeEntry> out;
  FieldListReader reader(bitrate_log_text);
  std::string_view v;
  std::string values[3];
  int have = 0;
  while (reader.Next(&v)) {
    if (RightTrim(v).empty()) continue;
    values[have++] = std::string(v);
    // Values are taken in groups of three, so a final group of one or two values is dropped.
    if (have < 3) continue;
    out.push_back({std::move(values[0]), std::move(values[1]), std::move(values[2])});
    have = 0;
  }
  return out;
}

std::string FramesCodeOf(std::string_view bitrate_log_text, int log_number) {
  if (log_number < 1) return {};
  // Triple k is log k's.
  std::vector<FramesCodeEntry> codes = ReadFramesCodes(bitrate_log_text);
  // A log number past the last triple gives "", the same result as a number below 1.
  if (static_cast<size_t>(log_number) > codes.size()) return {};
  return codes[static_cast<size_t>(log_number) - 1].code;
}

std::optional<LogRecord> ReadLogRecord(const AppFolder& folder, int log_number) {
  auto headers = ReadWholeFile(folder.Path(file_names::kLogHeaders));
  if (!headers) return std::nullopt;
  auto record = ReadLogRecord(*headers, log_number);
  if (!record) return std::nullopt;
  // When the bitrate file cannot be read, the record is still returned, with LowOrHigh left empty.
  if (auto bitrate = ReadWholeFile(folder.Path(file_names::kBitrateLog))) {
    record->LowOrHigh = FramesCodeOf(*bitrate, log_number);
  }
  return record;
}

}  // namespace kestrin
