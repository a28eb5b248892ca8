// The import's fast path for the receiver's plain rows must write exactly what the general
// field-list reader and writer write: every byte of compress.txt and every figure of the import.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "base/field_list.h"
#include "base/file_util.h"
#include "logs/long_log_import.h"
#include "logs/sample_row.h"
#include "support/log_generator.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Every way of reading `long_log` writes what the general reader writes on one thread, line by
// line: every figure of the import and every byte of compress.txt.
void ExpectSameImport(const fs::path& long_log, const fs::path& folder,
                      std::initializer_list<ImportWays> ways) {
  const LongLogImport general =
      ImportLongLog(long_log, folder / "general.txt", {}, nullptr, ImportWays{true, 0});
  ASSERT_TRUE(general.opened);
  const std::string b = *ReadWholeFile(folder / "general.txt");
  for (const ImportWays& way : ways) {
    SCOPED_TRACE(::testing::Message()
                 << "general only " << way.general_only << ", half window " << way.half_window);
    const LongLogImport fast = ImportLongLog(long_log, folder / "fast.txt", {}, nullptr, way);
    ASSERT_TRUE(fast.opened);
    EXPECT_EQ(fast.row_counter, general.row_counter);
    EXPECT_EQ(fast.rows_written, general.rows_written);
    EXPECT_EQ(fast.rows_skipped, general.rows_skipped);
    EXPECT_EQ(fast.rows_unreadable, general.rows_unreadable);
    EXPECT_EQ(fast.heading_rows, general.heading_rows);
    EXPECT_EQ(fast.logs_found, general.logs_found);
    EXPECT_EQ(fast.AutoPlotItem, general.AutoPlotItem);
    EXPECT_EQ(fast.newest_log_offset, general.newest_log_offset);
    EXPECT_EQ(fast.library_bytes, general.library_bytes);
    EXPECT_EQ(fast.bytes, general.bytes);
    const std::string a = *ReadWholeFile(folder / "fast.txt");
    ASSERT_EQ(a.size(), b.size());
    // The first differing byte, not a dump of two large files.
    const auto diff = std::mismatch(a.begin(), a.end(), b.begin());
    EXPECT_TRUE(diff.first == a.end())
        << "first difference at byte " << (diff.first - a.begin()) << ": ..."
        << std::string(diff.first, std::min(diff.first + 60, a.end()));
  }
}

// The ways the mixed lines are read: the fast path on one thread and on two (in windows of
// the program's size and in windows so small that lines, CR LF pairs and the rows after
// headings fall on every kind of edge), and the general reader on two.
constexpr ImportWays kOneThread{false, 0};
constexpr ImportWays kProgramsWindows{};
const std::initializer_list<ImportWays> kEveryWay = {kOneThread,  kProgramsWindows, {false, 16},
                                                     {false, 61}, {false, 1000},    {true, 333}};

// Lines of every kind a long log or a damaged one may hold, in random order: plain rows padded
// with blanks and tabs, headings, values no receiver writes, quotes, empty values and lines,
// rows too short or too long, the 2007 writer's single date-time value, negative spreads.
std::string MixedLines(unsigned seed, int count) {
  std::mt19937 rng(seed);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const char* pads[] = {"", " ", "  ", "\t", " \t ", "        "};
  std::string out;
  for (int i = 0; i < count; ++i) {
    const int kind = pick(20);
    std::string line;
    if (kind == 0) {
      line =
          "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, AUDIO, "
          "AUDIOOK, DOPPLER, DELAY";
    } else if (kind == 1) {
      line = "";
    } else if (kind == 2) {
      line = "\"7440/A0010\",\"2026-03-01\",\"18:00:05\",15.5,1,1,1,25,24,-0.30,0.9";
    } else if (kind == 3) {
      line = " 7440/A0010 , 2026-03-01 18:00:05.0, 15.00, 1, 1, 1, 25, 24, 0.30, 0.90";
    } else if (kind == 4) {
      line = "7440/A0010, 2026-03-01, 18:00:05.0, 15.00, 1, x1, 1, 25";
    } else if (kind == 5) {
      line = std::string(300, ' ') + "7440/A0010, 2026-03-01, 18:00:05.0, 1, 1, 1, 1, 25, 24, 0, 0";
    } else if (kind == 6) {
      line = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z,1,2,3,4,5,6,7,8,9";
    } else {
      const char* values[] = {"15.00",   "-3.5", "1",   "0",     "25", "1500",  ".5",   "5.",
                              "1234567", "-",    "12a", "1.2.3", "",   "99.99", "-0.30"};
      std::string fields[11] = {"7440/A" + std::to_string(pick(2000)), "2026-03-01",
                                "18:" + std::to_string(10 + pick(50)) + ":05.0"};
      for (int k = 3; k < 11; ++k) fields[k] = values[pick(kind < 12 ? 7 : 15)];
      if (pick(10) == 0) fields[2] = "TIME";
      for (int k = 0; k < 11; ++k) {
        if (k > 0) line += ",";
        line += pads[pick(6)] + fields[k] + pads[pick(6)];
      }
      if (pick(4) == 0) line += ",  -95.5,  46.95, 7.43";  // signal level and position
    }
    const char* ends[] = {"\r\n", "\r\n", "\n", "\r"};  // a lone CR as older Mac writers end lines
    out += line + ends[pick(4)];
  }
  return out;
}

