#include "logs/log_list.h"

#include <cstdio>

#include "base/field_list.h"
#include "base/file_util.h"
#include "base/line_reader.h"
#include "base/run_file_rewriter.h"
#include "base/text_util.h"
#include "logs/library_index.h"
#include "logs/log_record.h"
#include "logs/row_block_parser.h"

namespace kestrin {

namespace fs = std::filesystem;

using text::LeftTrim;
using text::RightTrim;
using text::StartsWith;

std::string LogListEntry(std::string_view frequency_text, std::string_view date,
                         std::string_view time_hhmm) {
  size_t blanks = 0;
  switch (frequency_text.size()) {
    case 5:
      blanks = 9;
      break;
    case 6:
      blanks = 7;
      break;
    case 7:
      blanks = 5;
      break;
    case 8:
      blanks = 3;
      break;
    case 9:
      blanks = 1;
      break;
    default:
      break;
  }
  std::string out(frequency_text);
  out.append(blanks, ' ');
  out += ' ';
  out += date;
  out += "   ";
  out += time_hhmm;
  return out;
}

std::vector<std::string> LogListEntries(std::string_view headers_text) {
  std::vector<std::string> entries;
  ForEachHeaderBlock(headers_text, [&](const std::vector<std::string_view>& block) {
    std::string date, time, freq;
    bool have_freq = false;
    for (std::string_view raw : block) {
      std::string_view line = RightTrim(raw);
      if (StartsWith(line, "Start") && date.empty()) {
        std::string_view stamp = line.size() > 20 ? line.substr(line.size() - 20) : line;
        stamp = LeftTrim(stamp).substr(0, 16);
        date = std::string(stamp.substr(0, 10));
        time = stamp.size() > 11 ? std::string(stamp.substr(11)) : std::string();
      } else if (StartsWith(line, "Freq") && !have_freq) {
        freq = FrequencyTextOf(line);
        have_freq = true;
      }
    }
    // A block the receiver wrote without its Frequency line still is a log of its own.
    if (!have_freq) freq = "0000 kHz";
    entries.push_back(LogListEntry(freq, date, time));
    return true;
  });
  return entries;
}

std::string TooManyLogsWarning(int logs) {
  int left = kRecommendedMaxLogs - logs;
  if (left < 0 || left > 20) return {};
  return "There is now only space left for another  " + std::to_string(left) +
         "  Logs out of the maximum 300 Logs allowed.\r\nIt is strongly recommended that you "
         "start a new DreamLog.txt and DreamLogLong.csv file\r\nto avoid problems when "
         "plotting.  Search HELP for information how to rename the files.";
}

std::string LegendText(std::string_view entry, bool compare_mode) {
  std::string t;
  for (char c : entry) {
    if (c == ' ' && !t.empty() && t.back() == ' ') continue;
    t.push_back(c);
  }
  if (t.size() == 24) t += "  ";
  if (t.size() == 25) t += " ";
  return (compare_mode ? "Compare Log: " : "Main Log:    ") + t;
}

namespace {

// A legend line with an end time a previous plot appended ("-hh:mm") loses it.
std::string WithoutEnd(std::string line) {
  const size_t n = line.size();
  auto digit = [&line](size_t i) { return line[i] >= '0' && line[i] <= '9'; };
  if (n >= 6 && line[n - 6] == '-' && digit(n - 5) && digit(n - 4) && line[n - 3] == ':' &&
      digit(n - 2) && digit(n - 1)) {
    line.resize(n - 6);
  }
  return line;
}

}  // namespace

std::string LegendWithEnd(std::string line, const std::string& end) {
  return WithoutEnd(std::move(line)) + "-" + end;
}

long long RadlineCount(std::string_view radline_text) {
  FieldListReader r(radline_text);
  std::string_view v;
  long long n = 0;
  if (r.Next(&v) && ParseInteger(v, &n) && n > 0) return n;
  return 612675;
}

namespace {

// The copy's loop from wherever `in` stands: `counter` counts the headings down to the chosen
// log's.
RowCopy CopyRows(ChunkedLineReader& in, const fs::path& target, int list_position, int counter,
                 const std::function<void(std::uint64_t)>& progress, std::vector<SampleRow>* rows,
                 size_t block_bytes) {
  RowCopy r;
  RunFileRewriter out(target);
  if (!out.ok()) return r;
  r.opened = true;
  std::uint64_t read = 0;
  std::string_view line;
  std::string_view values[3];
  // The rows go out a block at a time; with `rows`, parsed on the way (on two threads for a
  // block of 512 KB or more).
  RowBlockParser blocks(rows, block_bytes);
  auto write = [&out](const std::string& block) { out.Write(block); };
  for (;;) {
    // Before the chosen log only heading rows matter: the rows between them are passed over
    // by a search for the next heading, not read line by line.
    if (counter != list_position && !in.SkipToLineContaining("FREQ")) break;
    if (!in.Next(&line)) break;
    // Column-heading rows count the logs down from the top of the file.
    std::string_view lead = line;
    while (!lead.empty() && (lead.front() == ' ' || lead.front() == ',')) lead.remove_prefix(1);
    if (lead.empty()) continue;
    if (IsHeadingLine(lead)) {
      // Past the chosen log nothing more is wanted.
      if (--counter < list_position) break;
      continue;
    }
    if (++read % 4096 == 0 && progress) progress(read);
    if (counter != list_position) continue;
    if (r.rows == 0 && SplitFieldLine(line, values, 3) >= 3) {
      r.first_date = std::string(values[1]);
      r.first_time_hhmm = std::string(values[2].substr(0, 5));
    }
    ++r.rows;
    if (blocks.Add(line, "\r\n")) blocks.Parse(write);
  }
  blocks.Parse(write);
  blocks.Settle();
  if (rows) rows->resize(blocks.parsed());
  // The last row's time: from its parsed row when it parsed, else from its line.
  if (r.rows > 0 && blocks.last_parsed()) {
    r.last_time_hhmm = rows->back().SampleTime.substr(0, 5);
  } else if (r.rows > 0 && SplitFieldLine(blocks.last_line(), values, 3) >= 3) {
    r.last_time_hhmm = std::string(values[2].substr(0, 5));
  }
  if (!out.Close()) r.write_failed = true;
  return r;
}

}  // namespace

RowCopy CopyLogRows(const fs::path& compress, const fs::path& target, int list_position,
                    int all_logs, const std::function<void(std::uint64_t)>& progress,
                    std::vector<SampleRow>* rows, size_t block_bytes) {
  ChunkedLineReader in(compress);
  if (!in.IsOpen()) return {};
  return CopyRows(in, target, list_position, all_logs + 1, progress, rows, block_bytes);
}

bool StartsNewestLog(const fs::path& compress, std::uint64_t heading_offset) {
  // The heading must begin a line: the byte before it ends the last line of the log before.
  const std::uint64_t from = heading_offset > 0 ? heading_offset - 1 : 0;
  std::FILE* f = std::fopen(compress.c_str(), "rb");
  if (!f) return false;
  char head[8] = {};
  const size_t want = heading_offset > 0 ? 7 : 6;
  bool good =
      fseeko(f, static_cast<off_t>(from), SEEK_SET) == 0 && std::fread(head, 1, want, f) == want;
  std::fclose(f);
  if (!good) return false;
  std::string_view text(head, want);
  if (heading_offset > 0) {
    if (text.front() != '\n' && text.front() != '\r') return false;
    text.remove_prefix(1);
  }
  return text == "\"FREQ/";
}

RowCopy CopyNewestLogRows(const fs::path& compress, std::uint64_t heading_offset,
                          const fs::path& target,
                          const std::function<void(std::uint64_t)>& progress,
                          std::vector<SampleRow>* rows, size_t block_bytes) {
  // The rest of the file is this log.
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(compress, ec);
  bool found = false;
  return CopyLogRowsAt(compress, heading_offset, ec ? 0 : size, target, progress, rows, &found,
                       block_bytes);
}

RowCopy CopyLogRowsAt(const fs::path& compress, std::uint64_t heading_offset, std::uint64_t log_end,
                      const fs::path& target, const std::function<void(std::uint64_t)>& progress,
                      std::vector<SampleRow>* rows, bool* found, size_t block_bytes) {
  *found = false;
  ChunkedLineReader in(compress);
  std::string_view heading;
  // The index's word is checked where it costs nothing: a heading row must begin there.
  if (!in.IsOpen() || !in.StartAt(heading_offset) || !in.Next(&heading) ||
      !IsHeadingLine(heading)) {
    return {};
  }
  *found = true;
  if (rows && log_end > heading_offset) {
    rows->reserve(static_cast<size_t>((log_end - heading_offset) / 60));
  }
  // The heading is read: the rows up to the next heading are the log's.
  return CopyRows(in, target, 1, 1, progress, rows, block_bytes);
}

std::string CountWord(int n) {
  static const char* const kWords[] = {"two", "three", "four", "five", "six"};
  if (n >= 2 && n <= 6) return kWords[n - 2];
  return std::to_string(n);
}

}  // namespace kestrin
