// A receiver's long log (DreamLogLong.csv) turned into library records line by line, as the
// import does, and the records read back as the selection and the plot read them. The fast
// paths for plain rows must write and read exactly what the general reader does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/field_list.h"
#include "logs/log_update.h"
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
  kestrin::FieldListReader records(library);
  kestrin::SampleRow row, general_row;
  while (records.NextLine(&line)) {
    const bool parsed = kestrin::ParseSampleRow(line, &row);
    if (parsed != kestrin::ParseSampleRowByFields(line, &general_row)) __builtin_trap();
    if (parsed && !(row == general_row)) __builtin_trap();
    // A row the import wrote is a sample row, or a heading row.
    if (!parsed && line.substr(0, 22) != "\"FREQ/MODE/QAM PL:ABH\"") __builtin_trap();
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
