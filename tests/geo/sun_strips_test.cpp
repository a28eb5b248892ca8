#include "geo/sun_strips.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "support/recording_canvas.h"
#include "support/sample_rows.h"

namespace kestrin {
namespace {

// A day of rows, one a second from 2026-03-01 18:00:00 UTC.
std::vector<SampleRow> DayOfRows() { return testing::TimedRows(86400); }

TEST(SunStrips, ADaysStripsChangeWhereTheSunRisesAndSets) {
  const std::vector<SampleRow> rows = DayOfRows();
  const GeoPoint bern{46.948, 7.447}, sines{37.956, -8.869};
  RecordingCanvas canvas;
  ASSERT_EQ(DrawSunStrips(canvas, rows, {sines, bern}), 3);
  // The listener's strip: night, twilight, day, twilight, night... in segments that meet.
  std::vector<CanvasCall> strip;
  for (const CanvasCall& c : canvas.calls) {
    if (c.kind == CanvasCall::kSegment && c.y1 == kSunStripY[2]) strip.push_back(c);
  }
  ASSERT_GE(strip.size(), 4u);
  for (size_t i = 1; i < strip.size(); ++i) EXPECT_DOUBLE_EQ(strip[i].x1, strip[i - 1].x2);
  EXPECT_DOUBLE_EQ(strip.front().x1, 400);
  EXPECT_DOUBLE_EQ(strip.back().x2, 13200);
  // Where twilight turns to day is Bern's sunrise of March 2 (the sun's centre at 0°, a few
  // minutes after the rise the tables give for its upper limb), within a few minutes.
  const SunRiseSet sun = SunriseSunset(bern.latitude, bern.longitude, 2026, 3, 2);
  const std::int64_t start = UtcSeconds(2026, 3, 1, 18);
  bool found = false;
  for (size_t i = 1; i < strip.size(); ++i) {
    if (strip[i - 1].colour == colours::kSunTwilight && strip[i].colour == colours::kSunDay) {
      const double at = start + (strip[i].x1 - 400) / 12800 * 86400;
      EXPECT_NEAR(at, static_cast<double>(sun.rise), 6 * 60);
      found = true;
    }
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(canvas.calls.back().kind, CanvasCall::kPenWidth);  // left at width 1
}

TEST(SunStrips, WithoutASiteOnlyTheListenersStripAndNoneWithoutTimes) {
  const std::vector<SampleRow> rows = DayOfRows();
  RecordingCanvas canvas;
  EXPECT_EQ(DrawSunStrips(canvas, rows, {std::nullopt, {46.948, 7.447}}), 1);
  for (const CanvasCall& c : canvas.calls) {
    if (c.kind == CanvasCall::kSegment) {
      EXPECT_EQ(c.y1, kSunStripY[2]);
    }
  }
  std::vector<SampleRow> no_times(10);
  RecordingCanvas nothing;
  EXPECT_EQ(DrawSunStrips(nothing, no_times, {std::nullopt, {46.948, 7.447}}), 0);
  EXPECT_TRUE(nothing.calls.empty());
  SampleRow odd;
  odd.SampleDate = "2026-13-01";
  odd.SampleTime = "18:00:00.0";
  EXPECT_FALSE(RowUtcSeconds(odd));
}

}  // namespace
}  // namespace kestrin
