#pragma once
// The plot field's background, grid and fixed scales.

#include <array>

#include "plot/plot_canvas.h"

namespace kestrin {

struct LabelPlace {
  double left = 0;
  double top = 0;
  bool placed = false;
};

// Where the Doppler scale labels (Label34(0..18)) go; only those up to the limit are placed.
struct BackgroundResult {
  std::array<LabelPlace, 19> doppler_labels{};
};

struct BackgroundSettings {
  int plot_background = 20;   // 20 black, 255 white
  int audio_amplitude = 1;    // 1 Classic, 2 Double
  int doppler_limit = 10;     // highest Doppler label index placed
  bool doppler_ticks = true;  // the Doppler scale's ticks: Dream-type logs have a Doppler
};

// Clears the plot field and draws the grid, the axes and the fixed scales.
BackgroundResult PreparePlotterBackground(PlotCanvas& canvas, const BackgroundSettings& s);

// "Clean Up": empties the plot field and redraws its grid; the scales stay as they are.
void CleanUp(PlotCanvas& canvas, int plot_background, int audio_amplitude);

// The dotted audio zero line: y 2400 (Classic), 3400 (Double), none otherwise.
void AudioZeroLine(PlotCanvas& canvas, int audio_amplitude);

// The Doppler scale ticks on the right and the places of its labels.
void DrawDopplerScale(PlotCanvas& canvas, const BackgroundSettings& s, BackgroundResult* out);

// Where the Doppler labels stand for a limit (the same places DrawDopplerScale gives them).
BackgroundResult DopplerLabelPlaces(int doppler_limit);

// The captions of the Doppler labels, by index.
extern const std::array<const char*, 19> kDopplerLabelCaptions;

}  // namespace kestrin
