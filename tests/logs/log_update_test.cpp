#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "base/field_list.h"
#include "base/file_util.h"
#include "logs/header_extraction.h"
#include "logs/import_progress.h"
#include "logs/library_index.h"
#include "logs/library_update.h"
#include "logs/log_record.h"
#include "logs/long_log_import.h"
#include "logs/sample_row.h"
#include "receivers/list_entries.h"
#include "support/field_text.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

const fs::path kReceiver = fs::path(KESTRIN_FIXTURES) / "receiver";

std::string Fixture(const char* name) { return *ReadWholeFile(kReceiver / name); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  FieldListReader r(text);
  std::string_view l;
  while (r.NextLine(&l)) out.emplace_back(l);
  return out;
}

// A header file of Dream's shape with one block per code list.
std::string HeaderFile(const std::vector<std::pair<std::string, std::vector<std::string>>>& logs,
                       const char* eol = "\r\n") {
  std::string out;
  int k = 0;
  for (const auto& [bitrate, codes] : logs) {
    out += std::string(eol) + ">>>>" + eol + "Dream" + eol + "Software Version 2.1.1" + eol;
    out += "Starttime (UTC)  2026-03-0" + std::to_string(++k) + " 18:00:05" + eol;
    out += std::string("Frequency        7440 kHz") + eol + "Label            X" + eol;
    out += "Bitrate          " + bitrate + eol + "Mode             A" + eol;
    out +=
        std::string("Bandwidth        10 kHz") + eol + eol + "MINUTE  SNR     SYNC    AUDIO" + eol;
    int m = 0;
    for (const std::string& c : codes) {
      char row[64];
      std::snprintf(row, sizeof row, "  %04d   14      148  1475/%s      0", m++, c.c_str());
      out += std::string(row) + eol;
    }
    out += std::string(eol) + "SNR min:  0.0, max: 20.1" + eol + "<<<<" + eol;
  }
  return out;
}

TEST(HeaderExtraction, KeepsTheHeaderLinesOfEveryLogAndFillsBareBlocks) {
  HeaderExtraction h = ExtractHeaders(Fixture("DreamLog.txt"));
  EXPECT_EQ(h.minute_lines, 3);
  EXPECT_FALSE(h.missing_coordinates);  // the bare block has no position lines at all
  std::vector<std::string> v = testing::FieldValues(h.library_text);
  EXPECT_EQ(v[0], ">>>>");
  EXPECT_EQ(v[1], "Dream");
  EXPECT_EQ(std::count(v.begin(), v.end(), ">>>>"), 1);
  EXPECT_EQ(std::count(v.begin(), v.end(), "<<<<"), 0);
  // The bare block gets the four filler lines before its MINUTE line.
  auto bare = std::find(v.begin(), v.end(), "Starttime (UTC)  2026-03-01 19:10:00");
  ASSERT_NE(bare, v.end());
  EXPECT_EQ(std::vector<std::string>(bare + 2, bare + 7),
            (std::vector<std::string>{"Label            (Missing)", "Bitrate          (Missing)",
                                      "Mode             ?", "Bandwidth        ?? kHz",
                                      "MINUTE  SNR     SYNC    AUDIO     TYPE"}));
  // Every log reads back with its own attributes, the third unshifted by the bare second.
  auto first = ReadLogRecord(h.library_text, 1);
  auto second = ReadLogRecord(h.library_text, 2);
  auto third = ReadLogRecord(h.library_text, 3);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first->Label, "RRI - Radio Romania, 'Int'");  // comma kept, quote as apostrophe
  EXPECT_EQ(second->FrequencyText, "0000 kHz");
  EXPECT_EQ(second->BitrateText, "(Missing)");
  EXPECT_EQ(second->RobustnessMode, "?");
  EXPECT_EQ(third->Label, "BBC");
  EXPECT_EQ(third->BitrateText, "11.64 kbps");
  EXPECT_EQ(third->Version, "2.2");
}

TEST(HeaderExtraction, LineEndsDoNotMatterAndCoordinatesAreChecked) {
  std::string crlf = HeaderFile({{"18.56 kbps", {"10"}}, {"18.56 kbps", {"10"}}});
  std::string lf = HeaderFile({{"18.56 kbps", {"10"}}, {"18.56 kbps", {"10"}}}, "\n");
  EXPECT_EQ(ExtractHeaders(crlf).library_text, ExtractHeaders(lf).library_text);
  EXPECT_EQ(ExtractHeaders(lf).minute_lines, 2);
  EXPECT_FALSE(ExtractHeaders(lf).missing_coordinates);
  EXPECT_TRUE(ExtractHeaders("Dream\nLatitude   \nMINUTE\n").missing_coordinates);
}

