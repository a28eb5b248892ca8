/*
 * Turns rxlevel.txt's S-meter readings, typed in dBµV, dBm or S-units, into plot levels in dBµV
 * plus 10, and draws them as dots or a joined trace with value tags. ReadRxLevel builds
 * SmeterReadings and clears fields that break the typing rule. DrawSmeterLevels picks the baseline
 * from MinnsLevel, then passes each field through ConvertReading and clips the level to the scale.
 * RxLevelRecord writes the layout ReadRxLevel reads: the entry, five flags, the no-values number,
 * then one line per field.
 */
#include "annotate/smeter_levels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/field_list.h"

namespace kestrin {

namespace {

// A whole number with an optional sign, nothing else ("+20", "-73", "9").
bool ParseLevel(std::string_view text, int* value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  int n = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    n = n * 10 + (text[i] - '0');
    if (n > 100000) return false;  // a field holds four characters; more is no reading
  }
  *value = negative ? -n : n;
  return true;
}

// Every unit gets the same 10 offset: -73 dBm gives 44, and S9 gives 6*9 - 20 + 10 = 44.
double PlotValueOf(int reading, LevelUnit unit) {
  switch (unit) {
    case LevelUnit::kDbuv:
      return reading + 10;
    case LevelUnit::kDbm:
      return reading + 107 + 10;
    case LevelUnit::kSUnits:
      return 6.0 * reading - 20 + 10;  // S9 = 34 dBµV, 6 dB an S-unit
  }
  return reading + 10;
}

}  // namespace

bool SmeterReadings::AnyReading() const {
  return std::any_of(fields.begin(), fields.end(), [](const std::string& f) { return !f.empty(); });
}

LevelValue ConvertReading(std::string_view text, LevelUnit unit) {
  LevelValue v;
  if (text.empty()) return v;
  // Any text beginning "9+" is flagged and plotted as a reading of -1 in the field's unit.
  if (text.size() >= 2 && text.substr(0, 2) == "9+") {
    v.kind = LevelValue::Kind::kValue;
    v.s9_plus = true;
    v.p = PlotValueOf(-1, unit);
    return v;
  }
  int reading = 0;
  if (!ParseLevel(text, &reading)) {
    v.kind = LevelValue::Kind::kNotANumber;
    return v;
  }
  // In S-units a leading '+' means decibels over S9: "+20" gives 34 + 20 + 10 = 64. Above +69 the
  // reading is not drawn.
  if (unit == LevelUnit::kSUnits && text[0] == '+') {
    // Decibels over S9.
    if (reading > 69) {
      v.kind = LevelValue::Kind::kBeyondS9;
      return v;
    }
    v.kind = LevelValue::Kind::kValue;
    v.p = 34 + reading + 10;
    return v;
  }
  v.kind = LevelValue::Kind::kValue;
  v.p = PlotValueOf(reading, unit);
  return v;
}

bool FieldKeeps(std::string_view text) {
  if (text.empty()) return true;
  const char last = text.back();
  return std::isdigit(static_cast<unsigned char>(last)) || last == '+' || last == '-';
}

// dBm needs four characters, as in "-107".
int MaxFieldLength(LevelUnit unit) { return unit == LevelUnit::kDbm ? 4 : 3; }

// Empty fields count as -22 except in dBm, where they are skipped; "9+" counts as -1; unparsable
// fields are skipped. With nothing counted the result is minus infinity.
double MinnsLevel(const SmeterReadings& readings) {
  double highest = -std::numeric_limits<double>::infinity();
  for (const std::string& f : readings.fields) {
    int n = 0;
    if (f.empty()) {
      if (readings.unit == LevelUnit::kDbm) continue;
      n = -22;
    } else if (f.size() >= 2 && f.substr(0, 2) == "9+") {
      n = -1;
    } else if (!ParseLevel(f, &n)) {
      continue;
    }
    highest = std::max(highest, static_cast<double>(n));
  }
  if (readings.unit == LevelUnit::kDbm) highest += 107;
  if (readings.unit == LevelUnit::kSUnits) highest += 34;
  return highest;
}

int LevelBaseLine(const SmeterReadings& readings) {
  return MinnsLevel(readings) > 80 ? 6900 : 5900;
}

std::array<std::string, 4> LevelScaleCaptions(int baseline) {
  if (baseline == 6900) return {"+100", "+80", "+60", "+40"};
  return {"+80", "+60", "+40", "+20"};
}

