#pragma once
// The files that keep the information panel's texts while a compare log is shown
// (_mainlbl.tmp, _complbl.tmp): one quoted text a line, read back value by value.

#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

inline constexpr size_t kMainPanelItems = 53;

std::string PanelFileText(const std::vector<std::string>& items);
// The values of a panel file; missing ones read as empty, up to `count`.
std::vector<std::string> ReadPanelFile(std::string_view text, size_t count);

// The software text of the panel ("Dream 2.1.1") and the two position texts.
std::string SoftwareText(const std::string& software, const std::string& version);

}  // namespace kestrin
