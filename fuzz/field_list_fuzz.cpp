// The field-list text every file of the program is read with: values, whole lines, the split
// of one record, and the numbers in it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/field_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kestrin::FieldListReader values(text);
  std::string_view v;
  bool quoted = false;
  while (values.Next(&v, &quoted)) {
    double d = 0;
    long long n = 0;
    kestrin::ParseNumber(v, &d);
    kestrin::ParseInteger(v, &n);
  }
  kestrin::FieldListReader lines(text);
  while (lines.NextLine(&v)) {
    std::string_view split[16];
    kestrin::SplitFieldLine(v, split, 16);
  }
  return 0;
}
