#pragma once
// The RF levels a WinRadio G33DDC (or an RFSPACE SDR-IQ) logs in logFile.csv, drawn as a grey
// trace over the plotted log in dBµV (dBm + 107), with value labels and a marker at the
// maximum. The sample files are not touched.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "annotate/smeter_levels.h"
#include "plot/plot_canvas.h"

namespace kestrin {

struct G33ddcRow {
  int seconds = 0;  // the time of day in seconds
  std::string hhmm;
  std::string hhmmss;
  double dbm = 0;
};

struct G33ddcLog {
  std::string first_line;
  std::string first_value;  // "Z": the low scale
  std::vector<G33ddcRow> rows;
  // The time step from the first two rows; none when there are fewer than two.
  std::optional<int> step_seconds;
  size_t unreadable_lines = 0;  // lines without a time and a level in dBm
};

// Reads the rows: the third value is the time (hh:mm or hh:mm:ss), the fifth the level, a number
// in dBm followed by its unit ("-62.5 dBm"). A level written with a decimal comma reads too.
G33ddcLog ReadG33ddcLog(std::string_view text);

// "Test Log": the resolution text and the plot factor (10 for a 1-second log, 2 for 5 seconds,
// else 1; 1 for an SDR-IQ file marked "Z").
std::string ResolutionText(const G33ddcLog& log);
int PlotFactorFor(const G33ddcLog& log);

struct RfTraceChoices {
  int factor = 1;         // a segment every n rows
  bool labels = false;    // "dBµV Labels"
  int dots = 16;          // 16: a label at every due place, 8: at every second
  bool show_max = true;   // "Show Max dBµV"
  bool show_dbm = false;  // "Show dBm"
};

struct RfMarker {
  std::string text;
  std::string tooltip;
  double left = 0;
  double top = 0;
};

struct RfTracePlot {
  int baseline = 5900;
  std::array<std::string, 4> captions{};
  std::vector<LevelTag> labels;
  std::optional<RfMarker> marker;  // with "Show Max dBµV"
  // Why the trace is partial or missing, for the user; "" when it covers the plot.
  std::string note;
  bool drawn = false;
};

// winradio.txt: the seven choices of the window's lists (plot factors, then label spacings),
// each a whole number from 1 to 999. A file that does not give all seven leaves the usual ones.
inline constexpr std::array<int, 7> kUsualRfChoices{1, 2, 5, 10, 20, 8, 16};
std::array<int, 7> ReadRfChoices(std::string_view winradio_text);

// Draws the rows that fall within the plotted span (hh:mm:ss of its first and last row) at
// their times: a file that covers part of the span draws that part and says so.
RfTracePlot DrawRfTrace(PlotCanvas& canvas, const G33ddcLog& log, const RfTraceChoices& choices,
                        const std::string& span_start, const std::string& span_end);

}  // namespace kestrin
