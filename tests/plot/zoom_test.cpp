#include "plot/zoom.h"

#include <gtest/gtest.h>

#include "plot/passes/time_axis_pass.h"
#include "support/sample_rows.h"

namespace kestrin {
namespace {

// Rows one second apart from `hh:mm`, for `seconds` seconds.
std::vector<SampleRow> Rows(int start_hour, int start_minute, int seconds) {
  std::vector<SampleRow> rows;
  for (int i = 0; i < seconds; ++i) {
    SampleRow r = testing::SecondRow(0);
    int t = (start_hour * 3600 + start_minute * 60 + i) % 86400;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    r.SampleTime = buf;
    rows.push_back(r);
  }
  return rows;
}

std::vector<std::string> MinutesOf(const std::vector<SampleRow>& rows) {
  std::vector<std::string> m;
  for (const SampleRow& r : rows) {
    std::string hhmm(r.SampleTime.substr(0, 5));
    if (m.empty() || m.back() != hhmm) m.push_back(hhmm);
  }
  return m;
}

TEST(Zoom, TheTimeBoxesTakeWhatCanBeATime) {
  struct Case {
    const char* typed;
    const char* kept;
    int max;
  };
  const Case cases[] = {
      {"1", "1", 4},     {"14", "14", 4},     {"143", "143", 4}, {"1430", "1430", 4},
      {"14:", "14:", 5}, {"14:3", "14:3", 5}, {"14:7", "", 4},   {"3", "", 4},
      {"1:", "", 4},     {"24", "", 4},       {"146", "", 4},    {"1a", "", 4},
      {"09", "09", 4},   {"0930", "0930", 4},
  };
  for (const Case& c : cases) {
    ZoomBox b = ZoomBoxText(c.typed);
    EXPECT_EQ(b.text, c.kept) << c.typed;
    EXPECT_EQ(b.max_length, c.max) << c.typed;
  }
  EXPECT_EQ(NormaliseZoomTime("1430"), "14:30");
  EXPECT_EQ(NormaliseZoomTime("930"), "09:30");
  EXPECT_EQ(NormaliseZoomTime("14:30"), "14:30");
}

TEST(Zoom, ValidTimesLieInTheLog) {
  const std::vector<SampleRow> day = Rows(12, 0, 3600);  // 12:00 to 12:59
  const std::vector<std::string> m = MinutesOf(day);
  EXPECT_TRUE(ZoomTimesValid("12:10", "12:30", m, "12:59", false));
  EXPECT_FALSE(ZoomTimesValid("12:30", "12:10", m, "12:59", false));  // stop before start
  EXPECT_FALSE(ZoomTimesValid("12:30", "12:30", m, "12:59", false));
  EXPECT_FALSE(ZoomTimesValid("11:30", "12:10", m, "12:59", false));  // start not in the log
  EXPECT_FALSE(ZoomTimesValid("12:10", "13:10", m, "12:59", false));  // stop past the end

  // A log from 23:10 to 01:20 takes 23:30 to 00:40, but not a stop after its end.
  const std::vector<SampleRow> night = Rows(23, 10, 130 * 60);
  const std::vector<std::string> n = MinutesOf(night);
  EXPECT_TRUE(ZoomTimesValid("23:30", "00:40", n, "01:20", true));
  EXPECT_FALSE(ZoomTimesValid("23:30", "01:30", n, "01:20", true));
}

// A log of a whole day ends in the minute it began: its minutes are the day's (counted from its
// rows' dates), not its first alone, so any part of it can be zoomed, also from its first
// minute and to a stop that comes round before the start on its first day; a short log of one
// minute keeps one.
TEST(Zoom, AWholeDaysLogThatEndsInTheMinuteItBeganCanBeZoomed) {
  const std::vector<std::string> day = RuntimeLines("18:00", "18:00", 24 * 60);
  EXPECT_EQ(day.size(), 1441u);
  EXPECT_EQ(day[360], "00:00");
  EXPECT_EQ(day.back(), "18:00");
  for (auto [start, stop] :
       {std::pair{"20:00", "22:30"}, {"23:30", "02:00"}, {"18:00", "20:00"}, {"06:00", "18:00"}}) {
    EXPECT_TRUE(ZoomTimesValid(start, stop, day, "18:00", true)) << start << " " << stop;
  }
  // A day and an hour, and a night that ends on the next date: as many lines as minutes.
  EXPECT_EQ(RuntimeLines("18:00", "19:00", 25 * 60).size(), 1500u);  // at most 1500
  EXPECT_EQ(RuntimeLines("23:10", "01:20", 130), RuntimeLines("23:10", "01:20", std::nullopt));
  EXPECT_EQ(RuntimeLines("18:00", "18:00", std::nullopt), std::vector<std::string>{"18:00"});
  EXPECT_EQ(RuntimeLines("18:00", "18:03", std::nullopt).size(), 4u);

  // The rows of 06:00 to 18:00 of the second half of the day: the stop's minute on the first
  // day, before the start, ends nothing.
  const std::vector<SampleRow> rows = Rows(18, 0, 86400 + 1);
  const std::vector<SampleRow> z = ZoomRows(rows, "06:00", "18:00");
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z.front().SampleTime, "06:00:00");
  EXPECT_EQ(z.back().SampleTime, "17:59:59");  // the log's last row, 18:00:00, never kept
}

TEST(Zoom, TheStopMinuteIsKeptAndTheLastRowNever) {
  const std::vector<SampleRow> day = Rows(12, 0, 3600);
  std::vector<SampleRow> z = ZoomRows(day, "12:10", "12:30");
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z.front().SampleTime, "12:10:00");
  EXPECT_EQ(z.back().SampleTime, "12:30:59");  // the rows of 12:30 are in
  z = ZoomRows(day, "12:10", "12:59");
  EXPECT_EQ(z.back().SampleTime, "12:58:59");  // a stop of 12:59 ends with 12:58
  EXPECT_EQ(RaisedStop("12:30"), "12:31");
  EXPECT_EQ(RaisedStop("12:59"), "12:59");
  // A stop at the log's last minute loses the log's last row.
  z = ZoomRows(Rows(12, 0, 120), "12:00", "12:01");
  EXPECT_EQ(z.back().SampleTime, "12:01:58");
}

TEST(Zoom, TrimTakesAMinuteOffEachEnd) {
  EXPECT_FALSE(TrimEnds(Rows(12, 0, 150), 2));
  const std::vector<SampleRow> rows = Rows(12, 0, 600);
  std::optional<Trimmed> t = TrimEnds(rows, 10);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->rows.size(), 600u - 59 - 60);
  EXPECT_EQ(t->rows.front().SampleTime, "12:00:59");  // row 60
  EXPECT_EQ(t->rows.back().SampleTime, "12:08:59");   // row 540 = R - 60
  EXPECT_EQ(t->start_hhmm, "12:00");
  EXPECT_EQ(t->end_hhmm, "12:09");  // row 541, the first left out
}

TEST(Zoom, TheModesOfTheSpan) {
  std::vector<SampleRow> rows = Rows(12, 0, 10);
  for (size_t i = 5; i < rows.size(); ++i) rows[i].FreqMode = "7440/B3110";
  EXPECT_EQ(ZoomModes(rows), (std::vector<std::string>{"A0010 from 12:00", "B3110 from 12:00"}));
  for (SampleRow& r : rows) r.SyncOK = 0;
  EXPECT_TRUE(ZoomModes(rows).empty());  // no "NoMode"
}

}  // namespace
}  // namespace kestrin