TEST(ImportPaths, EveryKindOfLineIsWrittenAsTheGeneralReaderWritesIt) {
  TempFolder dir;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    dir.Write("DreamLogLong.csv", MixedLines(seed, 20000));
    ExpectSameImport(dir / "DreamLogLong.csv", dir.path(), kEveryWay);
  }
  // A file whose every line ends in a lone CR is read in windows as well.
  std::string cr_only;
  for (char c : MixedLines(6, 20000)) {
    if (c != '\n') {
      cr_only += c;
    } else if (cr_only.empty() || cr_only.back() != '\r') {
      cr_only += '\r';
    }
  }
  dir.Write("DreamLogLong.csv", cr_only);
  ExpectSameImport(dir / "DreamLogLong.csv", dir.path(), kEveryWay);
}

// Rows in the receiver's columns, most laid out as the row before (other digits in the same
// places), some with one byte changed to another kind (a blank, digit, point, minus, comma,
// quote, letter or tab) anywhere in the row, also after the values a row is read for, rows
// with a value too long for a receiver's, and rows of other lengths: the rows laid out alike are
// read from where the one before had its values, the others in full, and every one as the general
// reader reads it. The rows come in runs of one kind: as the receiver writes them, with a negative
// spread, with date and time in one value, with an empty value in front, with "TIME" for a time,
// and with a mode text longer than a receiver's, with digits at its end, so that the rows copied
// from the one before are of each kind.
std::string ColumnRows(unsigned seed, int count, const char* line_end = "\r\n") {
  std::mt19937 rng(seed);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::string bases[] = {
      " 7440/B0010         , 2026-03-01, 18:00:05.0,  17.75,    1,   1,   1,    25,      25,"
      "    0.78,  1.97,  -62.4,  52.5200,  13.4050",
      " 7440/B0010         , 2026-03-01, 18:00:05.0,  17.75,    1,   1,   1,    25,      25,"
      "   -0.78,  1.97,  -62.4,  52.5200,  13.4050",
      " 7440/B0010         , 2026-03-01 18:00:05.0,  17.75,    1,   1,   1,    25,      25,"
      "    0.78,  1.97,  -62.4,  52.5200,  13.4050",
      ", 7440/B0010         , 2026-03-01, 18:00:05.0,  17.75,    1,   1,   1,    25,      25,"
      "    0.78,  1.97,  -62.4,  52.5200,  13.4050",
      " 7440/B0010         , 2026-03-01,       TIME,  17.75,    1,   1,   1,    25,      25,"
      "    0.78,  1.97,  -62.4,  52.5200,  13.4050",
      " 7440/B0010 DRM 2 12345, 2026-03-01, 18:00:05.0,  17.75,    1,   1,   1,    25,      25,"
      "    0.78,  1.97,  -62.4,  52.5200,  13.4050"};
  const char kinds[] = {' ', '7', '.', '-', ',', '"', 'x', '\t'};
  std::string out;
  size_t kind = 0;
  for (int i = 0; i < count; ++i) {
    if (pick(40) == 0) kind = static_cast<size_t>(pick(6));
    std::string line = bases[kind];
    for (char& c : line) {
      if (c >= '0' && c <= '9') c = static_cast<char>('0' + pick(10));
    }
    const int change = pick(6);
    if (change == 0) {
      line[static_cast<size_t>(pick(static_cast<int>(line.size())))] = kinds[pick(8)];
    } else if (change == 1) {
      line.resize(static_cast<size_t>(pick(static_cast<int>(line.size()))));
    } else if (change == 3 && pick(2) == 0) {
      // Values moved by a byte, and one too long for a row further on: a row given up on
      // half-way must leave nothing of its layout for the next.
      line.erase(static_cast<size_t>(pick(3)), 1);
      size_t at = 0;
      for (int k = 0; k < 11; ++k) at = line.find(',', at + 1);  // after the delay
      line.insert(at, std::string(70, ' '));
    } else if (change == 2 && pick(4) == 0) {
      line =
          "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, AUDIO, "
          "AUDIOOK, DOPPLER, DELAY";
    }
    out += line + line_end;
  }
  return out;
}

