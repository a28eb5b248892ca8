/*
 * Repaints the plot field in the frame's background grey with overlapping 3-pixel strokes 10 units
 * apart, then lays the dotted grid every 100 units and the dashed green lines every 1000 units
 * from 1900 down.
 */
#include "plot/passes/field_pass.h"

namespace kestrin {

void FieldPass(PlotFrame& f) {
  PlotCanvas& c = f.canvas;
  const PlotRequest& in = f.request;
  // While the background is changing, the 5-pixel stroke over the field's right edge at x 13200 is
  // left out.
  if (!in.background_changing) {
    c.SetPenWidth(5);
    c.DrawSegment(13200, 1420, 13200, 5890, f.background);
  }
  c.SetPenWidth(3);
  for (double y = 1390; y <= 5880; y += 10) c.DrawSegment(410, y, 13170, y, f.background);
  c.DrawSegment(410, 5900, 13170, 5900, f.background);
  c.SetPenWidth(1);
  c.SetPenStyle(PenStyle::kDot);
  // Only a white field (255) takes the light dot; every other grey takes the dark one.
  Rgb grid_dot = in.plot_background == 255 ? colours::kGridDotOnWhite : colours::kGridDotOnBlack;
  for (double y = 1400; y <= 5900; y += 100) c.DrawSegment(400, y, 13200, y, grid_dot);
  c.SetPenStyle(PenStyle::kDash);
  for (double y = 1900; y <= 5900; y += 1000) c.DrawSegment(400, y, 13200, y, colours::kGridGreen);
}

}  // namespace kestrin
