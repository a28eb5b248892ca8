/*
 * Draws plot lines and dots into a retained RGB32 image through one lazily created QPainter,
 * mapping plot units to pixels through the PlotGeometry. Every method that reads or replaces the
 * image (image, Restore, RestoreColumn, ColourAt and the destructor) first ends the painter so
 * pending strokes land in the image; the next draw call makes a new painter. DrawSegment and
 * DrawDot leave a current point that DrawLineTo continues from.
 */
#include "plot/ui/image_canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kestrin {

// The buffer is sized in device pixels, e.g. 800x600 at ratio 1.5 gives 1200x900; setting the
// ratio below lets the painter work in logical pixels.
ImageCanvas::ImageCanvas(int width_px, int height_px, qreal dpr, QColor face)
    : image_(qRound(width_px * dpr), qRound(height_px * dpr), QImage::Format_RGB32),
      dpr_(dpr),
      face_(face) {
  image_.setDevicePixelRatio(dpr);
  image_.fill(face);
}

// Members are destroyed in reverse order, so image_ would go before painter_; the painter is ended
// first while its device still exists.
ImageCanvas::~ImageCanvas() { painter_.reset(); }

QPainter& ImageCanvas::Painter() {
  if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
  return *painter_;
}

const QImage& ImageCanvas::image() const {
  // Const, yet it ends painting through the mutable painter so the returned image holds every
  // stroke made so far.
  painter_.reset();
  return image_;
}

void ImageCanvas::Restore(const QImage& image) {
  painter_.reset();
  // An image of another size, such as one taken before a resize, is ignored and the current
  // picture stays.
  if (image.size() == image_.size()) image_ = image;
}

void ImageCanvas::RestoreColumn(const QImage& earlier, double x, double y1, double y2) {
  // Rows are copied as raw 32-bit pixels, so size and format must match exactly; otherwise nothing
  // is put back.
  if (earlier.size() != image_.size() || earlier.format() != image_.format()) return;
  painter_.reset();
  // The line's own width and its antialiased edge on either side.
  const int half = static_cast<int>(std::ceil(pen_width_ * dpr_)) + 1;
  const int cx = qRound(geometry_.XPixels(x) * dpr_);
  const int left = std::max(0, cx - half);
  const int right = std::min(image_.width() - 1, cx + half);
  // One pixel of padding above y1 and below y2; if y1 maps lower on the image than y2, top exceeds
  // bottom and nothing is copied.
  const int top = std::max(0, static_cast<int>(std::floor(geometry_.YPixels(y1) * dpr_)) - 1);
  const int bottom =
      std::min(image_.height() - 1, static_cast<int>(std::ceil(geometry_.YPixels(y2) * dpr_)) + 1);
  if (left > right || top > bottom) return;
  // Each row copies right - left + 1 pixels of four bytes, starting at byte offset left * 4 in
  // both images.
  const size_t bytes = static_cast<size_t>(right - left + 1) * 4;  // 32-bit pixels
  for (int row = top; row <= bottom; ++row) {
    std::memcpy(image_.scanLine(row) + left * 4, earlier.constScanLine(row) + left * 4, bytes);
  }
}

// Logical pixels; code that addresses the image's own pixels multiplies by dpr_, as ColourAt does.
QPointF ImageCanvas::ToPixels(double x, double y) const {
  return QPointF(geometry_.XPixels(x), geometry_.YPixels(y));
}

QPen ImageCanvas::MakePen(Rgb c) const {
  QPen pen(QColor(c.r, c.g, c.b));
  pen.setWidthF(pen_width_);
  pen.setCapStyle(Qt::FlatCap);
  // A wide pen always draws solid lines.
  if (pen_width_ == 1 && pen_style_ == PenStyle::kDash) {
    pen.setDashPattern({6, 3});
  } else if (pen_width_ == 1 && pen_style_ == PenStyle::kDot) {
    pen.setDashPattern({1, 2});
  }
  return pen;
}

void ImageCanvas::DrawSegment(double x1, double y1, double x2, double y2, Rgb colour) {
  // The painter works in pixels; the image's device pixel ratio scales them to the screen.
  QPainter& p = Painter();
  p.setPen(MakePen(colour));
  QPointF a = ToPixels(x1, y1), b = ToPixels(x2, y2);
  // A zero-length segment becomes a point so it still leaves a mark.
  if (a == b) {
    p.drawPoint(a);
  } else {
    p.drawLine(a, b);
  }
  // The end becomes the current point for DrawLineTo.
  cx_ = x2;
  cy_ = y2;
}

void ImageCanvas::DrawLineTo(double x, double y, Rgb colour) {
  // Before any draw the current point is (0, 0).
  DrawSegment(cx_, cy_, x, y, colour);
}

void ImageCanvas::DrawDot(double x, double y, Rgb colour) {
  QPainter& p = Painter();
  QColor c(colour.r, colour.g, colour.b);
  QPointF centre = ToPixels(x, y);
  double r = pen_width_ / 2.0;
  // Width 1 is a single pixel; wider pens give a filled circle of that diameter, e.g. width 4
  // gives radius 2. The brush is cleared afterwards so later shapes are not filled.
  if (pen_width_ <= 1) {
    p.setPen(QPen(c, 1));
    p.drawPoint(centre);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
  }
  cx_ = x;
  cy_ = y;
}

Rgb ImageCanvas::FaceColour() const {
  return Rgb{static_cast<std::uint8_t>(face_.red()), static_cast<std::uint8_t>(face_.green()),
             static_cast<std::uint8_t>(face_.blue())};
}

QColor ImageCanvas::ColourAt(double x, double y) const {
  painter_.reset();
  // Converted to image pixels and truncated; a point outside the image gives an invalid QColor.
  QPointF d = ToPixels(x, y) * dpr_;
  int px = static_cast<int>(d.x()), py = static_cast<int>(d.y());
  if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return {};
  return image_.pixelColor(px, py);
}

}  // namespace kestrin
