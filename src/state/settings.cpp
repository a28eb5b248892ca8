/*
 * Reads, defaults and writes the settings file as a list of field records. Positions 1 to 28 are
 * typed values with defaults in kSlots. On reading, positions 29 to 39 are skipped and nothing
 * past 43 is read. Parsing keeps only the values that fit their kind, and LoadSettings fills each
 * gap with its default. The accessors then clamp odd values to fallbacks. The file can be written
 * two ways: RewriteSettingsPartial writes only the 28 values, while ExitSettingsText writes the
 * full layout from the old file, memory and defaults.
 */
#include "state/settings.h"

#include <cmath>

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"

namespace kestrin {

namespace {

// The kind decides whether a read value may be any text or must be a whole number.
enum class Kind { kText, kNumber };

// default_quoted chooses the writer's Text (quoted) or Bare form for the default.
struct Slot {
  Kind kind;
  const char* default_text;
  bool default_quoted;
};

// Values 1 to 28 as a new file holds them: 1 to 12 and 26 quoted, the others bare.
constexpr Slot kSlots[28] = {
    {Kind::kText, "kilometer", true},
    {Kind::kNumber, "1", true},
    {Kind::kNumber, "1", true},
    {Kind::kNumber, "20", true},
    {Kind::kNumber, "46", true},
    {Kind::kNumber, "57", true},
    {Kind::kText, "N", true},
    {Kind::kNumber, "7", true},
    {Kind::kNumber, "26", true},
    {Kind::kText, "E", true},
    {Kind::kText, "Nickname", true},
    {Kind::kText, "Click in the field to write information about your Receiver and Antenna etc.",
     true},
    {Kind::kNumber, "0", false},   // 13 LogSource
    {Kind::kNumber, "8", false},   // 14 SplashCounter
    {Kind::kNumber, "1", false},   // 15 LatLongWarningOff
    {Kind::kNumber, "1", false},   // 16 MultipleSitesAlert
    {Kind::kNumber, "0", false},   // 17 ForumStartPage
    {Kind::kNumber, "1", false},   // 18 AudioAmplitude
    {Kind::kNumber, "0", false},   // 19 TimeZone
    {Kind::kNumber, "0", false},   // 20 ReceiverVariant
    {Kind::kNumber, "3", false},   // 21 PublishTarget
    {Kind::kNumber, "1", false},   // 22 TwitterAlertsOff
    {Kind::kNumber, "0", false},   // 23 AudioAlwaysThin
    {Kind::kNumber, "10", false},  // 24 DopplerLimit
    {Kind::kNumber, "1", false},   // 25 DopplerAuto
    {Kind::kText, kDefaultUpdateUrl, true},
    {Kind::kNumber, "0", false},  // 27 SMeterInput
    {Kind::kNumber, "1", false},  // 28 ScreenshotMode
};

// Positions outside 1 to 28 are numbers, except 38 and 39, which are text.
Kind KindOf(int position) {
  if (position >= 1 && position <= 28) return kSlots[position - 1].kind;
  if (position == 38 || position == 39) return Kind::kText;
  return Kind::kNumber;
}

// A value holding any byte below 0x20 other than tab, such as a carriage return, is rejected.
// LoadSettings then uses the default in its place.
bool HasControlBytes(std::string_view t) {
  for (unsigned char c : t) {
    if (c < 0x20 && c != '\t') return true;
  }
  return false;
}

// Whole numbers as the program stores them; a decimal form ("1.0") is taken by its whole part.
bool ReadWhole(std::string_view text, long long* out) {
  // An integer form is tried first; a decimal form is then cut toward zero, so "2.9" gives 2 and
  // "-2.9" gives -2. The 1e15 limit keeps the cast within long long.
  if (ParseInteger(text, out)) return true;
  double d = 0;
  if (ParseNumber(text, &d) && std::fabs(d) < 1e15) {
    *out = static_cast<long long>(d);
    return true;
  }
  return false;
}

bool FitsKind(int position, std::string_view text) {
  if (HasControlBytes(text)) return false;
  if (KindOf(position) == Kind::kText) return true;
  // An empty number is as good as none: its users fall back to the default.
  long long v = 0;
  return ReadWhole(text, &v);
}

// Each value is written as a record of its own.
void AppendValue(FieldListWriter* w, const SettingValue& v) {
  if (v.quoted) {
    w->Text(v.text);
  } else {
    w->Bare(v.text);
  }
  w->EndRecord();
}

// Outside 1 to 28 the result is an empty SettingValue{}.
SettingValue DefaultValue(int position) {
  if (position >= 1 && position <= 28) {
    const Slot& s = kSlots[position - 1];
    return SettingValue{s.default_text, s.default_quoted, true};
  }
  return SettingValue{};
}

}  // namespace

// Only positions 1 to 28 receive defaults.
Settings Settings::Defaults() {
  Settings s;
  for (int i = 1; i <= 28; ++i) s.values_[i - 1] = DefaultValue(i);
  return s;
}

// Positions are 1-based, and at() throws std::out_of_range for a position outside values_.
void Settings::Set(int position, std::string text, bool quoted) {
  values_.at(position - 1) = SettingValue{std::move(text), quoted, true};
}

// The fallback is used when the value is absent, is not a whole number, or lies beyond
// ±2147483647. For example, "3000000000" gives the fallback.
int Settings::IntOr(int position, int fallback) const {
  const SettingValue& v = Value(position);
  long long n = 0;
  if (!v.present || !ReadWhole(v.text, &n)) return fallback;
  if (n > 2147483647LL || n < -2147483647LL) return fallback;
  return static_cast<int>(n);
}

int Settings::PlotBackground() const {
  // Only black (20) and white (255) are backgrounds the plot knows.
  int v = IntOr(kPlotBackground, 20);
  // Any other value becomes 20, e.g. 0 gives 20.
  return v == 255 ? 255 : 20;
}

int Settings::AudioAmplitude() const {
  int v = IntOr(kAudioAmplitude, 1);
  // Values above 2 become 1, e.g. 5 gives 1 while 2 stays 2.
  return v > 2 ? 1 : v;
}

int Settings::TimeZone() const {
  // Text longer than three characters gives 0 before any parse. So "-12" gives -12, while "1.50"
  // gives 0.
  if (Value(kTimeZone).text.size() > 3) return 0;
  return IntOr(kTimeZone, 0);
}

// 4 and 216 pick their own variants; every other value, 0 included, picks kDream.
ReceiverVariant ReceiverVariantFromSetting(int value) {
  switch (value) {
    case 4:
      return ReceiverVariant::kDr111;
    case 216:
      return ReceiverVariant::kGr216;
    default:
      return ReceiverVariant::kDream;
  }
}

ReceiverVariant Settings::ReceiverVariant() const {
  return ReceiverVariantFromSetting(IntOr(kReceiverVariant, 0));
}

LogSource Settings::LogSource() const {
  int v = IntOr(kLogSource, 0);
  // Only 0 to 3 are cast to the enum; anything else gives kDream.
  return v >= 0 && v <= 3 ? static_cast<enum LogSource>(v) : LogSource::kDream;
}

int Settings::DopplerLimit() const {
  int v = IntOr(kDopplerLimit, 10);
  // Only 10, 12, 13 and 15 are kept, so 11 gives 10.
  return (v == 10 || v == 12 || v == 13 || v == 15) ? v : 10;
}

int Settings::DopplerAuto() const {
  int v = IntOr(kDopplerAuto, 1);
  return v < 1 ? 1 : v;
}

std::string Settings::UpdateUrl() const {
  const std::string& t = Value(kUpdateUrl).text;
  // Text shorter than seven characters is replaced by kDefaultUpdateUrl.
  return t.size() < 7 ? std::string(kDefaultUpdateUrl) : t;
}

int Settings::NonNegative(int position) const {
  int v = IntOr(position, 0);
  return v < 0 ? 0 : v;
}

// Unlike IntOr, this gives no fallback; it returns nullopt when the value is absent or not a whole
// number.
std::optional<int> Settings::OptionalInt(int position) const {
  const SettingValue& v = Value(position);
  long long n = 0;
  if (!v.present || !ReadWhole(v.text, &n)) return std::nullopt;
  return static_cast<int>(n);
}

namespace {
// A one-character minute is padded, e.g. "7" gives "07".
std::string TwoDigits(const std::string& minutes) {
  return minutes.size() < 2 ? "0" + minutes : minutes;
}
// The sign comes only from the hemisphere, since degrees and minutes are both taken as absolute
// values. For example, "46", "57" and S give -(46 + 57/60) = -46.95.
double Degrees(const std::string& deg, const std::string& min, bool negative) {
  double d = 0, m = 0;
  ParseNumber(deg, &d);
  ParseNumber(min, &m);
  double v = std::fabs(d) + std::fabs(m) / 60.0;
  return negative ? -v : v;
}
}  // namespace

std::string Settings::LatitudeText() const {
  return RxLatDeg() + "\xC2\xB0" + TwoDigits(RxLatMin()) + "'" + RxLatHemi();
}

std::string Settings::LongitudeText() const {
  return RxLongDeg() + "\xC2\xB0" + TwoDigits(RxLongMin()) + "'" + RxLongHemi();
}

// Lowercase hemisphere letters count as well.
double Settings::LatitudeDegrees() const {
  return Degrees(RxLatDeg(), RxLatMin(), RxLatHemi() == "S" || RxLatHemi() == "s");
}

double Settings::LongitudeDegrees() const {
  return Degrees(RxLongDeg(), RxLongMin(), RxLongHemi() == "W" || RxLongHemi() == "w");
}

// A new file holds the 28 defaults followed by 20 bare "99" records, 48 records in all.
std::string NewSettingsFileText() {
  std::string out;
  FieldListWriter w(&out);
  for (int i = 1; i <= 28; ++i) AppendValue(&w, DefaultValue(i));
  for (int i = 0; i < 20; ++i) {
    w.Bare("99");
    w.EndRecord();
  }
  return out;
}

// Only an unreadable file gives nullopt; parsing itself always yields a Settings.
std::optional<Settings> ReadSettingsFile(const AppFolder& folder) {
  auto text = ReadWholeFile(folder.Path(file_names::kSettings));
  if (!text) return std::nullopt;
  return ParseSettingsText(*text);
}

Settings ParseSettingsText(std::string_view text) {
  Settings s;
  FieldListReader reader(text);
  std::string_view v;
  bool quoted = false;
  int position = 0;
  // The cap of 43 matches the count ExitSettingsText writes: 28 values, nine integers, the
  // version, the date and four window figures.
  while (position < 43 && reader.Next(&v, &quoted)) {
    ++position;
    if (position >= 29 && position <= 39) continue;  // fillers, version and date
    if (FitsKind(position, v)) s.Set(position, std::string(v), quoted);
  }
  return s;
}

// A missing file or a rejected value leaves the default in place.
Settings LoadSettings(const AppFolder& folder) {
  Settings s;
  if (auto read = ReadSettingsFile(folder)) s = *read;
  for (int i = 1; i <= 28; ++i) {
    if (!s.Value(i).present) s.Set(i, DefaultValue(i).text, DefaultValue(i).quoted);
  }
  // An automatic Doppler limit that is empty or below 1 means automatic, from the lowest limit.
  long long auto_flag = 0;
  const SettingValue& a = s.Value(Settings::kDopplerAuto);
  // For example, an automatic flag of "0" or "" rewrites both the flag, to "1", and the limit, to
  // "10".
  if (a.text.empty() || !ReadWhole(a.text, &auto_flag) || auto_flag < 1) {
    s.Set(Settings::kDopplerAuto, "1", false);
    s.Set(Settings::kDopplerLimit, "10", false);
  }
  return s;
}

bool EnsureSettingsFile(const AppFolder& folder) {
  if (FExists(folder.Path(file_names::kSettings))) return true;
  return folder.WriteWhole(file_names::kSettings, NewSettingsFileText(),
                           file_names::kSettingsScratch);
}

bool RewriteSettingsPartial(const AppFolder& folder, const Settings& settings,
                            bool trailing_empty) {
  std::string out;
  FieldListWriter w(&out);
  for (int i = 1; i <= 28; ++i) {
    SettingValue v = settings.Value(i);
    if (!v.present) v = DefaultValue(i);
    AppendValue(&w, v);
  }
  // The written file holds only the 28 values, plus the empty line when asked, so any records
  // after them are not kept.
  if (trailing_empty) w.TextLine("");
  // A plot keeps the automatic Doppler limit at every plot, mostly the value already kept: a
  // file that already reads so is not written and synced again.
  if (ReadWholeFile(folder.Path(file_names::kSettings)) == out) return true;
  return folder.WriteWhole(file_names::kSettings, out, file_names::kSettingsScratch);
}

// Positions 1 to 11 and 15 to 28 prefer the old file, then memory. Positions 12 to 14 take memory
// first and ignore the old file.
std::string ExitSettingsText(const Settings& old_file, const Settings& memory,
                             const ExitFigures& figures) {
  // A value the old file lacks comes from memory, then from the defaults.
  auto pick = [&](int i) {
    if (old_file.Value(i).present) return old_file.Value(i);
    if (memory.Value(i).present) return memory.Value(i);
    return DefaultValue(i);
  };
  std::string out;
  FieldListWriter w(&out);
  for (int i = 1; i <= 11; ++i) {
    SettingValue v = pick(i);
    v.quoted = true;  // copied as text
    AppendValue(&w, v);
  }
  for (int i = 12; i <= 14; ++i) {
    SettingValue v = memory.Value(i).present ? memory.Value(i) : DefaultValue(i);
    AppendValue(&w, v);
  }
  for (int i = 15; i <= 28; ++i) {
    SettingValue v = pick(i);
    long long n = 0;
    bool numeric = ReadWhole(v.text, &n);
    switch (i) {
      case Settings::kAudioAmplitude:
        if (numeric && n > 2) v.text = "1";
        break;
      case Settings::kReceiverVariant:
        // For example, "4" and "216" are kept, while "12" or "" become "0".
        if (v.text.empty() || (v.text != "216" && v.text.size() > 1)) v.text = "0";
        break;
      case Settings::kPublishTarget:
        if (v.text.empty()) v.text = "3";
        break;
      case Settings::kTwitterAlertsOff:
        if (v.text.empty()) v.text = "1";
        break;
      case Settings::kAudioAlwaysThin:
        if (v.text.empty()) v.text = "0";
        break;
      default:
        break;
    }
    AppendValue(&w, v);
  }
  for (int i = 1; i <= 9; ++i) {
    w.Integer(i);
    w.EndRecord();
  }
  w.TextLine("Version: " + figures.plot_ver);
  w.TextLine("Last used on: " + figures.date_today);
  // Negative window positions are written as 0. The sites window falls back to 2000 and 6000 when
  // memory lacks them.
  w.Integer(figures.window_left < 0 ? 0 : figures.window_left);
  w.EndRecord();
  w.Integer(figures.window_top < 0 ? 0 : figures.window_top);
  w.EndRecord();
  w.Integer(memory.SitesWindowTop().value_or(2000));
  w.EndRecord();
  w.Integer(memory.SitesWindowLeft().value_or(6000));
  w.EndRecord();
  return out;
}

bool RewriteSettingsAtExit(const AppFolder& folder, const Settings& memory,
                           const ExitFigures& figures) {
  // An unreadable old file counts as empty, so every value comes from memory or the defaults.
  Settings old_file = ReadSettingsFile(folder).value_or(Settings{});
  return folder.WriteWhole(file_names::kSettings, ExitSettingsText(old_file, memory, figures),
                           file_names::kSettingsScratch);
}

}  // namespace kestrin
