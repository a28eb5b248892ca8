/*
 * Tests the S-meter level plot. The tests cover readings in dBµV, dBm or S-units turned into one
 * position value (dBµV plus ten), the scale chosen by the highest reading, off-scale levels
 * clamped and coloured, lines joining readings, the typing filter, and the RxLevel record read
 * back. Readings builds a SmeterReadings with its fields set by tick index, and Dots picks the dot
 * calls out of a recording.
 */
#include "annotate/smeter_levels.h"

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace kestrin {
namespace {

SmeterReadings Readings(LevelUnit unit, std::initializer_list<std::pair<int, const char*>> typed,
                        bool dots = false) {
  SmeterReadings r;
  r.entry = "2024-03-01  18:00  15785 kHz";
  r.unit = unit;
  r.dots = dots;
  // A tick indexes `fields` directly, so ticks must lie within its size; the tests use 0 to 16.
  for (const auto& [tick, text] : typed) r.fields[static_cast<size_t>(tick)] = text;
  return r;
}

std::vector<CanvasCall> Dots(const RecordingCanvas& c) {
  std::vector<CanvasCall> dots;
  for (const CanvasCall& call : c.calls) {
    if (call.kind == CanvasCall::kDot) dots.push_back(call);
  }
  return dots;
}

TEST(SmeterLevels, TheSameLevelInEachUnitIsTheSameDot) {
  const struct {
    LevelUnit unit;
    const char* text;
  } cases[] = {{LevelUnit::kDbuv, "34"}, {LevelUnit::kDbm, "-73"}, {LevelUnit::kSUnits, "9"}};
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    SmeterPlot plot = DrawSmeterLevels(canvas, Readings(c.unit, {{2, c.text}}));
    EXPECT_EQ(plot.baseline, 5900) << c.text;
    auto dots = Dots(canvas);
    ASSERT_EQ(dots.size(), 1u) << c.text;
    EXPECT_DOUBLE_EQ(dots[0].x1, 2000) << c.text;
    EXPECT_DOUBLE_EQ(dots[0].y1, 3700) << c.text;
    EXPECT_EQ(dots[0].width, 5);
    EXPECT_EQ(dots[0].colour, kLevelGrey);
    ASSERT_EQ(plot.values.size(), 1u);
    EXPECT_EQ(plot.values[0].text, "34") << c.text;
    EXPECT_DOUBLE_EQ(plot.values[0].left, 2075);
    EXPECT_DOUBLE_EQ(plot.values[0].top, 3525);
  }
}

TEST(SmeterLevels, ReadingsConvertToDbuvPlusTen) {
  const struct {
    LevelUnit unit;
    const char* text;
    LevelValue::Kind kind;
    double p;
  } cases[] = {
      {LevelUnit::kSUnits, "+20", LevelValue::Kind::kValue, 64},  // 54 dBµV
      {LevelUnit::kSUnits, "+69", LevelValue::Kind::kValue, 113},
      {LevelUnit::kSUnits, "+70", LevelValue::Kind::kBeyondS9, 0},
      {LevelUnit::kSUnits, "1", LevelValue::Kind::kValue, -4},
      {LevelUnit::kDbm, "-117", LevelValue::Kind::kValue, 0},
      {LevelUnit::kDbuv, "-10", LevelValue::Kind::kValue, 0},
      {LevelUnit::kDbuv, "", LevelValue::Kind::kEmpty, 0},
      {LevelUnit::kDbuv, "+-", LevelValue::Kind::kNotANumber, 0},
      {LevelUnit::kDbm, "-", LevelValue::Kind::kNotANumber, 0},
      {LevelUnit::kDbuv, "a5", LevelValue::Kind::kNotANumber, 0},
      {LevelUnit::kDbuv, "5-", LevelValue::Kind::kNotANumber, 0},
  };
  for (const auto& c : cases) {
    LevelValue v = ConvertReading(c.text, c.unit);
    EXPECT_EQ(v.kind, c.kind) << c.text;
    if (c.kind == LevelValue::Kind::kValue) {
      EXPECT_DOUBLE_EQ(v.p, c.p) << c.text;
    }
    EXPECT_FALSE(v.s9_plus);
  }
  // "9+" is told to the user and then taken as -1 in the unit chosen.
  LevelValue s9 = ConvertReading("9+5", LevelUnit::kDbuv);
  EXPECT_TRUE(s9.s9_plus);
  EXPECT_DOUBLE_EQ(s9.p, 9);
  EXPECT_DOUBLE_EQ(ConvertReading("9+", LevelUnit::kSUnits).p, -16);
}

TEST(SmeterLevels, TheHighestReadingChoosesTheScale) {
  // The cases put the switch between 80 and 81 dBµV: 85 dBµV, -26 dBm (81 dBµV) and S "+47" (81
  // dBµV) take the high scale. "+46" (80) does not, and the unreadable "+-" does not count.
  EXPECT_EQ(LevelBaseLine(Readings(LevelUnit::kDbuv, {{0, "85"}})), 6900);
  EXPECT_EQ(LevelBaseLine(Readings(LevelUnit::kDbuv, {{0, "80"}})), 5900);
  EXPECT_EQ(LevelBaseLine(Readings(LevelUnit::kDbm, {{0, "-26"}})), 6900);
  EXPECT_EQ(LevelBaseLine(Readings(LevelUnit::kDbm, {})), 5900);  // no reading at all
  EXPECT_EQ(LevelBaseLine(Readings(LevelUnit::kSUnits, {{0, "+47"}})), 6900);
  EXPECT_EQ(LevelBaseLine(Readings(LevelUnit::kSUnits, {{0, "+46"}, {1, "+-"}})), 5900);
  EXPECT_EQ(LevelScaleCaptions(6900), (std::array<std::string, 4>{"+100", "+80", "+60", "+40"}));
  EXPECT_EQ(LevelScaleCaptions(5900), (std::array<std::string, 4>{"+80", "+60", "+40", "+20"}));

  RecordingCanvas canvas;
  SmeterPlot plot = DrawSmeterLevels(canvas, Readings(LevelUnit::kDbuv, {{0, "85"}}));
  EXPECT_EQ(plot.baseline, 6900);
  ASSERT_EQ(Dots(canvas).size(), 1u);
  // 85 + 10 = 95 steps of 50 above the high baseline.
  EXPECT_DOUBLE_EQ(Dots(canvas)[0].y1, 6900 - 50 * 95);
}

TEST(SmeterLevels, LevelsOffTheScaleStayInTheFieldRedAtTheTopBlueAtTheBottom) {
  // 120 dBµV: at the top in red with its true value in Line mode; not at all in Dots mode.
  for (bool dots : {false, true}) {
    RecordingCanvas canvas;
    SmeterPlot plot = DrawSmeterLevels(
        canvas, Readings(LevelUnit::kDbuv, {{0, "50"}, {1, "120"}, {2, "-30"}}, dots));
    auto drawn = Dots(canvas);
    if (dots) {
      // In Dots mode the off-top reading is left out, so the second dot drawn is the -30 at the
      // bottom.
      ASSERT_EQ(drawn.size(), 2u);
      EXPECT_EQ(drawn[1].colour, kLevelBlue);
      EXPECT_EQ(plot.values.size(), 2u);
    } else {
      ASSERT_EQ(drawn.size(), 3u);
      EXPECT_EQ(drawn[1].colour, kLevelRed);
      // The field's top is 1400, 4500 twips above the low baseline, which is 90 at 50 a step: 80
      // dBµV plus ten.
      EXPECT_DOUBLE_EQ(drawn[1].y1, 1400);
      EXPECT_EQ(plot.values[1].text, "120");
      EXPECT_DOUBLE_EQ(plot.values[1].top, 1425);  // below its dot at the top
      EXPECT_EQ(drawn[2].colour, kLevelBlue);
      EXPECT_DOUBLE_EQ(drawn[2].y1, 5900);  // 20 dBµV + 10 clamped to the bottom
    }
  }
  // On the low scale a level the reading's own unit puts far above it (S 20) is drawn at the
  // field's top, not above the field.
  RecordingCanvas canvas;
  // Tick 16 lies at x 13200, the right edge. Its text is pulled 235 twips left of the dot so that
  // it stays in the field.
  SmeterPlot plot = DrawSmeterLevels(canvas, Readings(LevelUnit::kSUnits, {{16, "20"}}));
  EXPECT_EQ(plot.baseline, 5900);
  ASSERT_EQ(Dots(canvas).size(), 1u);
  EXPECT_DOUBLE_EQ(Dots(canvas)[0].y1, 1400);
  EXPECT_EQ(Dots(canvas)[0].colour, kLevelRed);
  EXPECT_DOUBLE_EQ(plot.values[0].left, 13200 - 235);
}

TEST(SmeterLevels, TheLineJoinsOnlyFromTheFirstLevelAboveTheBottom) {
  RecordingCanvas canvas;
  SmeterPlot plot = DrawSmeterLevels(
      canvas, Readings(LevelUnit::kDbuv,
                       {{0, "-20"}, {1, "-15"}, {2, "30"}, {4, "+70"}, {5, "+-"}, {6, "9+"}}));
  std::vector<CanvasCall> lines;
  for (const CanvasCall& c : canvas.calls) {
    if (c.kind == CanvasCall::kLineTo) lines.push_back(c);
  }
  // Tick 0 and 1 lie on the bottom, tick 2 is the first above it: lines go 2 -> 4 -> 6.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0].x1, 2000);
  EXPECT_DOUBLE_EQ(lines[0].x2, 3600);
  EXPECT_DOUBLE_EQ(lines[1].x2, 5200);
  EXPECT_EQ(lines[0].width, 1);
  EXPECT_EQ(lines[0].colour, kLevelGrey);
  EXPECT_EQ(plot.unreadable_ticks, std::vector<int>{5});
  EXPECT_EQ(plot.s9_plus_ticks, std::vector<int>{6});
  // The canvas is left dotted at width 1.
  EXPECT_EQ(canvas.calls.back().kind, CanvasCall::kPenStyle);
  EXPECT_EQ(canvas.calls.back().style, PenStyle::kDot);
  EXPECT_EQ(canvas.calls.back().width, 1);
}

TEST(SmeterLevels, NoValuesDrawsTheDotsWithoutTheirTexts) {
  SmeterReadings r = Readings(LevelUnit::kDbuv, {{0, "50"}, {1, "60"}});
  // no_values drops the texts only, not the dots.
  r.no_values = true;
  RecordingCanvas canvas;
  SmeterPlot plot = DrawSmeterLevels(canvas, r);
  EXPECT_EQ(Dots(canvas).size(), 2u);
  EXPECT_TRUE(plot.values.empty());
}

TEST(SmeterLevels, TypingKeepsDigitsAndSignsOnly) {
  // Only digits and signs are kept; letters, spaces, points and commas are cleared. dBm fields
  // allow four characters and S-unit fields three.
  for (const char* kept : {"", "3", "-", "+", "+2", "-73", "+-"}) EXPECT_TRUE(FieldKeeps(kept));
  for (const char* cleared : {"a", "3a", "-7 ", "3.", "3,"}) EXPECT_FALSE(FieldKeeps(cleared));
  EXPECT_EQ(MaxFieldLength(LevelUnit::kDbm), 4);
  EXPECT_EQ(MaxFieldLength(LevelUnit::kSUnits), 3);
}

TEST(SmeterLevels, RxLevelRecordReadsBackAsWritten) {
  SmeterReadings r = Readings(LevelUnit::kDbm, {{0, "-73"}, {16, "-100"}}, true);
  r.no_values = true;
  const std::string text = RxLevelRecord(r);
  // The record starts with the quoted entry, then five #TRUE#/#FALSE# lines, the unit as a number
  // (dBm 1, dBµV 0), and then each field quoted.
  EXPECT_EQ(text.substr(0, 89),
            "\"2024-03-01  18:00  15785 kHz\"\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n"
            "#FALSE#\r\n1\r\n\"-73\"\r\n\"\"\r\n");
  auto back = ReadRxLevel(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->entry, r.entry);
  EXPECT_EQ(back->unit, LevelUnit::kDbm);
  EXPECT_TRUE(back->dots);
  EXPECT_TRUE(back->no_values);
  EXPECT_EQ(back->fields, r.fields);

  // An empty or blank file reads as none.
  EXPECT_FALSE(ReadRxLevel(""));
  EXPECT_FALSE(ReadRxLevel("\r\n"));
  // A cut or hand-edited file: what is there is read, a field the typing would refuse is empty.
  auto cut = ReadRxLevel(
      "\"log\"\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n0\r\n"
      "\"34\"\r\n\"abc\"\r\n");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->unit, LevelUnit::kDbuv);
  EXPECT_EQ(cut->fields[0], "34");
  // "abc" fails the typing filter and is read as empty, and fields past the end of the file stay
  // empty.
  EXPECT_EQ(cut->fields[1], "");
  EXPECT_EQ(cut->fields[16], "");
}

}  // namespace
}  // namespace kestrin
