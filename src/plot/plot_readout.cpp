/*
 * Maps an x on the plot field back to log rows, for the pointer readout and for the span a drag
 * chooses to zoom. A row index comes from inverting the spacing of 12800 units over the main log's
 * row count, rounded to the nearest row. ReadoutText joins the main row's line with the compare
 * row's line at the same x.
 */
#include "plot/plot_readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plot/plot_canvas.h"

namespace kestrin {

namespace {

constexpr double kFieldWidth = 12800;

}  // namespace

std::optional<size_t> MainRowAt(size_t rows, double x) {
  if (rows == 0 || !(x >= kFieldLeft && x <= kFieldRight)) return std::nullopt;
  // With 100 rows and x 6464 units into the field, 6464 × 100 / 12800 = 50.5, and 50.5 + 0.5
  // floors to row 51; the clamp keeps any x in the field on an existing row.
  const double k = std::floor((x - kFieldLeft) * static_cast<double>(rows) / kFieldWidth + 0.5);
  return static_cast<size_t>(std::clamp(k, 0.0, static_cast<double>(rows - 1)));
}

std::optional<size_t> CompareRowAt(size_t main_rows, double x0, size_t compare_rows, double x) {
  if (main_rows == 0 || compare_rows == 0 || !(x >= kFieldLeft && x <= kFieldRight)) {
    return std::nullopt;
  }
  const double k =
      std::floor((x - kFieldLeft - x0) * static_cast<double>(main_rows) / kFieldWidth + 0.5);
  // Compare rows are not clamped: a place before the compare log's shifted start or past its last
  // row has no row.
  if (!(k >= 0 && k < static_cast<double>(compare_rows))) return std::nullopt;
  return static_cast<size_t>(k);
}

std::string ReadoutLine(const SampleRow& row, bool compare) {
  const std::string_view time = row.SampleTime.view().substr(0, 8);
  // snprintf cuts a longer line short at this buffer's end.
  char line[200];
  std::snprintf(line, sizeof line,
                "%s%.*s  SNR %.1f dB  Delay %.2f ms  Doppler %.2f Hz  Audio %.0f/%.0f",
                compare ? "Compare " : "", static_cast<int>(time.size()), time.data(), row.SNR,
                row.Delay, row.Doppler, row.AudioOK, row.AudioFrames);
  return line;
}

std::string ReadoutText(const std::vector<SampleRow>& main, const std::vector<SampleRow>* compare,
                        double compare_x0, double x) {
  const std::optional<size_t> k = MainRowAt(main.size(), x);
  if (!k) return {};
  std::string text = ReadoutLine(main[*k], false);
  if (compare) {
    if (auto c = CompareRowAt(main.size(), compare_x0, compare->size(), x)) {
      text += "\n" + ReadoutLine((*compare)[*c], true);
    }
  }
  return text;
}

std::optional<ZoomSpan> ZoomSpanOfDrag(const std::vector<SampleRow>& rows, double x1, double x2) {
  // The drag is clamped to the field first, so one that starts outside it still covers the rows
  // inside.
  const double from = std::max(kFieldLeft, std::min(x1, x2));
  const double to = std::min(kFieldRight, std::max(x1, x2));
  if (!(from < to)) return std::nullopt;
  const std::optional<size_t> first = MainRowAt(rows.size(), from);
  const std::optional<size_t> last = MainRowAt(rows.size(), to);
  if (!first || !last) return std::nullopt;
  ZoomSpan span{std::string(rows[*first].SampleTime.view().substr(0, 5)),
                std::string(rows[*last].SampleTime.view().substr(0, 5))};
  // Both ends must give a full hh:mm, and the two must differ.
  if (span.start.size() != 5 || span.stop.size() != 5 || span.start == span.stop) {
    return std::nullopt;
  }
  return span;
}

}  // namespace kestrin