// The header file read a piece at a time gives the library files the whole file gives, for
// every piece size, whatever the blocks look like: a listener's file of years is never held
// whole, and no block is read differently for lying across two pieces.
TEST(HeaderExtraction, PiecesGiveWhatTheWholeFileGives) {
  std::vector<std::pair<std::string, std::vector<std::string>>> years;
  for (int i = 0; i < 300; ++i) {
    years.push_back({i % 3 ? "18.56 kbps" : "11.64 kbps", std::vector<std::string>(i % 7, "05")});
  }
  const std::string bare =
      "\r\n>>>>\r\nDream\r\nv 1\r\nStarttime (UTC)  2026-03-01 18:00:05\r\n"
      "Frequency        \r\n\r\nMINUTE  SNR\r\n  0000   14      148  1475/10      0\r\n\r\n";
  const std::string cut_short = "\n>>>>\nDream\nv 1\nStarttime (UTC)  2026-03-02 06:30:00\n>>>>\n";
  const struct {
    const char* name;
    std::string text;
  } files[] = {
      {"receiver", Fixture("DreamLog.txt")},
      {"years of logs", HeaderFile(years)},
      {"LF line ends", HeaderFile(years, "\n")},
      {"bare blocks and a block cut short",
       bare + cut_short + bare + cut_short + HeaderFile(years)},
      {"a block cut short at the end", HeaderFile(years) + cut_short + "Dream\nv 1"},
      {"no block marks", std::string(5000, 'x') + "\nDream\nv\nStarttime\n" + std::string(99, 'y')},
      {"empty", ""},
  };
  for (const auto& file : files) {
    const HeaderExtraction whole = ExtractHeaders(file.text);
    const std::string bitrate = BuildBitrateLog(file.text);
    for (size_t piece : {size_t{1}, size_t{7}, size_t{64}, size_t{1000}, size_t{1} << 20}) {
      size_t at = 0;
      std::string headers_read, bitrate_read;
      const HeaderStaging staged = ReadHeaderFile(
          [&](char* into, size_t size) -> long long {
            // A few bytes at a time, as a pipe or a slow disk may hand them.
            const size_t n = std::min({size, file.text.size() - at, size_t{4093}});
            file.text.copy(into, n, at);
            at += n;
            return static_cast<long long>(n);
          },
          [&](std::string_view h, std::string_view b) {
            headers_read += h;
            bitrate_read += b;
            return true;
          },
          piece);
      ASSERT_TRUE(staged) << file.name;
      EXPECT_EQ(headers_read, whole.library_text) << file.name << ", pieces of " << piece;
      EXPECT_EQ(bitrate_read, bitrate) << file.name << ", pieces of " << piece;
      EXPECT_EQ(staged.minute_lines, whole.minute_lines) << file.name;
      EXPECT_EQ(staged.missing_coordinates, whole.missing_coordinates) << file.name;
    }
  }
  EXPECT_EQ(ExtractHeaders(HeaderFile(years)).minute_lines, 300);
}

TEST(HeaderExtraction, AFileThatFailsLeavesNoStagedFiles) {
  TempFolder dir;
  dir.Write("DreamLog.txt", HeaderFile({{"18.56 kbps", {"10"}}}));
  const HeaderStaging good =
      WriteHeaderLibraryFiles(dir / "DreamLog.txt", dir / "h.new", dir / "b.new");
  ASSERT_TRUE(good);
  EXPECT_EQ(dir.Read("h.new"), ExtractHeaders(dir.Read("DreamLog.txt")).library_text);
  EXPECT_EQ(dir.Read("b.new"), BuildBitrateLog(dir.Read("DreamLog.txt")));
  // No such file: read_failed; a folder in the way of the output: write_failed. Neither leaves
  // a staged file behind.
  EXPECT_TRUE(
      WriteHeaderLibraryFiles(dir / "none.txt", dir / "h2.new", dir / "b2.new").read_failed);
  fs::create_directories(dir / "b3.new");
  EXPECT_TRUE(
      WriteHeaderLibraryFiles(dir / "DreamLog.txt", dir / "h3.new", dir / "b3.new").write_failed);
  EXPECT_FALSE(fs::exists(dir / "h2.new") || fs::exists(dir / "b2.new"));
  EXPECT_FALSE(fs::exists(dir / "h3.new"));
}

