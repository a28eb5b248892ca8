// A receiver's long log (DreamLogLong.csv) turned into library records line by line, as the
// import does, and the records read back as the selection and the plot read them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/field_list.h"
#include "logs/log_update.h"
#include "logs/sample_row.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kestrin::LongLogImport result;
  kestrin::LongLogRows rows(&result);
  std::string library;
  kestrin::FieldListReader lines(text);
  std::string_view line;
  while (lines.NextLine(&line)) rows.Add(line, &library);
  kestrin::FieldListReader records(library);
  kestrin::SampleRow row;
  while (records.NextLine(&line)) {
    // A row the import wrote is a sample row, or a heading row.
    if (!kestrin::ParseSampleRow(line, &row) && line.substr(0, 22) != "\"FREQ/MODE/QAM PL:ABH\"") {
      __builtin_trap();
    }
  }
  return 0;
}
