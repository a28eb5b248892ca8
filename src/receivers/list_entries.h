#pragma once
// The log list of the receivers whose files the library does not hold: entries made from the
// picked file (SoDiRa from its name, DRM Software Radio and DRM Calc from its recordings).

#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

// Log-list entries of the other receivers' files.
// A SoDiRa detailed log, from its file name: "7325 kHz 2026-03-01 18:00".
std::string SoDiRaListEntry(std::string_view path);
// DRM Software Radio and DRM Calc files: one entry per "Starttime" field, the newest first.
std::vector<std::string> StarttimeListEntries(std::string_view file_text);
// The entry of one recording: the frequency (the last ten characters of the field after the
// "Starttime" field, leading blanks dropped), a blank, and the start's date and time (the last
// 19 characters of the "Starttime" field). The plots find the selected recording by it.
std::string StarttimeListEntry(std::string_view starttime_field, std::string_view next_field);

}  // namespace kestrin
