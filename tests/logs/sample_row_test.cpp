#include "logs/sample_row.h"

#include <gtest/gtest.h>

#include "base/line_reader.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

SampleRow Row(const char* time, double snr) {
  SampleRow r;
  r.FreqMode = "7440/A0010";
  r.SampleDate = "2026-03-01";
  r.SampleTime = time;
  r.SNR = snr;
  r.SyncOK = 1;
  r.FacOK = 1;
  r.MscOK = 1;
  r.AudioFrames = 25;
  r.AudioOK = 24;
  r.Doppler = 0.35;
  r.Delay = 0.91;
  return r;
}

TEST(SampleRow, WritesThreeQuotedTextsAndEightBareNumbers) {
  std::string out;
  AppendSampleRow(&out, Row("18:00:05", 15.08));
  EXPECT_EQ(out, "\"7440/A0010\",\"2026-03-01\",\"18:00:05\",15.08,1,1,1,25,24,0.35,0.91\r\n");
  SampleRow back;
  ASSERT_TRUE(ParseSampleRow(std::string_view(out).substr(0, out.size() - 2), &back));
  EXPECT_EQ(back, Row("18:00:05", 15.08));
}

TEST(SampleRow, RejectsRowsThatAreNotSamples) {
  SampleRow r;
  const std::string with_zero =
      std::string("\"7440/A") + '\0' + "\",\"d\",\"t\",15,1,1,1,25,24,0.35,0.91";
  for (std::string_view bad : std::initializer_list<std::string_view>{
           "", "\"7440/A0010\",\"2026-03-01\",\"18:00:05\",15.08,1,1,1,25,24,0.35",
           "\"x\",\"d\",\"t\",abc,1,1,1,25,24,0.35,0.91",
           // Values no receiver writes: the plot would compute with them.
           "\"x\",\"d\",\"t\",1e300,1,1,1,25,24,0.35,0.91",
           "\"x\",\"d\",\"t\",15,1,1,1,25,24,0.35,inf", "\"x\",\"d\",\"t\",15,1,1,1,25,24,nan,0.91",
           "\"x\",\"d\",\"t\",15,1,1,1,99999999999,24,0.35,0.91",
           "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\",\"SNR\",\"SYNC\",\"FAC\","
           "\"MSC\",\"AUDIO\",\"AUDIOOK\",\"DOPPLER\",\"DELAY\"",
           // Texts longer than any receiver writes (the row keeps its texts in fixed room), or
           // with a zero byte, in the program's own shape and in another.
           "\"1234567/A0010\",\"2026-03-01\",\"18:00:05.0\",15,1,1,1,25,24,0.35,0.91",
           "\"7440/A0010\",\"2026-03-01x\",\"18:00:05.0\",15,1,1,1,25,24,0.35,0.91",
           "\"7440/A0010\",\"2026-03-01\",\"18:00:05.00\",15,1,1,1,25,24,0.35,0.91",
           " \"7440/A0010\", \"2026-03-01\", \"18:00:05.00\", 15,1,1,1,25,24,0.35,0.91",
           with_zero}) {
    EXPECT_FALSE(ParseSampleRow(bad, &r)) << bad;
    EXPECT_FALSE(ParseSampleRowByFields(bad, &r)) << bad;
  }
  // The longest texts a receiver writes fit exactly, both ways.
  const std::string_view longest =
      "\"100000/A0010\",\"2026-03-01\",\"18:00:05.0\",15,1,1,1,25,24,0.35,0.91";
  ASSERT_TRUE(ParseSampleRow(longest, &r));
  EXPECT_EQ(r.FreqMode, "100000/A0010");
  EXPECT_EQ(r.SampleTime, "18:00:05.0");
  SampleRow general;
  ASSERT_TRUE(ParseSampleRowByFields(longest, &general));
  EXPECT_EQ(general, r);
}

TEST(SampleRow, FrequencyAndModeCodeOfFreqMode) {
  EXPECT_EQ(FrequencyOf("7440/A0010"), "7440");
  EXPECT_EQ(FrequencyOf("26060/B3121"), "26060");
  EXPECT_EQ(FrequencyOf("1234567/A0010"), "123456");
  EXPECT_EQ(ModeCodeOf("7440/A0010"), "A0010");
  EXPECT_EQ(ModeCodeOf(" 7440/X0000"), "X0000");
}

