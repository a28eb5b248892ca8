#pragma once
// S-meter readings noted by hand, one for each of the 17 ticks of the time axis, drawn over the
// plot as dots (joined by a line, or not) with their values, on an RF-level scale in dBµV. The
// readings of one log are kept in rxlevel.txt so that they come back with their log.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/plot_canvas.h"

namespace kestrin {

enum class LevelUnit { kDbuv, kDbm, kSUnits };

inline constexpr int kLevelTicks = 17;

struct SmeterReadings {
  std::string entry;  // the log-list entry of the log the readings belong to
  LevelUnit unit = LevelUnit::kDbuv;
  bool dots = false;  // "Dots", else "Line"
  bool no_values = false;
  std::array<std::string, kLevelTicks> fields;  // as typed, tick by tick

  bool AnyReading() const;
};

// One reading on the plot's scale: p is the level in dBµV plus 10.
struct LevelValue {
  enum class Kind {
    kEmpty,       // nothing typed: nothing drawn
    kValue,       // p holds the value
    kBeyondS9,    // S-units over S9 +69 dB: not drawn
    kNotANumber,  // "+-", "-", a letter pasted in: not drawn, and the user is told
  };
  Kind kind = Kind::kEmpty;
  double p = 0;
  bool s9_plus = false;  // typed as "9+...": the user is told, and it is taken as -1
};
LevelValue ConvertReading(std::string_view text, LevelUnit unit);

// Whether a field keeps what was typed: its last character must be a digit, "+" or "-" (an
// empty field keeps, too). Anything else clears the whole field.
bool FieldKeeps(std::string_view text);
// dBm readings need a fourth character for their sign ("-107").
int MaxFieldLength(LevelUnit unit);

// The highest reading as typed (the scale is chosen by it): 80 dBµV and below keep the plot
// area at -10 to 80 dBµV (baseline 5900), above it the area shows 10 to 100 dBµV (6900).
double MinnsLevel(const SmeterReadings& readings);
int LevelBaseLine(const SmeterReadings& readings);
// The four left-hand captions at the SNR labels of 45, 35, 25 and 15 dB, top to bottom.
std::array<std::string, 4> LevelScaleCaptions(int baseline);

inline constexpr Rgb kLevelGrey{128, 128, 128};
inline constexpr Rgb kLevelRed{255, 0, 0};
inline constexpr Rgb kLevelBlue{0, 0, 255};
inline constexpr Rgb kLevelScaleGrey{64, 64, 64};

// A value text over the plot (the labels Label129(k)).
struct LevelTag {
  int tick = 0;
  std::string text;
  double left = 0;
  double top = 0;
};

struct SmeterPlot {
  int baseline = 5900;
  std::vector<LevelTag> values;  // none with "No Values"
  std::vector<int> s9_plus_ticks;
  std::vector<int> unreadable_ticks;  // texts that are no number, left out
  bool any_reading = false;           // a field is not empty
};

// Draws the readings at the ticks' x (400 + 800 k). A level above the top of the scale is
// drawn at the top in red (Line mode only), one below its bottom at the bottom in blue.
SmeterPlot DrawSmeterLevels(PlotCanvas& canvas, const SmeterReadings& readings);

// rxlevel.txt: the entry, the three unit flags, Dots, Line, "No Values" and the 17 fields.
std::string RxLevelRecord(const SmeterReadings& readings);
// None for an empty file.
std::optional<SmeterReadings> ReadRxLevel(std::string_view text);

}  // namespace kestrin
