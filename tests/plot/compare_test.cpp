#include "plot/compare.h"

#include <gtest/gtest.h>

#include "support/sample_rows.h"

namespace kestrin {
namespace {

TEST(Compare, StatisticsWithTheirTimes) {
  std::vector<SampleRow> rows;
  for (int i = 0; i < 600; ++i) rows.push_back(testing::SecondRow(i));
  rows[10].SNR = 30;
  rows[20].SNR = 30;  // equal maxima: the first row's time
  rows[30].SNR = 5;
  rows[40].Delay = 4;
  rows[50].Delay = 4;  // equal delay maxima: the last row's time
  rows[60].SyncOK = 0;
  CompareStatistics s = CompareStatisticsOf(rows);
  const CompareFigures& f = s.figures;
  EXPECT_EQ(f.snr_max, "30.00");
  EXPECT_EQ(f.logged_at[0], "Logged at 18:00:10");
  EXPECT_EQ(f.snr_min, "5.00");
  EXPECT_EQ(f.logged_at[1], "Logged at 18:00:30");
  EXPECT_EQ(f.logged_at[2], "Logged at 18:00");  // hh:mm for the delay
  EXPECT_EQ(f.delay_max, "4.00");
  EXPECT_EQ(f.runtime, "0 h 10 min");
  EXPECT_EQ(s.dead, 1);
  EXPECT_EQ(f.sync_percent, "99.94 %");
  EXPECT_EQ(CompareStatisticsOf({}).figures.snr_avg, "0.00");  // no division by zero
}

TEST(Compare, RefusalsAndTheOffset) {
  EXPECT_EQ(*CompareRangeRefusal("10:00", "11:00", "12:00", "14:00", false, false),
            "The selected Log ends before the Main Log starts!");
  EXPECT_EQ(*CompareRangeRefusal("15:00", "16:00", "12:00", "14:00", false, false),
            "The selected Log begins later than the end of the Main Log!");
  EXPECT_FALSE(CompareRangeRefusal("12:30", "13:30", "12:00", "14:00", false, false));
  EXPECT_FALSE(CompareRangeRefusal("10:00", "11:00", "12:00", "14:00", true, true));

  // The same log is refused; another of the same length is not.
  std::vector<SampleRow> a, b;
  for (int i = 0; i < 100; ++i) {
    a.push_back(testing::SecondRow(i));
    b.push_back(testing::SecondRow(i + 1000));
  }
  EXPECT_TRUE(SameLog(a, a));
  EXPECT_FALSE(SameLog(a, b));

  // A compare log 30 minutes into a 120-minute main log starts at 400 + 13250 x 30 / 120.
  EXPECT_DOUBLE_EQ(400 + CompareOffset("12:00:00", "12:30:00", 120), 400 + 13250.0 * 30 / 120);
  EXPECT_DOUBLE_EQ(CompareOffset("12:00:00", "12:00:30", 0), 13250 * 0.5);  // under a minute
  // Both through midnight: 90 minutes after 23:00 is 00:30, not a day before.
  EXPECT_DOUBLE_EQ(CompareOffset("23:00:00", "00:30:00", 180), 13250.0 * 90 / 180);
}

}  // namespace
}  // namespace kestrin
