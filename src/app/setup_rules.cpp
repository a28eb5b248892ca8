/*
 * Holds the set-up dialog's rules apart from its window: converting a shown distance between
 * units, vetting the update address, the limits of the time-zone and coordinate boxes, and the
 * source choices. SourceItemOf turns the saved source and receiver variant into an item of the
 * source list, and SettingsOf turns an item back into settings. Nothing here keeps any state
 * between calls.
 */
#include "app/setup_rules.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "base/text_util.h"

namespace kestrin {

namespace {

using text::AllDigits;

// This expects digits only. Each caller in this file checks for that first, and their length
// limits keep the value far inside a long long.
long long WholeNumber(std::string_view t) {
  long long v = 0;
  for (char c : t) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

std::string ConvertShownDistance(std::string_view shown, DistanceUnit to) {
  std::string_view t = text::RightTrim(text::LeftTrim(shown));
  // Only a plain whole number of up to nine digits is converted; anything else, a decimal number
  // included, comes back exactly as it was given, spaces and all.
  if (!AllDigits(t) || t.size() > 9) return std::string(shown);
  const double v = static_cast<double>(WholeNumber(t));
  const double converted = to == DistanceUnit::kKilometre ? v * kKmPerMile : v / kKmPerMile;
  // nearbyint rounds to the nearest whole number under the default rounding mode: 1000 km /
  // 1.609343 = 621.37 gives "621".
  return std::to_string(static_cast<long long>(std::nearbyint(converted)));
}

bool UpdateAddressAccepted(std::string_view address) {
  if (address.size() <= 10) return false;
  for (char c : address) {
    // Any space or control character refuses the address, so a pasted address with a trailing
    // newline is not taken.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  }
  std::string lower(address);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t host_start;
  if (text::StartsWith(lower, "https://")) {
    host_start = 8;
  } else if (text::StartsWith(lower, "http://")) {
    host_start = 7;
  } else {
    return false;
  }
  size_t host_end = lower.find_first_of("/?#", host_start);
  std::string_view authority = std::string_view(lower).substr(
      host_start, host_end == std::string::npos ? std::string::npos : host_end - host_start);
  // No user name in front of the host: "http://our.site@elsewhere" goes elsewhere.
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority.substr(0, authority.find(':'));
  // The port is cut off at the first colon. A host made only of dots and dashes, such as "--.--",
  // is refused.
  return !host.empty() && host.find_first_not_of(".-") != std::string_view::npos;
}

// "-05" needs three characters and "05" needs two.
int TimeZoneBoxLength(std::string_view text) { return !text.empty() && text[0] == '-' ? 3 : 2; }

std::string CoordinateBoxText(PositionField field, std::string_view t) {
  switch (field) {
    case PositionField::kLatHemi:
    case PositionField::kLonHemi: {
      if (t.size() != 1) return "";
      // The letter is upper-cased first, so "n" is kept as "N"; a letter of the other axis, such
      // as "E" for latitude, is cleared.
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
      const bool latitude = field == PositionField::kLatHemi;
      if (latitude ? (c == 'N' || c == 'S') : (c == 'E' || c == 'W')) return std::string(1, c);
      return "";
    }
    case PositionField::kLatDeg:
      // The length is checked before WholeNumber, so "123" is cleared without being read, and "89"
      // is the highest latitude kept.
      return AllDigits(t) && t.size() <= 2 && WholeNumber(t) <= 89 ? std::string(t) : "";
    case PositionField::kLonDeg:
      return AllDigits(t) && t.size() <= 3 && WholeNumber(t) <= 179 ? std::string(t) : "";
    case PositionField::kLatMin:
    case PositionField::kLonMin:
      return AllDigits(t) && t.size() <= 2 && WholeNumber(t) <= 59 ? std::string(t) : "";
  }
  return "";
}

bool CoordinatesSavable(const PositionTexts& b) {
  const std::pair<PositionField, const std::string*> boxes[6] = {
      {PositionField::kLatDeg, &b.lat_deg},   {PositionField::kLatMin, &b.lat_min},
      {PositionField::kLatHemi, &b.lat_hemi}, {PositionField::kLonDeg, &b.lon_deg},
      {PositionField::kLonMin, &b.lon_min},   {PositionField::kLonHemi, &b.lon_hemi}};
  // Each box filled with what its rule keeps (the "!" of a refusal is no degree).
  for (const auto& [field, text] : boxes) {
    // A box passes only when the rule would keep it unchanged, so a lower-case "n" fails here,
    // although the rule turns it into "N".
    if (text->empty() || CoordinateBoxText(field, *text) != *text) return false;
  }
  // All six boxes have passed by now, so lat_deg holds digits only, and what is refused here is a
  // latitude of "0" or "00".
  return WholeNumber(b.lat_deg) != 0;
}

std::string TwoDigitMinutes(const std::string& minutes) {
  // "5" becomes "05" and an empty text becomes "0"; texts of two or more characters come back
  // unchanged.
  return minutes.size() < 2 ? "0" + minutes : minutes;
}

SourceItem SourceItemOf(LogSource source, ReceiverVariant variant) {
  switch (source) {
    case LogSource::kDrmSoftwareRadio:
      return SourceItem::kDrmSoftwareRadio;
    case LogSource::kDrmCalc:
      return SourceItem::kDrmCalc;
    case LogSource::kSoDiRa:
      // A SoDiRa source with a DR111 or GR-216 variant is shown as that receiver, just as a Dream
      // source with that variant is.
      return variant == ReceiverVariant::kDr111   ? SourceItem::kDr111
             : variant == ReceiverVariant::kGr216 ? SourceItem::kGr216
                                                  : SourceItem::kSoDiRa;
    case LogSource::kDream:
      break;
  }
  // A Dream source, and any source value the switch does not name, ends here.
  return variant == ReceiverVariant::kDr111   ? SourceItem::kDr111
         : variant == ReceiverVariant::kGr216 ? SourceItem::kGr216
                                              : SourceItem::kDream;
}

SourceSettings SettingsOf(SourceItem item) {
  switch (item) {
    case SourceItem::kDream:
      return {LogSource::kDream, ReceiverVariant::kDream};
    case SourceItem::kDr111:
      return {LogSource::kDream, ReceiverVariant::kDr111};
    case SourceItem::kGr216:
      return {LogSource::kDream, ReceiverVariant::kGr216};
    case SourceItem::kSoDiRa:
      return {LogSource::kSoDiRa, ReceiverVariant::kDream};
    case SourceItem::kDrmSoftwareRadio:
      return {LogSource::kDrmSoftwareRadio, ReceiverVariant::kDream};
    case SourceItem::kDrmCalc:
      return {LogSource::kDrmCalc, ReceiverVariant::kDream};
  }
  // A value the switch does not name gets the defaults: a Dream source with the Dream variant.
  return {};
}

bool IsDreamType(SourceItem item) {
  return item == SourceItem::kDream || item == SourceItem::kDr111 || item == SourceItem::kGr216;
}

std::string LeaveAutoPlotQuestion(SourceItem item) {
  switch (item) {
    case SourceItem::kSoDiRa:
      return "Do you really want to switch to SoDiRa when Dream is AutoPlotting?";
    case SourceItem::kDrmSoftwareRadio:
      return "Do you really want to switch to DRM Software Radio when Dream is AutoPlotting?";
    case SourceItem::kDrmCalc:
      return "Do you really want to switch to DreamCalc Emulation when Dream is AutoPlotting?";
    default:
      return "";
  }
}

const char* PublishCaption(int publish_target) {
  switch (publish_target) {
    case 1:
      return "&Forum";
    case 2:
      return "Tweet";
    default:
      return "Publish";
  }
}

}  // namespace kestrin