TEST(SampleFile, LineEndsDoNotMatterAndEveryRowIsRead) {
  testing::TempFolder dir;
  std::string crlf;
  for (int i = 0; i < 3; ++i) {
    AppendSampleRow(&crlf, Row(("18:00:0" + std::to_string(i)).c_str(), i));
  }
  std::string lf = crlf;
  for (size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  std::string no_final = crlf.substr(0, crlf.size() - 2);
  for (const std::string& text : {crlf, lf, no_final}) {
    dir.Write("drmplot.txt", text);
    std::vector<double> snr;
    ASSERT_TRUE(ForEachSampleRow(dir / "drmplot.txt", [&](const SampleRow& r) {
      snr.push_back(r.SNR);
      return true;
    }));
    EXPECT_EQ(snr, (std::vector<double>{0, 1, 2}));
  }
  EXPECT_FALSE(ForEachSampleRow(dir / "missing.txt", [](const SampleRow&) { return true; }));
}

TEST(SampleFile, AFileOfManyBlocksReadsAsLineByLine) {
  // Some 3 MB: blocks that two threads share, stray lines (no rows) among and after the rows,
  // and rows left from a longer file that are parsed into again and cut off.
  testing::TempFolder dir;
  std::string text;
  for (int i = 0; i < 45000; ++i) {
    const std::string time = std::to_string(10 + i / 3600) + ":" + std::to_string(i % 60);
    if (i % 997 == 3 || i % 1009 == 0) {
      text += "\"7440/A0010\",\"2026-03-01\",\"" + time + "\",stray\r\n";
    } else {
      AppendSampleRow(&text, Row(time.c_str(), i % 40 + 0.25));
    }
  }
  text += "\r\nthe end\r\n";
  dir.Write("drmplot.txt", text);
  std::vector<SampleRow> line_by_line;
  size_t skipped_one = 0;
  ASSERT_TRUE(ForEachSampleRow(
      dir / "drmplot.txt",
      [&](const SampleRow& r) {
        line_by_line.push_back(r);
        return true;
      },
      &skipped_one));
  std::vector<SampleRow> rows(50000, Row("left over", 99));
  size_t skipped = 0;
  ASSERT_TRUE(ReadSampleFile(dir / "drmplot.txt", &rows, &skipped));
  EXPECT_EQ(skipped, skipped_one);
  EXPECT_EQ(skipped, 2u + 46 + 45);
  EXPECT_TRUE(rows == line_by_line);
}

TEST(ChunkedLineReader, LinesSpanningChunksReadWhole) {
  testing::TempFolder dir;
  // LF then CR is two line ends; CR CR LF an empty line between two.
  std::string text = "a\n\rb\r\r\nc\n";
  std::vector<std::string> expected = {"a", "", "b", "", "c"};
  for (int i = 0; i < 200; ++i) {
    std::string line(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26));
    expected.push_back(line);
    text += line + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  }
  text += "tail";  // no final line end
  expected.push_back("tail");
  dir.Write("f.txt", text);
  for (size_t chunk : {16, 17, 64, 1 << 20}) {
    ChunkedLineReader r(dir / "f.txt", chunk);
    std::vector<std::string> got;
    std::string_view line;
    while (r.Next(&line)) got.emplace_back(line);
    EXPECT_EQ(got, expected) << "chunk " << chunk;
    EXPECT_EQ(r.BytesConsumed(), text.size());
  }
  // The same text held in memory splits the same way, also with a lone CR at its very end.
  for (const std::string& whole : {text, text + "\r"}) {
    LineSplitter s(whole);
    std::vector<std::string> got;
    std::string_view line;
    while (s.Next(&line)) got.emplace_back(line);
    EXPECT_EQ(got, expected);
  }
}

// A text cut at a piece's first or last sure line end is cut where the whole text's splitter
// starts a line, and at the nearest such place the piece shows for certain.
TEST(LineEnds, PiecesAreCutOnlyWhereALineSurelyStarts) {
  for (const std::string& text :
       {std::string("a\n\rb\r\r\nc\nd\r\ne\r"), std::string("\r\n\r\rxy\n\n\r"),
        std::string("only\rcr\rends\r") + std::string(5000, 'z') + "\rlast",
        std::string(9000, 'q') + "\n" + std::string(4100, 'w') + "\r\n" + std::string(4100, 'e')}) {
    // Where the whole text's lines start, after the first: known from the splitter alone.
    std::vector<size_t> starts;
    LineSplitter s(text);
    std::string_view line;
    bool first = true;
    size_t end = 0;
    while (s.Next(&line)) {
      if (!first) starts.push_back(static_cast<size_t>(line.data() - text.data()));
      first = false;
      end = static_cast<size_t>(line.data() - text.data()) + line.size();
    }
    if (end < text.size()) starts.push_back(text.size());
    // A start after a CR is sure only where the byte after that CR is in the piece.
    auto sure_in = [&](size_t from, size_t to, size_t st) {
      return st > from && st <= to && (text[st - 1] == '\n' || st < to);
    };
    for (size_t k = 0; k <= text.size(); ++k) {
      size_t last = std::string_view::npos, next = std::string_view::npos;
      for (size_t st : starts) {
        if (sure_in(0, k, st)) last = st;
        if (next == std::string_view::npos && sure_in(k, text.size(), st)) next = st - k;
      }
      const std::string_view t(text);
      EXPECT_EQ(AfterLastLineEnd(t.substr(0, k)), last) << "piece up to " << k;
      EXPECT_EQ(AfterFirstLineEnd(t.substr(k)), next) << "piece from " << k;
    }
  }
}

}  // namespace
}  // namespace kestrin
