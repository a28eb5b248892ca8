/*
 * Checks LabelTimeAxis, which draws the time axis on a recording canvas and returns its label
 * slots. Slots 1 to 15 hold the inner times, slot 16 holds the end time, and slot 17 is a spare
 * end label that only some log lengths use. It also checks runtime rounding from a row count and
 * minute arithmetic on clock texts.
 */
#include "plot/time_axis.h"

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace kestrin {
namespace {

TEST(TimeAxis, AOneMinuteLogShowsNoInnerTimes) {
  RecordingCanvas c;
  // For a one-minute log every inner caption stays empty; the grid line sits at 400 + 12600 =
  // 13000.
  TimeAxis a = LabelTimeAxis(c, "18:00", "18:00", 60, 1);
  EXPECT_EQ(a.KortTid, 1);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(a.labels[static_cast<size_t>(k)].caption, "") << k;
  // s = 12800 clipped to 12600: the closing grid line at 400 + 12600.
  bool found = false;
  for (const CanvasCall& k : c.calls) {
    if (k.kind == CanvasCall::kSegment && k.x1 == 13000 && k.y1 == 1400) found = true;
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(a.labels[16].caption, "18:01");
}

TEST(TimeAxis, AFifteenMinuteLogShowsItsEndInTheSpareLabel) {
  RecordingCanvas c;
  TimeAxis a = LabelTimeAxis(c, "18:00", "18:14", 900, 15);
  EXPECT_EQ(a.KortTid, 15);
  EXPECT_TRUE(a.labels[17].visible);
  EXPECT_FALSE(a.labels[16].visible);
  EXPECT_EQ(a.labels[17].left, 12960);
  EXPECT_EQ(a.labels[17].caption, "18:15");
}

TEST(TimeAxis, LongLogsGetSixteenthsAndMinuteToolTips) {
  RecordingCanvas c;
  // 120 minutes in sixteenths is 7.5 minutes a step, so slot 1 reads 23:37 and slot 4 has the tool
  // tip 30 min.
  TimeAxis a = LabelTimeAxis(c, "23:30", "01:30", 7200, 120);
  EXPECT_EQ(a.KortTid, 120);
  EXPECT_EQ(a.labels[1].caption, "23:37");
  EXPECT_EQ(a.labels[1].left, 990);
  EXPECT_EQ(a.labels[5].caption, "00:07");  // the clock wraps at midnight
  EXPECT_EQ(a.labels[15].left, 12240);
  EXPECT_EQ(a.labels[4].tooltip, " 30 min");
  EXPECT_EQ(a.labels[16].caption, "01:30");
  EXPECT_FALSE(a.labels[17].visible);
}

TEST(TimeAxis, RuntimeRoundsHalfMinutesToEven) {
  EXPECT_EQ(RuntimeOfRows(90).minutes, 2);   // 1.5 -> 2
  EXPECT_EQ(RuntimeOfRows(150).minutes, 2);  // 2.5 -> 2
  // 3599 rows are 59.98 minutes, which round to 60 and carry into 1 h 0 min.
  EXPECT_EQ(RuntimeOfRows(3599).hours, 1);   // 59.98 -> 60 -> 1 h 0 min
  EXPECT_EQ(RuntimeOfRows(3599).minutes, 0);
  // With the flag off the hour runs past 23; with it on, the result wraps to 00.
  EXPECT_EQ(AddMinutes("23:50", 20, false), "24:10");
  EXPECT_EQ(AddMinutes("23:50", 20, true), "00:10");
}

}  // namespace
}  // namespace kestrin
