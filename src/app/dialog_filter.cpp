/*
 * Splits a bar-separated file-dialog filter into description and pattern pairs, then rewrites them
 * in Qt's name-filter form. In that form each letter of a pattern matches either case.
 * ToQtNameFilters builds on ParseDialogFilter and the case-blind rewrite of each pattern.
 */
#include "app/dialog_filter.h"

namespace kestrin {

std::vector<DialogFilterItem> ParseDialogFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t pos = 0;
  // The `<=` makes a trailing bar yield one more, empty part, and an empty filter yield a single
  // empty part. A last description with no pattern after it is dropped by the pairing below, so
  // "a|b|c" gives one item.
  while (pos <= filter.size()) {
    size_t bar = filter.find('|', pos);
    if (bar == std::string::npos) bar = filter.size();
    parts.push_back(filter.substr(pos, bar - pos));
    pos = bar + 1;
  }
  std::vector<DialogFilterItem> items;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) items.push_back({parts[i], parts[i + 1]});
  return items;
}

namespace {
std::string CaseBlind(const std::string& pattern) {
  if (pattern == "*.*") return "*";
  std::string out;
  for (char c : pattern) {
    // "Dl*" becomes "[dD][lL]*"; characters without case, such as '*' and '.', pass through
    // unchanged.
    char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (lower != upper) {
      out += '[';
      out += lower;
      out += upper;
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

std::string ToQtNameFilters(const std::string& filter) {
  std::string out;
  for (const DialogFilterItem& item : ParseDialogFilter(filter)) {
    if (!out.empty()) out += ";;";
    std::string patterns;
    size_t pos = 0;
    // A pattern item may list several patterns separated by semicolons.
    while (pos <= item.pattern.size()) {
      size_t semi = item.pattern.find(';', pos);
      if (semi == std::string::npos) semi = item.pattern.size();
      std::string one = item.pattern.substr(pos, semi - pos);
      if (!one.empty()) {
        if (!patterns.empty()) patterns += ' ';
        patterns += CaseBlind(one);
      }
      pos = semi + 1;
    }
    // An item whose patterns are all empty still appears, as "Text ()".
    out += item.description + " (" + patterns + ")";
  }
  return out;
}

}  // namespace kestrin
