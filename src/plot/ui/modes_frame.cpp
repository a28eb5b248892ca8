#include "plot/ui/modes_frame.h"

#include "base/ui/controls.h"

namespace kestrin {

ModesFrame::ModesFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame10");
  setTitle("DRM Modes used");
  list = ui::MakeList(this, "List3", "Modes used during this Transmission");
  ui::PlaceTw(list, 45, 210, 1605, 600);
  runtime_caption = ui::MakeLabel(this, "Label63", "Runtime:");
  ui::PlaceTw(runtime_caption, 45, 840, 660, 220);
  runtime = ui::MakeLabel(this, "Label113", "0 h 0 m");
  ui::PlaceTw(runtime, 705, 840, 945, 220);
}

}  // namespace kestrin
