/*
 * Reads a receiver's level log into rows of time of day and dBm, then draws the rows inside a
 * plotted span as a grey trace in dBµV (dBm + 107). ReadG33ddcLog fills a G33ddcLog, and
 * ResolutionText, PlotFactorFor and DrawRfTrace only read it: step_seconds, first_line,
 * first_value and unreadable_lines decide their results. DrawRfTrace maps each kept row's time to
 * x from 400 to 13200 and its level to y above a baseline picked by the lowest level. It collects
 * labels, a maximum marker and a note in the returned plot. ReadRfChoices separately reads
 * winradio.txt's seven choices.
 */
#include "annotate/g33ddc_log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "base/field_list.h"

namespace kestrin {

namespace {

inline constexpr Rgb kTraceGrey{128, 128, 128};

// hh:mm or hh:mm:ss at the start of the text, in seconds of the day.
std::optional<int> TimeOfDay(std::string_view t) {
  // Gives -1 when two digits are missing at that place or their value reaches the limit, so "24"
  // as an hour or "60" as minutes fails.
  auto two = [&t](size_t at, int limit) -> int {
    if (t.size() < at + 2 || !std::isdigit(static_cast<unsigned char>(t[at])) ||
        !std::isdigit(static_cast<unsigned char>(t[at + 1]))) {
      return -1;
    }
    const int v = (t[at] - '0') * 10 + (t[at + 1] - '0');
    return v < limit ? v : -1;
  };
  const int h = two(0, 24);
  // Minutes are required and must follow a colon, so "0730" is no time; "07:30:15" gives 7*3600 +
  // 30*60 + 15 = 27015.
  const int m = t.size() >= 5 && t[2] == ':' ? two(3, 60) : -1;
  if (h < 0 || m < 0) return std::nullopt;
  // Bad seconds count as 0 rather than rejecting the time: "07:30:x5" reads as 07:30:00.
  const int s = t.size() >= 8 && t[5] == ':' ? std::max(two(6, 60), 0) : 0;
  return h * 3600 + m * 60 + s;
}

std::string Number(double v) {
  std::string s;
  AppendNumber(&s, v);
  return s;
}

// Hours wrap modulo 24, so an end moved past midnight prints as clock time: 90000 gives "01:00".
std::string Hhmm(int seconds) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", (seconds / 3600) % 24, (seconds / 60) % 60);
  return buf;
}

}  // namespace

G33ddcLog ReadG33ddcLog(std::string_view text) {
  G33ddcLog log;
  FieldListReader lines(text);
  std::string_view line;
  bool first = true;
  while (lines.NextLine(&line)) {
    // Blank lines are neither counted as unreadable nor taken as the first line.
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    std::string_view v[7];
    const size_t n = SplitFieldLine(line, v, 7);
    // The first non-blank line is kept even when it is unreadable, because its "Z" marks choose
    // the scale and the plot factor.
    if (first) {
      log.first_line = std::string(line);
      log.first_value = std::string(n > 0 ? v[0] : std::string_view());
      first = false;
    }
    std::string level;
    // Any other count of values leaves the level empty, so the line counts as unreadable.
    if (n == 5) {
      level = std::string(v[4]);
    } else if (n == 6) {
      // A decimal comma splits the level in two values: "-62", "5 dBm".
      level = std::string(v[4]) + "." + std::string(v[5]);
    }
    // The number is all but the unit of four characters (" dBm").
    if (level.size() > 4) level.resize(level.size() - 4);
    // A level of four characters or fewer is not cut, so a bare "-62" still parses.
    double dbm = 0;
    const auto time = n >= 3 ? TimeOfDay(v[2]) : std::nullopt;
    if (!time || level.empty() || !ParseNumber(level, &dbm)) {
      ++log.unreadable_lines;
      continue;
    }
    G33ddcRow row;
    row.seconds = *time;
    // TimeOfDay succeeded, so the time has at least five characters.
    row.hhmm = std::string(v[2].substr(0, 5));
    row.hhmmss = std::string(v[2].substr(0, std::min<size_t>(8, v[2].size())));
    row.dbm = dbm;
    log.rows.push_back(std::move(row));
  }
  // Only the first two rows set the step; later gaps are not checked. Rows at 10:00:05 then
  // 10:00:00 give 5, and equal times give a step of 0.
  if (log.rows.size() >= 2) {
    log.step_seconds = std::abs(log.rows[1].seconds - log.rows[0].seconds);
  }
  return log;
}

