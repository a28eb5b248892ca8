#pragma once
// The settings file kestrin.ini: an ordered list of 43 values, one per line, identified only
// by position. In memory every value keeps its text and the form it was written in (quoted or
// bare); the typed accessors apply the fallbacks the program relies on.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

class AppFolder;

struct SettingValue {
  std::string text;
  bool quoted = false;
  bool present = false;  // false: not in the file (or not readable as its kind)
};

// Where the logs come from (setting 13). Values outside the list mean Dream.
enum class LogSource { kDream = 0, kSoDiRa = 1, kDrmSoftwareRadio = 2, kDrmCalc = 3 };

// The receivers whose logs share Dream's layout (setting 20). Anything but 4 and 216 means
// Dream.
enum class ReceiverVariant { kDream = 0, kDr111 = 4, kGr216 = 216 };
ReceiverVariant ReceiverVariantFromSetting(int value);

enum class DistanceUnit { kKilometre, kMiles };

// The maker's web site, base of the sites-list update and the help page.
inline constexpr char kDefaultUpdateUrl[] = "https://www.kestrin-radio.org";

class Settings {
 public:
  static constexpr int kCount = 43;

  // Positions of the named values (1-based, as in the file).
  enum Position : int {
    kDistanceUnit = 1,
    kWarnOnExit,
    kScreenshotAlerts,
    kPlotBackground,
    kRxLatDeg,
    kRxLatMin,
    kRxLatHemi,
    kRxLongDeg,
    kRxLongMin,
    kRxLongHemi,
    kNickname,
    kReceiverInfo,
    kLogSource,
    kSplashCounter,
    kLatLongWarningOff,
    kMultipleSitesAlert,
    kForumStartPage,
    kAudioAmplitude,
    kTimeZone,
    kReceiverVariant,
    kPublishTarget,
    kTwitterAlertsOff,
    kAudioAlwaysThin,
    kDopplerLimit,
    kDopplerAuto,
    kUpdateUrl,
    kSMeterInput,
    kScreenshotMode,
    kMainWindowLeft = 40,
    kMainWindowTop,
    kSitesWindowTop,
    kSitesWindowLeft,
  };

  // Settings of a new file.
  static Settings Defaults();

  const SettingValue& Value(int position) const { return values_.at(position - 1); }
  void Set(int position, std::string text, bool quoted);
  void SetNumber(int position, long long value) { Set(position, std::to_string(value), false); }
  void Clear(int position) { values_.at(position - 1) = SettingValue{}; }

  // Typed views with the program's fallbacks.
  // The unit as most steps read it: anything but "kilometer" means miles.
  enum DistanceUnit DistanceUnit() const {
    return Value(kDistanceUnit).text == "kilometer" ? DistanceUnit::kKilometre
                                                    : DistanceUnit::kMiles;
  }
  // The unit label at start-up reads it the other way round: only "miles" means miles.
  bool UsesMiles() const { return Value(kDistanceUnit).text == "miles"; }
  int WarnOnExit() const { return IntOr(kWarnOnExit, 1); }
  int ScreenshotAlerts() const { return IntOr(kScreenshotAlerts, 1); }
  int PlotBackground() const;
  std::string RxLatDeg() const { return Value(kRxLatDeg).text; }
  std::string RxLatMin() const { return Value(kRxLatMin).text; }
  std::string RxLatHemi() const { return Value(kRxLatHemi).text; }
  std::string RxLongDeg() const { return Value(kRxLongDeg).text; }
  std::string RxLongMin() const { return Value(kRxLongMin).text; }
  std::string RxLongHemi() const { return Value(kRxLongHemi).text; }
  std::string Nickname() const { return Value(kNickname).text; }
  std::string ReceiverInfo() const { return Value(kReceiverInfo).text; }
  enum LogSource LogSource() const;
  int SplashCounter() const { return IntOr(kSplashCounter, 8); }
  int LatLongWarningOff() const { return IntOr(kLatLongWarningOff, 1); }
  int MultipleSitesAlert() const { return IntOr(kMultipleSitesAlert, 1); }
  int ForumStartPage() const { return IntOr(kForumStartPage, 0); }
  int AudioAmplitude() const;
  int TimeZone() const;
  enum ReceiverVariant ReceiverVariant() const;
  int PublishTarget() const { return IntOr(kPublishTarget, 3); }
  int TwitterAlertsOff() const { return IntOr(kTwitterAlertsOff, 1); }
  int AudioAlwaysThin() const { return IntOr(kAudioAlwaysThin, 0); }
  int DopplerLimit() const;
  int DopplerAuto() const;
  std::string UpdateUrl() const;
  int SMeterInput() const { return IntOr(kSMeterInput, 0); }
  int ScreenshotMode() const { return IntOr(kScreenshotMode, 1); }
  int MainWindowLeft() const { return NonNegative(kMainWindowLeft); }
  int MainWindowTop() const { return NonNegative(kMainWindowTop); }
  std::optional<int> SitesWindowTop() const { return OptionalInt(kSitesWindowTop); }
  std::optional<int> SitesWindowLeft() const { return OptionalInt(kSitesWindowLeft); }

