#include "plot/auto_plot.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(AutoPlot, TheTwoMinuteCycleIs121Ticks) {
  AutoPlotClock clock;
  clock.Start(CountDownSeconds(RefreshRate::k2Minutes));
  EXPECT_EQ(clock.Caption(), " 120 s");
  for (int tick = 1; tick <= 120; ++tick) {
    ASSERT_FALSE(clock.Tick()) << tick;
  }
  EXPECT_EQ(clock.Caption(), " 0 s");
  EXPECT_TRUE(clock.Tick());  // the tick after the one that showed 0
  EXPECT_EQ(clock.Caption(), " 120 s");
  EXPECT_FALSE(clock.Tick());

  // "Quick Refresh (once)" refreshes at the first tick.
  clock.Start(CountDownSeconds(RefreshRate::kQuickOnce));
  EXPECT_TRUE(clock.Tick());
}

TEST(AutoPlot, CaptionsAndScrollStart) {
  EXPECT_EQ(IntervalCaption(RefreshRate::k30Seconds), "30 s");
  EXPECT_EQ(IntervalCaption(RefreshRate::k4Minutes), "4 min");
  EXPECT_EQ(IntervalCaption(RefreshRate::kQuickOnce), "0 s");
  EXPECT_EQ(ScrollCaption(ScrollWindow::kFromLogStart), "All");
  EXPECT_EQ(ScrollCaption(ScrollWindow::k30Minutes), " 30 min");

  // 18:00 to 19:04: "30 minutes" starts 30 minutes before the last logged minute.
  std::vector<std::string> minutes;
  for (int m = 0; m <= 64; ++m) {
    minutes.push_back((m < 60 ? "18:" : "19:") + std::string(m % 60 < 10 ? "0" : "") +
                      std::to_string(m % 60));
  }
  EXPECT_EQ(ScrollStart(minutes, ScrollDepth(ScrollWindow::k30Minutes)), "18:34");
  EXPECT_EQ(ScrollStart(minutes, ScrollDepth(ScrollWindow::k60Minutes)), "18:04");
  // A log shorter than the window, and one of two days: no table ends the reach back.
  EXPECT_EQ(ScrollStart({"18:00", "18:01"}, 31), "18:00");
  std::vector<std::string> two_days(2 * 1440 + 1, "00:00");
  two_days[1] = "00:01";
  EXPECT_EQ(ScrollStart(two_days, 2 * 1440), "00:01");
  EXPECT_EQ(ScrollStart({}, 6), std::nullopt);
}

TEST(AutoPlot, TheRuntimeFileOfAStop) {
  EXPECT_EQ(StopRuntimeLines("18:58", "19:01"),
            (std::vector<std::string>{"18:58", "18:59", "19:00", "19:01"}));
  EXPECT_TRUE(StopRuntimeLines("23:30", "00:40").empty());     // through midnight
  EXPECT_EQ(StopRuntimeLines("18:00", "time ").size(), 360u);  // no end time: midnight at most
  EXPECT_TRUE(StopRuntimeLines("time ", "19:00").empty());
  EXPECT_EQ(StopRuntimeLines("22:00", "23:59").size(), 120u);  // not on past midnight
}

}  // namespace
}  // namespace kestrin
