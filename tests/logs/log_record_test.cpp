/*
 * Tests that header blocks in the quoted-line library text read back as log records, and that the
 * helpers around it work: counting blocks, mapping list positions to log numbers, parsing single
 * header lines, looking up frames codes, and choosing file filters by receiver. Most tests build
 * the library text from plain lines with testing::QuotedLines. Records are then fetched by a
 * 1-based log number.
 */
#include "logs/log_record.h"

#include <gtest/gtest.h>

#include "base/app_folder.h"
#include "base/field_list.h"
#include "logs/receiver_files.h"
#include "support/field_text.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

// One complete Dream header block, ending with its MINUTE heading line; tests copy it and change
// single lines by index (3 is Frequency, 4 and 5 are the position lines).
const std::vector<std::string> kFullBlock = {"Dream",
                                             "Software Version 2.1.1",
                                             "Starttime (UTC)  2026-03-01 18:00:05",
                                             "Frequency        7440 kHz",
                                             "Latitude         52\xB0"
                                             "31'N",
                                             "Longitude        13\xB0"
                                             "24'E",
                                             "Label            RRI - Radio Romania, Bucharest",
                                             "Bitrate          18.56 kbps",
                                             "Mode             A",
                                             "Bandwidth        10 kHz",
                                             "MINUTE  SNR     SYNC    AUDIO     TYPE"};

TEST(LogRecord, ReadsEveryAttributeOfABlock) {
  std::vector<std::string> lines = {">>>>"};
  lines.insert(lines.end(), kFullBlock.begin(), kFullBlock.end());
  // Log numbers start at 1, so the block after the ">>>>" mark is record 1; the Starttime line is
  // split into StartDate and StartTime.
  auto r = ReadLogRecord(testing::QuotedLines(lines), 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->RxSoftware, "Dream");
  EXPECT_EQ(r->Version, "2.1.1");
  EXPECT_EQ(r->StartDate, "2026-03-01");
  EXPECT_EQ(r->StartTime, "18:00:05");
  EXPECT_EQ(r->FrequencyText, "7440 kHz");
  EXPECT_EQ(r->Label, "RRI - Radio Romania, Bucharest");  // the comma survives
  EXPECT_EQ(r->BitrateText, "18.56 kbps");
  EXPECT_EQ(r->RobustnessMode, "A");
  EXPECT_EQ(r->BandwidthText, "10 kHz");
}

TEST(LogRecord, PositionLinesDoNotChangeTheRecord) {
  std::vector<std::string> without = kFullBlock;
  // Drops Latitude and Longitude (indices 4 and 5). The comparison relies on records being equal
  // when every other attribute matches, and it works without a ">>>>" mark.
  without.erase(without.begin() + 4, without.begin() + 6);
  EXPECT_EQ(ReadLogRecord(testing::QuotedLines(kFullBlock), 1),
            ReadLogRecord(testing::QuotedLines(without), 1));
}

TEST(LogRecord, FillerLinesAndMissingFrequency) {
  std::vector<std::string> bare = {"Dream",
                                   "Software Version 2.2",
                                   "Starttime (UTC)  2026-03-02 06:00:00",
                                   "Frequency        ",
                                   "Latitude         ",
                                   "Longitude        "};
  // The filler lines stand in for Label, Bitrate, Mode and Bandwidth, and their placeholder values
  // are read back as they are.
  for (const char* f : kFillerLines) bare.push_back(f);
  bare.push_back("MINUTE  SNR     SYNC    AUDIO     TYPE");
  auto r = ReadLogRecord(testing::QuotedLines(bare), 1);
  ASSERT_TRUE(r);
  // An empty Frequency value becomes "0000 kHz" rather than an empty string.
  EXPECT_EQ(r->FrequencyText, "0000 kHz");
  EXPECT_EQ(r->Label, "(Missing)");
  EXPECT_EQ(r->BitrateText, "(Missing)");
  EXPECT_EQ(r->RobustnessMode, "?");
  EXPECT_EQ(r->BandwidthText, "?? kHz");
}

TEST(LogRecord, BlocksAreCountedAndNumberedInFileOrder) {
  std::vector<std::string> lines = {">>>>"};
  for (const char* freq : {"7440", "9670", "26060"}) {
    std::vector<std::string> b = kFullBlock;
    // Index 3 is the Frequency line, so the three blocks differ only in frequency and can be told
    // apart by it.
    b[3] = std::string("Frequency        ") + freq + " kHz";
    lines.insert(lines.end(), b.begin(), b.end());
    lines.push_back("");
    lines.push_back("<<<<");
  }
  std::string lib = testing::QuotedLines(lines);
  EXPECT_EQ(CountLogs(lib), 3);
  EXPECT_EQ(ReadLogRecord(lib, 2)->FrequencyText, "9670 kHz");
  EXPECT_EQ(ReadLogRecord(lib, 3)->FrequencyText, "26060 kHz");
  // Numbers outside 1..CountLogs give no record, on both ends.
  EXPECT_FALSE(ReadLogRecord(lib, 4));
  EXPECT_FALSE(ReadLogRecord(lib, 0));
  // List position 1 is the newest log.
  EXPECT_EQ(LogNumberForListPosition(1, 3), 3);
  EXPECT_EQ(LogNumberForListPosition(3, 3), 1);
}

