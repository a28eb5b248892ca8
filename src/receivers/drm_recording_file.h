#pragma once
// What the DRM Software Radio and the DRM Calc plots share. Both read a file that holds one
// recording after another (a "Starttime" line, a header, a table with one row per minute, an
// end marker), pick the recording the log list selects, and draw one value per minute.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "receivers/other_log_plot.h"

namespace kestrin {

// The file as lines, without their line ends (LF, CR LF or a lone CR).
struct RecordingFileLines {
  std::vector<std::string_view> lines;
  // The last line has no line end: the receiver may be in the middle of writing it.
  bool last_line_open = false;

  std::string_view At(size_t i) const { return i < lines.size() ? lines[i] : std::string_view(); }
};
RecordingFileLines SplitRecordingFile(std::string_view text);

// One recording of the file: its "Starttime" line and where the next recording begins.
struct RecordingSpan {
  size_t start = 0;   // the "Starttime" line
  size_t end = 0;     // one past its last line: the next "Starttime" line, or the file's end
  std::string entry;  // its log-list entry, as the update lists it
};
std::vector<RecordingSpan> FindRecordings(const RecordingFileLines& file);

// The recording the log list selects: by its entry, or (`only_entry_takes_first`) the first
// one when the list holds a single entry. Nothing when no entry is selected or the file has no
// such recording any more.
const RecordingSpan* SelectedRecording(const std::vector<RecordingSpan>& recordings,
                                       const OtherLogRequest& request, bool only_entry_takes_first);

// What a picked file of recordings is, when the update finds none to list in it: said to the
// user instead of an empty list. `log_name` names the receiver's file ("DRM Software Radio
// log"), `choose` the file to pick instead.
struct RecordingFileKind {
  const char* log_name;
  const char* choose;
  const char* title;
};
inline constexpr RecordingFileKind kSoftwareRadioFiles = {
    "DRM Software Radio log",
    "Choose the log file DRM Software Radio wrote (DRMSoftwareRadio*.log).",
    " No DRM Software Radio Recordings"};
inline constexpr RecordingFileKind kDreamRecordingFiles = {
    "Dream log", "Choose the header file Dream wrote (DreamLog.txt).", " No Dream Recordings"};
OtherLogMessage NoRecordingsMessage(std::string_view text, const RecordingFileKind& kind);

// A number as far as the text reads as one: leading blanks skipped, a sign, digits and a
// point; "1475/10" reads 1475 and text that is no number reads 0. A receiver that writes a
// stray character into its table must not stop the plot.
double LeadingNumber(std::string_view text);

// Characters `first` to `last` (1-based) of a line, as far as the line reaches.
std::string_view Columns(std::string_view line, size_t first, size_t last);

// Without its first `n` characters; "" when it is not longer.
std::string_view DropFirst(std::string_view s, size_t n);

// The last blank-separated word of a line: the program's version.
std::string_view LastWord(std::string_view line);

// The tool tips of the time axis: for label k, k sixteenths of the runtime in whole minutes
// (halves to even) with a leading blank, then " min".
std::array<std::optional<std::string>, 17> MinuteAxisTooltips(double runtime_minutes);

// "Thic&k" draws with 3, "Th&in" with the width beside it (1 or 2).
int AudioWidthOfOptions(const OtherLogRequest& request);

// The percentages of the panel: two decimals and " %".
std::string PanelPercent(double value);

// A dot of width 5 that marks an SNR extreme; the pen goes back to width 1.
void MarkExtreme(PlotCanvas& canvas, double x, double y, Rgb colour);

}  // namespace kestrin
