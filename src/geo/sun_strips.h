#pragma once
// The day-and-night strips of a plot: three thin strips along the bottom of the field, for the
// transmitter, the midpoint of the path and the listener, each minute of the plotted rows
// coloured by the sun's state there (day, twilight, night). Without a known site only the
// listener's strip is drawn.

#include <cstdint>
#include <optional>
#include <vector>

#include "geo/day_night.h"
#include "logs/row_time.h"
#include "logs/sample_row.h"
#include "plot/plot_canvas.h"

namespace kestrin {

namespace colours {
inline constexpr Rgb kSunDay{250, 214, 80};
inline constexpr Rgb kSunTwilight{150, 110, 200};
inline constexpr Rgb kSunNight{30, 40, 120};
}  // namespace colours

// The strips' centres in plot units (transmitter, midpoint, listener), 4 pixels high each.
inline constexpr double kSunStripY[3] = {5770, 5822, 5874};
inline constexpr int kSunStripPen = 4;

// Draws the strips under the rows as the plot places them (row k at 400 + k × 12800 / N).
// Returns how many strips were drawn (0 without rows that tell their time).
int DrawSunStrips(PlotCanvas& canvas, const std::vector<SampleRow>& rows, const LogPath& path);

}  // namespace kestrin