TEST(ImportPaths, RowsLaidOutAsTheRowBeforeAreReadAsTheGeneralReaderReadsThem) {
  TempFolder dir;
  for (unsigned seed : {11u, 12u, 13u}) {
    dir.Write("DreamLogLong.csv", ColumnRows(seed, 20000));
    ExpectSameImport(dir / "DreamLogLong.csv", dir.path(), kEveryWay);
  }
  // The line ends other writers use, found where the row before had its line end.
  for (const char* line_end : {"\n", "\r"}) {
    dir.Write("DreamLogLong.csv", ColumnRows(14, 20000, line_end));
    ExpectSameImport(dir / "DreamLogLong.csv", dir.path(), kEveryWay);
  }
}

// Found by the fuzz target: a mode text with bytes after it, longer than any receiver writes.
// The library keeps the row's bytes (fast and general reading alike); the sample rows leave
// it out, and every other row of the log is read.
TEST(ImportPaths, ARowWithAnOverlongTextIsKeptInTheLibraryAndLeftOutOfThePlot) {
  TempFolder dir;
  const fs::path log = fs::path(KESTRIN_FIXTURES) / "fuzz/long_log/overlong-mode-text.csv";
  ExpectSameImport(log, dir.path(), kEveryWay);
  // Found by the target too: a file on which a faster reading of rows laid out as the row
  // before wrote otherwise than the general reader (that reading was taken back).
  ExpectSameImport(fs::path(KESTRIN_FIXTURES) / "fuzz/long_log/fast-path-wrote-otherwise.csv",
                   dir.path(), kEveryWay);
  // And one on which rows copied from the row before kept the last bytes of a mode text longer
  // than sixteen bytes from that row.
  ExpectSameImport(fs::path(KESTRIN_FIXTURES) / "fuzz/long_log/long-mode-text-copied.csv",
                   dir.path(), kEveryWay);
  ImportLongLog(log, dir / "compress.txt");
  const std::string library = dir.Read("compress.txt");
  const size_t at = library.find("\"7440/A0010  \xF3\"");
  ASSERT_NE(at, std::string::npos);
  SampleRow row;
  EXPECT_FALSE(ParseSampleRow(library.substr(at, library.find('\r', at) - at), &row));
  std::vector<SampleRow> rows;
  size_t skipped = 0;
  ASSERT_TRUE(ReadSampleFile(dir / "compress.txt", &rows, &skipped));
  EXPECT_EQ(skipped, 4u);  // three headings and that row
}

// An auto plot's first import notes where a refresh takes it up: the same place, rows and
// figures whichever way the file was read, also with a last line the receiver is still writing.
TEST(ImportPaths, TheCheckpointIsTheSameEitherWay) {
  TempFolder dir;
  for (const char* open_end : {"", " 7440/A0010, 2026-03-01, 18:59:59.0,  15.00,  1"}) {
    dir.Write("DreamLogLong.csv", MixedLines(5, 5000) + open_end);
    LongLogCheckpoint one, two;
    const LongLogImport a =
        ImportLongLog(dir / "DreamLogLong.csv", dir / "a.txt", {}, &one, kOneThread);
    const LongLogImport b =
        ImportLongLog(dir / "DreamLogLong.csv", dir / "b.txt", {}, &two, ImportWays{false, 61});
    EXPECT_EQ(a.rows_written, b.rows_written);
    EXPECT_EQ(one.valid, two.valid);
    EXPECT_EQ(one.offset, two.offset);
    EXPECT_EQ(one.last_block, two.last_block);
    EXPECT_EQ(one.import.rows_written, two.import.rows_written);
    EXPECT_EQ(one.import.row_counter, two.import.row_counter);
    EXPECT_EQ(one.import.AutoPlotItem, two.import.AutoPlotItem);
    EXPECT_EQ(one.rows.pending, two.rows.pending);
    EXPECT_EQ(one.rows.pending_is_heading, two.rows.pending_is_heading);
    EXPECT_EQ(one.rows.previous_time_was_heading, two.rows.previous_time_was_heading);
    EXPECT_EQ(one.rows.written_bytes, two.rows.written_bytes);
    EXPECT_EQ(one.library_bytes, two.library_bytes);
    EXPECT_EQ(one.newest_log_offset, two.newest_log_offset);
    EXPECT_EQ(*ReadWholeFile(dir / "a.txt"), *ReadWholeFile(dir / "b.txt"));
  }
}

