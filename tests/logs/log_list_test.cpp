#include "logs/log_list.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/field_list.h"
#include "logs/long_log_import.h"
#include "logs/sample_row.h"
#include "support/field_text.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::vector<std::string> Block(const std::string& start, const std::string& freq_line) {
  std::vector<std::string> b = {"Dream", "Software Version 2.1.1", "Starttime (UTC)  " + start};
  if (!freq_line.empty()) b.push_back(freq_line);
  for (const char* l : {"Label            X", "Bitrate          18.56 kbps", "Mode             A",
                        "Bandwidth        10 kHz", "MINUTE  SNR     SYNC    AUDIO     TYPE"}) {
    b.push_back(l);
  }
  return b;
}

TEST(LogList, EntriesLineUpAndEveryBlockHasOne) {
  EXPECT_EQ(LogListEntry("7440 kHz", "2026-03-01", "18:00"), "7440 kHz    2026-03-01   18:00");
  EXPECT_EQ(LogListEntry("26060 kHz", "2026-03-01", "18:00"), "26060 kHz  2026-03-01   18:00");
  EXPECT_EQ(LogListEntry("999 kHz", "2026-03-01", "18:00"), "999 kHz      2026-03-01   18:00");

  std::vector<std::string> lines = {">>>>"};
  for (auto b : {Block("2026-03-01 18:00:05", "Frequency        7440 kHz"),
                 Block("2026-03-01 19:10:00", ""),  // no Frequency line at all
                 Block("2026-03-02 06:30:59", "Frequency        ")}) {
    lines.insert(lines.end(), b.begin(), b.end());
  }
  EXPECT_EQ(
      LogListEntries(testing::QuotedLines(lines)),
      (std::vector<std::string>{"7440 kHz    2026-03-01   18:00", "0000 kHz    2026-03-01   19:10",
                                "0000 kHz    2026-03-02   06:30"}));
}

TEST(LogList, WarnsOnlyWhileTwentyOrFewerPlacesAreLeft) {
  EXPECT_EQ(TooManyLogsWarning(279), "");
  std::string w = TooManyLogsWarning(280);
  EXPECT_EQ(w.substr(0, 48), "There is now only space left for another  20  Lo");
  EXPECT_NE(TooManyLogsWarning(300), "");
  EXPECT_EQ(TooManyLogsWarning(301), "");  // above 300 every log is listed without a warning
}

TEST(LogList, LegendRadlineAndCountWords) {
  // Padded to 26 characters after the blanks are folded.
  EXPECT_EQ(LegendText("999 kHz      2026-03-01   18:00", false),
            "Main Log:    999 kHz 2026-03-01 18:00  ");
  EXPECT_EQ(LegendText("7440 kHz    2026-03-01   18:00", false),
            "Main Log:    7440 kHz 2026-03-01 18:00 ");
  EXPECT_EQ(LegendText("26060 kHz  2026-03-01   18:00", true),
            "Compare Log: 26060 kHz 2026-03-01 18:00");
  // The end time after a "-", in place of the one a previous plot gave the line.
  const std::string main = LegendText("7440 kHz    2026-03-01   18:00", false);  // 39
  EXPECT_EQ(LegendWithEnd(main, "19:04"), main + "-19:04");
  EXPECT_EQ(LegendWithEnd(main + "-19:04", "19:10"), main + "-19:10");
  const std::string short_line = LegendText("0 kHz 2026-03-01 18:00", true);  // 35
  EXPECT_EQ(LegendWithEnd(short_line + "-19:04", "19:10"), short_line + "-19:10");
  EXPECT_EQ(LegendWithEnd("Main Log:    999 kHz", "19:04"), "Main Log:    999 kHz-19:04");
  EXPECT_EQ(RadlineCount("24\r\n"), 24);
  EXPECT_EQ(RadlineCount("0\r\n"), 612675);
  EXPECT_EQ(RadlineCount(""), 612675);
  EXPECT_EQ(CountWord(2), "two");
  EXPECT_EQ(CountWord(6), "six");
  EXPECT_EQ(CountWord(7), "7");
}

TEST(LogList, CopiesExactlyTheChosenLogsRows) {
  TempFolder dir;
  ImportLongLog(fs::path(KESTRIN_FIXTURES) / "receiver" / "DreamLogLong.csv", dir / "compress.txt");
  std::string compress = dir.Read("compress.txt");
  struct Case {
    int position;
    std::uint64_t rows;
    const char* first;
    const char* last;
  } cases[] = {{1, 2, "06:30", "06:30"}, {2, 4, "19:10", "19:10"}, {3, 4, "18:00", "18:00"}};
  for (const Case& c : cases) {
    RowCopy r = CopyLogRows(dir / "compress.txt", dir / "drmplot.txt", c.position, 3);
    ASSERT_TRUE(r.opened);
    EXPECT_EQ(r.rows, c.rows) << c.position;
    EXPECT_EQ(r.first_time_hhmm, c.first);
    EXPECT_EQ(r.last_time_hhmm, c.last);
    std::string copied = dir.Read("drmplot.txt");
    EXPECT_NE(compress.find(copied), std::string::npos);  // the rows unchanged and in order
    size_t rows = 0;
    EXPECT_TRUE(ForEachSampleRow(dir / "drmplot.txt", [&](const SampleRow&) { return ++rows; }));
    EXPECT_EQ(rows, c.rows);
  }
  EXPECT_EQ(CopyLogRows(dir / "compress.txt", dir / "none.txt", 4, 3).rows, 0u);
  EXPECT_FALSE(CopyLogRows(dir / "missing.txt", dir / "x.txt", 1, 3).opened);
}

