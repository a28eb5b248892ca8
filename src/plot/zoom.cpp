/*
 * Pure helpers behind the zoom controls, working on strings and SampleRow vectors with no window
 * state. Times are compared as text, so ordering and matching rest on zero-padded hh:mm. A row
 * belongs to a minute when its SampleTime starts with that hh:mm.
 */
#include "plot/zoom.h"

#include <algorithm>

#include "base/text_util.h"

namespace kestrin {

namespace {

std::string Hhmm(std::string_view time) { return std::string(time.substr(0, 5)); }

int Digit(char c) { return c - '0'; }

}  // namespace

ZoomBox ZoomBoxText(std::string_view t) {
  ZoomBox box{std::string(t), 4};
  for (char c : t) {
    // Any other character empties the whole box, not just the last one typed.
    if (c < '0' || c > '@') return {"", 4};  // only digits and the signs after them
  }
  if (!t.empty() && t[0] > '2') return {"", 4};
  if (t.size() >= 2 && (t[0] == '1' || t[0] == '2') && t[1] == ':') return {"", 4};
  // So '23' stays and '24' is emptied. Below, a third digit above 5, as in '146', is emptied,
  // since in hhmm form that digit is the minutes' tens.
  if (t.size() >= 2 && t[0] == '2' && t[1] > '3') return {"", 4};
  if (t.size() >= 3 && t[2] >= '0' && t[2] <= '9' && t[2] > '5') return {"", 4};
  if (t.size() >= 3 && t[2] == ':') {
    box.max_length = 5;
    // With the colon, the fourth character is the minutes' tens, so '14:6' is emptied.
    if (t.size() >= 4 && t[3] > '5') return {"", 4};
  }
  return box;
}

std::string NormaliseZoomTime(std::string_view box) {
  auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (box.size() == 4 && digits(box)) {
    return std::string(box.substr(0, 2)) + ":" + std::string(box.substr(2));
  }
  if (box.size() == 3 && digits(box)) {
    return "0" + std::string(box.substr(0, 1)) + ":" + std::string(box.substr(1));
  }
  return std::string(box);
}

bool ZoomTimesValid(const std::string& start, const std::string& stop,
                    const std::vector<std::string>& minutes, const std::string& log_end,
                    bool midnight) {
  if (start.size() < 5 || stop.size() < 5) return false;
  const int start_hour = Digit(start[0]) * 10 + Digit(start[1]);
  if (start_hour > 23 || start == stop) return false;
  const bool has_midnight = std::find(minutes.begin(), minutes.end(), "00:00") != minutes.end();
  // With no '00:00' minute the stop must sort after the start; with one, a pair like 23:50 to
  // 00:10 may pass.
  if (!has_midnight && !(start < stop)) return false;
  if (std::find(minutes.begin(), minutes.end(), start) == minutes.end()) return false;
  // The stop lies within the log: after midnight its hours count on from 24.
  auto minutes_of = [](const std::string& t, bool next_day) {
    int h = Digit(t[0]) * 10 + Digit(t[1]);
    if (next_day) h += 24;
    return h * 60 + Digit(t[3]) * 10 + Digit(t[4]);
  };
  if (log_end.size() >= 5) {
    // A log of a whole day or more ends on the next day also when it ends in its first minute.
    const bool whole_day = minutes.size() > 24 * 60;
    const bool end_next_day = midnight && (log_end < start || (whole_day && log_end == start));
    const bool stop_next_day = midnight && stop < start;
    // For example, take a log crossing midnight and ending at 01:30, with start 23:00 and stop
    // 01:00. Both times count as next day, giving 1500 against 1530 minutes, so the stop is
    // inside.
    if (minutes_of(stop, stop_next_day) > minutes_of(log_end, end_next_day)) return false;
  }
  if (stop != "00:00") {
    return std::any_of(minutes.begin(), minutes.end(),
                       [&stop](const std::string& m) { return m < stop; });
  }
  return has_midnight;
}

std::string RaisedStop(const std::string& stop) {
  if (stop.size() < 5) return stop;
  const int minute = Digit(stop[3]) * 10 + Digit(stop[4]);
  // The hour never carries: '14:29' becomes '14:30', but '14:59' stays.
  if (minute >= 59) return stop;
  const int raised = minute + 1;
  return stop.substr(0, 3) + static_cast<char>('0' + raised / 10) +
         static_cast<char>('0' + raised % 10);
}

std::vector<SampleRow> ZoomRows(const std::vector<SampleRow>& all, const std::string& start,
                                const std::string& stop) {
  std::vector<SampleRow> kept;
  const std::string until = RaisedStop(stop);
  bool copying = false;
  for (size_t i = 0; i + 1 < all.size(); ++i) {  // the last row is never kept
    const SampleRow& row = all[i];
    // With start 14:00 and stop 14:29, rows are kept up to the first 14:30 row. With stop 14:59
    // the raised stop equals it, so the 14:59 rows are cut.
    if (!copying && text::StartsWith(row.SampleTime, start)) copying = true;
    // A log of more than a day passes the stop's minute before the start's; it ends the span
    // only once the span has begun.
    if (copying && text::StartsWith(row.SampleTime, until)) break;
    if (copying) kept.push_back(row);
  }
  return kept;
}

std::optional<Trimmed> TrimEnds(const std::vector<SampleRow>& rows, int runtime_minutes) {
  if (runtime_minutes < 3) return std::nullopt;
  const size_t r = rows.size();
  Trimmed t;
  // Rows 60 to R - 60, counted from 1.
  for (size_t k = 60; k + 60 <= r; ++k) t.rows.push_back(rows[k - 1]);
  if (r >= 60) t.start_hhmm = Hhmm(rows[59].SampleTime);
  if (!rows.empty()) {
    // For R = 200 the end is row 141 (index 140), just after the last kept row; under 60 rows it
    // is the last row.
    const size_t first_left = r >= 59 && r - 59 >= 1 ? r - 59 : r;
    t.end_hhmm = Hhmm(rows[std::max<size_t>(first_left, 1) - 1].SampleTime);
  }
  return t;
}

std::vector<std::string> ZoomModes(const std::vector<SampleRow>& rows) {
  std::vector<std::string> entries;
  int seen = 0;
  for (const SampleRow& row : rows) {
    if (entries.size() >= 20) break;
    std::string code(ModeCodeOf(row.FreqMode));
    const int s = static_cast<int>(row.SyncOK + row.FacOK + row.MscOK);
    const std::string previous = entries.empty() ? std::string() : entries.back().substr(0, 5);
    // seen counts qualifying rows across all modes and resets only after an entry, so any third
    // qualifying row adds its mode. 'X' codes never count, and neither does a code equal to the
    // last entry's first five characters.
    if (!code.empty() && code[0] != 'X' && code != previous && s == 3 && ++seen == 3) {
      entries.push_back(code + " from " + Hhmm(row.SampleTime));
      seen = 0;
    }
  }
  return entries;
}

}  // namespace kestrin