TEST(LogRecord, HeaderLineRules) {
  EXPECT_EQ(VersionDigits("Software Version 2.1.1"), "2.1.1");
  // The version starts at the first digit and runs to the line's end with spaces dropped, so "1.10
  // beta" gives "1.10beta".
  EXPECT_EQ(VersionDigits("Version: 1.10 beta"), "1.10beta");  // everything after the start
  EXPECT_EQ(VersionDigits("no digits"), "");
  // Past column 6 the padding is skipped but trailing spaces stay; a line shorter than the column
  // gives an empty string.
  EXPECT_EQ(TextAfterColumn("Label            A & B  ", 6), "A & B  ");
  EXPECT_EQ(TextAfterColumn("Lab", 6), "");
  EXPECT_EQ(FrequencyTextOf("Frequency        26060 kHz"), "26060 kHz");
  EXPECT_EQ(FrequencyTextOf("Frequency"), "0000 kHz");
}

TEST(LogRecord, FramesCodeAndRecordFromTheLibraryFolder) {
  testing::TempFolder dir;
  std::vector<std::string> two = kFullBlock;
  two.insert(two.end(), kFullBlock.begin(), kFullBlock.end());
  // Two blocks and two date/time/code triples; record 2 takes its LowOrHigh from the second
  // triple.
  dir.Write("DreamLogHeaders.txt", testing::QuotedLines(two));
  dir.Write("bitrate_log.txt",
            testing::QuotedLines({"2026-03-01", "18:00:05", "10", "2026-03-02", "06:00:00", "05"}));
  auto r = ReadLogRecord(AppFolder(dir.path()), 2);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->LowOrHigh, "05");
  EXPECT_EQ(FramesCodeOf(dir.Read("bitrate_log.txt"), 1), "10");
  // Frames codes are numbered from 1 like logs; with two triples, number 3 gives an empty string.
  EXPECT_EQ(FramesCodeOf(dir.Read("bitrate_log.txt"), 3), "");
}

TEST(ReceiverFiles, FiltersFollowTheVariant) {
  EXPECT_EQ(HeaderFileFilter(ReceiverVariantFromSetting(0)),
            "DreamLog Text Files|DreamLog.txt|All DreamLog Text Files|*DreamLog*.txt|All "
            "Files|*.*");
  EXPECT_EQ(LongLogFileFilter(ReceiverVariantFromSetting(4)),
            "DR111 LogLong Files|DR111LogLong.csv|All DR111 LogLong Files|*DR111LogLong*.csv|"
            "All Files|*.*");
  // Setting 4 picks the DR111 file names and 216 the GR-216 names. Each filter is a run of
  // description|pattern pairs ending in All Files.
  EXPECT_EQ(HeaderFileFilter(ReceiverVariantFromSetting(216)),
            "GR-216 Log Text Files|GR216Log.txt|All GR-216 Log Text Files|*GR216Log*.txt|All "
            "Files|*.*");
  // A setting matching no receiver falls back to Dream.
  EXPECT_EQ(ReceiverVariantFromSetting(44), ReceiverVariant::kDream);
}

TEST(FramesCodes, TriplesInOrderWithBlankLinesPassedOver) {
  std::string text =
      "\"2026-03-01\"\r\n\"18:00:05\"\r\n\"10\"\r\n\r\n\"2026-03-02\"\r\n"
      "\"06:30:00\"\r\n\"05\"\r\n\"2026-03-03\"\r\n";
  std::vector<FramesCodeEntry> codes = ReadFramesCodes(text);
  // The empty line between triples is passed over, and the last date has no time or code, so only
  // two entries are read.
  ASSERT_EQ(codes.size(), 2u);  // the unfinished last triple is no log's
  EXPECT_EQ(codes[1].date, "2026-03-02");
  EXPECT_EQ(codes[1].time, "06:30:00");
  EXPECT_EQ(codes[1].code, "05");
  EXPECT_EQ(FramesCodeOf(text, 1), "10");
  EXPECT_EQ(FramesCodeOf(text, 2), "05");
  EXPECT_EQ(FramesCodeOf(text, 3), "");
  EXPECT_EQ(FramesCodeOf(text, 0), "");
}

}  // namespace
}  // namespace kestrin
