#include "stats/error_analysis.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

SampleRow Row(const char* time, double sync, double fac, double msc, double frames = 25,
              double ok = 25) {
  SampleRow r;
  r.FreqMode = "7440/A0010";
  r.SampleDate = "2026-03-01";
  r.SampleTime = time;
  r.SNR = 20;
  r.SyncOK = sync;
  r.FacOK = fac;
  r.MscOK = msc;
  r.AudioFrames = frames;
  r.AudioOK = ok;
  return r;
}

TEST(BitErrors, EachFailedFlagListsItsRowAndTheSharesAreOfAllRows) {
  std::vector<SampleRow> rows = {Row("18:00:00.0", 1, 1, 1), Row("18:00:01.0", 0, 0, 0),
                                 Row("18:00:02.0", 1, 1, 0), Row("18:00:03.0", 0, 1, 1)};
  BitErrors e = AnalyseBitErrors(rows);
  EXPECT_EQ(e.rows, 4);
  // An all-zero row is in every list; times are hh:mm:ss.
  EXPECT_EQ(e.sync, (std::vector<std::string>{"18:00:01", "18:00:03"}));
  EXPECT_EQ(e.fac, (std::vector<std::string>{"18:00:01"}));
  EXPECT_EQ(e.msc, (std::vector<std::string>{"18:00:01", "18:00:02"}));
  ASSERT_TRUE(e.percents);
  EXPECT_EQ(*e.percents, (std::array<std::string, 3>{"50.00 %", "75.00 %", "50.00 %"}));

  // Sync errors alone leave the FAC and MSC lists empty (nothing to expand).
  EXPECT_TRUE(AnalyseBitErrors({Row("18:00:00", 0, 1, 1)}).fac.empty());
  // No rows: no shares, so the window keeps what it showed.
  EXPECT_FALSE(AnalyseBitErrors({}).percents);

  // A long log lists every error row, not a table's worth.
  std::vector<SampleRow> day(86400, Row("00:00:00", 0, 0, 0));
  EXPECT_EQ(AnalyseBitErrors(day).msc.size(), 86400u);

  EXPECT_EQ(PercentText(0.985), "98.50 %");
  EXPECT_EQ(PercentText(1), "100.00 %");
  EXPECT_EQ(PercentText(0.00004), "0.00 %");
}

TEST(AudioErrors, TheThresholdFollowsTheMeanFramesOfARow) {
  struct Case {
    const char* name;
    double frames;
    double ok;
    long long mean;
    int threshold;
    size_t errors;
  };
  // Four rows; the mean divides their frames by five.
  const Case cases[] = {
      {"mean of 20: threshold 10", 25, 10, 20, 10, 0},
      {"mean of 20: 9 decoded is an error", 25, 9, 20, 10, 4},
      {"mean above 20: threshold 15", 26, 15, 21, 15, 0},
      {"mean above 20: 14 decoded is an error", 26, 14, 21, 15, 4},
  };
  for (const Case& c : cases) {
    std::vector<SampleRow> rows(4, Row("18:00:00", 1, 1, 1, c.frames, c.ok));
    AudioErrors e = AnalyseAudioErrors(rows);
    EXPECT_EQ(e.mean_frames, c.mean) << c.name;
    EXPECT_EQ(e.threshold, c.threshold) << c.name;
    EXPECT_EQ(e.times.size(), c.errors) << c.name;
    EXPECT_EQ(e.every_row, c.errors == 4) << c.name;
  }
  std::vector<SampleRow> mixed = {Row("18:00:00.0", 1, 1, 1, 26, 26),
                                  Row("18:00:01.0", 1, 1, 1, 26, 3)};
  EXPECT_EQ(AnalyseAudioErrors(mixed).times, std::vector<std::string>{"18:00:01"});
  EXPECT_FALSE(AnalyseAudioErrors({}).every_row);
}

TEST(ModeLabels, EachModeStandsAtItsMinuteOfThePlot) {
  const std::vector<std::string> modes = {"A0010 from 17:58", "B3110 from 18:15",
                                          "A0010 from 18:30"};
  std::vector<ModeLabel> l = ModeLabelPlaces(modes, "18:00", 60, "");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].left, 400);  // before the start: moved to the start
  EXPECT_EQ(l[1].left, 400 + 15.0 / 60 * 13200);
  EXPECT_EQ(l[2].left, 400 + 30.0 / 60 * 13200);
  EXPECT_EQ(l[0].top, 1600);
  EXPECT_EQ(l[2].top, 2040);
  EXPECT_EQ(l[1].text, "B3110 from 18:15");

  // A zoom's start: the first label names it, and entries before it but the first are left out.
  l = ModeLabelPlaces(modes, "18:00", 20, "18:20");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].text, "A0010 from 18:20");
  EXPECT_EQ(l[1].left, 400 + 10.0 / 20 * 13200);
  EXPECT_EQ(l[1].top, 1820);

  // One mode has no labels; a log under a minute divides by one; never more than 21 labels.
  EXPECT_TRUE(ModeLabelPlaces({"A0010 from 18:00"}, "18:00", 60, "").empty());
  l = ModeLabelPlaces({"A0010 from 18:00", "B0010 from 18:00"}, "18:00", 0, "");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1].left, 400);
  std::vector<std::string> many(30, "A0010 from 18:00");
  EXPECT_EQ(ModeLabelPlaces(many, "18:00", 60, "").size(), kModeLabels);
}

TEST(ModeLabels, AnEntryExplained) {
  ModeDetails d = DescribeModeEntry("B3110 from 18:15");
  EXPECT_EQ(d.frame_caption, "Configuration from 18:15");
  EXPECT_EQ(d.mode, "B");
  EXPECT_EQ(d.msc, "  QAM16");
  EXPECT_EQ(d.protection, "1 / 1");
  EXPECT_EQ(DescribeModeEntry("A0010 from 18:00").msc, "  QAM64");
}

}  // namespace
}  // namespace kestrin
