#pragma once
// File-dialog filters are written "description|pattern|description|pattern...". The Qt shell
// needs them as "description (patterns);;...".

#include <string>
#include <vector>

namespace kestrin {

struct DialogFilterItem {
  std::string description;
  std::string pattern;  // "DreamLog.txt", "*DreamLog*.txt", "*.*"
};

std::vector<DialogFilterItem> ParseDialogFilter(const std::string& filter);

// The Qt name-filter string. Receiver files come from Windows, where names match whatever
// their letter case, so each letter of a pattern matches both cases ("[dD][rR]..."); "*.*"
// matches every file, as it does there.
std::string ToQtNameFilters(const std::string& filter);

}  // namespace kestrin
