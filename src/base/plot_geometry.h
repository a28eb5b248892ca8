#pragma once
// Where plot units land on the screen. At the window's first size a plot unit is 1/15 pixel
// across and 1/12.75 down everywhere. A larger window gives its extra width and height to the
// plot field alone (x 400 to 13200, y 1400 to 5900): what lies left of and above the field
// stays where it was, what lies right of and below it moves with the field's far edges, and
// inside the field the units are stretched evenly, so a plot is drawn anew at the size, never
// a picture stretched.

namespace kestrin {

// The plot field in plot units.
inline constexpr double kFieldLeft = 400;
inline constexpr double kFieldRight = 13200;
inline constexpr double kFieldTop = 1400;
inline constexpr double kFieldBottom = 5900;

inline constexpr double kXUnitsPerPixel = 15.0;
inline constexpr double kYUnitsPerPixel = 12.75;

struct PlotGeometry {
  double extra_width = 0;  // pixels more than at the first size (never less)
  double extra_height = 0;

  // Plot units to pixels of the client area (before the device pixel ratio), and back.
  double XPixels(double x) const;
  double YPixels(double y) const;
  double XUnits(double px) const;
  double YUnits(double py) const;
  // Pixels a plot unit takes across and down inside the field.
  double FieldXScale() const;
  double FieldYScale() const;

  bool operator==(const PlotGeometry&) const = default;
};

}  // namespace kestrin