TEST(ImportPaths, AReceiverShapedLogOf100MbIsWrittenTheSame) {
  TempFolder dir(TempFolder::InMemory{});
  bench::GeneratorOptions o;
  o.signal_level = true;
  o.position = true;
  const bench::GeneratedLogs logs = bench::GenerateLogs(dir.path(), o);
  ASSERT_GT(logs.long_log_bytes, 90u << 20);
  ExpectSameImport(logs.long_log, dir.path(), {kOneThread, kProgramsWindows});
}

// The plain decimals a row holds take a faster way than from_chars; every one must come out as
// the very same double.
TEST(ImportPaths, PlainDecimalsParseToTheSameDoubleAsFromChars) {
  std::mt19937_64 rng(7);
  const char* fixed[] = {"0",
                         "-0",
                         "-0.0",
                         "5.",
                         ".5",
                         "0.1",
                         "0.3",
                         "-0.30",
                         "1500",
                         "999999",
                         "123456789012345",
                         "1234567890123456",
                         "0.000000000000001",
                         "9007199254740993",
                         "24.999999999999999",
                         "+1",
                         "1e5",
                         ".",
                         "-",
                         "1.2.3",
                         " 7.5 ",
                         "0x10",
                         "00000000000000000001"};
  auto check = [](const std::string& t) {
    double fast = -1, slow = -2;
    const bool ok = ParseNumber(t, &fast);
    std::string_view trimmed = t;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), slow,
                                     std::chars_format::fixed);
    const bool slow_ok =
        !trimmed.empty() && ec == std::errc() && ptr == trimmed.data() + trimmed.size();
    ASSERT_EQ(ok, slow_ok) << t;
    if (ok) {
      EXPECT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << t << ": " << fast << " " << slow;
    }
  };
  for (const char* t : fixed) check(t);
  for (int i = 0; i < 200000; ++i) {
    std::string t = (rng() % 4 == 0) ? "-" : "";
    const int whole = static_cast<int>(rng() % 9), frac = static_cast<int>(rng() % 9);
    for (int k = 0; k < whole; ++k) t += static_cast<char>('0' + rng() % 10);
    if (frac > 0 || rng() % 2) t += '.';
    for (int k = 0; k < frac; ++k) t += static_cast<char>('0' + rng() % 10);
    check(t);
  }
}

// The rows of drmplot.txt as the program writes them take a faster way than the general reader;
// every line, written or damaged, must give the same row or be refused the same.
TEST(ImportPaths, SampleRowsParseTheSameEitherWay) {
  std::mt19937 rng(11);
  std::vector<std::string> lines = {
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",15.5,1,1,1,25,24,0.3,0.9",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",15.5,1,1,1,25,24,0.3,0.9,extra,-95",
      " \"7440/A0010\", \"2026-03-01\",\"18:00:05.0\", 15.5,1,1,1,25,24,0.3,0.9 ",
      "\"7440/A0010\"x,\"2026-03-01\",\"18:00:05.0\",15.5,1,1,1,25,24,0.3,0.9",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",15.5,1,1,1,25,24,0.3",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",15.5,,1,1,25,24,0.3,0.9",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",\"15.5\",1,1,1,25,24,0.3,0.9",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",15.5\t,1,1,1,25,24,0.3,0.9",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",1e300,1,1,1,25,24,0.3,0.9",
      "\"7440/A0010\",\"2026-03-01\",\"18:00\r05.0\",15.5,1,1,1,25,24,0.3,0.9",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",15.5,1,1,1,25,24,0.3,0.9,",
      "7440/A0010,2026-03-01,18:00:05.0,15.5,1,1,1,25,24,0.3,0.9",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",15.5,1,1,1,25,24,0.3,0.9\r",
      "\"7440/A0010\",\"2026-03-01\",\"18:00:05.0\",15.5,1,1,1,25,24,0.3,0.9,x\ny",
      "",
      "\"\"",
      "\"a\",\"b\",\"c\""};
  const char* numbers[] = {"15.5", "-3", "0", "1500", ".5", "5.", "x", "", " 2", "2 ", "1.2.3"};
  for (int i = 0; i < 20000; ++i) {
    std::string l = "\"7440/A" + std::to_string(rng() % 100) + "\",\"2026-03-01\",\"18:00:0" +
                    std::to_string(rng() % 10) + ".0\"";
    for (int k = 0; k < 8; ++k) l += "," + std::string(numbers[rng() % 11]);
    lines.push_back(l);
  }
  for (const std::string& l : lines) {
    SampleRow fast, general;
    const bool a = ParseSampleRow(l, &fast);
    const bool b = ParseSampleRowByFields(l, &general);
    ASSERT_EQ(a, b) << l;
    if (a) {
      EXPECT_EQ(fast, general) << l;
    }
  }
}

}  // namespace
}  // namespace kestrin
