#pragma once
// Zoom, trim and restore, apart from the window: what the zoom time boxes take, when a zoom's
// times are valid, which rows a zoom and a trim keep, and the modes of a zoomed span.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/sample_row.h"

namespace kestrin {

// A zoom time box after a change: what it keeps ("" when emptied) and how long it may grow
// (5 once its third character is ":", else 4).
struct ZoomBox {
  std::string text;
  int max_length = 4;
};
ZoomBox ZoomBoxText(std::string_view typed);

// "1430" -> "14:30", "930" -> "09:30"; anything else as it is.
std::string NormaliseZoomTime(std::string_view box);

// Whether a zoom from `start` to `stop` (hh:mm) lies in the plotted log: `minutes` are the
// lines of runtime.txt (one hh:mm a minute of the log), `log_end` its last time, `midnight`
// whether it crosses midnight.
bool ZoomTimesValid(const std::string& start, const std::string& stop,
                    const std::vector<std::string>& minutes, const std::string& log_end,
                    bool midnight);

// The stop with its minute raised by one (not past 59), so the stop minute itself is kept.
std::string RaisedStop(const std::string& stop);

// The rows of the whole log from the first row of `start` up to, not including, the first row
// of the raised stop; the whole log's last row is never kept.
std::vector<SampleRow> ZoomRows(const std::vector<SampleRow>& all, const std::string& start,
                                const std::string& stop);

// Trim Ends: rows 60 to R - 60 of R, the time of row 60 as the new start and that of the first
// row left out at the end as the new end. Nothing for a log under 3 minutes.
struct Trimmed {
  std::vector<SampleRow> rows;
  std::string start_hhmm;
  std::string end_hhmm;
};
std::optional<Trimmed> TrimEnds(const std::vector<SampleRow>& rows, int runtime_minutes);

// The modes list of a zoomed span: a mode counts after three fully decoded rows, at most 20
// entries, and no "NoMode" when none counts.
std::vector<std::string> ZoomModes(const std::vector<SampleRow>& rows);

}  // namespace kestrin
