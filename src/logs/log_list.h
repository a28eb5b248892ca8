#pragma once
// The log list: one entry per log of the library, newest first, and the copy of one log's rows
// from compress.txt into a sample file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/sample_row.h"

namespace kestrin {

// Beyond this many logs the library gets unwieldy; the list warns while 20 or fewer remain.
inline constexpr int kRecommendedMaxLogs = 300;

// "7440 kHz    2026-03-01   18:00": the frequency, blanks that line the dates up (by the
// frequency's length: 5 characters 9 blanks, 6: 7, 7: 5, 8: 3, 9: 1), a blank, the start date,
// three blanks and the start time hh:mm.
std::string LogListEntry(std::string_view frequency_text, std::string_view date,
                         std::string_view time_hhmm);

// The entries of every log of DreamLogHeaders.txt in file order (log 1 first). A block without
// a "Freq" line gets "0000 kHz", so that the k-th entry is always the k-th log.
std::vector<std::string> LogListEntries(std::string_view headers_text);

// The warning shown while the library nears its recommended size; "" when there is room.
std::string TooManyLogsWarning(int logs);

// A legend line with the log's end time after a "-", in place of the end a previous plot gave
// it.
std::string LegendWithEnd(std::string line, const std::string& end);
// The legend of the plot window: the entry with its runs of blanks made one, padded to 26.
std::string LegendText(std::string_view entry, bool compare_mode);

// The row count that paces the selection's progress bar (radline.txt; 0 or none: 612675).
long long RadlineCount(std::string_view radline_text);

struct RowCopy {
  bool opened = false;
  bool write_failed = false;
  std::uint64_t rows = 0;
  std::string first_date;  // date of the first row copied
  std::string first_time_hhmm;
  std::string last_time_hhmm;
};

// The copy writes its rows out a block of this many bytes at a time. With rows to parse, a block
// of half that size or more is parsed on two threads. Tests copy in smaller blocks to hold every
// size to the same result.
inline constexpr size_t kRowCopyBlock = size_t{1} << 20;

// Copies the data rows of the log at list position `list_position` (1 = newest of `all_logs`)
// from compress.txt to `target`, unchanged, in one pass over compress.txt. `progress` is called
// every few thousand rows with the rows read so far. With `rows`, the copied rows that are
// sample rows are also parsed into it (its storage is reused).
RowCopy CopyLogRows(const std::filesystem::path& compress, const std::filesystem::path& target,
                    int list_position, int all_logs,
                    const std::function<void(std::uint64_t rows_read)>& progress = {},
                    std::vector<SampleRow>* rows = nullptr, size_t block_bytes = kRowCopyBlock);

// Whether a heading row of the library begins at `heading_offset` of compress.txt: where the
// import said the newest log begins.
bool StartsNewestLog(const std::filesystem::path& compress, std::uint64_t heading_offset);

// The newest log's rows as CopyLogRows gives them for list position 1, read from its heading at
// `heading_offset` on instead of from the top: a library of many logs is not read through for
// the one at its end. The caller has checked StartsNewestLog.
RowCopy CopyNewestLogRows(const std::filesystem::path& compress, std::uint64_t heading_offset,
                          const std::filesystem::path& target,
                          const std::function<void(std::uint64_t rows_read)>& progress = {},
                          std::vector<SampleRow>* rows = nullptr,
                          size_t block_bytes = kRowCopyBlock);

// The rows of the log whose heading row begins at `heading_offset` (as the library's index
// has it), up to the next heading row, as CopyLogRows gives them for that log; `log_end`
// (where the next heading or the file ends) sizes `rows` at once. `*found` is false, and
// nothing is written, when no heading row begins there.
RowCopy CopyLogRowsAt(const std::filesystem::path& compress, std::uint64_t heading_offset,
                      std::uint64_t log_end, const std::filesystem::path& target,
                      const std::function<void(std::uint64_t rows_read)>& progress,
                      std::vector<SampleRow>* rows, bool* found,
                      size_t block_bytes = kRowCopyBlock);

// "two" to "six", or the digits.
std::string CountWord(int n);

}  // namespace kestrin
