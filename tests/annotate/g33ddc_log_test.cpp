/*
 * Tests the reading of G33DDC logFile.csv text and the drawing of its RF level trace. The tests
 * cover the plot factor and resolution text chosen from the time step, levels turned from dBm to
 * dBµV and placed on the 400–13200 twip axis, scale choice, files that cover only part of the plot
 * or none of it, files that are empty or in another format, and label thinning. CsvRows builds
 * every well-formed file the tests use.
 */
#include "annotate/g33ddc_log.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/recording_canvas.h"

namespace kestrin {
namespace {

// Rows of logFile.csv from `start` (seconds of the day), `step` seconds apart.
std::string CsvRows(int start, int step, const std::vector<double>& dbm) {
  std::string text;
  for (size_t i = 0; i < dbm.size(); ++i) {
    // For example, start 64800 with step 60 gives 64920 at i = 2, printed as 18:02:00. Hours wrap
    // at 24.
    const int t = start + static_cast<int>(i) * step;
    char line[96];
    std::snprintf(line, sizeof line, "1,2026-03-01,%02d:%02d:%02d,7440000,%.1f dBm\r\n",
                  t / 3600 % 24, t / 60 % 60, t % 60, dbm[i]);
    text += line;
  }
  return text;
}

// 18:00:00 as seconds of the day, 64800.
constexpr int k1800 = 18 * 3600;

TEST(G33ddcLog, TheTimeStepGivesThePlotFactor) {
  const struct {
    int step;
    int factor;
    const char* text;
  } cases[] = {{1, 10, "Resolution for this Log:  1 seconds"},
               {5, 2, "Resolution for this Log:  5 seconds"},
               {10, 1, "Resolution for this Log:  10 seconds"},
               {60, 1, "Resolution for this Log:  1 min,  0 seconds"}};
  // The factor falls as the step grows, from 10 at one second down to 1 at ten seconds and beyond.
  for (const auto& c : cases) {
    G33ddcLog log = ReadG33ddcLog(CsvRows(k1800, c.step, {-60, -61, -62}));
    EXPECT_EQ(PlotFactorFor(log), c.factor) << c.step;
    EXPECT_EQ(ResolutionText(log), c.text);
  }
  // An SDR-IQ file marked "Z" draws every row; an empty file has no step and no division.
  EXPECT_EQ(PlotFactorFor(ReadG33ddcLog("1Z,x,18:00:00,0,-60.0 dBm\r\n1Z,x,18:00:01,0,-60.0 "
                                        "dBm\r\n")),
            1);
  EXPECT_EQ(PlotFactorFor(ReadG33ddcLog("")), 1);
}

TEST(G33ddcLog, LevelsAreDrawnInDbuvAtTheirTimes) {
  G33ddcLog log = ReadG33ddcLog(CsvRows(k1800, 60, {-62, -70, -50, -62}));
  ASSERT_EQ(log.rows.size(), 4u);
  RecordingCanvas canvas;
  // The four one-minute rows span the whole plot, so x runs from 400 at 18:00:00 to 13200 at
  // 18:03:00, with three lines joining four points.
  RfTracePlot plot = DrawRfTrace(canvas, log, {}, "18:00:00", "18:03:00");
  EXPECT_TRUE(plot.drawn);
  EXPECT_EQ(plot.note, "");
  EXPECT_EQ(plot.baseline, 5900);
  EXPECT_EQ(plot.captions[0], "+90");
  // -62 dBm is 45 dBµV: y 5900 - 2250.
  ASSERT_FALSE(canvas.calls.empty());
  const CanvasCall* first = nullptr;
  std::vector<CanvasCall> lines;
  for (const CanvasCall& c : canvas.calls) {
    if (c.kind == CanvasCall::kDot && !first) first = &c;
    if (c.kind == CanvasCall::kLineTo) lines.push_back(c);
  }
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->x1, 400);
  EXPECT_DOUBLE_EQ(first->y1, 3650);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_DOUBLE_EQ(lines.back().x2, 13200);
  ASSERT_TRUE(plot.marker);
  // The highest row, -50 dBm, is 57 dBµV, so the marker reports it and its 18:02:00 time.
  EXPECT_EQ(plot.marker->text, "Max. 57 dBµV");
  EXPECT_EQ(plot.marker->tooltip, "Time: 18:02:00 (-50 dBm)");