TEST(BitrateLog, FramesCodesFollowTheRowsAndTheBitrate) {
  struct Case {
    const char* bitrate;
    std::vector<std::string> codes;
    const char* expected;
  } cases[] = {
      {"18.56 kbps", {"00", "10", "10"}, "10"}, {"11.64 kbps", {"08", "08", "08"}, "05"},
      {"(Missing)", {"08", "08", "08"}, "10"},  {"18.56 kbps", {"05", "05", "00"}, "05"},
      {"13.00 kbps", {"07", "07", "07"}, "10"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> v =
        testing::FieldValues(BuildBitrateLog(HeaderFile({{c.bitrate, c.codes}})));
    ASSERT_EQ(v.size(), 3u) << c.bitrate;
    EXPECT_EQ(v[0], "2026-03-01");
    EXPECT_EQ(v[1], "18:00:05");
    EXPECT_EQ(v[2], c.expected) << c.bitrate;
  }
}

TEST(BitrateLog, ReceiverFixtureAndOtherReceivers) {
  EXPECT_EQ(testing::FieldValues(BuildBitrateLog(Fixture("DreamLog.txt"))),
            (std::vector<std::string>{"2026-03-01", "18:00:05", "10", "2026-03-01", "19:10:00",
                                      "05", "2026-03-02", "06:30:00", "05"}));
  // A GR-216 file names no "Dream" or "DR111" receiver: no triples.
  std::string gr216 = HeaderFile({{"18.56 kbps", {"10"}}});
  for (size_t p; (p = gr216.find("\r\nDream\r\n")) != std::string::npos;) {
    gr216.replace(p, 9, "\r\nGR-216\r\n");
  }
  EXPECT_EQ(BuildBitrateLog(gr216), "");
  // A block cut off at the end of the file, without its closing empty line.
  EXPECT_EQ(testing::FieldValues(
                BuildBitrateLog("Dream\nv 1\nStarttime (UTC)  2026-03-01 18:00:05\n"
                                "Frequency        7440 kHz\nBitrate          18.56 kbps")),
            (std::vector<std::string>{"2026-03-01", "18:00:05", "00"}));
}

TEST(LongLogImport, ReceiverFilesWithExtraColumnsAndOneValueTimestamps) {
  TempFolder dir;
  LongLogImport r = ImportLongLog(kReceiver / "DreamLogLong.csv", dir / "compress.txt");
  ASSERT_TRUE(r.opened);
  EXPECT_FALSE(r.read_failed || r.write_failed || r.cancelled);
  EXPECT_EQ(r.logs_found, 3);
  EXPECT_EQ(r.heading_rows, 3);
  EXPECT_EQ(r.rows_skipped, 1u);  // the truncated row
  std::vector<std::string> lines = Lines(dir.Read("compress.txt"));
  ASSERT_EQ(lines.size(), 3u + 4 + 4 + 2);
  EXPECT_EQ(lines[0],
            "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\",\"SNR\",\"SYNC\",\"FAC\",\"MSC\","
            "\"AUDIO\",\"AUDIOOK\",\"DOPPLER\",\"DELAY\"");
  // The first row of each run is left out; the values keep the receiver's text.
  EXPECT_EQ(lines[1], "\"7440/A0010\",\"2026-03-01\",\"18:00:06.0\",16.00,1,1,1,25,24,0.40,0.90");
  // Extra columns are dropped, a negative Doppler becomes 0.
  EXPECT_EQ(lines[6], "\"0/X0000\",\"2026-03-01\",\"19:10:01.0\",3.00,0,0,0,25,24,0.50,0.00");
  EXPECT_EQ(lines[7], "\"0/X0000\",\"2026-03-01\",\"19:10:02.0\",4.00,0,0,0,25,24,0,0.00");
  // Date and time in one value are split; the file's last row is left out.
  EXPECT_EQ(lines[11], "\"26060/B0121\",\"2026-03-02\",\"06:30:01.0\",21.00,1,1,1,25,25,0.80,1.10");
  EXPECT_EQ(lines[12], "\"26060/B0121\",\"2026-03-02\",\"06:30:02.0\",22.00,1,1,1,25,25,0.80,1.10");
  EXPECT_EQ(r.AutoPlotItem, "26060 kHz 2026-03-02 06:30:00");
  SampleRow row;
  EXPECT_TRUE(ParseSampleRow(lines[12], &row));
  EXPECT_DOUBLE_EQ(row.Delay, 1.10);
}

TEST(LongLogImport, LineEndsAndTheRowCounter) {
  TempFolder dir;
  std::string crlf = Fixture("DreamLogLong.csv");
  std::string lf = crlf;
  for (size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  dir.Write("lf.csv", lf);
  dir.Write("crlf.csv", crlf.substr(0, crlf.size() - 6));  // without the final empty lines
  std::string cr = lf;
  for (char& c : cr) c = c == '\n' ? '\r' : c;  // older Mac writers end lines in CR alone
  dir.Write("cr.csv", cr);
  LongLogImport a = ImportLongLog(dir / "lf.csv", dir / "a.txt");
  LongLogImport b = ImportLongLog(dir / "crlf.csv", dir / "b.txt");
  LongLogImport c = ImportLongLog(dir / "cr.csv", dir / "c.txt");
  EXPECT_EQ(dir.Read("a.txt"), dir.Read("b.txt"));
  EXPECT_EQ(dir.Read("c.txt"), dir.Read("a.txt"));
  EXPECT_EQ(c.logs_found, 3);
  // Every line counts once, empty ones too, less one: 3 headings, 14 rows, 1 cut row, 6 empty.
  EXPECT_EQ(a.row_counter, 3 + 14 + 1 + 6 - 1);
}

TEST(LongLogImport, RowsWithValuesNoReceiverWritesAreCountedAndLeftOut) {
  TempFolder dir;
  const std::string heading =
      "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, AUDIO, AUDIOOK, "
      "DOPPLER, DELAY\r\n";
  auto row = [](int s, const char* snr) {
    return std::string(" 7440/A0010         , 2026-03-01, 18:00:0") + std::to_string(s) + ".0, " +
           snr + ",    1,   1,   1,    25,      24,    0.30,  0.90\r\n";
  };
  dir.Write("bad.csv", heading + row(0, "15.00") + row(1, "16.00") + row(2, "1e300") +
                           row(3, "abc") + row(4, "99999999") + row(5, " 17.00") +
                           " 7440/A0010, 2026-03-01\r\n" + row(6, "18.00") + row(7, "19.00"));
  LongLogImport r = ImportLongLog(dir / "bad.csv", dir / "compress.txt");
  EXPECT_EQ(r.rows_unreadable, 3u);
  EXPECT_EQ(r.rows_skipped, 1u);
  // The heading, and rows 1, 5 and 6 (row 0 follows the heading, row 7 is the last).
  std::vector<std::string> lines = Lines(dir.Read("compress.txt"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[2].find("18:00:05.0"), std::string::npos);

  // An unreadable row is still the unsettled row after a heading, and still a row after the
  // one before it: rows 1 and 2 stay.
  dir.Write("edges.csv",
            heading + row(0, "abc") + row(1, "15.00") + row(2, "16.00") + row(3, "xyz"));
  ImportLongLog(dir / "edges.csv", dir / "compress.txt");
  lines = Lines(dir.Read("compress.txt"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[1].find("18:00:01.0"), std::string::npos);
  EXPECT_NE(lines[2].find("18:00:02.0"), std::string::npos);
}

TEST(LongLogImport, CancelAndUnreadableFiles) {
  TempFolder dir;
  int calls = 0;
  std::string big = Fixture("DreamLogLong.csv");
  std::string many;
  for (int i = 0; i < 100; ++i) many += big;
  dir.Write("many.csv", many);
  LongLogImport r =
      ImportLongLog(dir / "many.csv", dir / "c.txt", [&](std::uint64_t rows, std::uint64_t) {
        ++calls;
        EXPECT_EQ(rows % 101, 0u);
        return calls < 3;
      });
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(ImportLongLog(dir / "missing.csv", dir / "d.txt").opened);
}

TEST(LibraryUpdate, PutsTheFilesInPlaceTogetherOrNotAtAll) {
  TempFolder dir;
  AppFolder folder(dir.path());
  for (const char* f : {"DreamLogHeaders.txt", "bitrate_log.txt", "compress.txt", "radline.txt"}) {
    dir.Write(f, std::string("old ") + f);
  }
  std::string header = Fixture("DreamLog.txt");
  TempFolder source;
  std::string many;
  for (int i = 0; i < 20; ++i) many += Fixture("DreamLogLong.csv");
  source.Write("DreamLogLong.csv", many);
  {
    // Step C cancelled: nothing of the new library remains.
    LibraryUpdate u(folder);
    ASSERT_TRUE(u.StageHeaders(ExtractHeaders(header), BuildBitrateLog(header)));
    LongLogImport r = u.StageLongLog(source / "DreamLogLong.csv",
                                     [](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(u.long_log_staged());
  }
  for (const char* f : {"DreamLogHeaders.txt", "bitrate_log.txt", "compress.txt", "radline.txt"}) {
    EXPECT_EQ(dir.Read(f), std::string("old ") + f);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);

  LibraryUpdate u(folder);
  ASSERT_TRUE(u.StageHeaders(ExtractHeaders(header), BuildBitrateLog(header)));
  ASSERT_TRUE(u.StageLongLog(kReceiver / "DreamLogLong.csv").opened);
  ASSERT_TRUE(u.Commit());
  EXPECT_EQ(CountLogs(dir.Read("DreamLogHeaders.txt")), 3);
  EXPECT_EQ(testing::FieldValues(dir.Read("bitrate_log.txt")).size(), 9u);
  EXPECT_EQ(dir.Read("radline.txt"), "23\r\n");
  // The four and the index of the new compress.txt.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 5);
  EXPECT_EQ(ParseLibraryIndex(dir.Read("compress.idx"))->headings.size(), 3u);
}

// The four library files, read.
std::map<std::string, std::string> LibraryFiles(const TempFolder& dir) {
  std::map<std::string, std::string> out;
  for (const char* f : {"DreamLogHeaders.txt", "bitrate_log.txt", "compress.txt", "radline.txt"}) {
    out[f] = dir.Read(f);
  }
  return out;
}

TEST(LibraryUpdate, ACrashAtAnyStepOfTheCommitLeavesTheOldLibraryOrTheNew) {
  const std::string header = Fixture("DreamLog.txt");
  std::map<std::string, std::string> old_library, new_library;
  {
    TempFolder dir;
    AppFolder folder(dir.path());
    LibraryUpdate u(folder);
    u.StageHeaders(ExtractHeaders(header), BuildBitrateLog(header));
    u.StageLongLog(kReceiver / "DreamLogLong.csv");
    u.Commit();
    new_library = LibraryFiles(dir);
  }
  // "staged": the process ends with the new files beside the old, before the commit record.
  for (const char* crash_at :
       {"staged", "record", "rename 1", "rename 2", "rename 3", "rename 4", "done"}) {
    TempFolder dir;
    AppFolder folder(dir.path());
    for (const char* f :
         {"DreamLogHeaders.txt", "bitrate_log.txt", "compress.txt", "radline.txt"}) {
      dir.Write(f, std::string("old ") + f);
    }
    old_library = LibraryFiles(dir);
    EXPECT_EXIT(
        {
          LibraryUpdate u(folder);
          u.SetStepHook([&](const std::string& step) {
            if (step == crash_at) std::_Exit(0);
          });
          u.StageHeaders(ExtractHeaders(header), BuildBitrateLog(header));
          u.StageLongLog(kReceiver / "DreamLogLong.csv");
          if (std::string(crash_at) == "staged") std::_Exit(0);
          u.Commit();
          std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "")
        << crash_at;
    RecoverLibrary(folder);
    std::map<std::string, std::string> found = LibraryFiles(dir);
    bool staged = std::string(crash_at) == "staged";
    EXPECT_EQ(found, staged ? old_library : new_library) << crash_at;
    // Nothing of the update is left over but the index, written once the library is whole.
    const bool indexed = std::string(crash_at) == "done";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
              indexed ? 5 : 4)
        << crash_at;
  }
}

TEST(LibraryUpdate, AFileThatCannotBePutInPlaceKeepsItsRecordUntilItCan) {
  const std::string header = Fixture("DreamLog.txt");
  TempFolder dir;
  AppFolder folder(dir.path());
  for (const char* f : {"DreamLogHeaders.txt", "bitrate_log.txt", "radline.txt"}) {
    dir.Write(f, std::string("old ") + f);
  }
  // A folder where compress.txt should be: no file can be renamed onto it.
  fs::create_directories(dir / "compress.txt" / "in the way");
  {
    LibraryUpdate u(folder);
    ASSERT_TRUE(u.StageHeaders(ExtractHeaders(header), BuildBitrateLog(header)));
    ASSERT_TRUE(u.StageLongLog(kReceiver / "DreamLogLong.csv").opened);
    LibraryCommit c = u.Commit();
    EXPECT_EQ(c.outcome, CommitOutcome::kUnfinished);
    EXPECT_NE(c.reason.find("compress.txt"), std::string::npos);
    u.Discard();  // what a handler does after a failure: the record's files must stay
  }
  EXPECT_TRUE(fs::exists(dir / "library.commit"));
  EXPECT_TRUE(fs::exists(dir / "compress.txt.new"));
  EXPECT_EQ(dir.Read("radline.txt"), "23\r\n");  // the others went in place

  // Nothing is staged over the record's files, and the start-up cannot finish it either.
  LibraryUpdate next(folder);
  EXPECT_FALSE(next.StageHeaders(ExtractHeaders(header), BuildBitrateLog(header)));
  EXPECT_TRUE(next.StageLongLog(kReceiver / "DreamLogLong.csv").write_failed);
  std::string problem;
  EXPECT_EQ(RecoverLibrary(folder, &problem), LibraryRecovery::kUnfinished);
  EXPECT_NE(problem.find("compress.txt"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "compress.txt.new"));

  // Once the way is free, the update is finished and nothing of it is left over.
  fs::remove_all(dir / "compress.txt");
  EXPECT_EQ(RecoverLibrary(folder), LibraryRecovery::kRolledForward);
  EXPECT_EQ(CountLogs(dir.Read("DreamLogHeaders.txt")), 3);
  EXPECT_FALSE(dir.Read("compress.txt").empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
}

TEST(LibraryUpdate, ACutCommitRecordIsUndoneAndStrayScratchFilesGo) {
  TempFolder dir;
  AppFolder folder(dir.path());
  dir.Write("compress.txt", "old rows");
  dir.Write("compress.txt.new", "new rows");
  dir.Write("library.commit", "\"compress.txt\"\r\n");  // cut before its last line
  dir.Write("_mainlbl.tmp.new", "scratch of a rewrite");
  dir.Write("notes.new", "a file of the user's");
  EXPECT_EQ(RecoverLibrary(folder), LibraryRecovery::kRolledBack);
  EXPECT_EQ(dir.Read("compress.txt"), "old rows");
  EXPECT_FALSE(fs::exists(dir / "compress.txt.new"));
  EXPECT_FALSE(fs::exists(dir / "library.commit"));
  EXPECT_FALSE(fs::exists(dir / "_mainlbl.tmp.new"));
  EXPECT_TRUE(fs::exists(dir / "notes.new"));
  EXPECT_EQ(RecoverLibrary(folder), LibraryRecovery::kNothing);
}

// The long log as the receiver has it in three writers' line ends.
std::vector<std::string> LongLogsInEveryLineEnd() {
  std::string crlf = Fixture("DreamLogLong.csv");
  std::string lf = crlf;
  for (size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  std::string cr = lf;
  for (char& c : cr) c = c == '\n' ? '\r' : c;
  return {crlf, lf, cr};
}

TEST(LongLogFollow, TakingTheImportUpWhereverTheReceiverStoppedGivesTheFullImport) {
  // The receiver may have stopped anywhere when a refresh came: in a value, between CR and LF,
  // in an empty line, in a heading. Whatever followed, the records equal the full import's.
  TempFolder dir{TempFolder::InMemory{}};
  for (const std::string& log : LongLogsInEveryLineEnd()) {
    dir.Write("whole.csv", log);
    LongLogImport full = ImportLongLog(dir / "whole.csv", dir / "full.txt");
    const std::string expected = dir.Read("full.txt");
    for (size_t cut = 0; cut <= log.size(); ++cut) {
      // Every place near a line end, and a sample of the places within rows and values.
      auto near_line_end = [&](size_t at) {
        for (size_t k = (at < 2 ? 0 : at - 2); k < std::min(log.size(), at + 3); ++k) {
          if (log[k] == '\r' || log[k] == '\n') return true;
        }
        return false;
      };
      if (cut % 11 != 0 && !near_line_end(cut)) continue;
      dir.Write("growing.csv", log.substr(0, cut));
      LongLogCheckpoint first, next;
      ImportLongLog(dir / "growing.csv", dir / "first.txt", {}, &first);
      if (!first.valid) continue;  // no log written yet: a refresh imports it all
      ASSERT_TRUE(AppendToFile(dir / "growing.csv", log.substr(cut)));
      ASSERT_TRUE(LongLogOnlyGrew(first, dir / "growing.csv")) << cut;
      LongLogImport r = ImportLongLogFrom(first, dir / "tail.txt", &next);
      std::string records = dir.Read("first.txt").substr(0, first.rows.written_bytes);
      ASSERT_EQ(records + dir.Read("tail.txt"), expected) << "cut at " << cut;
      EXPECT_EQ(r.row_counter, full.row_counter) << cut;
      EXPECT_EQ(r.logs_found, full.logs_found) << cut;
      EXPECT_EQ(r.rows_skipped, full.rows_skipped) << cut;
      EXPECT_EQ(r.AutoPlotItem, full.AutoPlotItem) << cut;
      EXPECT_EQ(r.newest_log_offset, full.newest_log_offset) << cut;
      EXPECT_EQ(r.library_bytes, expected.size()) << cut;
      EXPECT_TRUE(next.valid);
    }
  }
}

TEST(LongLogFollow, ARefreshAddsOnlyTheNewRecordsAndFallsBackWhenTheFileDidNotOnlyGrow) {
  TempFolder dir, source;
  AppFolder folder(dir.path());
  const std::string log = LongLogsInEveryLineEnd()[0];
  const fs::path csv = source / "DreamLogLong.csv";
  // Three refreshes while the receiver writes: a cut row, the rest of the run, a new run.
  const size_t cuts[] = {700, 1300, 1700, log.size()};
  source.Write("DreamLogLong.csv", log.substr(0, cuts[0]));
  LongLogCheckpoint at;
  {
    LibraryUpdate u(folder);
    ASSERT_TRUE(u.StageLongLogNoting(csv, &at).opened);
    ASSERT_TRUE(u.Commit());
  }
  for (int step = 1; step < 4; ++step) {
    ASSERT_TRUE(AppendToFile(csv, log.substr(cuts[step - 1], cuts[step] - cuts[step - 1])));
    LibraryUpdate u(folder);
    LongLogCheckpoint next;
    std::optional<LongLogImport> r = u.StageLongLogAppend(at, &next);
    ASSERT_TRUE(r) << step;
    ASSERT_TRUE(u.Commit()) << step;
    at = next;
    TempFolder fresh;
    AppFolder fresh_folder(fresh.path());
    LibraryUpdate full(fresh_folder);
    full.StageLongLog(csv);
    full.Commit();
    EXPECT_EQ(dir.Read("compress.txt"), fresh.Read("compress.txt")) << step;
    EXPECT_EQ(dir.Read("radline.txt"), fresh.Read("radline.txt")) << step;
    EXPECT_EQ(dir.Read("compress.txt").substr(r->newest_log_offset, 6), "\"FREQ/") << step;
    // compress.txt, radline.txt and the index, which reads as the whole library.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
    EXPECT_EQ(ParseLibraryIndex(dir.Read("compress.idx"))->headings,
              *ScanHeadings(dir / "compress.txt"))
        << step;
  }

  // The receiver started a new file, cut it, or wrote other bytes where the last block was;
  // or another update replaced the library: each is no place to go on from.
  auto follows = [&](const LongLogCheckpoint& c) {
    LibraryUpdate u(folder);
    LongLogCheckpoint next;
    return u.StageLongLogAppend(c, &next).has_value();
  };
  EXPECT_TRUE(follows(at));
  std::string whole = source.Read("DreamLogLong.csv");
  fs::rename(csv, source / "old.csv");
  source.Write("DreamLogLong.csv", whole);  // the same bytes in a new file
  EXPECT_FALSE(follows(at));
  fs::rename(source / "old.csv", csv);
  fs::resize_file(csv, at.offset - 1);
  EXPECT_FALSE(follows(at));
  ASSERT_TRUE(AppendToFile(csv, "X"));
  EXPECT_FALSE(follows(at));  // as long as before, one byte changed
  source.Write("DreamLogLong.csv", whole);
  AppendToFile(dir / "compress.txt", "\"FREQ/MODE/QAM PL:ABH\"\r\n");
  EXPECT_FALSE(follows(at));
}

// The long log imported into the library as auto plot's first import does, noting where a
// refresh takes it up.
LongLogCheckpoint ImportNoting(const AppFolder& folder, const fs::path& csv) {
  LongLogCheckpoint at;
  LibraryUpdate u(folder);
  u.StageLongLogNoting(csv, &at);
  if (!u.Commit()) at.valid = false;
  return at;
}

TEST(LongLogFollow, ACrashAtAnyStepOfARefreshLeavesTheOldLibraryOrTheNew) {
  const std::string log = LongLogsInEveryLineEnd()[0];
  for (const char* crash_at : {"staged", "record", "rename 1", "rename 2", "done", "cut"}) {
    TempFolder dir, source;
    AppFolder folder(dir.path());
    const fs::path csv = source / "DreamLogLong.csv";
    source.Write("DreamLogLong.csv", log.substr(0, 1000));
    const LongLogCheckpoint at = ImportNoting(folder, csv);
    const std::map<std::string, std::string> old_library = LibraryFiles(dir);
    AppendToFile(csv, log.substr(1000));
    EXPECT_EXIT(
        {
          LibraryUpdate u(folder);
          u.SetStepHook([&](const std::string& step) {
            if (step == crash_at) std::_Exit(0);
            // Ended after compress.txt was cut back, before the records were added.
            if (std::string(crash_at) == "cut" && step == "record") {
              fs::resize_file(folder.Path("compress.txt"), at.rows.written_bytes);
              std::_Exit(0);
            }
          });
          LongLogCheckpoint next;
          u.StageLongLogAppend(at, &next);
          if (std::string(crash_at) == "staged") std::_Exit(0);
          u.Commit();
          std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "")
        << crash_at;
    RecoverLibrary(folder);
    TempFolder fresh;
    AppFolder fresh_folder(fresh.path());
    LibraryUpdate full(fresh_folder);
    full.StageLongLog(csv);
    full.Commit();
    const bool staged = std::string(crash_at) == "staged";
    EXPECT_EQ(dir.Read("compress.txt"),
              staged ? old_library.at("compress.txt") : fresh.Read("compress.txt"))
        << crash_at;
    EXPECT_EQ(dir.Read("radline.txt"),
              staged ? old_library.at("radline.txt") : fresh.Read("radline.txt"))
        << crash_at;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3)
        << crash_at;  // compress.txt, radline.txt and the index
    // The index a crash left behind is never taken for the library's.
    EXPECT_EQ(CurrentLibraryIndex(folder)->headings, *ScanHeadings(folder.Path("compress.txt")))
        << crash_at;
  }
}

TEST(LongLogFollow, TheRecordCarriesTheAddedRowsAndOnlyWholeOnesAreAdded) {
  const std::string log = LongLogsInEveryLineEnd()[0];
  TempFolder dir, source;
  AppFolder folder(dir.path());
  const fs::path csv = source / "DreamLogLong.csv";
  source.Write("DreamLogLong.csv", log.substr(0, 1000));
  const LongLogCheckpoint at = ImportNoting(folder, csv);
  ASSERT_TRUE(at.valid);
  const std::string old_compress = dir.Read("compress.txt");
  const std::string old_radline = dir.Read("radline.txt");
  AppendToFile(csv, log.substr(1000));
  // The record and staged files as they stood when the record was on the disk.
  std::string record, staged_tail, staged_radline;
  {
    LibraryUpdate u(folder);
    u.SetStepHook([&](const std::string& step) {
      if (step != "record") return;
      record = dir.Read("library.commit");
      staged_tail = dir.Read("compress.tail.new");
      staged_radline = dir.Read("radline.txt.new");
    });
    LongLogCheckpoint next;
    ASSERT_TRUE(u.StageLongLogAppend(at, &next));
    ASSERT_TRUE(u.Commit());
  }
  const std::string new_compress = dir.Read("compress.txt");
  ASSERT_NE(new_compress, old_compress);
  ASSERT_FALSE(staged_tail.empty());
  ASSERT_EQ(record.substr(record.size() - staged_tail.size()), staged_tail);

  auto old_library_with = [&](const std::string& commit, bool staged_rows) {
    fs::remove(folder.Path("compress.idx"));
    dir.Write("compress.txt", old_compress);
    dir.Write("radline.txt", old_radline);
    dir.Write("radline.txt.new", staged_radline);
    fs::remove(folder.Path("compress.tail.new"));
    if (staged_rows) dir.Write("compress.tail.new", staged_tail);
    dir.Write("library.commit", commit);
    return RecoverLibrary(folder);
  };
  // A power cut may lose the staged rows, which were never flushed: the record has them.
  // Finishing it twice adds them once.
  for (bool staged_rows : {true, false}) {
    EXPECT_EQ(old_library_with(record, staged_rows), LibraryRecovery::kRolledForward);
    EXPECT_EQ(dir.Read("compress.txt"), new_compress) << staged_rows;
    dir.Write("library.commit", record);
    EXPECT_EQ(RecoverLibrary(folder), LibraryRecovery::kRolledForward);
    EXPECT_EQ(dir.Read("compress.txt"), new_compress) << staged_rows;
    EXPECT_FALSE(fs::exists(dir / "compress.tail.new"));
  }
  // Rows that did not reach the disk whole: the record was never finished, the old library
  // stands.
  std::string changed = record;
  changed[changed.size() - 5] ^= 1;
  for (const std::string& damaged :
       {record.substr(0, record.size() - 1), changed, record + "\"x\"\r\n"}) {
    EXPECT_EQ(old_library_with(damaged, true), LibraryRecovery::kRolledBack);
    EXPECT_EQ(dir.Read("compress.txt"), old_compress);
    EXPECT_EQ(dir.Read("radline.txt"), old_radline);
    EXPECT_FALSE(fs::exists(dir / "compress.tail.new"));
  }
  // A record that lists the rows' own file (a long tail is flushed as one) adds that file.
  const std::string entry = "compress.tail at " + std::to_string(at.rows.written_bytes);
  std::string listed;
  FieldListWriter w(&listed);
  for (const std::string& e :
       {entry, std::string("radline.txt"), std::string("end of the library's commit")}) {
    w.TextLine(e);
  }
  EXPECT_EQ(old_library_with(listed, true), LibraryRecovery::kRolledForward);
  EXPECT_EQ(dir.Read("compress.txt"), new_compress);
}

TEST(LogUpdateTexts, SizesAndOtherReceiversEntries) {
  EXPECT_EQ(LongLogSizeText(104859080), "104859 kb");
  EXPECT_EQ(LongLogSizeText(999999), "<  1 MB");
  EXPECT_EQ(GroupedNumber(104859080), "104,859,080");
  EXPECT_EQ(GroupedNumber(999), "999");
  ImportProgressDisplay d(100'000'000);
  for (int i = 0; i < 20000; ++i) d.Advance101Rows();
  EXPECT_DOUBLE_EQ(d.bar(), ImportProgressDisplay::kFullWidth);
  EXPECT_DOUBLE_EQ(d.remaining_mb(), 0);
  EXPECT_EQ(SoDiRaListEntry("/home/l/SoDiRa_Log_2026_03_01_18-00-00 7325 kHz.dat"),
            "7325 kHz 2026-03-01 18:00");
  EXPECT_EQ(
      StarttimeListEntries("Starttime (UTC)  2026-03-01 18:00:05\r\nFrequency   7440 kHz\r\n"
                           "x\r\nStarttime (UTC)  2026-03-02 06:00:00\r\nFreq 26060 kHz\r\n"),
      (std::vector<std::string>{"26060 kHz 2026-03-02 06:00:00", "7440 kHz 2026-03-01 18:00:05"}));
}

}  // namespace
}  // namespace kestrin
