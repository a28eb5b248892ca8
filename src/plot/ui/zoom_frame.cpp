/*
 * Lays out the Zoom group box: the start and stop time boxes, with labels sharing one format tip,
 * and the Zoom in, Restore and Trim Ends buttons, each placed with PlaceTw. The frame holds no
 * behaviour; ZoomHandler connects to its public members.
 */
#include "plot/ui/zoom_frame.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::PlaceTw;

ZoomFrame::ZoomFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame8");
  setTitle("Zoom");
  setToolTip("Zoom In or Out");
  const QString tip = "Format hh:mm or  hhmm";
  PlaceTw(ui::MakeLabel(this, "Label89", "Start:", tip), 45, 210, 420, 240);
  start = ui::MakeTextBox(this, "Text2", 5, tip);
  PlaceTw(start, 465, 195, 450, 270);
  PlaceTw(ui::MakeLabel(this, "Label88", "Stop:", tip), 45, 495, 420, 240);
  stop = ui::MakeTextBox(this, "Text3", 5, tip);
  PlaceTw(stop, 465, 480, 450, 270);
  zoom_in = ui::MakeButton(this, "Command7", "&Zoom in", "Zoom In or press Enter");
  PlaceTw(zoom_in, 30, 780, 885, 285);
  restore = ui::MakeButton(this, "Command8", "&Restore", "Restore the whole Log");
  PlaceTw(restore, 30, 1080, 885, 285);
  trim_ends = ui::MakeButton(this, "Command10", "Trim Ends",
                             "Cut one minute off at the beginning and the end");
  PlaceTw(trim_ends, 30, 1380, 885, 285);
}

}  // namespace kestrin

namespace kestrin {

// Only the widgets are emptied here; PlotState's copies of the times are left as they are.
void ZoomFrame::ClearTimes(bool start_too) {
  stop->clear();
  if (start_too) start->clear();
}

}  // namespace kestrin
