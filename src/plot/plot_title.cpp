/*
 * Builds the window caption from the log source and receiver variant; variants 4 and 216 are
 * checked first, so they win over any source, and an unlisted source reads as Dream.
 */
#include "plot/plot_title.h"

namespace kestrin {

std::string TitleInPlotter(int log_source, int receiver_variant) {
  std::string title = "   Kestrin ";
  if (receiver_variant == 4) return title + "   DR111 Log Files";
  if (receiver_variant == 216) return title + "   Gospell GR-216 Log Files";
  switch (log_source) {
    case 1:
      return title + "   SoDiRa Log Files";
    case 2:
      return title + "   DRM Software Radio Log Files";
    case 3:
      return title + "   DRMCalc Emulation";
    default:
      return title + "   Dream Log Files";
  }
}

}  // namespace kestrin
