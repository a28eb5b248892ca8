#pragma once
// SoDiRa's detailed log (*.dat): a header of nine lines, then one row of five numbers per
// logging interval. Read from memory where it lies; plotted by passes of an OtherPlotPipeline,
// as SNR and decoded-audio traces over the runtime the counter gives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/plot_canvas.h"
#include "receivers/other_log_plot.h"

namespace kestrin {

struct SoDiRaHeader : OtherLogHeader {
  std::string version;     // the last word of the first line
  std::string start_hhmm;  // the first row's time of day
};

struct SoDiRaRow {
  double counter = 0;  // 50 counter units a minute
  double snr = 0;
  double audio = 0;  // audio super frames decoded in the interval
};

struct SoDiRaLog {
  SoDiRaHeader header;
  // The data rows that are complete: up to the first line that sorts before the first row
  // (an empty line ends the log), without a last row the receiver was still writing.
  std::vector<SoDiRaRow> rows;
  // Why the file cannot be plotted (not a SoDiRa log, header damaged, too few rows).
  std::optional<OtherLogMessage> problem;
  // The rows stopped early at a line that is no data row (five numbers, a counter from 0 to a
  // year's): what the user is told.
  std::optional<OtherLogMessage> note;
};

// Fewer rows than this leave no row for the runtime (the counter of the ninth row before the
// last gives it).
inline constexpr size_t kSoDiRaMinRows = 10;

SoDiRaLog ReadSoDiRaLog(std::string_view text);

// The logging interval, from the counter's step between the first two rows.
struct SoDiRaInterval {
  std::string sframes;     // "Audio sFrames:" ("" for a step without one)
  double audio_scale = 0;  // plot units per decoded super frame
  double thinning = 0;     // how many SNR values a drawn line may skip, per hour of runtime
};
SoDiRaInterval SoDiRaIntervalOf(double counter_step);

// The whole plot of a detailed log: header, runtime and time axis, SNR and audio traces, the
// panel's figures and the times of the SNR extremes. Draws nothing when the log cannot be
// plotted; the message then says why.
OtherLogPlot PlotSoDiRaLog(const OtherLogRequest& request, PlotCanvas& canvas);

}  // namespace kestrin
