#include "base/plot_geometry.h"

#include <algorithm>

namespace kestrin {

namespace {

// One axis: units below `low` at `per_pixel`, between `low` and `high` stretched to take
// `extra` pixels more, beyond `high` moved on by `extra`.
double ToPixels(double u, double low, double high, double per_pixel, double extra) {
  // The first size computes as it always did, to the last bit.
  if (extra == 0 || u <= low) return u / per_pixel;
  const double stretch = (high - low) / per_pixel;
  if (u >= high) return u / per_pixel + extra;
  return low / per_pixel + (u - low) / (high - low) * (stretch + extra);
}

double ToUnits(double px, double low, double high, double per_pixel, double extra) {
  const double low_px = low / per_pixel;
  const double high_px = high / per_pixel + extra;
  if (extra == 0 || px <= low_px) return px * per_pixel;
  if (px >= high_px) return (px - extra) * per_pixel;
  return low + (px - low_px) / (high_px - low_px) * (high - low);
}

}  // namespace

double PlotGeometry::XPixels(double x) const {
  return ToPixels(x, kFieldLeft, kFieldRight, kXUnitsPerPixel, std::max(0.0, extra_width));
}

double PlotGeometry::YPixels(double y) const {
  return ToPixels(y, kFieldTop, kFieldBottom, kYUnitsPerPixel, std::max(0.0, extra_height));
}

double PlotGeometry::XUnits(double px) const {
  return ToUnits(px, kFieldLeft, kFieldRight, kXUnitsPerPixel, std::max(0.0, extra_width));
}

double PlotGeometry::YUnits(double py) const {
  return ToUnits(py, kFieldTop, kFieldBottom, kYUnitsPerPixel, std::max(0.0, extra_height));
}

double PlotGeometry::FieldXScale() const {
  return ((kFieldRight - kFieldLeft) / kXUnitsPerPixel + std::max(0.0, extra_width)) /
         (kFieldRight - kFieldLeft);
}

double PlotGeometry::FieldYScale() const {
  return ((kFieldBottom - kFieldTop) / kYUnitsPerPixel + std::max(0.0, extra_height)) /
         (kFieldBottom - kFieldTop);
}

}  // namespace kestrin
