#include "logs/sample_files.h"

#include <gtest/gtest.h>

#include "base/app_folder.h"
#include "logs/sample_row.h"
#include "support/sample_rows.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

// A library of two logs: the older one of 3 rows, the newer of 2 (SNR = its number).
void WriteLibrary(const testing::TempFolder& dir) {
  std::string compress;
  for (int log = 1; log <= 2; ++log) {
    compress += "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\"\r\n";
    for (int i = 0; i < 4 - log; ++i) {
      SampleRow r = testing::SecondRow(i);
      r.SNR = log;
      AppendSampleRow(&compress, r);
    }
  }
  dir.Write("compress.txt", compress);
}

TEST(SampleFiles, TheSelectionsRowsAreKeptAndAFileChangedSinceIsReadAnew) {
  testing::TempFolder dir;
  WriteLibrary(dir);
  AppFolder folder(dir.path());
  SampleFiles files(folder);
  EXPECT_EQ(files.Rows(SampleFile::kMain), nullptr);  // no drmplot.txt yet

  RowCopy copy = files.CopyFromLibrary(SampleFile::kMain, 2, 2);  // the older log
  EXPECT_EQ(copy.rows, 3u);
  const std::vector<SampleRow>* rows = files.Rows(SampleFile::kMain);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ(rows->front().SNR, 1);
  std::vector<SampleRow> from_file;
  ReadSampleFile(dir / "drmplot.txt", &from_file);
  EXPECT_EQ(*rows, from_file);

  // Another step rewrites the file: its rows, not the kept ones, are plotted.
  std::string one;
  AppendSampleRow(&one, testing::SecondRow(7));
  dir.Write("drmplot.txt", one);
  rows = files.Rows(SampleFile::kMain);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().SampleTime, "18:00:07");

  ASSERT_TRUE(files.KeepMainCopy());
  EXPECT_EQ(dir.Read("drmplot.tmp"), one);
  // A zoom and a restore: the whole log's rows and bytes come back.
  ASSERT_TRUE(files.ReplaceMain({}));
  EXPECT_TRUE(files.Rows(SampleFile::kMain)->empty());
  ASSERT_TRUE(files.RestoreMain());
  EXPECT_EQ(dir.Read("drmplot.txt"), one);
  ASSERT_EQ(files.Rows(SampleFile::kMain)->size(), 1u);
  EXPECT_EQ(files.Rows(SampleFile::kMain)->front().SampleTime, "18:00:07");

  files.CopyFromLibrary(SampleFile::kCompare, 1, 2);
  EXPECT_EQ(files.Rows(SampleFile::kCompare)->size(), 2u);
  files.EmptyCompare();
  EXPECT_TRUE(files.Rows(SampleFile::kCompare)->empty());
  EXPECT_EQ(dir.Read("drmcompare.txt"), "");
  files.Delete(SampleFile::kMain);
  EXPECT_EQ(files.Rows(SampleFile::kMain), nullptr);
}

}  // namespace
}  // namespace kestrin
