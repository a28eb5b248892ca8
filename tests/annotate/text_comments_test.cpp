/*
 * Tests how timed comments are placed on a plot that crosses midnight, and how the one free
 * comment is clamped into the field. The timed-comment tests check visibility, the position from
 * the time and row offset, and whether a marker line is drawn at the comment's x. Placement is
 * tied to the plot's date and frequency: other values hide the labels, and matching ones show them
 * again. Also covers tidying typed times and the minute list, which wraps at midnight and is
 * written to two files.
 */
#include "annotate/text_comments.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/app_folder.h"
#include "base/file_util.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

// A log of 7440 kHz on 2026-03-01, from 23:10 for three hours, SNR maximum 20 dB.
CommentPlotInfo LateLog() {
  CommentPlotInfo p;
  p.axis_start = "23:10";
  p.axis_end = "02:10";
  p.runtime_minutes = 180;
  p.snr_max = 20;
  p.frequency = "7440";
  p.date = "2026-03-01";
  return p;
}

// A fixed-width measurer, so positions depend only on the time and offsets.
double Width1000(const std::string&) { return 1000; }

TEST(TextComments, ATimeAfterMidnightCountsFromThePlotStart) {
  CommentsState s;
  s.timed[0] = {"0130", "Fade", 0};
  const CommentPlacement p = PlaceComments(&s, LateLog(), Width1000);
  EXPECT_EQ(s.timed[0].time, "01:30");
  const CommentLabel& l = s.labels[0];
  EXPECT_EQ(l.text, "01:30 Fade");
  EXPECT_TRUE(l.visible);
  // The plot runs 180 minutes from 23:10. 01:30 is 50 minutes before midnight plus 90 after, which
  // gives 140 minutes. That is scaled onto the 12800-wide field and shifted right by its left edge
  // at 400.
  EXPECT_DOUBLE_EQ(l.left, 140 * 12800.0 / 180 + 400);
  // The row's top is 100 units per dB below 5700. With an SNR maximum of 20 dB, that gives 3700.
  EXPECT_DOUBLE_EQ(l.top, 5700 - 100 * 20);
  ASSERT_EQ(p.marker_xs.size(), 1u);
  EXPECT_DOUBLE_EQ(p.marker_xs[0], l.left);
  EXPECT_TRUE(s.CommentsRefresh);
  EXPECT_EQ(s.owner_date, "2026-03-01");
  EXPECT_EQ(s.owner_frequency, "7440");
}

