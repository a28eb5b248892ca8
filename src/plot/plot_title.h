#pragma once
// The main window's caption names the kind of logs being plotted.

#include <string>

namespace kestrin {

// "   Kestrin " followed by the log source: "   Dream Log Files" (0), "   SoDiRa Log Files"
// (1), "   DRM Software Radio Log Files" (2), "   DRMCalc Emulation" (3); the receiver variant
// 4 or 216 names the DR111 or GR-216 instead.
std::string TitleInPlotter(int log_source, int receiver_variant);

}  // namespace kestrin
