/*
 * Builds the text of log-list entries, either from a SoDiRa file name or from each "Starttime"
 * field of a recordings file. The plots find the selected recording by the same text, so changing
 * its form changes what they can find.
 */
#include "receivers/list_entries.h"

#include <algorithm>

#include "base/field_list.h"
#include "base/text_util.h"

namespace kestrin {

using text::LastChars;
using text::LeftTrim;
using text::StartsWith;

// After the first eleven characters, a name ending "2026_03_01_18-00 7325 kHz.dat" gives date
// "2026-03-01", time "18:00" and frequency "7325", so the entry is "7325 kHz 2026-03-01 18:00".
std::string SoDiRaListEntry(std::string_view path) {
  size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A name of eleven characters or fewer gives an empty date and time.
  std::string_view rest = name.size() > 11 ? name.substr(11) : std::string_view();
  std::string date(rest.substr(0, std::min<size_t>(10, rest.size())));
  std::replace(date.begin(), date.end(), '_', '-');
  std::string time(rest.size() > 11 ? rest.substr(11, 5) : std::string_view());
  std::replace(time.begin(), time.end(), '-', ':');
  // The frequency ends eight characters before the end ("7325 kHz.dat") after a blank.
  std::string freq;
  if (name.size() > 8) {
    std::string_view head = name.substr(0, name.size() - 8);
    size_t blank = head.find_last_of(' ');
    std::string_view run = blank == std::string_view::npos ? head : head.substr(blank + 1);
    if (run.size() > 7) run = run.substr(run.size() - 7);
    freq = std::string(run);
  }
  return freq + " kHz " + date + " " + time;
}

std::string StarttimeListEntry(std::string_view starttime_field, std::string_view next_field) {
  return std::string(LeftTrim(LastChars(next_field, 10))) + " " +
         std::string(LastChars(starttime_field, 19));
}

std::vector<std::string> StarttimeListEntries(std::string_view file_text) {
  std::vector<std::string> entries;
  FieldListReader r(file_text);
  std::string_view v;
  bool take_next = false;
  std::string_view start;
  // Each "Starttime" field pairs with the field read right after it; one that is the text's last
  // field gives no entry.
  while (r.Next(&v)) {
    if (take_next) {
      entries.push_back(StarttimeListEntry(start, v));
      take_next = false;
    }
    if (StartsWith(v, "Starttime")) {
      start = v;
      take_next = true;
    }
  }
  // The file's last recording comes first.
  std::reverse(entries.begin(), entries.end());
  return entries;
}

}  // namespace kestrin
