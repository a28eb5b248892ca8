// A sample file (drmplot.txt, drmcompare.txt, a saved .log) read by the two-thread block
// parser in blocks as small as a few lines, held to the one-thread reading; and the input as
// compress.txt, each of its logs copied as a selection copies it, from the top and from where
// the index says its heading begins, in small blocks and large: the same bytes and rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/file_util.h"
#include "base/line_reader.h"
#include "fuzz_support.h"
#include "logs/library_index.h"
#include "logs/log_list.h"
#include "logs/row_block_parser.h"
#include "logs/sample_row.h"

using kestrin::fuzz::Check;
namespace fs = std::filesystem;

namespace {

kestrin::fuzz::ScratchFolder scratch;

bool SameRows(const std::vector<kestrin::SampleRow>& a, size_t a_count,
              const std::vector<kestrin::SampleRow>& b) {
  if (a_count != b.size()) return false;
  for (size_t i = 0; i < a_count; ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

bool SameCopy(const kestrin::RowCopy& a, const kestrin::RowCopy& b) {
  return a.opened == b.opened && a.write_failed == b.write_failed && a.rows == b.rows &&
         a.first_date == b.first_date && a.first_time_hhmm == b.first_time_hhmm &&
         a.last_time_hhmm == b.last_time_hhmm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Blocks of 32 to 8192 bytes: the input's lines fall on every edge of them.
  const size_t block = size_t{32} << (data[0] % 9);

  // One thread, line after line.
  std::vector<kestrin::SampleRow> one;
  kestrin::LineSplitter lines(text);
  std::string_view line;
  kestrin::SampleRow row;
  while (lines.Next(&line)) {
    if (kestrin::ParseSampleRow(line, &row)) one.push_back(row);
  }
  // Two threads, by blocks, into storage that held other rows.
  std::vector<kestrin::SampleRow> two(3);
  {
    kestrin::RowBlockParser blocks(&two, block);
    std::string written;
    auto write = [&written](const std::string& b) { written += b; };
    kestrin::LineSplitter again(text);
    while (again.Next(&line)) {
      if (blocks.Add(line, "\r\n")) blocks.Parse(write);
    }
    blocks.Parse(write);
    blocks.Settle();
    Check(SameRows(two, blocks.parsed(), one));
  }

  // The input as a sample file and as the library.
  const fs::path& root = scratch.Fresh();
  const fs::path compress = root / "compress.txt";
  kestrin::WriteFileAtomic(compress, text);
  std::vector<kestrin::SampleRow> read;
  Check(kestrin::ReadSampleFile(compress, &read));
  Check(SameRows(read, read.size(), one));

  const std::optional<std::vector<std::uint64_t>> headings = kestrin::ScanHeadings(compress);
  Check(headings.has_value());
  const int all_logs = static_cast<int>(headings->size());
  // The newest, the oldest, one between, and one past the list.
  for (int position : {1, all_logs, (all_logs + 1) / 2, all_logs + 1}) {
    if (position < 1) continue;
    std::vector<kestrin::SampleRow> top_rows, small_rows, at_rows;
    // A block larger than any input: the one-thread copy (the program's own block is larger
    // still, and would only make each run slower).
    const kestrin::RowCopy top = kestrin::CopyLogRows(compress, root / "top.txt", position,
                                                      all_logs, {}, &top_rows, 1 << 16);
    const kestrin::RowCopy small = kestrin::CopyLogRows(compress, root / "small.txt", position,
                                                        all_logs, {}, &small_rows, block);
    Check(SameCopy(top, small) && top_rows == small_rows);
    Check(kestrin::ReadWholeFile(root / "top.txt") == kestrin::ReadWholeFile(root / "small.txt"));
    if (position > all_logs) continue;
    // By the index: the heading of log all_logs - position (0 = oldest).
    const size_t h = static_cast<size_t>(all_logs - position);
    const std::uint64_t end = h + 1 < headings->size() ? (*headings)[h + 1] : text.size();
    bool found = false;
    const kestrin::RowCopy at = kestrin::CopyLogRowsAt(
        compress, (*headings)[h], end, root / "at.txt", {}, &at_rows, &found, block);
    Check(found && SameCopy(top, at) && top_rows == at_rows);
    Check(kestrin::ReadWholeFile(root / "top.txt") == kestrin::ReadWholeFile(root / "at.txt"));
  }
  return 0;
}
