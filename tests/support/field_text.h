#pragma once
// Field-list text for fixtures: the values of a text, and lines written as quoted values.

#include <string>
#include <string_view>
#include <vector>

#include "base/field_list.h"

namespace kestrin::testing {

inline std::vector<std::string> FieldValues(std::string_view text) {
  FieldListReader r(text);
  std::vector<std::string> out;
  std::string_view v;
  while (r.Next(&v)) out.emplace_back(v);
  return out;
}

// Each line as one quoted value on a line of its own, as the library's header file holds them.
inline std::string QuotedLines(const std::vector<std::string>& lines) {
  std::string out;
  FieldListWriter w(&out);
  for (const std::string& l : lines) w.TextLine(l);
  return out;
}

}  // namespace kestrin::testing
