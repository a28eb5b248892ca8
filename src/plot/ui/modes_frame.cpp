#include "plot/ui/modes_frame.h"

#include "app/ui/controls.h"

namespace kestrin {

ModesFrame::ModesFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame10");
  setTitle("DRM Modes used");
  list = ui::MakeList(this, "List3", "Modes used during this Transmission");
  ui::PlaceTw(list, 60, 210, 1440, 600);
  runtime_caption = ui::MakeLabel(this, "Label63", "Runtime:");
  ui::PlaceTw(runtime_caption, 60, 840, 660, 220);
  runtime = ui::MakeLabel(this, "Label113", "0 h 0 m");
  ui::PlaceTw(runtime, 720, 840, 780, 220);
}

}  // namespace kestrin
