#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/plot_readout.h"
#include "support/sample_rows.h"

namespace kestrin {
namespace {

std::vector<SampleRow> RowsFrom(int count) {
  std::vector<SampleRow> rows;
  for (int i = 0; i < count; ++i) rows.push_back(testing::SecondRow(i, "7440/A0010"));
  return rows;
}

TEST(PlotReadout, TheRowAtAPlaceIsTheOneDrawnThere) {
  // Row k stands at 400 + k × 12800 / N: each is found at its own place, and half a step
  // either side of it.
  for (size_t n : {size_t{1}, size_t{60}, size_t{3900}, size_t{86400}}) {
    const double step = 12800.0 / static_cast<double>(n);
    for (size_t k : {size_t{0}, n / 3, n - 1}) {
      const double x = 400 + static_cast<double>(k) * step;
      EXPECT_EQ(MainRowAt(n, x), k) << n;
      EXPECT_EQ(MainRowAt(n, x + step * 0.49), k) << n;
      if (k > 0) {
        EXPECT_EQ(MainRowAt(n, x - step * 0.49), k) << n;
      }
    }
    EXPECT_EQ(MainRowAt(n, 13200), n - 1);  // the field's right edge
    EXPECT_FALSE(MainRowAt(n, 399));
    EXPECT_FALSE(MainRowAt(n, 13201));
  }
  EXPECT_FALSE(MainRowAt(0, 5000));
  // A compare log that started 10 of a main log's 60 minutes later stands 12800 / 6 further
  // right (its own rows on the main log's steps); before it, and after its last row, none.
  const double x0 = 12800.0 / 6;
  EXPECT_FALSE(CompareRowAt(3600, x0, 600, 400 + x0 - 10));
  EXPECT_EQ(CompareRowAt(3600, x0, 600, 400 + x0), 0u);
  EXPECT_EQ(CompareRowAt(3600, x0, 600, 400 + x0 + 599 * 12800.0 / 3600), 599u);
  EXPECT_FALSE(CompareRowAt(3600, x0, 600, 400 + x0 + 601 * 12800.0 / 3600));
}

TEST(PlotReadout, TheTextNamesTheRowsValuesAndTheCompareLogsBelow) {
  std::vector<SampleRow> main = RowsFrom(3600);
  main[1800].SNR = 17.84;
  main[1800].Delay = 1.2;
  main[1800].Doppler = 0.775;
  main[1800].AudioOK = 24;
  main[1800].AudioFrames = 25;
  const std::string line = ReadoutLine(main[1800], false);
  EXPECT_EQ(line, std::string(main[1800].SampleTime.view().substr(0, 8)) +
                      "  SNR 17.8 dB  Delay 1.20 ms  Doppler 0.78 Hz  Audio 24/25");
  const double x = 400 + 1800 * 12800.0 / 3600;
  EXPECT_EQ(ReadoutText(main, nullptr, 0, x), line);
  const std::vector<SampleRow> compare = RowsFrom(3600);
  const std::string both = ReadoutText(main, &compare, 0, x);
  EXPECT_EQ(both, line + "\n" + ReadoutLine(compare[1800], true));
  EXPECT_EQ(both.substr(line.size() + 1, 8), "Compare ");
  EXPECT_EQ(ReadoutText(main, nullptr, 0, 300), "");
}

TEST(PlotReadout, ADragChoosesTheMinutesOfItsFirstAndLastRows) {
  const std::vector<SampleRow> rows = RowsFrom(3600);  // an hour from the rows' start
  const double step = 12800.0 / 3600;
  const std::string start(rows[600].SampleTime.view().substr(0, 5));
  const std::string stop(rows[1500].SampleTime.view().substr(0, 5));
  for (auto [a, b] : {std::pair{600.0, 1500.0}, std::pair{1500.0, 600.0}}) {
    auto span = ZoomSpanOfDrag(rows, 400 + a * step, 400 + b * step);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->start, start);
    EXPECT_EQ(span->stop, stop);
  }
  // Beyond the field's ends it is held at them; within one minute it chooses nothing.
  auto whole = ZoomSpanOfDrag(rows, 0, 20000);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->start, std::string(rows.front().SampleTime.view().substr(0, 5)));
  EXPECT_FALSE(ZoomSpanOfDrag(rows, 400 + 600 * step, 400 + 610 * step));
  EXPECT_FALSE(ZoomSpanOfDrag({}, 400, 13200));
}

}  // namespace
}  // namespace kestrin
