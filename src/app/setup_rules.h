#pragma once
// The set-up dialog's rules, apart from its window: what its boxes accept, the distance shown
// after a change of unit, the update address it takes, and its choices of log source.

#include <string>
#include <string_view>

#include "base/clock_time.h"
#include "base/position_texts.h"
#include "state/settings.h"

namespace kestrin {

// One mile in kilometres.
inline constexpr double kKmPerMile = 1.609343;

// The distance shown on the main window after the unit changed to `to`: "500" km gives "311"
// miles, "311" miles gives "501" km. What is no distance ("dist", "?", "") stays as it is.
std::string ConvertShownDistance(std::string_view shown, DistanceUnit to);

// "Set" of the update address: more than 10 characters, and an http or https address with a
// host (anything else would send the sites update elsewhere than a web server).
bool UpdateAddressAccepted(std::string_view address);

// The hour and minute boxes of the dump and shut-down times: HourBoxText and MinuteBoxText of
// base/clock_time.h.

// The time zone box holds 3 characters after a minus sign, else 2.
int TimeZoneBoxLength(std::string_view text);

// A coordinate box as the dialog takes it from the locations window: latitude degrees above
// 89, longitude degrees above 179 and minutes above 59 are cleared, hemisphere letters are made
// capital and anything else there cleared. "0" degrees stay (Save refuses them).
std::string CoordinateBoxText(PositionField field, std::string_view text);
// Save takes the boxes when all six are filled and the latitude degrees are not 0.
bool CoordinatesSavable(const PositionTexts& boxes);
// Minutes as the boxes show them: a leading "0" when shorter than 2 characters.
std::string TwoDigitMinutes(const std::string& minutes);

// "Get Software Log Files for".
enum class SourceItem { kDream, kDr111, kGr216, kSoDiRa, kDrmSoftwareRadio, kDrmCalc };
SourceItem SourceItemOf(LogSource source, ReceiverVariant variant);
struct SourceSettings {
  LogSource source = LogSource::kDream;
  ReceiverVariant variant = ReceiverVariant::kDream;
};
SourceSettings SettingsOf(SourceItem item);
// Dream, the DR111 and the GR-216 write Dream's logs.
bool IsDreamType(SourceItem item);
// The question asked before leaving Dream while auto plot runs; "" for a Dream-type choice.
std::string LeaveAutoPlotQuestion(SourceItem item);

// The Publish button's caption for the publishing option (setting 21).
const char* PublishCaption(int publish_target);

}  // namespace kestrin