// A library whose logs hold rows that are no sample rows (a word for a number, a value past
// the largest, a short row) here and there and as their last line, so that the rows a copy
// parses leave gaps wherever its blocks are cut.
std::string LibraryWithStrayRows() {
  std::string text;
  for (int log = 0; log < 2; ++log) {
    text +=
        "\"FREQ/MODE\",\"DATE\",\"TIME\",\"SNR\",\"SYNC\",\"FAC\",\"MSC\",\"AF\",\"AOK\","
        "\"DOPPLER\",\"DELAY\"\r\n";
    for (int i = 0; i < 300; ++i) {
      char time[32];
      std::snprintf(time, sizeof time, "%02d:%02d:%02d", 18 + log, i / 60, i % 60);
      const std::string lead = "\"7440/A0010\",\"2026-03-01\",\"" + std::string(time) + "\",";
      const std::string delay = i % 53 == 7 ? "1e300" : i % 3 == 0 ? "1.25" : "2";
      std::string row = lead + std::to_string(i % 31) + ".5,1,1," + std::to_string(i % 2) +
                        ",25,24,0." + std::to_string(i % 10) + "," + delay;
      if (i % 37 == 5 || i % 41 == 0) row = lead + "x,1";
      // The last line no row: the copy's last time comes from its text, not the last row's.
      if (i == 299)
        row = "\"7440/A0010\",\"2026-03-01\",\"" + std::to_string(18 + log) + ":59:59\",stray";
      text += row + "\r\n";
    }
  }
  return text;
}

TEST(LogList, EveryBlockSizeCopiesAndParsesTheSameRows) {
  TempFolder dir;
  dir.Write("compress.txt", LibraryWithStrayRows());
  for (int position : {1, 2}) {
    // One block on one thread is the measure; small blocks are shared between two threads.
    std::vector<SampleRow> expected;
    const RowCopy one = CopyLogRows(dir / "compress.txt", dir / "one.txt", position, 2, {},
                                    &expected, size_t{1} << 30);
    ASSERT_TRUE(one.opened);
    EXPECT_EQ(one.rows, 300u);
    EXPECT_EQ(one.last_time_hhmm, position == 1 ? "19:59" : "18:59");
    std::vector<SampleRow> read_back;
    ASSERT_TRUE(ReadSampleFile(dir / "one.txt", &read_back));
    EXPECT_EQ(expected, read_back);
    EXPECT_LT(expected.size(), 290u);
    for (size_t block : {size_t{64}, size_t{100}, size_t{333}, size_t{4096}, kRowCopyBlock}) {
      // Rows left from a longer log are parsed into again and cut to length.
      std::vector<SampleRow> rows(400);
      rows[3].FreqMode = "left over";
      const RowCopy r =
          CopyLogRows(dir / "compress.txt", dir / "blocks.txt", position, 2, {}, &rows, block);
      EXPECT_EQ(dir.Read("blocks.txt"), dir.Read("one.txt")) << block;
      EXPECT_EQ(rows, expected) << block;
      EXPECT_EQ(r.rows, one.rows);
      EXPECT_EQ(r.first_time_hhmm, one.first_time_hhmm);
      EXPECT_EQ(r.last_time_hhmm, one.last_time_hhmm) << block;
    }
  }
}

TEST(LogList, TheNewestLogReadFromItsHeadingIsTheSameCopy) {
  TempFolder dir;
  LongLogImport imported = ImportLongLog(
      fs::path(KESTRIN_FIXTURES) / "receiver" / "DreamLogLong.csv", dir / "compress.txt");
  const fs::path compress = dir / "compress.txt";
  ASSERT_TRUE(StartsNewestLog(compress, imported.newest_log_offset));
  std::vector<SampleRow> from_top, from_heading;
  RowCopy a = CopyLogRows(compress, dir / "a.txt", 1, 3, {}, &from_top);
  RowCopy b =
      CopyNewestLogRows(compress, imported.newest_log_offset, dir / "b.txt", {}, &from_heading);
  EXPECT_EQ(dir.Read("b.txt"), dir.Read("a.txt"));
  EXPECT_EQ(b.rows, a.rows);
  EXPECT_EQ(b.first_date, a.first_date);
  EXPECT_EQ(b.last_time_hhmm, a.last_time_hhmm);
  EXPECT_EQ(from_heading.size(), from_top.size());
  // No heading there (another library, a row's middle, past the end): the caller reads all.
  EXPECT_TRUE(StartsNewestLog(compress, 0));
  EXPECT_FALSE(StartsNewestLog(compress, 1));
  EXPECT_FALSE(StartsNewestLog(compress, imported.newest_log_offset + 1));
  EXPECT_FALSE(StartsNewestLog(compress, dir.Read("compress.txt").size()));
  EXPECT_FALSE(StartsNewestLog(dir / "missing.txt", 0));
}

}  // namespace
}  // namespace kestrin
