// The import's fast path for the receiver's plain rows must write exactly what the general
// field-list reader and writer write: every byte of compress.txt and every figure of the import.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "../bench/log_generator.h"
#include "base/file_util.h"
#include "base/field_list.h"
#include "logs/log_update.h"
#include "logs/sample_row.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

void ExpectSameImport(const fs::path& long_log, const fs::path& folder) {
  const LongLogImport fast = ImportLongLog(long_log, folder / "fast.txt");
  const LongLogImport general = ImportLongLog(long_log, folder / "general.txt", {}, nullptr, true);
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
  const std::string a = *ReadWholeFile(folder / "fast.txt");
  const std::string b = *ReadWholeFile(folder / "general.txt");
  ASSERT_EQ(a.size(), b.size());
  // The first differing byte, not a dump of two large files.
  const auto diff = std::mismatch(a.begin(), a.end(), b.begin());
  EXPECT_TRUE(diff.first == a.end()) << "first difference at byte " << (diff.first - a.begin())
                                     << ": ..." << std::string(diff.first, std::min(diff.first + 60, a.end()));
}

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
      line = "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, AUDIO, "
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
      const char* values[] = {"15.00", "-3.5", "1", "0", "25", "1500", ".5", "5.", "1234567",
                              "-", "12a", "1.2.3", "", "99.99", "-0.30"};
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
    out += line + (pick(3) == 0 ? "\n" : "\r\n");
  }
  return out;
}

TEST(ImportPaths, EveryKindOfLineIsWrittenAsTheGeneralReaderWritesIt) {
  TempFolder dir;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    dir.Write("DreamLogLong.csv", MixedLines(seed, 20000));
    ExpectSameImport(dir / "DreamLogLong.csv", dir.path());
  }
}

TEST(ImportPaths, AReceiverShapedLogOf100MbIsWrittenTheSame) {
  TempFolder dir(TempFolder::InMemory{});
  bench::GeneratorOptions o;
  o.signal_level = true;
  o.position = true;
  const bench::GeneratedLogs logs = bench::GenerateLogs(dir.path(), o);
  ASSERT_GT(logs.long_log_bytes, 90u << 20);
  ExpectSameImport(logs.long_log, dir.path());
}

// The plain decimals a row holds take a faster way than from_chars; every one must come out as
// the very same double.
TEST(ImportPaths, PlainDecimalsParseToTheSameDoubleAsFromChars) {
  std::mt19937_64 rng(7);
  const char* fixed[] = {"0", "-0", "-0.0", "5.", ".5", "0.1", "0.3", "-0.30", "1500", "999999",
                         "123456789012345", "1234567890123456", "0.000000000000001",
                         "9007199254740993", "24.999999999999999", "+1", "1e5", ".", "-",
                         "1.2.3", " 7.5 ", "0x10", "00000000000000000001"};
  auto check = [](const std::string& t) {
    double fast = -1, slow = -2;
    const bool ok = ParseNumber(t, &fast);
    std::string_view trimmed = t;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), slow,
                                     std::chars_format::fixed);
    const bool slow_ok = !trimmed.empty() && ec == std::errc() &&
                         ptr == trimmed.data() + trimmed.size();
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
