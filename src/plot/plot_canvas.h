#pragma once
// The one drawing surface of every plot. Positions are plot units: x in twips, y in twips
// divided by 1.176667 (about 15 x units and 12.75 y units per pixel at scale 1), with the
// origin at the top-left corner of the main window's client area.

#include <cstdint>

#include "base/plot_geometry.h"

namespace kestrin {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

enum class PenStyle { kSolid, kDash, kDot };

// The plot field (base/plot_geometry.h) and its named colours.

namespace colours {
inline constexpr Rgb kAxisBlack{20, 20, 20};
inline constexpr Rgb kGridGreen{0, 102, 0};
inline constexpr Rgb kGridDotOnBlack{45, 45, 45};
inline constexpr Rgb kGridDotOnWhite{204, 204, 204};
inline constexpr Rgb kSnrRed{255, 0, 0};
inline constexpr Rgb kSnrTickDark{204, 51, 0};
inline constexpr Rgb kDelayBrown{153, 102, 0};
inline constexpr Rgb kDopplerGreen{0, 196, 0};
inline constexpr Rgb kDopplerTickGreen{32, 164, 32};
inline constexpr Rgb kAudioBlue{0, 153, 255};
inline constexpr Rgb kAudioTickBlue{51, 51, 255};
inline constexpr Rgb kAudioZeroBlue{0, 96, 160};
}  // namespace colours

class PlotCanvas {
 public:
  virtual ~PlotCanvas() = default;
  // A line with the current pen; the current point becomes (x2, y2).
  virtual void DrawSegment(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  // A line from the current point; the current point becomes (x, y).
  virtual void DrawLineTo(double x, double y, Rgb colour) = 0;
  // A dot of the pen's width centred at (x, y); the current point becomes (x, y).
  virtual void DrawDot(double x, double y, Rgb colour) = 0;
  // Pen width in pixels; dash and dot apply at width 1 only.
  virtual void SetPenWidth(int pixels) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  // The window face colour, for erasing outside the plot field.
  virtual Rgb FaceColour() const = 0;
};

}  // namespace kestrin
