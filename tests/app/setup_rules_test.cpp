/*
 * Checks the rules behind the setup boxes: converting distances between units, accepting update
 * addresses, what the hour, minute, time-zone and coordinate boxes keep, when a position may be
 * saved, and how log-source items map to settings and back. The box functions take the typed text
 * and return what the box keeps, with an empty string for a refusal, so every case can be a plain
 * table.
 */
#include "app/setup_rules.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(SetupRules, TheDistanceFollowsTheUnit) {
  // 500 km is 310.69 miles, shown rounded as 311.
  EXPECT_EQ(ConvertShownDistance("500", DistanceUnit::kMiles), "311");
  EXPECT_EQ(ConvertShownDistance("311", DistanceUnit::kKilometre), "501");  // 500.51 rounded
  EXPECT_EQ(ConvertShownDistance("0", DistanceUnit::kMiles), "0");
  // Text that is not a non-negative whole number comes back unchanged, so placeholder and error
  // words survive a switch of unit.
  for (const char* none : {"dist", "?", "", "Error", "-5", "12a"}) {
    EXPECT_EQ(ConvertShownDistance(none, DistanceUnit::kMiles), none);
  }
}

TEST(SetupRules, OnlyAWebAddressWithAHostIsTaken) {
  for (const char* ok : {"https://www.kestrin-radio.org", "http://example.com/drm",
                         "HTTPS://radio.example:8080", "http://10.0.0.1/x"}) {
    EXPECT_TRUE(UpdateAddressAccepted(ok)) << ok;
  }
  // Refused here are a missing scheme, schemes other than http and https, an empty host, user info
  // before the host, a space in the host, and hosts made only of dots. The scheme itself is
  // accepted in any letter case.
  for (const char* refused :
       {"http://a.b", "www.example.com/sites", "ftp://example.com/x", "file:///etc/passwd",
        "https:///nohost/x", "http://user@evil.example/x", "http://ex ample.com/x",
        "javascript:alert(1)//", "https://...///"}) {
    EXPECT_FALSE(UpdateAddressAccepted(refused)) << refused;
  }
}

TEST(SetupRules, TimeBoxesKeepOnlyWhatCanStartATime) {
  struct Case {
    const char* typed;
    const char* hour;
    const char* minute;
  };
  const Case cases[] = {
      {"0", "0", "0"},    {"1", "1", "1"},  {"2", "2", "2"},    {"3", "", "3"},
      {"23", "23", "23"}, {"24", "", "24"}, {"19", "19", "19"}, {"6", "", ""},
      {"5a", "", ""},     {"x", "", ""},    {"-1", "", ""},     {"", "", ""},
  };
  // Typed text is kept when it can begin a two-digit value. For hours (00 to 23), "3" and "24" are
  // refused while "2" may still become 20 to 23. For minutes (00 to 59), "3" and "24" are kept and
  // "6" is refused. Letters, signs and empty text are refused in both boxes.
  for (const Case& c : cases) {
    EXPECT_EQ(HourBoxText(c.typed), c.hour) << c.typed;
    EXPECT_EQ(MinuteBoxText(c.typed), c.minute) << c.typed;
  }
  // A leading minus adds one character to the time-zone box's limit of two.
  EXPECT_EQ(TimeZoneBoxLength("-1"), 3);
  EXPECT_EQ(TimeZoneBoxLength("1"), 2);
}

TEST(SetupRules, CoordinateBoxesAndSave) {
  // Latitude degrees go up to 89, longitude degrees up to 179 and minutes up to 59. Hemisphere
  // letters are upper-cased, and only N or S, or E or W, fit their box.
  EXPECT_EQ(CoordinateBoxText(PositionField::kLatDeg, "90"), "");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLatDeg, "89"), "89");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLatDeg, "0"), "0");  // the box takes it
  EXPECT_EQ(CoordinateBoxText(PositionField::kLonDeg, "180"), "");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLonDeg, "179"), "179");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLonMin, "60"), "");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLatMin, "x"), "");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLatHemi, "s"), "S");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLatHemi, "E"), "");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLonHemi, "w"), "W");
  EXPECT_EQ(CoordinateBoxText(PositionField::kLonHemi, "N"), "");

  // The order is latitude degrees, minutes and hemisphere, then the same three for longitude.
  PositionTexts bern{"46", "57", "N", "7", "26", "E"};
  EXPECT_TRUE(CoordinatesSavable(bern));
  PositionTexts equator = bern;
  equator.lat_deg = "0";  // but Save refuses it
  EXPECT_FALSE(CoordinatesSavable(equator));
  PositionTexts refused = bern;
  refused.lat_deg = "!";  // what a refusal leaves in the box
  EXPECT_FALSE(CoordinatesSavable(refused));
  // "00" is refused like "0", so a zero latitude cannot be saved in any spelling.
  refused.lat_deg = "00";
  EXPECT_FALSE(CoordinatesSavable(refused));
  PositionTexts missing = bern;
  missing.lon_hemi = "";
  EXPECT_FALSE(CoordinatesSavable(missing));
  // A single-digit minute gains a leading zero for display.
  EXPECT_EQ(TwoDigitMinutes("7"), "07");
  EXPECT_EQ(TwoDigitMinutes("26"), "26");
}

TEST(SetupRules, LogSourceChoices) {
  // The receiver variant refines the item only for some sources; for kDrmCalc it is ignored.
  EXPECT_EQ(SourceItemOf(LogSource::kDream, ReceiverVariant::kDream), SourceItem::kDream);
  EXPECT_EQ(SourceItemOf(LogSource::kDream, ReceiverVariant::kDr111), SourceItem::kDr111);
  EXPECT_EQ(SourceItemOf(LogSource::kSoDiRa, ReceiverVariant::kGr216), SourceItem::kGr216);
  EXPECT_EQ(SourceItemOf(LogSource::kSoDiRa, ReceiverVariant::kDream), SourceItem::kSoDiRa);
  EXPECT_EQ(SourceItemOf(LogSource::kDrmCalc, ReceiverVariant::kDr111), SourceItem::kDrmCalc);
  for (SourceItem item :
       {SourceItem::kDream, SourceItem::kDr111, SourceItem::kGr216, SourceItem::kSoDiRa,
        SourceItem::kDrmSoftwareRadio, SourceItem::kDrmCalc}) {
    // SettingsOf and SourceItemOf must round-trip for every item. The leave-auto-plot question is
    // empty exactly for the items IsDreamType accepts.
    SourceSettings s = SettingsOf(item);
    EXPECT_EQ(SourceItemOf(s.source, s.variant), item);
    EXPECT_EQ(LeaveAutoPlotQuestion(item).empty(), IsDreamType(item));
  }
  // Captions for publish settings 3, 1 and 2; in Qt, the ampersand marks the shortcut letter.
  EXPECT_STREQ(PublishCaption(3), "Publish");
  EXPECT_STREQ(PublishCaption(1), "&Forum");
  EXPECT_STREQ(PublishCaption(2), "Tweet");
}

}  // namespace
}  // namespace kestrin
