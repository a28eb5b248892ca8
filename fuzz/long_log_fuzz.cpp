// A receiver's long log (DreamLogLong.csv) turned into library records line by line, as the
// import does, and the records read back as the selection and the plot read them. The fast
// paths for plain rows must write and read exactly what the general reader does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/field_list.h"
#include "base/line_reader.h"
#include "logs/long_log_import.h"
#include "logs/sample_row.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kestrin::LongLogImport result, general_result;
  kestrin::LongLogRows rows(&result);
  kestrin::LongLogRows general_rows(&general_result, {}, true);
  std::string library, general_library;
  kestrin::FieldListReader lines(text);
  std::string_view line;
  while (lines.NextLine(&line)) {
    rows.Add(line, &library);
    general_rows.Add(line, &general_library);
  }
  if (library != general_library || result.rows_written != general_result.rows_written ||
      result.row_counter != general_result.row_counter ||
      result.rows_unreadable != general_result.rows_unreadable) {
    __builtin_trap();
  }
  // The lines taken in two pieces, the later from a fresh start, and joined: the same records,
  // figures and state as taken in one (the import's two threads do this).
  {
    std::string_view first_part = text, later_part;
    if (!text.empty()) {
      // Cut as the import cuts a window: after the first sure line end from a point on.
      const size_t from = static_cast<size_t>(data[0]) * text.size() / 256;
      const size_t after = kestrin::AfterFirstLineEnd(text.substr(from));
      if (after != std::string_view::npos) {
        first_part = text.substr(0, from + after);
        later_part = text.substr(from + after);
      }
    }
    kestrin::LongLogImport joined_result, later_result;
    kestrin::LongLogRows joined(&joined_result), later(&later_result);
    std::string joined_library, later_library;
    kestrin::LineSplitter first_lines(first_part), later_lines(later_part);
    while (first_lines.Next(&line)) joined.Add(line, &joined_library);
    while (later_lines.Next(&line)) later.Add(line, &later_library);
    if (joined.CanJoin()) {
      joined.Join(later, &joined_library);
      joined_library += later_library;
    } else {
      kestrin::LineSplitter again(later_part);
      while (again.Next(&line)) joined.Add(line, &joined_library);
    }
    kestrin::LongLogImport whole_result;
    kestrin::LongLogRows whole(&whole_result);
    std::string whole_library;
    kestrin::LineSplitter all(text);
    while (all.Next(&line)) whole.Add(line, &whole_library);
    // Also as the import's windows take their lines: rows laid out as the one before are
    // found without a search for their line ends.
    kestrin::LongLogImport windows_result;
    kestrin::LongLogRows windows(&windows_result);
    std::string windows_library;
    kestrin::AddLines(text, windows, &windows_library);
    auto same = [&](const kestrin::LongLogImport& r, const kestrin::LongLogRows& rows,
                    const std::string& lib) {
      return lib == whole_library && r.rows_written == whole_result.rows_written &&
             r.row_counter == whole_result.row_counter &&
             r.rows_skipped == whole_result.rows_skipped &&
             r.rows_unreadable == whole_result.rows_unreadable &&
             r.heading_rows == whole_result.heading_rows &&
             r.logs_found == whole_result.logs_found &&
             r.AutoPlotItem == whole_result.AutoPlotItem &&
             rows.state().pending == whole.state().pending &&
             rows.state().pending_is_heading == whole.state().pending_is_heading &&
             rows.state().previous_time_was_heading == whole.state().previous_time_was_heading &&
             rows.state().written_bytes == whole.state().written_bytes &&
             rows.state().newest_log_offset == whole.state().newest_log_offset &&
             rows.state().any_heading_written == whole.state().any_heading_written;
    };
    if (!same(joined_result, joined, joined_library) ||
        !same(windows_result, windows, windows_library)) {
      __builtin_trap();
    }
  }
  kestrin::FieldListReader records(library);
  kestrin::SampleRow row, general_row;
  while (records.NextLine(&line)) {
    const bool parsed = kestrin::ParseSampleRow(line, &row);
    if (parsed != kestrin::ParseSampleRowByFields(line, &general_row)) __builtin_trap();
    if (parsed && !(row == general_row)) __builtin_trap();
    // A row the import wrote is a sample row, a heading row, or a row whose texts are longer
    // than any receiver writes (or hold a zero byte): the library keeps its bytes, the plot
    // leaves it out.
    if (!parsed && line.substr(0, 22) != "\"FREQ/MODE/QAM PL:ABH\"") {
      std::string_view texts[3];
      kestrin::SplitFieldLine(line, texts, 3);
      bool too_long = texts[0].size() > 12 || texts[1].size() > 10 || texts[2].size() > 10;
      for (std::string_view t : texts) too_long |= t.find('\0') != std::string_view::npos;
      if (!too_long) __builtin_trap();
    }
  }
  // Any line at all read both ways comes to the same row.
  kestrin::FieldListReader any(text);
  while (any.NextLine(&line)) {
    const bool parsed = kestrin::ParseSampleRow(line, &row);
    if (parsed != kestrin::ParseSampleRowByFields(line, &general_row)) __builtin_trap();
    if (parsed && !(row == general_row)) __builtin_trap();
  }
  return 0;
}
