#pragma once
// What the plot shows under the pointer: the row of the main log drawn at a place of the field
// and, while comparing, the compare log's row at the same place of the main log's time axis;
// and the span a drag across the field chooses, as the zoom's start and stop times.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "logs/sample_row.h"

namespace kestrin {

// The row of `rows` plotted nearest to x (plot units; row k lies at 400 + k × 12800 / rows).
// None outside the field or without rows.
std::optional<size_t> MainRowAt(size_t rows, double x);
// The compare log's row at x: its rows stand at x0 + 400 + k × 12800 / main_rows (x0 as the
// compare trace places them). None where it has no row.
std::optional<size_t> CompareRowAt(size_t main_rows, double x0, size_t compare_rows, double x);

// One line of the readout: "18:30:05  SNR 17.8 dB  Delay 1.20 ms  Doppler 0.78 Hz  Audio
// 24/25", led by "Compare " for the compare log.
std::string ReadoutLine(const SampleRow& row, bool compare);

// The readout at x: the main log's line and, with compare rows, the compare log's. "" outside
// the field or without rows.
std::string ReadoutText(const std::vector<SampleRow>& main, const std::vector<SampleRow>* compare,
                        double compare_x0, double x);

// A drag across the field from x1 to x2 (either way round): the hh:mm of the first and last
// rows it covers, as the zoom's Start and Stop boxes take them. None when it covers no row or
// stays within one minute.
struct ZoomSpan {
  std::string start, stop;
};
std::optional<ZoomSpan> ZoomSpanOfDrag(const std::vector<SampleRow>& rows, double x1, double x2);

}  // namespace kestrin
