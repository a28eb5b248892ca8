#pragma once
// The plot canvas of the program: a retained image the size of the window's client area,
// shown behind the plot labels. Plot units map to device pixels at 15 x units and 12.75 y
// units per pixel, times the device pixel ratio, so the plot stays sharp on high-DPI screens.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>

#include "base/plot_geometry.h"
#include "plot/plot_canvas.h"

namespace kestrin {

class ImageCanvas : public PlotCanvas {
 public:
  ImageCanvas(int width_px, int height_px, qreal device_pixel_ratio, QColor face);
  ~ImageCanvas() override;

  void DrawSegment(double x1, double y1, double x2, double y2, Rgb colour) override;
  void DrawLineTo(double x, double y, Rgb colour) override;
  void DrawDot(double x, double y, Rgb colour) override;
  void SetPenWidth(int pixels) override { pen_width_ = pixels < 1 ? 1 : pixels; }
  void SetPenStyle(PenStyle style) override { pen_style_ = style; }
  Rgb FaceColour() const override;

  // The image as drawn so far (ends the painting in progress).
  const QImage& image() const;
  // Back to an image taken earlier with image() (a plot that was refused leaves no trace).
  void Restore(const QImage& image);
  // A vertical strip around x, from y1 to y2 (plot units), put back as it stands in an image
  // taken earlier: a one-pixel line drawn since goes without a trace of it on what lay below.
  void RestoreColumn(const QImage& earlier, double x, double y1, double y2);
  // Where plot units land (the field stretched in a larger window); the first size's until set.
  void SetGeometry(const PlotGeometry& geometry) { geometry_ = geometry; }
  const PlotGeometry& geometry() const { return geometry_; }
  // The colour at a point given in plot units (for tests).
  QColor ColourAt(double x, double y) const;

 private:
  QPointF ToPixels(double x, double y) const;
  QPen MakePen(Rgb colour) const;
  QPainter& Painter();

  // One painter for a whole plot, not one a line: a day-long log draws thousands of them.
  mutable std::unique_ptr<QPainter> painter_;
  QImage image_;
  qreal dpr_;
  PlotGeometry geometry_;
  QColor face_;
  int pen_width_ = 1;
  PenStyle pen_style_ = PenStyle::kSolid;
  double cx_ = 0, cy_ = 0;
};

}  // namespace kestrin
