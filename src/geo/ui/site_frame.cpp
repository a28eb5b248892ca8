#include "geo/ui/site_frame.h"

#include "base/ui/controls.h"

namespace kestrin {

SiteFrame::SiteFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame7");
  setTitle("Transmitter Site");
  setToolTip("Transmitter Locations for this frequency");
  list = ui::MakeList(this, "List2", "Show the Transmitter Locations");
  list->setSortingEnabled(true);
  ui::PlaceTw(list, 45, 210, 1590, 870);
}

}  // namespace kestrin
