/*
 * Draws the plot field's fixed background onto a canvas: the grey field, the dotted and dashed
 * grid, the axes, the SNR and audio tick scales and the logarithmic Doppler scale on the right.
 * PreparePlotterBackground draws all of it and returns where the Doppler labels go. CleanUp
 * repaints only the field, grid and axis ticks. DopplerLabelPlaces gives the same label places as
 * DrawDopplerScale without drawing.
 */
#include "plot/plot_background.h"

#include <cmath>

namespace kestrin {

// Index i names the tick at kValues[i] in DrawDopplerScale: indices 0 to 10 run from 0.1 to 1 Hz,
// and 11 to 18 from 1.5 to 8 Hz.
const std::array<const char*, 19> kDopplerLabelCaptions = {
    "0.1",  "0.15", "0.2", "0.3", "0.4", "0.5", "0.6", ".7", "0.8", ".9",
    "1 Hz", "1.5",  "2",   "3",   "4",   "5",   "6",   "7",  "8"};

namespace {
// The cast keeps only the low 8 bits of level.
Rgb Grey(int level) {
  auto l = static_cast<std::uint8_t>(level);
  return Rgb{l, l, l};
}
}  // namespace

void AudioZeroLine(PlotCanvas& c, int audio_amplitude) {
  double y = 0;
  if (audio_amplitude == 1) {
    y = 2400;
  } else if (audio_amplitude == 2) {
    y = 3400;
  } else {
    // Any other amplitude draws nothing and leaves the pen as it was.
    return;
  }
  c.SetPenWidth(1);
  c.SetPenStyle(PenStyle::kDot);
  c.DrawDot(400, y, colours::kAudioZeroBlue);
  c.DrawSegment(400, y, 13200, y, colours::kAudioZeroBlue);
  c.SetPenStyle(PenStyle::kSolid);
}

void DrawDopplerScale(PlotCanvas& c, const BackgroundSettings& s, BackgroundResult* out) {
  // After 10 the values restart at 1.5, because indices above 10 use a base 2000 units higher. One
  // decade spans 2000 units: index 0 sits at 5900, index 10 at 3900, and index 18 at 3900 −
  // 2000·log10(8) ≈ 2094.
  static const double kValues[19] = {1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1.5, 2, 3, 4, 5, 6, 7, 8};
  Rgb colour = s.doppler_ticks ? colours::kDopplerTickGreen : c.FaceColour();
  // Clamped to 0 to 18, so at least the tick at index 0 is drawn.
  int limit = s.doppler_limit < 0 ? 0 : (s.doppler_limit > 18 ? 18 : s.doppler_limit);
  for (int i = 0; i <= limit; ++i) {
    double base = i <= 10 ? 5900 : 3900;
    double y = base - 2000 * std::log10(kValues[i]);
    c.DrawSegment(13250, y, 13280, y, colour);
    // Each label stands 80 units above its tick; labels past the limit keep placed = false.
    if (out) out->doppler_labels[static_cast<size_t>(i)] = LabelPlace{13350, y - 80, true};
  }
}

void CleanUp(PlotCanvas& c, int plot_background, int audio_amplitude) {
  const Rgb background = Grey(plot_background);
  c.SetPenWidth(3);
  for (double y = 1390; y <= 5880; y += 10) c.DrawSegment(440, y, 13170, y, background);
  c.DrawSegment(440, 5900, 13170, 5900, background);
  c.SetPenWidth(2);
  // The axis is drawn after the clearing strokes so that it stays on top of them.
  c.DrawSegment(400, 5900, 13250, 5900, colours::kAxisBlack);
  c.SetPenWidth(1);
  c.SetPenStyle(PenStyle::kDot);
  // This grey whatever the background.
  for (double y = 1400; y <= 5900; y += 100) c.DrawSegment(400, y, 13200, y, Rgb{45, 45, 45});
  c.SetPenStyle(PenStyle::kDash);
  for (double y = 1900; y <= 5900; y += 1000) c.DrawSegment(400, y, 13200, y, colours::kGridGreen);
  AudioZeroLine(c, audio_amplitude);
  c.SetPenWidth(1);
  c.SetPenStyle(PenStyle::kDash);
  for (double x = 400; x <= 13250; x += 800) c.DrawSegment(x, 1400, x, 5900, colours::kGridGreen);
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenWidth(2);
  // Time-axis ticks hang below the field from 5900 to 6000, every 800 units from 400 to 13200,
  // seventeen in all.
  for (double x = 400; x <= 13250; x += 800) c.DrawSegment(x, 6000, x, 5900, colours::kAxisBlack);
  c.SetPenWidth(1);
}

// Same clamp, table and formula as DrawDopplerScale, so both give identical places.
BackgroundResult DopplerLabelPlaces(int doppler_limit) {
  static const double kValues[19] = {1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1.5, 2, 3, 4, 5, 6, 7, 8};
  BackgroundResult r;
  int limit = doppler_limit < 0 ? 0 : (doppler_limit > 18 ? 18 : doppler_limit);
  for (int i = 0; i <= limit; ++i) {
    double y = (i <= 10 ? 5900 : 3900) - 2000 * std::log10(kValues[i]);
    r.doppler_labels[static_cast<size_t>(i)] = LabelPlace{13350, y - 80, true};
  }
  return r;
}

BackgroundResult PreparePlotterBackground(PlotCanvas& c, const BackgroundSettings& s) {
  BackgroundResult result;
  const Rgb background = Grey(s.plot_background);
  const Rgb face = c.FaceColour();
  c.SetPenWidth(3);
  // Erases the old right-hand ticks with the window face colour before the new scales are drawn.
  for (double y = 1900; y <= 5900; y += 200) c.DrawSegment(13250, y, 13290, y, face);
  for (double y = 1390; y <= 5880; y += 10) c.DrawSegment(440, y, 13212, y, background);
  c.DrawSegment(410, 5900, 13212, 5900, background);
  c.SetPenWidth(3);
  c.DrawSegment(400, 1390, 400, 5900, colours::kAxisBlack);
  c.DrawSegment(400, 1390, 400, 5900, background);
  c.SetPenWidth(1);
  c.DrawSegment(400, 5900, 13250, 5900, colours::kAxisBlack);
  c.SetPenStyle(PenStyle::kDot);
  c.SetPenWidth(1);
  Rgb grid_dot = s.plot_background == 255 ? colours::kGridDotOnWhite : colours::kGridDotOnBlack;
  for (double y = 1400; y <= 5900; y += 100) c.DrawSegment(400, y, 13200, y, grid_dot);
  c.SetPenStyle(PenStyle::kDash);
  for (double y = 1900; y <= 5900; y += 1000) c.DrawSegment(400, y, 13200, y, colours::kGridGreen);
  AudioZeroLine(c, s.audio_amplitude);
  c.SetPenWidth(2);
  // Audio ticks at 1400, 1900 and 2400.
  for (double y = 1400; y <= 2500; y += 500)
    c.DrawSegment(13250, y, 13290, y, colours::kAudioTickBlue);
  // The Doppler scale fills the result's label places, which become this function's return value.
  DrawDopplerScale(c, s, &result);
  c.SetPenWidth(2);
  for (double y = 1400; y <= 5900; y += 500) {
    // 4500 itself keeps the red of the ticks above it.
    c.DrawSegment(320, y, 380, y, y <= 4500 ? colours::kSnrRed : colours::kSnrTickDark);
  }
  c.SetPenWidth(1);
  for (double y = 1400; y <= 5900; y += 100) {
    c.DrawSegment(360, y, 390, y, y < 4500 ? colours::kSnrRed : colours::kSnrTickDark);
  }
  c.SetPenStyle(PenStyle::kDash);
  c.SetPenWidth(1);
  for (double x = 400; x <= 13250; x += 800) c.DrawSegment(x, 1400, x, 5900, colours::kGridGreen);
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenWidth(2);
  for (double x = 400; x <= 13250; x += 800) c.DrawSegment(x, 6000, x, 5900, colours::kAxisBlack);
  c.SetPenWidth(1);
  return result;
}

}  // namespace kestrin
