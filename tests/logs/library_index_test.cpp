#include "logs/library_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/app_folder.h"
#include "logs/library_update.h"
#include "logs/log_list.h"
#include "logs/sample_files.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::string Row(int log, int i) {
  return "\"7440/A0010\",\"2026-03-01\",\"1" + std::to_string(log) + ":00:0" + std::to_string(i) +
         ".0\",15." + std::to_string(i) + ",1,1,1,25,24,0.35,0.91";
}

// A library of every shape the selection's counting meets: headings quoted and bare, behind
// blanks and commas, and a text that only begins with FREQ; rows before the first heading;
// FREQ inside a row; empty lines; line ends LF, CR LF and a lone CR; a last line without its
// line end.
std::string OddLibrary() {
  const std::string h = "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\"";
  return Row(0, 1) + "\r\n" + h + "\r\n" + Row(1, 1) + "\r\n" + Row(1, 2) + "\n\r\n" +
         " ,FREQ/MODE,DATE\n" + Row(2, 1) + "\r" + "\"FREQUENT\",\"x\"\r\n" + "\"x\",\"FREQ\"\r\n" +
         Row(2, 2) + "\r\n" + "  " + h + "\r\n" + h + "\r\n" + Row(4, 1) + "\r\n" + Row(4, 2);
}

struct Copy {
  std::string file;
  std::vector<SampleRow> rows;
  RowCopy r;
};

Copy CopyOf(const TempFolder& dir, int position, int all_logs, bool indexed) {
  Copy c;
  if (indexed) {
    AppFolder folder(dir.path());
    SampleFiles samples(folder);
    c.r = samples.CopyFromLibrary(SampleFile::kMain, position, all_logs);
    if (const auto* rows = samples.Rows(SampleFile::kMain)) c.rows = *rows;
  } else {
    c.r = CopyLogRows(dir / "compress.txt", dir / "drmplot.txt", position, all_logs, {}, &c.rows);
  }
  c.file = dir.Read("drmplot.txt");
  return c;
}

TEST(LibraryIndex, ASelectionByTheIndexIsTheCopyFromTheTop) {
  TempFolder dir;
  dir.Write("compress.txt", OddLibrary());
  AppFolder folder(dir.path());
  auto index = CurrentLibraryIndex(folder);
  ASSERT_TRUE(index);
  EXPECT_EQ(index->headings.size(), 5u);
  EXPECT_TRUE(fs::exists(dir / "compress.idx"));
  // Lists longer and shorter than the library's headings count from the top as the copy does.
  for (int all_logs : {2, 5, 7}) {
    for (int position = 0; position <= all_logs + 1; ++position) {
      const Copy top = CopyOf(dir, position, all_logs, false);
      const Copy indexed = CopyOf(dir, position, all_logs, true);
      EXPECT_EQ(indexed.file, top.file) << all_logs << " " << position;
      EXPECT_EQ(indexed.rows, top.rows) << all_logs << " " << position;
      EXPECT_EQ(indexed.r.rows, top.r.rows);
      EXPECT_EQ(indexed.r.first_date, top.r.first_date);
      EXPECT_EQ(indexed.r.first_time_hhmm, top.r.first_time_hhmm);
      EXPECT_EQ(indexed.r.last_time_hhmm, top.r.last_time_hhmm);
    }
  }
}

TEST(LibraryIndex, AnIndexThatIsNotTheLibrarysIsNeverUsed) {
  TempFolder dir;
  dir.Write("compress.txt", OddLibrary());
  AppFolder folder(dir.path());
  ASSERT_TRUE(CurrentLibraryIndex(folder));
  const std::string good = dir.Read("compress.idx");
  // A library changed behind the index's back (the same size, or another), and indexes that
  // are damaged or point where no heading begins.
  struct Case {
    const char* what;
    std::string compress, index;
  } cases[] = {
      {"rows swapped, same size", std::string(OddLibrary()).replace(0, 1, " "), good},
      {"a log added", OddLibrary() + "\r\n\"FREQ/MODE\"\r\n" + Row(5, 1) + "\r\n", good},
      {"garbage", OddLibrary(), "\"compress.txt index\",x\r\n"},
      {"offsets not rising", OddLibrary(), ""},
      {"no heading there", OddLibrary(), ""},
  };
  for (Case& c : cases) {
    dir.Write("compress.txt", c.compress);
    const Copy top = CopyOf(dir, 2, 5, false);
    LibraryIndex lie;
    lie.library = *StampOf(dir / "compress.txt");
    if (std::string(c.what) == "offsets not rising") {
      lie.headings = {40, 20, 60, 80};
      c.index = LibraryIndexText(lie);
    } else if (std::string(c.what) == "no heading there") {
      lie.headings = {1, 2, 3, 4};
      c.index = LibraryIndexText(lie);
    }
    dir.Write("compress.idx", c.index);
    const Copy indexed = CopyOf(dir, 2, 5, true);
    EXPECT_EQ(indexed.file, top.file) << c.what;
    EXPECT_EQ(indexed.rows, top.rows) << c.what;
    EXPECT_EQ(CurrentLibraryIndex(folder)->headings, *ScanHeadings(dir / "compress.txt")) << c.what;
  }
  EXPECT_FALSE(CurrentLibraryIndex(AppFolder(dir / "none")));
}

TEST(LibraryIndex, UpdateWritesItAndARefreshAddsToIt) {
  TempFolder dir, source;
  AppFolder folder(dir.path());
  std::string log;
  for (int run = 0; run < 3; ++run) {
    log +=
        "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, AUDIO, "
        "AUDIOOK, DOPPLER, DELAY\r\n";
    for (int i = 0; i < 20; ++i) {
      log += " 7440/A0010         , 2026-03-01, 1" + std::to_string(run) +
             ":00:" + std::to_string(10 + i) +
             ".0,  15.08,    1,   1,   1,    25,      25,    0.00,  "
             "0.91\r\n";
    }
    log += "\r\n\r\n";
  }
  const fs::path csv = source / "DreamLogLong.csv";
  source.Write("DreamLogLong.csv", log.substr(0, log.size() / 2));
  LongLogCheckpoint at;
  {
    LibraryUpdate u(folder);
    u.StageLongLogNoting(csv, &at);
    ASSERT_TRUE(u.Commit());
  }
  auto written = ParseLibraryIndex(dir.Read("compress.idx"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->library, *StampOf(dir / "compress.txt"));
  EXPECT_EQ(written->headings, *ScanHeadings(dir / "compress.txt"));
  // The receiver went on: the refresh adds the new logs' headings to those it had.
  source.Write("DreamLogLong.csv", log);
  {
    LibraryUpdate u(folder);
    LongLogCheckpoint next;
    ASSERT_TRUE(u.StageLongLogAppend(at, &next));
    ASSERT_TRUE(u.Commit());
  }
  written = ParseLibraryIndex(dir.Read("compress.idx"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->library, *StampOf(dir / "compress.txt"));
  EXPECT_EQ(written->headings, *ScanHeadings(dir / "compress.txt"));
  EXPECT_EQ(written->headings.size(), 3u);
}

}  // namespace
}  // namespace kestrin
