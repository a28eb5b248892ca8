#pragma once
// The program's version and the texts built from it.

#include <string>

namespace kestrin {

inline constexpr int kVersionMajor = KESTRIN_VERSION_MAJOR;
inline constexpr int kVersionMinor = KESTRIN_VERSION_MINOR;
inline constexpr int kVersionRevision = KESTRIN_VERSION_REVISION;

// "1.0.0"
std::string VersionText();
// The main window's caption: "  Kestrin 1.0.0".
std::string MainWindowCaption();
// The About window's caption: "  About Kestrin Ver.  1.0     (8th January 2021)  ".
std::string AboutCaption();
// `PlotVer`, stored in the settings at exit: the About caption, "Ver.: " and the version,
// left-trimmed.
std::string FindVersion();

}  // namespace kestrin