std::string ResolutionText(const G33ddcLog& log) {
  // A step of 90 gives "1 min,  30 seconds"; 0 gives "0 seconds".
  if (!log.step_seconds) return "Resolution for this Log: unknown (fewer than two rows)";
  const int minutes = *log.step_seconds / 60, seconds = *log.step_seconds % 60;
  if (minutes > 0) {
    return "Resolution for this Log:  " + std::to_string(minutes) + " min,  " +
           std::to_string(seconds) + " seconds";
  }
  return "Resolution for this Log:  " + std::to_string(seconds) + " seconds";
}

int PlotFactorFor(const G33ddcLog& log) {
  // A 'Z' as the first line's second character forces 1 whatever the step.
  if (log.first_line.size() >= 2 && log.first_line[1] == 'Z') return 1;
  if (!log.step_seconds) return 1;
  switch (*log.step_seconds) {
    case 1:
      return 10;
    case 5:
      return 2;
    default:
      return 1;
  }
}

RfTracePlot DrawRfTrace(PlotCanvas& canvas, const G33ddcLog& log, const RfTraceChoices& choices,
                        const std::string& span_start, const std::string& span_end) {
  RfTracePlot out;
  // The note tells a file whose lines could not be read from one that has no lines.
  if (log.rows.empty()) {
    out.note = log.unreadable_lines > 0
                   ? "logFile.csv holds no level this program can read: a row has five values, "
                     "the third a time (hh:mm:ss) and the fifth a level in dBm, such as "
                     "\"-62.5 dBm\". Is it the file of another receiver?"
                   : "logFile.csv is empty: there are no levels to draw.";
    return out;
  }
  double lowest = 0;
  // The lowest starts at 0, so only negative levels lower it.
  for (const G33ddcRow& r : log.rows) lowest = std::min(lowest, r.dbm);
  // Any level at or below -107 dBm, which is 0 dBµV, selects the low scale: baseline 5400 and
  // captions 10 dB lower.
  const bool low = log.first_value == "Z" || lowest <= -107;
  out.baseline = low ? 5400 : 5900;
  out.captions = low ? std::array<std::string, 4>{"+80", "+60", "+40", "+20"}
                     : std::array<std::string, 4>{"+90", "+70", "+50", "+30"};

  // An unreadable span still returns the baseline and captions, but nothing is drawn.
  const auto start = TimeOfDay(span_start);
  auto end = TimeOfDay(span_end);
  if (!start || !end) {
    out.note = "There is no plotted log to lay the levels over.";
    return out;
  }
  // An end before the start means the span crosses midnight. With start 23:00 (82800) and end
  // 01:00 (3600, moved to 90000), a row at 00:30 (1800) maps to 88200 and is kept.
  const bool midnight = *end < *start;
  if (midnight) *end += 86400;
  auto at = [&](const G33ddcRow& r) {
    return midnight && r.seconds < *start ? r.seconds + 86400 : r.seconds;
  };
  std::vector<const G33ddcRow*> rows;
  for (const G33ddcRow& r : log.rows) {
    if (at(r) >= *start && at(r) <= *end) rows.push_back(&r);
  }
  const std::string covers = "logFile.csv covers " + log.rows.front().hhmm + " to " +
                             log.rows.back().hhmm + ", the plot " + Hhmm(*start) + " to " +
                             Hhmm(*end) + ": ";
  if (rows.empty()) {
    out.note = covers + "no level falls within the plot, nothing is drawn.";
    return out;
  }
  const int step = log.step_seconds.value_or(60);
  // The part-drawn note appears when the first kept row is more than one step after the start or
  // the last is more than a step before the end; 60 seconds is used when there is no step.
  if (at(*rows.front()) - *start > step || *end - at(*rows.back()) > step) {
    out.note = covers + "only the part within the plot is drawn.";
  }

  // The plotted span can be a single second: the width is never zero.
  const double span = std::max(1, *end - *start);
  // 12800 units span the plot from x = 400; y rises 50 units per dB above -107 dBm.
  auto x_of = [&](const G33ddcRow& r) { return 400 + (at(r) - *start) / span * 12800; };
  auto y_of = [&](const G33ddcRow& r) { return out.baseline - 50 * (r.dbm + 107); };
  // Ties keep the earliest row as the maximum.
  const G33ddcRow* max = rows.front();
  for (const G33ddcRow* r : rows) {
    if (r->dbm > max->dbm) max = r;
  }

  auto label = [&](const G33ddcRow& r, int index) {
    LevelTag t;
    t.tick = index;
    t.text = Number(r.dbm + 107);
    t.left = x_of(r);
    t.top = y_of(r) - 175;
    out.labels.push_back(std::move(t));
  };
  canvas.SetPenStyle(PenStyle::kSolid);
  // The first point is a thick dot only when labels are shown.
  canvas.SetPenWidth(choices.labels ? 5 : 1);
  canvas.DrawDot(x_of(*rows.front()), y_of(*rows.front()), kTraceGrey);
  canvas.SetPenWidth(1);
  // After the label at the first row, the next label place is the first row past x = 1275, then
  // every further 800 units, up to 18 places.
  double next_label = 1275;
  int label_count = 0;
  if (choices.labels) label(*rows.front(), label_count++);
  const int factor = std::max(1, choices.factor);
  for (size_t i = 1; i < rows.size(); ++i) {
    const G33ddcRow& r = *rows[i];
    const double x = x_of(r), y = y_of(r);
    // Only every factor-th row and the last one draw a segment. With factor 10, rows 10, 20, … and
    // the last are joined, and the rows between are skipped.
    if (i % static_cast<size_t>(factor) == 0 || i + 1 == rows.size()) {
      canvas.DrawLineTo(x, y, kTraceGrey);
    }
    if (choices.labels && x > next_label && label_count < 18) {
      // label_count rises at each due place even when no label is drawn, so with dots other than
      // 16 only even places are labelled.
      if (choices.dots == 16 || label_count % 2 == 0) {
        canvas.SetPenWidth(5);
        canvas.DrawDot(x, y, kTraceGrey);
        canvas.SetPenWidth(1);
        label(r, label_count);
      }
      ++label_count;
      next_label += 800;
    }
  }
  if (choices.show_max) {
    const double dbuv = max->dbm + 107;
    RfMarker m;
    m.text = "Max. " + Number(dbuv) + " dBµV";
    m.tooltip = "Time: " + max->hhmmss;
    const std::string dbm = " (" + Number(max->dbm) + " dBm)";
    if (choices.show_dbm) {
      m.text += dbm;
    } else {
      m.tooltip += dbm;
    }
    // The marker's left edge is held at or below 10800.
    m.left = std::min(x_of(*max), 13200.0 - 2400);
    // The marker rises 55 units per dBµV, but once that exceeds 4200 the rise is fixed at 2200.
    m.top = out.baseline - 175 - (55 * dbuv > 4200 ? 2200 : 55 * dbuv);
    out.marker = m;
  }
  out.drawn = true;
  return out;
}

std::array<int, 7> ReadRfChoices(std::string_view winradio_text) {
  FieldListReader reader(winradio_text);
  std::string_view value;
  std::array<int, 7> read{};
  size_t n = 0;
  long long v = 0;
  // Reading stops at the first value that is not a whole number from 1 to 999; fewer than seven
  // values discard all that were read.
  while (n < read.size() && reader.Next(&value) && ParseInteger(value, &v) && v > 0 && v < 1000) {
    read[n++] = static_cast<int>(v);
  }
  return n == read.size() ? read : kUsualRfChoices;
}

}  // namespace kestrin
