/*
 * Checks what the plot background painter and ImageCanvas leave behind. PreparePlotterBackground
 * and CleanUp are judged by sampled pixel colours on a real ImageCanvas. AudioZeroLine and
 * DrawDopplerScale are judged by the calls a RecordingCanvas records.
 */
#include "plot/ui/image_canvas.h"

#include <gtest/gtest.h>

#include "plot/plot_background.h"
#include "support/recording_canvas.h"

namespace kestrin {
namespace {

TEST(PlotBackground, PaintsTheFieldGridAndScales) {
  // A dark and a light level are both tried, so the field colour is shown to follow the setting
  // and not a fixed value.
  for (int level : {20, 255}) {
    ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
    BackgroundSettings s;
    s.plot_background = level;
    PreparePlotterBackground(canvas, s);
    EXPECT_EQ(canvas.ColourAt(6100, 3050), QColor(level, level, level)) << level;
    // Solid time ticks below the field, and the field's bottom axis.
    EXPECT_EQ(canvas.ColourAt(1200, 5960), QColor(20, 20, 20));
    // Outside the field stays the window face.
    EXPECT_EQ(canvas.ColourAt(6000, 6600), QColor(240, 240, 240));
  }
}

TEST(PlotBackground, ScalesFollowTheSettings) {
  RecordingCanvas c;
  BackgroundSettings s;
  s.audio_amplitude = 3;
  // AudioZeroLine takes the amplitude as its argument: 3 records no call, while 2 records calls
  // whose third is a dot at y 3400.
  AudioZeroLine(c, 3);
  EXPECT_TRUE(c.calls.empty());  // no zero line for an unknown amplitude
  AudioZeroLine(c, 2);
  ASSERT_FALSE(c.calls.empty());
  EXPECT_EQ(c.calls[2].kind, CanvasCall::kDot);
  EXPECT_DOUBLE_EQ(c.calls[2].y1, 3400);

  // Limit 10 gives 11 calls and limit 15 gives 16, with the label at index limit placed. Label
  // 10's top is 3820 in both, so its place does not depend on the limit.
  for (int limit : {10, 15}) {
    BackgroundResult r;
    RecordingCanvas d;
    s.doppler_limit = limit;
    DrawDopplerScale(d, s, &r);
    EXPECT_EQ(d.calls.size(), static_cast<size_t>(limit + 1));
    EXPECT_TRUE(r.doppler_labels[static_cast<size_t>(limit)].placed);
    EXPECT_NEAR(r.doppler_labels[10].top, 3820, 1e-9);  // "1 Hz" centred on y 3900
  }
}

TEST(PlotBackground, CleanUpEmptiesTheFieldAndKeepsTheScales) {
  ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  BackgroundSettings s;
  PreparePlotterBackground(canvas, s);
  canvas.SetPenWidth(3);
  canvas.DrawSegment(1000, 3050, 9000, 3050, Rgb{255, 0, 0});  // a trace
  CleanUp(canvas, 20, 1);
  EXPECT_EQ(canvas.ColourAt(5050, 3050), QColor(20, 20, 20));
  EXPECT_EQ(canvas.ColourAt(13265, 1400), QColor(51, 51, 255));  // the audio tick stays
}

TEST(ImageCanvas, WidePensDrawSolidLinesAndDotsHaveThePenWidth) {
  ImageCanvas canvas(200, 100, 2.0, QColor(240, 240, 240));
  EXPECT_EQ(canvas.image().width(), 400);  // device pixels on a 2x screen
  canvas.SetPenStyle(PenStyle::kDot);
  canvas.SetPenWidth(3);
  canvas.DrawSegment(150, 510, 2850, 510, Rgb{255, 0, 0});
  // The dot style is set, yet every point sampled 15 units apart is red, because a pen of width 3
  // draws a solid line.
  for (double x = 300; x < 2700; x += 15) {
    ASSERT_EQ(canvas.ColourAt(x, 510), QColor(255, 0, 0)) << x;
  }
  canvas.SetPenWidth(5);
  canvas.DrawDot(1500, 1000, Rgb{204, 0, 102});
  // A dot of pen width 5 still covers the point 15 units right of its centre.
  EXPECT_EQ(canvas.ColourAt(1500 + 15, 1000), QColor(204, 0, 102));
}

}  // namespace
}  // namespace kestrin