TEST(TextComments, PlacementRules) {
  struct Case {
    const char* name;
    std::string time;
    int offset;
    double snr_max;
    double width;
    bool visible;
    double left;  // < 0: not checked
    double top;
    bool marker;
  };
  // Field width per minute of the 180-minute plot.
  const double u = 12800.0 / 180;
  // 02:09 is 179 minutes in, which puts the left edge near 13129; with a 3000-wide label it is set
  // back to 13200 - 3000. Each row offset is 200 units, positive going up. So an offset of 2 gives
  // 3700 - 400 = 3300, and an offset of -4 gives 3700 + 800 = 4500. A top is checked only for
  // visible labels, so 0 is left where nothing is shown.
  const Case cases[] = {
      // Past the right edge: set against it, and no marker line at a place it does not mark.
      {"right edge", "02:09", 0, 20, 3000, true, 13200 - 3000, 3700, false},
      // Wider than the field: it starts at the left edge, placed once.
      {"wider than the field", "23:20", 0, 20, 20000, true, 400, 3700, false},
      {"before the log", "22:00", 0, 20, 1000, false, -1, 3700, false},
      {"after the log", "03:00", 0, 20, 1000, false, -1, 3700, false},
      {"not a time", "ab:cd", 0, 20, 1000, false, -1, 0, false},
      {"hour 25", "25:00", 0, 20, 1000, false, -1, 0, false},
      // An SNR maximum of 45 dB would put it at 1200: raised to the field's top.
      {"top of the field", "23:10", 0, 45, 1000, true, 400, 1400, true},
      {"two rows up", "23:40", 2, 20, 1000, true, 30 * u + 400, 3300, true},
      {"four rows down", "23:40", -4, 20, 1000, true, 30 * u + 400, 4500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommentsState s;
    s.timed[0] = {c.time, "x", c.offset};
    CommentPlotInfo plot = LateLog();
    plot.snr_max = c.snr_max;
    int measured = 0;
    const CommentPlacement p = PlaceComments(&s, plot, [&](const std::string&) {
      ++measured;
      return c.width;
    });
    // Placement may measure the text at most once, even when it then moves the label back inside
    // the field.
    EXPECT_LE(measured, 1);
    EXPECT_EQ(s.labels[0].visible, c.visible);
    if (c.left >= 0) {
      EXPECT_DOUBLE_EQ(s.labels[0].left, c.left);
    }
    if (c.visible) {
      EXPECT_DOUBLE_EQ(s.labels[0].top, c.top);
    }
    EXPECT_EQ(p.marker_xs.size(), c.marker ? 1u : 0u);
  }
}

TEST(TextComments, TheFreeCommentIsClampedIntoTheFieldOnce) {
  struct Case {
    const char* name;
    double width;
    int h_offset;
    int v_offset;
    double left;
    double top;
  };
  // A 2000-wide label is centred at 5800, and its default top is 5700 - 1400 = 4300. A vertical
  // offset of -4000 would give 300, which is raised to 1400. An offset of 4000 would give 8300,
  // which is lowered to 5700.
  const Case cases[] = {
      {"centred", 2000, 0, 0, 5800, 5700 - 1400},
      {"pushed past the right", 2000, 6500, 0, 11200, 5700 - 1400},
      {"pushed past the left", 2000, -6500, 0, 400, 5700 - 1400},
      {"wider than the field", 20000, 0, 0, 400, 5700 - 1400},
      {"above the field", 2000, 0, -4000, 5800, 1400},
      {"below the field", 2000, 0, 4000, 5800, 5700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommentsState s;
    s.free.text = "Strong fading all evening";
    s.free.h_offset = c.h_offset;
    s.free.v_offset = c.v_offset;
    int measured = 0;
    const CommentPlacement p = PlaceComments(&s, LateLog(), [&](const std::string&) {
      ++measured;
      return c.width;
    });
    // The free comment is measured exactly once on each placement.
    EXPECT_EQ(measured, 1);
    const CommentLabel& l = s.labels[kTimedComments];
    EXPECT_TRUE(l.visible);
    EXPECT_DOUBLE_EQ(l.left, c.left);
    EXPECT_DOUBLE_EQ(l.top, c.top);
    // The scroll bars are told where it now stands, within their ranges.
    EXPECT_EQ(p.free_h_offset, s.free.h_offset);
    // After clamping, the offset that placement reports must match the one stored in the state.
    EXPECT_LE(std::abs(p.free_h_offset), kFreeHorizontalRange);
    // Placing it again leaves it where it is.
    const CommentLabel before = l;
    PlaceComments(&s, LateLog(), [&](const std::string&) { return c.width; });
    EXPECT_DOUBLE_EQ(s.labels[kTimedComments].left, before.left);
    EXPECT_DOUBLE_EQ(s.labels[kTimedComments].top, before.top);
  }
}

TEST(TextComments, AnotherLogHidesTheCommentsAndTheirLogShowsThemAgain) {
  CommentsState s;
  s.timed[0] = {"23:30", "Fade", 0};
  s.timed[1] = {"00:30", "Back", 0};
  PlaceComments(&s, LateLog(), Width1000);
  ASSERT_TRUE(s.labels[0].visible && s.labels[1].visible);

  // Only the date differs, but that is enough to hide the comments and drop their markers.
  CommentPlotInfo other = LateLog();
  other.date = "2026-03-02";
  const CommentPlacement p = PlaceComments(&s, other, Width1000);
  EXPECT_FALSE(s.labels[0].visible);
  EXPECT_FALSE(s.labels[1].visible);
  EXPECT_TRUE(p.marker_xs.empty());

  PlaceComments(&s, LateLog(), Width1000);
  EXPECT_TRUE(s.labels[0].visible);
  EXPECT_TRUE(s.labels[1].visible);
}

TEST(TextComments, TimesAsTyped) {
  // Four digits gain a colon. Other forms are returned unchanged.
  EXPECT_EQ(NormaliseCommentTime("0130"), "01:30");
  EXPECT_EQ(NormaliseCommentTime("01:30"), "01:30");
  EXPECT_EQ(NormaliseCommentTime("1:30"), "1:30");  // not a time: left for the plot to hide
  EXPECT_EQ(NormaliseCommentTime("7"), "7");
  // These are the strings that can appear while a time is being typed, so empty and partial times
  // pass. Letters, signs, spaces and extra characters do not.
  for (const char* ok : {"", "0", "01:", "0130", "01:30"}) EXPECT_TRUE(CommentTimeTyped(ok)) << ok;
  for (const char* bad : {"a", "01a", "+1", "-0130", "01 30", "0130x"}) {
    EXPECT_FALSE(CommentTimeTyped(bad)) << bad;
  }
}

TEST(TextComments, TheMinuteListWrapsAtMidnightAndIsWrittenTwice) {
  const std::vector<std::string> m = CommentMinuteList("23:58", 3);
  // A count of 3 gives four entries, both ends included, running past 23:59 back to 00:00. A start
  // that is not a time gives an empty list.
  EXPECT_EQ(m, (std::vector<std::string>{"23:58", "23:59", "00:00", "00:01"}));
  EXPECT_TRUE(CommentMinuteList("t(s)", 30).empty());

  testing::TempFolder dir;
  AppFolder folder(dir.path());
  ASSERT_TRUE(WriteCommentMinuteList(folder, m));
  // Each minute is written in quotes, one per CRLF line, and both files get the same list.
  const std::string expected = "\"23:58\"\r\n\"23:59\"\r\n\"00:00\"\r\n\"00:01\"\r\n";
  EXPECT_EQ(ReadWholeFile(folder.Path("runtime.tmp")).value_or(""), expected);
  EXPECT_EQ(ReadWholeFile(folder.Path("zoomtime.tmp")).value_or(""), expected);
}

}  // namespace
}  // namespace kestrin