  // The listener's position as shown, e.g. 46°57'N and 7°26'E (UTF-8 degree sign).
  std::string LatitudeText() const;
  std::string LongitudeText() const;
  // The same in decimal degrees, north and east positive.
  double LatitudeDegrees() const;
  double LongitudeDegrees() const;

  int IntOr(int position, int fallback) const;

 private:
  int NonNegative(int position) const;
  std::optional<int> OptionalInt(int position) const;
  std::array<SettingValue, kCount> values_{};
};

// The whole text of a new settings file: 48 values.
std::string NewSettingsFileText();

// Reads kestrin.ini as it stands: values 1 to 28, then 40 to 43 (29 to 39 are skipped). A
// short file leaves the rest absent; a value that cannot be what its position holds (control
// bytes, text where a number belongs) counts as absent. Nothing when the file can't be read.
std::optional<Settings> ReadSettingsFile(const AppFolder& folder);
// The same from the file's text.
Settings ParseSettingsText(std::string_view text);

// The settings the program runs with: the file's values, absent values 1 to 28 replaced by
// their defaults (absent 40 to 43 stay absent), and the load-time corrections applied
// (DopplerAuto empty or below 1 becomes 1 with the limit reset to 10). A missing or unreadable
// file yields the defaults without the window positions.
Settings LoadSettings(const AppFolder& folder);

// Creates kestrin.ini with its defaults when it is missing. False when it could not be written.
bool EnsureSettingsFile(const AppFolder& folder);

// Rewrites kestrin.ini with values 1 to 28 from memory (the set-up dialog, the splash box, the
// locations window and the receiver profiles). `trailing_empty` appends one empty text value
// after value 28, as the receiver-profile writer does. Values 29 to 43 are absent from the file
// until the next exit rewrite.
bool RewriteSettingsPartial(const AppFolder& folder, const Settings& settings,
                            bool trailing_empty = false);

struct ExitFigures {
  std::string plot_ver;    // "Kestrin Ver.: 1.0.0"
  std::string date_today;  // the user's short date form
  int window_left = 0;     // twips
  int window_top = 0;
};

// The exit rewrite: all 43 values, the old file's values 1 to 11 and 15 to 28 with their
// corrections, 12 to 14 from memory, the fillers, version, date and window positions. Values
// the old file lacks or holds as nonsense come from memory or, failing that, the defaults, so
// the new file is always whole.
std::string ExitSettingsText(const Settings& old_file, const Settings& memory,
                             const ExitFigures& figures);
bool RewriteSettingsAtExit(const AppFolder& folder, const Settings& memory,
                           const ExitFigures& figures);

}  // namespace kestrin