SmeterPlot DrawSmeterLevels(PlotCanvas& canvas, const SmeterReadings& readings) {
  SmeterPlot out;
  out.baseline = LevelBaseLine(readings);
  out.any_reading = readings.AnyReading();
  const double base = out.baseline;
  // The highest level the field shows: 90 on the low scale (110 would be far above the field),
  // 110 on the high one; the lowest: 0 and 20.
  const double top = out.baseline == 6900 ? 110 : 90;
  const double bottom = out.baseline == 6900 ? 20 : 0;

  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenWidth(5);
  bool joining = false;  // a reading above the bottom was drawn: the next ones join it
  // x steps 800 units per tick from 400.
  for (int k = 0; k < kLevelTicks; ++k) {
    const LevelValue v = ConvertReading(readings.fields[k], readings.unit);
    if (v.s9_plus) out.s9_plus_ticks.push_back(k);
    if (v.kind == LevelValue::Kind::kNotANumber) out.unreadable_ticks.push_back(k);
    if (v.kind != LevelValue::Kind::kValue) continue;

    const double x = 400 + 800.0 * k;
    double p = v.p;
    Rgb colour = kLevelGrey;
    bool over = false;
    // Levels over the top are clipped and drawn red; levels under the bottom are raised to it and
    // drawn blue.
    if (p > top) {
      p = top;
      colour = kLevelRed;
      over = true;
    } else if (p <= -1 || p < bottom) {
      p = std::max(p, bottom);
      colour = kLevelBlue;
    }
    const double y = base - 50 * p;

    if (readings.dots) {
      // A level off the top is no dot: the value alone would mislead.
      if (over) continue;
      canvas.DrawDot(x, y, colour);
    } else {
      // A line joins this point only after an earlier point above zero was drawn; it uses a thin
      // pen, and the 5-wide pen returns for dots.
      if (joining) {
        canvas.SetPenWidth(1);
        canvas.DrawLineTo(x, y, kLevelGrey);
        canvas.SetPenWidth(5);
      }
      canvas.DrawDot(x, y, colour);
      if (p > 0) joining = true;
    }
    if (!readings.no_values) {
      LevelTag tag;
      tag.tick = k;
      // The tag shows the unclipped reading in dBµV. The last tick's tag sits left of its point,
      // and a level of 90 or more puts the tag below the point.
      tag.text = std::to_string(static_cast<long long>(std::floor(v.p - 10)));
      tag.left = k == kLevelTicks - 1 ? x - 235 : x + 75;
      tag.top = p >= 90 ? y + 25 : y - 175;
      out.values.push_back(std::move(tag));
    }
  }
  // The pen is left thin and dotted for whatever the canvas draws next.
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::kDot);
  return out;
}

std::string RxLevelRecord(const SmeterReadings& r) {
  std::string text;
  FieldListWriter w(&text);
  auto flag = [&w](bool on) {
    w.Bare(on ? "#TRUE#" : "#FALSE#");
    w.EndRecord();
  };
  w.TextLine(r.entry);
  flag(r.unit == LevelUnit::kDbuv);
  flag(r.unit == LevelUnit::kDbm);
  flag(r.unit == LevelUnit::kSUnits);
  // Both the dots flag and its opposite are written; ReadRxLevel reads only the first.
  flag(r.dots);
  flag(!r.dots);
  w.Integer(r.no_values ? 1 : 0);
  w.EndRecord();
  for (const std::string& f : r.fields) w.TextLine(f);
  return text;
}

std::optional<SmeterReadings> ReadRxLevel(std::string_view text) {
  // Empty or whitespace-only text gives no readings.
  if (text.find_first_not_of(" \r\n\t") == std::string_view::npos) return std::nullopt;
  std::vector<std::string> values;
  FieldListReader reader(text);
  std::string_view value;
  while (values.size() < 7 + kLevelTicks && reader.Next(&value)) values.emplace_back(value);
  // Missing values become empty, so flags read as off and fields as empty.
  values.resize(7 + kLevelTicks);
  SmeterReadings r;
  r.entry = values[0];
  // Only exact "#TRUE#" counts. S-units is tested after dBm and wins when both are set; the dBµV
  // flag is never read.
  auto on = [&values](size_t i) { return values[i] == "#TRUE#"; };
  if (on(2)) r.unit = LevelUnit::kDbm;
  if (on(3)) r.unit = LevelUnit::kSUnits;
  r.dots = on(4);
  r.no_values = values[6] == "1";
  for (int k = 0; k < kLevelTicks; ++k) {
    std::string& f = r.fields[static_cast<size_t>(k)];
    f = values[7 + static_cast<size_t>(k)];
    // A hand-edited file gets the typing rule as well.
    if (!FieldKeeps(f) || static_cast<int>(f.size()) > MaxFieldLength(r.unit)) f.clear();
  }
  return r;
}

}  // namespace kestrin
