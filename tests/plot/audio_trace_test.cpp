#include "plot/audio_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/field_list.h"
#include "support/recording_canvas.h"

namespace kestrin {
namespace {

constexpr Rgb kAudioLight{153, 153, 255};
constexpr Rgb kStartGreen{0, 153, 0};

std::vector<SampleRow> Rows(int n, double frames, double ok) {
  std::vector<SampleRow> out;
  for (int i = 0; i < n; ++i) {
    SampleRow r;
    r.FreqMode = "7440/A0010";
    r.SampleDate = "2026-03-01";
    char t[16];
    std::snprintf(t, sizeof t, "18:%02d:%02d", i / 60 % 60, i % 60);
    r.SampleTime = t;
    r.SyncOK = r.FacOK = r.MscOK = 1;
    r.AudioFrames = frames;
    r.AudioOK = ok;
    out.push_back(r);
  }
  return out;
}

std::string BitrateLog(const char* date, const char* time, const char* code) {
  std::string out;
  FieldListWriter w(&out);
  w.TextLine(date);
  w.TextLine(time);
  w.TextLine(code);
  return out;
}

struct Fixture {
  std::vector<SampleRow> rows;
  std::vector<SampleRow> none;
  AudioInput in;
  AudioState state;
  RecordingCanvas canvas;

  Fixture(std::vector<SampleRow> r, const char* code = "10", const char* start = "18:00:00") {
    rows = std::move(r);
    in.rows = &rows;
    in.compare_rows = &none;
    in.bitrate_log = BitrateLog("2026-03-01", start, code);
    in.main_date = "2026-03-01";
    in.main_start = "18:00";
    in.x_step = rows.empty() ? 0 : 12800.0 / rows.size();
  }
  AudioResult Draw() { return DrawAudio(canvas, in, state); }
  std::vector<CanvasCall> Lines(Rgb colour) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& k : canvas.calls) {
      if (k.kind == CanvasCall::kLineTo && k.colour == colour) out.push_back(k);
    }
    return out;
  }
};

TEST(AudioTrace, RoughTraceHoldsFullScaleAtTwentyFramesAndMore) {
  Fixture f(Rows(120, 25, 25));
  f.in.rough = true;
  f.Draw();
  auto blue = f.Lines(colours::kAudioBlue);
  ASSERT_EQ(blue.size(), 121u);
  for (const CanvasCall& k : blue) EXPECT_DOUBLE_EQ(k.y2, 1410);
  EXPECT_EQ(f.state.full_scale_caption, "1500");
  auto dot = std::find_if(f.canvas.calls.begin(), f.canvas.calls.end(),
                          [](const CanvasCall& k) { return k.kind == CanvasCall::kDot; });
  ASSERT_NE(dot, f.canvas.calls.end());
  EXPECT_EQ(dot->colour, kStartGreen);  // the start dot
  EXPECT_DOUBLE_EQ(dot->y1, 1400);
}

TEST(AudioTrace, SmoothBlocksOneFrameShortAreDrawnAtFullScale) {
  // 24 decoded frames a row: blocks of 240, drawn as 250 (full scale).
  Fixture f(Rows(100, 24, 24));
  f.Draw();
  auto blue = f.Lines(colours::kAudioBlue);
  ASSERT_FALSE(blue.empty());
  for (const CanvasCall& k : blue) EXPECT_DOUBLE_EQ(k.y2, 1410);
  // The first block counts its first row at most 20 frames and falls short of full scale; its
  // segment, from the start dot, is drawn in the axis colour, unseen on the black field.
  auto hidden = f.Lines(colours::kAxisBlack);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_DOUBLE_EQ(hidden[0].y2, 2410 - 4 * (20 + 9 * 24));

  // 12 decoded frames a row of a 12-kHz stream: blocks of 120, drawn as 125.
  Fixture g(Rows(100, 12, 12), "05");
  g.Draw();
  EXPECT_EQ(g.state.Relative, 2);
  EXPECT_EQ(g.state.full_scale_caption, "750");
  for (const CanvasCall& k : g.Lines(colours::kAudioBlue)) EXPECT_DOUBLE_EQ(k.y2, 1410);
}

TEST(AudioTrace, ALogOfNineRowsEndsAtFullScale) {
  Fixture f(Rows(9, 0, 0));
  f.Draw();
  auto blue = f.Lines(colours::kAudioBlue);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_DOUBLE_EQ(blue[0].x2, 13200);
  EXPECT_DOUBLE_EQ(blue[0].y2, 1410);
}

TEST(AudioTrace, AStartThreeMinutesAwayKeepsTheScale) {
  Fixture f(Rows(100, 12, 12), "05", "18:03:00");
  f.state.Relative = 1;
  f.Draw();
  EXPECT_EQ(f.state.Relative, 1);  // no record matched
  Fixture g(Rows(100, 12, 12), "05", "18:02:00");
  g.state.Relative = 1;
  g.Draw();
  EXPECT_EQ(g.state.Relative, 2);
}

