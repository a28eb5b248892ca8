/*
 * Computes a log's runtime from its one-second rows, then labels and draws the plot's time axis.
 * LabelTimeAxis takes the runtime from RuntimeOfRows and builds sixteen clock times a sixteenth of
 * the rows apart. Runtimes up to 16 minutes get per-minute labels placed as the minute changes;
 * runtimes from 17 minutes use the fixed positions in kInnerTimeLabelLefts. Grid lines and ticks
 * are drawn on the canvas along the way. The tool tips count minutes from the runtime the caller
 * passes, not from the rows.
 */
#include "plot/time_axis.h"

#include <cmath>
#include <cstdio>

namespace kestrin {

// NaN fails v == v and yields 0; values at or beyond ±9.2e18 are clamped, so the cast cannot
// overflow. nearbyint rounds in the current mode, which is half to even by default: 2.5 gives 2
// and 3.5 gives 4.
long long RoundHalfEven(double v) {
  // Defined for every value: what no long long holds is held at its ends (none is 0).
  constexpr double kEnd = 9.2e18;
  if (!(v == v)) return 0;
  if (v >= kEnd) return static_cast<long long>(kEnd);
  if (v <= -kEnd) return -static_cast<long long>(kEnd);
  return static_cast<long long>(std::nearbyint(v));
}

Runtime RuntimeOfRows(long long rows) {
  Runtime r;
  double hours = static_cast<double>(rows) / 3600.0;
  r.hours = static_cast<int>(std::floor(hours));
  r.minutes = static_cast<int>(RoundHalfEven(60.0 * (hours - r.hours)));
  // Rounding can reach 60: 3599 rows are 0.9997 hours, or 59.98 minutes, which rounds to 60 and is
  // carried here into 1 hour 0 minutes.
  if (r.minutes == 60) {
    r.minutes = 0;
    ++r.hours;
  }
  if (r.minutes < 0) r.minutes = 0;
  return r;
}

namespace {

// Reads at most two decimal digits from pos and stops at the first non-digit or at the string's
// end, so "7:05" read at 0 gives 7, and a field with no digits gives 0.
int Number(const std::string& s, size_t pos) {
  int v = 0;
  for (size_t i = pos; i < pos + 2 && i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') break;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

std::string Hhmm(long long h, long long m) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", h, m);
  return buf;
}

}  // namespace

std::string AddMinutes(const std::string& hhmm, long long minutes, bool wrap) {
  // Hours come from the first two characters and minutes from the fourth on, so hh:mm is expected.
  // Without wrap the hours may pass 24: "23:50" plus 20 minutes gives "24:10".
  long long total = Number(hhmm, 0) * 60LL + Number(hhmm, 3) + minutes;
  long long h = total / 60, m = total % 60;
  if (wrap) h %= 24;
  return Hhmm(h, m);
}

TimeAxis LabelTimeAxis(PlotCanvas& c, const std::string& start_hhmm, const std::string& end_hhmm,
                       long long rows, int runtime_minutes) {
  TimeAxis axis;
  auto& L = axis.labels;
  L[0].caption = start_hhmm;
  L[16].caption = end_hhmm;
  for (int k = 1; k <= 15; ++k) L[static_cast<size_t>(k)].caption.clear();

  Runtime rt = RuntimeOfRows(rows);
  // Kept at least 1, so the per-minute division below never divides by zero.
  axis.KortTid = rt.total_minutes() == 0 ? 1 : rt.total_minutes();

  // The inner times, a sixteenth of the log apart; the clock wraps at midnight.
  std::array<std::string, 16> times;
  times[0] = start_hhmm;
  long long h = Number(start_hhmm, 0), m = Number(start_hhmm, 3), s = 0;
  // The step counts seconds, since each row is one second; fewer than 16 rows give a step of 0,
  // and then every inner time equals the start.
  long long step = rows / 16;
  for (int k = 1; k <= 15; ++k) {
    s += step;
    m += s / 60;
    s %= 60;
    h += m / 60;
    m %= 60;
    // Seconds carry into minutes and minutes into a 24-hour clock: a start of "23:58" with 3200
    // rows gives a step of 200 s, so times[1] is "00:01".
    h %= 24;
    times[static_cast<size_t>(k)] = Hhmm(h, m);
  }

  c.SetPenWidth(3);
  // Paints a band along the axis in the face colour before any ticks are drawn.
  for (double y = 5940; y <= 6200; y += 2) c.DrawSegment(350, y, 13200, y, c.FaceColour());
  c.SetPenWidth(1);

  std::string short_end;
  if (axis.KortTid <= 16) {
    // A short log is scaled per minute: one label where the minute changes.
    double per_minute = 12800.0 / axis.KortTid;
    // A one-minute log would give 12800 units a minute; that is cut to 12600, so its end tick
    // lands at 13000 rather than 13200.
    if (per_minute > 12799) per_minute = 12600;
    for (int k = 0; k <= 16; ++k) L[static_cast<size_t>(k)].tooltip = std::string();
    L[16].caption.clear();
    c.SetPenWidth(2);
    c.DrawSegment(400, 6000, 400, 5930, colours::kAxisBlack);
    c.DrawSegment(13200, 6000, 13200, 5930, colours::kAxisBlack);
    c.SetPenWidth(1);
    c.SetPenStyle(PenStyle::kDash);
    int n = 1;
    for (int k = 1; k <= 15; ++k) {
      TimeLabel& l = L[static_cast<size_t>(k)];
      // Only a time whose minute differs from the one before it gets a label. n counts the labels
      // placed: with KortTid 4, each one stands 3200 units right of the last.
      if (times[static_cast<size_t>(k)] != times[static_cast<size_t>(k - 1)]) {
        double x = per_minute * n + 400;
        l.caption = times[static_cast<size_t>(k)];
        l.set_left = true;
        l.left = per_minute * n + 190;
        c.SetPenWidth(1);
        c.DrawSegment(x, 1400, x, 5900, colours::kGridGreen);
        c.SetPenWidth(2);
        c.DrawSegment(x, 6000, x, 5930, colours::kAxisBlack);
        ++n;
      } else {
        l.caption.clear();
      }
    }
    // After the loop, n is one past the last labelled minute; the closing grid line and tick go
    // there, and the end caption is the start plus n minutes, unwrapped.
    double x = per_minute * n + 400;
    c.SetPenWidth(1);
    c.DrawSegment(x, 1400, x, 5900, colours::kGridGreen);
    c.SetPenWidth(2);
    c.DrawSegment(x, 6000, x, 5930, colours::kAxisBlack);
    L[17].set_left = true;
    L[17].left = per_minute * n + 190;
    short_end = AddMinutes(start_hhmm, n, false);
    L[16].caption = short_end;
  } else {
    c.SetPenWidth(1);
    c.SetPenStyle(PenStyle::kDash);
    // Longer logs get a grid line every 800 units from 400 to 13200, seventeen lines bounding
    // sixteen intervals.
    for (double x = 400; x <= 13200; x += 800) c.DrawSegment(x, 1400, x, 5900, colours::kGridGreen);
    c.SetPenWidth(2);
    for (double x = 400; x <= 13200; x += 800) c.DrawSegment(x, 6000, x, 5900, colours::kAxisBlack);
  }
  c.SetPenWidth(1);
  c.SetPenStyle(PenStyle::kSolid);

  // At exactly 15 minutes, label 17 takes the end caption at a fixed place and label 16 is hidden;
  // 15 always goes through the short branch, which fills short_end.
  if (axis.KortTid == 15) {
    L[17].caption = short_end;
    L[17].set_left = true;
    L[17].left = 12960;
    L[17].visible = true;
    L[16].visible = false;
  } else {
    L[17].visible = false;
    L[16].visible = true;
  }
  // From 17 minutes on, every inner label shows its sixteenth time; at 16 minutes or less, the
  // per-minute captions stand.
  if (axis.KortTid >= 17) {
    for (int k = 1; k <= 15; ++k) {
      TimeLabel& l = L[static_cast<size_t>(k)];
      l.caption = times[static_cast<size_t>(k)];
      l.set_left = true;
      l.left = kInnerTimeLabelLefts[static_cast<size_t>(k - 1)];
    }
  }
  // Tool tips: the minutes from the start at each label.
  double step_minutes = runtime_minutes / 16.0;
  // Tool tips need at least a minute per sixteenth, so runtime_minutes of 16 or more. With 160
  // minutes, label k reads " k×10 min". Below that, labels keep their earlier tips, or the empty
  // ones the short branch set.
  if (step_minutes >= 1) {
    axis.tooltips_set = true;
    for (int k = 1; k <= 16; ++k) {
      L[static_cast<size_t>(k)].tooltip =
          " " + std::to_string(RoundHalfEven(k * step_minutes)) + " min";
    }
  }
  return axis;
}

}  // namespace kestrin