  // Levels down to -110 dBm take the low scale.
  RecordingCanvas low;
  RfTracePlot lowplot =
      DrawRfTrace(low, ReadG33ddcLog(CsvRows(k1800, 60, {-90, -110})), {}, "18:00", "18:01");
  EXPECT_EQ(lowplot.baseline, 5400);
  EXPECT_EQ(lowplot.captions[0], "+80");
}

TEST(G33ddcLog, AFileThatCoversPartOfThePlotDrawsThatPartAndSaysSo) {
  // The rows run from 18:30 to 18:35, and the plot ends at 18:32, so only the first three fall
  // inside it.
  G33ddcLog log = ReadG33ddcLog(CsvRows(k1800 + 1800, 60, {-60, -61, -62, -63, -64, -65}));
  RecordingCanvas canvas;
  RfTracePlot plot = DrawRfTrace(canvas, log, {}, "18:00:00", "18:32:00");
  EXPECT_TRUE(plot.drawn);
  EXPECT_NE(plot.note.find("only the part within the plot"), std::string::npos);
  for (const CanvasCall& c : canvas.calls) {
    if (c.kind == CanvasCall::kDot || c.kind == CanvasCall::kLineTo) {
      EXPECT_GE(c.x2, 400);
      EXPECT_LE(c.x2, 13200);
    }
  }
  RecordingCanvas none;
  // An hour with no rows at all draws nothing and says so.
  RfTracePlot outside = DrawRfTrace(none, log, {}, "12:00:00", "13:00:00");
  EXPECT_FALSE(outside.drawn);
  EXPECT_NE(outside.note.find("nothing is drawn"), std::string::npos);
  EXPECT_TRUE(none.calls.empty());
}

TEST(G33ddcLog, ForeignEmptyAndCommaFilesAreToldOrRead) {
  // An empty file, a blank line and a file with a quoted header in another format: none of them is
  // drawn, and each gets a note.
  for (const char* text :
       {"", "\r\n",
        "\"FREQ/MODE\",\"DATE\",\"TIME\",\"SNR\"\r\n7440/A0010,2026-03-01,18:00:00,25\r\n"}) {
    RecordingCanvas canvas;
    RfTracePlot plot = DrawRfTrace(canvas, ReadG33ddcLog(text), {}, "18:00", "18:30");
    EXPECT_FALSE(plot.drawn) << text;
    EXPECT_FALSE(plot.note.empty()) << text;
    EXPECT_TRUE(canvas.calls.empty()) << text;
  }
  // A decimal comma splits the level into two values; it is read all the same.
  G33ddcLog comma = ReadG33ddcLog("1,2026-03-01,18:00:00,7440000,-62,5 dBm\r\n");
  ASSERT_EQ(comma.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(comma.rows[0].dbm, -62.5);
}

TEST(G33ddcLog, LabelsFollowTheTraceAtMostEighteen) {
  std::vector<double> levels(600, -70);
  // There are 600 one-second rows at -70 dBm, which is 37 dBµV, the first label's text.
  G33ddcLog log = ReadG33ddcLog(CsvRows(k1800, 1, levels));
  RfTraceChoices c;
  c.labels = true;
  c.factor = 10;
  RecordingCanvas canvas;
  RfTracePlot sixteen = DrawRfTrace(canvas, log, c, "18:00:00", "18:09:59");
  EXPECT_GT(sixteen.labels.size(), 10u);
  EXPECT_LE(sixteen.labels.size(), 18u);
  EXPECT_EQ(sixteen.labels[0].text, "37");
  c.dots = 8;
  RfTracePlot eight = DrawRfTrace(canvas, log, c, "18:00:00", "18:09:59");
  // Eight dots keep every other label of sixteen, an odd count rounding up.
  EXPECT_EQ(eight.labels.size(), (sixteen.labels.size() + 1) / 2);
}

}  // namespace
}  // namespace kestrin