TEST(AudioTrace, BothWithRoughDrawsRoughThenAllFramesThenSmooth) {
  Fixture f(Rows(50, 25, 20));
  f.in.rough = true;
  f.state.PlotBothAudio = 1;
  f.Draw();
  // The order of the three traces: the rough points, then the light all-frames blocks, then
  // the smooth decoded blocks.
  size_t first_light = 0, last_rough = 0, first_smooth_after_light = 0;
  for (size_t i = 0; i < f.canvas.calls.size(); ++i) {
    const CanvasCall& k = f.canvas.calls[i];
    if (k.kind != CanvasCall::kLineTo) continue;
    if (k.colour == kAudioLight && first_light == 0) first_light = i;
    if (k.colour == colours::kAudioBlue && first_light == 0) last_rough = i;
    if (k.colour == colours::kAxisBlack && first_light != 0 && first_smooth_after_light == 0) {
      first_smooth_after_light = i;
    }
  }
  EXPECT_EQ(f.Lines(colours::kAudioBlue).size(), 51u + 4u + 1u);  // rough, then smooth
  EXPECT_LT(last_rough, first_light);
  EXPECT_LT(first_light, first_smooth_after_light);
  EXPECT_EQ(f.state.PlotBothAudio, 2);
}

TEST(AudioTrace, PercentageRoundsUpToAHundredWithTheExactValueInTheToolTip) {
  std::vector<SampleRow> rows = Rows(2000, 25, 25);
  rows[7].AudioOK = 24;  // one frame lost in 50,000
  rows[8].FacOK = 0;     // a row with an error keeps the computed figure
  Fixture f(rows);
  AudioResult r = f.Draw();
  ASSERT_TRUE(r.percent);
  EXPECT_EQ(*r.percent, "100.00 %");
  EXPECT_EQ(r.percent_tooltip, " 99.998 %");

  Fixture g(Rows(100, 25, 12));
  g.rows[3].MscOK = 0;
  EXPECT_EQ(*g.Draw().percent, "48.00 %");
}

TEST(AudioTrace, NothingDividesByZero) {
  for (auto rows : {Rows(0, 0, 0), Rows(50, 0, 0), Rows(50, 25, 0)}) {
    for (const char* code : {"10", "05", "00"}) {
      for (bool rough : {false, true}) {
        Fixture f(rows, code);
        f.in.rough = rough;
        AudioResult r = f.Draw();
        for (const CanvasCall& k : f.canvas.calls) {
          ASSERT_TRUE(std::isfinite(k.y2)) << code << rough;
          ASSERT_TRUE(std::isfinite(k.x2));
        }
        if (r.percent) {
          EXPECT_EQ(*r.percent, "0.00 %") << code;
        }
      }
    }
  }
  EXPECT_EQ(XheAacPercentage({}).text, "0.00 %");
}

TEST(AudioTrace, XheAacScaleAndPercentage) {
  // 7 to 9 decoded frames a second: 480 a minute on a 500 scale.
  std::vector<SampleRow> rows = Rows(120, 8, 8);
  Fixture f(rows, "00");
  f.Draw();
  EXPECT_EQ(f.state.Relative, 2);
  EXPECT_DOUBLE_EQ(f.state.xHEFrame, 480);
  EXPECT_EQ(f.state.full_scale_caption, "500");
  EXPECT_EQ(f.state.half_scale_caption, "250");
  EXPECT_TRUE(f.state.xhe_label_shown);
  EXPECT_TRUE(f.state.select_classic);
  rows[5].AudioFrames = 0;
  rows[5].AudioOK = 9;  // counts the ratio before it again
  rows[6].AudioOK = 9;  // above the frames: over 100 %
  XhePercentage p = XheAacPercentage(rows);
  EXPECT_EQ(p.text, "100.00 %");
  ASSERT_TRUE(p.record_line);

  // The next log is classic AAC: its plot takes the "xHE" label away, with or without a new
  // selection before it.
  Fixture classic(Rows(120, 25, 25), "10");
  classic.state = f.state;
  classic.Draw();
  EXPECT_FALSE(classic.state.xhe_label_shown);
  AudioState selected = f.state;
  selected.ResetForSelection(0);
  EXPECT_FALSE(selected.xhe_label_shown);
}

TEST(AudioTrace, PenWidths) {
  struct Case {
    int always_thin;
    bool thick, rough;
    int thin_width;
    int width;
  } cases[] = {{0, false, false, 2, 2}, {0, true, false, 0, 3}, {1, false, false, 1, 1},
               {1, true, false, 1, 2},  {0, false, true, 1, 1}, {0, true, true, 0, 2}};
  for (const Case& k : cases) {
    Fixture f(Rows(10, 25, 25));
    f.in.audio_always_thin = k.always_thin;
    f.in.thick = k.thick;
    f.in.rough = k.rough;
    f.state.thin_width = 2;
    if (k.always_thin == 1) f.state.thin_width = 1;
    EXPECT_EQ(AudioPlot(f.in, f.state), k.width) << k.always_thin << k.thick << k.rough;
  }
}

}  // namespace
}  // namespace kestrin
