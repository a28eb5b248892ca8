/*
 * Shared helpers for reading Dream recording files and drawing the other-log plots.
 * SplitRecordingFile turns the text into lines, FindRecordings cuts them into spans that each
 * begin at a Starttime line, and SelectedRecording picks the span whose entry matches the user's
 * choice. The column and number helpers read fixed-width fields without failing on short or odd
 * lines. The rest build axis tool tips, pen widths, percent text and the message for a file with
 * no recording.
 */
#include "receivers/drm_recording_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text_util.h"
#include "base/ui_services.h"
#include "plot/number_format.h"
#include "plot/time_axis.h"
#include "receivers/list_entries.h"

namespace kestrin {

using text::LeftTrim;
using text::RightTrim;
using text::StartsWith;

RecordingFileLines SplitRecordingFile(std::string_view text) {
  RecordingFileLines f;
  // The reserve guesses about 32 characters a line; it only saves reallocations.
  f.lines.reserve(text.size() / 32 + 1);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t stop = text.find_first_of("\r\n", pos);
    if (stop == std::string_view::npos) {
      f.lines.push_back(text.substr(pos));
      // A last line with no line break is still kept, and flagged.
      f.last_line_open = true;
      break;
    }
    f.lines.push_back(text.substr(pos, stop - pos));
    pos = stop + 1;
    // CR LF counts as one break, and a lone CR or LF ends a line too, so "a\r\n\r\nb" gives "a",
    // "", "b".
    if (text[stop] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return f;
}

std::vector<RecordingSpan> FindRecordings(const RecordingFileLines& file) {
  std::vector<RecordingSpan> out;
  for (size_t i = 0; i < file.lines.size(); ++i) {
    std::string_view line = RightTrim(LeftTrim(file.lines[i]));
    if (!StartsWith(line, "Starttime")) continue;
    // Each recording ends where the next one begins; the last runs to the end of the file.
    if (!out.empty()) out.back().end = i;
    RecordingSpan r;
    r.start = i;
    r.end = file.lines.size();
    // The entry is built as the update builds it, so that a recording without a frequency
    // (the receiver had none) is found as well.
    r.entry = StarttimeListEntry(line, RightTrim(LeftTrim(file.At(i + 1))));
    out.push_back(std::move(r));
  }
  return out;
}

const RecordingSpan* SelectedRecording(const std::vector<RecordingSpan>& recordings,
                                       const OtherLogRequest& request,
                                       bool only_entry_takes_first) {
  if (request.selected_entry.empty() || recordings.empty()) return nullptr;
  // When one entry is listed, the caller may ask for the first recording whatever the entry text
  // says.
  if (only_entry_takes_first && request.listed_entries == 1) return &recordings.front();
  // Two recordings that started at the same minute on the same frequency list the same
  // entry; the list shows the newest first, so the newest of them is the one meant.
  for (auto it = recordings.rbegin(); it != recordings.rend(); ++it) {
    if (it->entry == request.selected_entry) return &*it;
  }
  return nullptr;
}

double LeadingNumber(std::string_view text) {
  text = LeftTrim(text);
  size_t n = 0;
  if (n < text.size() && (text[n] == '-' || text[n] == '+')) ++n;
  const size_t digits_from = n;
  while (n < text.size() && ((text[n] >= '0' && text[n] <= '9') || text[n] == '.')) ++n;
  // No digits after an optional sign reads 0: "-x" gives 0.
  if (n == digits_from) return 0;
  std::string_view number = text.substr(0, n);
  if (number.front() == '+') number.remove_prefix(1);
  double v = 0;
  auto [ptr, ec] =
      std::from_chars(number.data(), number.data() + number.size(), v, std::chars_format::fixed);
  // A lone "." fails to parse and also reads 0.
  if (ec != std::errc() || !std::isfinite(v)) return 0;
  (void)ptr;  // "12.5.3" reads 12.5, as far as it is a number
  return v;
}

std::string_view Columns(std::string_view line, size_t first, size_t last) {
  // Columns are 1-based and inclusive, so Columns("abcdef", 2, 4) is "bcd". A range running past
  // the end is cut short, and a start past the end gives an empty view.
  if (first < 1 || first > line.size() || last < first) return {};
  return line.substr(first - 1, last - first + 1);
}

std::string_view DropFirst(std::string_view s, size_t n) {
  // A string no longer than n gives an empty view.
  return s.size() > n ? s.substr(n) : std::string_view();
}

std::string_view LastWord(std::string_view line) {
  line = RightTrim(line);
  size_t blank = line.find_last_of(" \t");
  // A line with no blank comes back whole, trimmed on the right.
  return blank == std::string_view::npos ? line : line.substr(blank + 1);
}

std::array<std::optional<std::string>, 17> MinuteAxisTooltips(double runtime_minutes) {
  std::array<std::optional<std::string>, 17> tips;
  // Index 0 stays empty, and tips 1 to 16 give the minute at each sixteenth, rounded half to even.
  // For a 40-minute run the step is 2.5, so tip 1 reads " 2 min" and tip 3 reads " 8 min".
  const double step = runtime_minutes / 16;
  for (int k = 1; k <= 16; ++k) {
    long long n = RoundHalfEven(k * step);
    tips[static_cast<size_t>(k)] = (n >= 0 ? " " : "") + std::to_string(n) + " min";
  }
  return tips;
}

int AudioWidthOfOptions(const OtherLogRequest& request) {
  // thick outranks audio_width.
  if (request.thick) return 3;
  return request.audio_width == 1 ? 1 : 2;
}

std::string PanelPercent(double value) { return FormatTwoDecimals(value) + " %"; }

void MarkExtreme(PlotCanvas& canvas, double x, double y, Rgb colour) {
  canvas.SetPenWidth(5);
  canvas.DrawDot(x, y, colour);
  canvas.SetPenWidth(1);
}

OtherLogMessage NoRecordingsMessage(std::string_view text, const RecordingFileKind& kind) {
  std::string why;
  // Only the first 64 KiB are scanned for zero and control bytes.
  const std::string_view head = text.substr(0, std::min<size_t>(text.size(), 64 * 1024));
  // Control bytes exclude tab, CR, LF and form feed. The file counts as non-text when they exceed
  // one byte in twenty: in a 1000-byte head, 51 control bytes qualify and 50 do not.
  size_t control = 0;
  for (char c : head) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f') ++control;
  }
  // A file of only blanks and line breaks counts as empty.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    why = "The file you picked is empty: it holds no recording of a " + std::string(kind.log_name) +
          ".";
  } else if (head.find('\0') != std::string_view::npos || control * 20 > head.size()) {
    // A receiver's logs are text; a zero byte or many control bytes are some other file.
    why = "The file you picked is no text file: it holds no recording of a " +
          std::string(kind.log_name) + ".";
  } else if (text::StartsWith(text::LeftTrim(text), "FREQ/MODE/QAM")) {
    why = "This is a Dream long log (DreamLogLong.csv): it holds no recording of a " +
          std::string(kind.log_name) + ".";
  } else {
    why = "The file you picked holds no recording of a " + std::string(kind.log_name) +
          ": no line of it begins with \"Starttime\".";
  }
  // The message joins the reason, the kind's advice on what to choose and a note that the plot
  // stays unchanged.
  return {why + "\r\n" + kind.choose + "\r\nThe plot shown stays as it was.", kind.title,
          MsgIcon::kWarning};
}

}  // namespace kestrin
