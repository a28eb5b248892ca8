/*
 * Checks how saved logs are named, how their information text is written and read back, and how a
 * saved name is split back into its parts. SavedLogName builds the name from the rows' frequency,
 * date, first and last times, followed by the label, site and bitrate. InfoFileNameOf,
 * SampleFileNameOf and InfoFileCandidates are then checked against names made this way. The
 * information text must survive a round trip through SavedLogInfoText and ReadSavedLogInfo.
 * PartsOfSavedName gives "No record" for any part it cannot find.
 */
#include "logs/saved_log.h"

#include <gtest/gtest.h>

#include "support/sample_rows.h"

namespace kestrin {
namespace {

std::vector<SampleRow> TwoRows() {
  SampleRow a = testing::SecondRow(0);
  // SecondRow counts seconds from 18:00:00, so 3840 s is 64 minutes later, which gives the "1800"
  // and "1904UTC" parts of the name.
  SampleRow b = testing::SecondRow(3840);  // 19:04:00
  return {a, b};
}

TEST(SavedLog, TheNameIsMadeOfTheLogAndStaysAName) {
  const std::string name = SavedLogName(TwoRows(), "RRI", "Tiganesti (ROU)", "18.56 kbps");
  EXPECT_EQ(name, "7440_2026-03-01_1800_1904UTC_RRI_Tiganesti (ROU)_18.56 kbps.log");
  EXPECT_EQ(InfoFileNameOf(name),
            "7440_2026-03-01_1800_1904UTC_RRI_Tiganesti (ROU)_18.56 kbps.dat");
  EXPECT_EQ(SampleFileNameOf(name), name);
  // Every part is made safe: the files land in logfiles/ whatever the label says.
  const std::string odd = SavedLogName(TwoRows(), "../AC/DC", "a\\b", "");
  EXPECT_EQ(odd.find('/'), std::string::npos);
  EXPECT_EQ(odd.find('\\'), std::string::npos);
  EXPECT_EQ(odd.find(".."), std::string::npos);
  // With no rows there is nothing to take a frequency or times from, and the name comes back
  // empty.
  EXPECT_EQ(SavedLogName({}, "x", "y", "z"), "");

  // A name of 31 characters gets a "0" in front; its information file is found either way.
  std::vector<SampleRow> no_frequency = TwoRows();
  // With an empty frequency and empty label, site and bitrate, the name is "_2026-03-01" (11) +
  // "_1800" (5) + "_1904UTC" (8) + "___" (3) + ".log" (4), which is 31 characters.
  for (SampleRow& r : no_frequency) r.FreqMode = "/A0010";
  const std::string short_name = SavedLogName(no_frequency, "", "", "");
  ASSERT_EQ(short_name.size(), 31u) << short_name;
  EXPECT_EQ(SampleFileNameOf(short_name), "0" + short_name);
  // A padded name still yields, as its second candidate, the information file of the unpadded
  // name.
  std::vector<std::string> candidates = InfoFileCandidates("0" + short_name);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[1], InfoFileNameOf(short_name));
}

TEST(SavedLog, TheInformationFileRoundTripsAndAForeignOneIsNone) {
  SavedLogInfo i;
  i.site = "Tiganesti (ROU)";
  i.mode_bandwidth = "A / 10 kHz";
  i.longitude =
      "7\xB0"
      "26'E";
  i.latitude =
      "46\xB0"
      "57'N";
  i.software = "Dream 2.1.1";
  i.azimuth = " 27 / 213  deg.";
  i.label = "RRI";
  i.bitrate = "18.56 kbps";
  i.runtime_minutes = "65";
  i.distance = "1500";
  i.receiver_info = "Nick - long wire";
  // This is the one numeric field; the value 2 lets the check below find it written without
  // quotes.
  i.relative = 2;
  i.location = "Location: Home";
  const std::string text = SavedLogInfoText(i);
  EXPECT_EQ(text.substr(0, 10), "\"&F&END\"\r\n");
  EXPECT_NE(text.find("\r\n2\r\n"), std::string::npos);  // the one bare value
  std::optional<SavedLogInfo> back = ReadSavedLogInfo(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, i);
  // Text that does not start with the expected first line is rejected, and so is empty text.
  EXPECT_FALSE(ReadSavedLogInfo("\"something else\"\r\n"));
  EXPECT_FALSE(ReadSavedLogInfo(""));
  // A cut-off file gives what it has.
  EXPECT_EQ(ReadSavedLogInfo("\"&F&END\"\r\n\"Site\"\r\n")->site, "Site");
}

TEST(SavedLog, ALoadTakesItsPartsFromTheFileName) {
  SavedNameParts p =
      PartsOfSavedName("7440_2026-03-01_1800_1904UTC_RRI_Tiganesti (ROU)_18.56 kbps.log");
  // Only the number is kept from "18.56 kbps"; the label and the site are the parts that follow
  // "UTC".
  EXPECT_EQ(p.bitrate, "18.56");
  EXPECT_EQ(p.label, "RRI");
  EXPECT_EQ(p.second, "Tiganesti (ROU)");
  // The leading "0" of a padded name does not shift the parts, and an empty bitrate part reads as
  // "No record".
  p = PartsOfSavedName("07440_2026-03-01_1800_1904UTC_R__.log");
  EXPECT_EQ(p.bitrate, "No record");
  EXPECT_EQ(p.label, "R");
  // A name without the underscore layout yields no label at all.
  p = PartsOfSavedName("something.log");
  EXPECT_EQ(p.label, "No record");
}

}  // namespace
}  // namespace kestrin
