#include "plot/main_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "plot/number_format.h"
#include "plot/passes/pass_helpers.h"
#include "support/recording_canvas.h"

namespace kestrin {
namespace {

// A log of `rows` one-second rows from 18:00:00, all fully decoded, SNR 20 dB.
std::vector<SampleRow> Log(long long rows, double snr = 20) {
  std::vector<SampleRow> out;
  for (long long i = 0; i < rows; ++i) {
    SampleRow r;
    r.FreqMode = "7440/A0010";
    r.SampleDate = "2026-03-01";
    char t[16];
    std::snprintf(t, sizeof t, "%02lld:%02lld:%02lld", (18 + i / 3600) % 24, i / 60 % 60, i % 60);
    r.SampleTime = t;
    r.SNR = snr;
    r.SyncOK = r.FacOK = r.MscOK = 1;
    r.AudioFrames = r.AudioOK = 25;
    r.Doppler = 0.5;
    r.Delay = 1.5;
    out.push_back(r);
  }
  return out;
}

// A log and a request to plot its SNR trace only.
class SnrOnly {
 public:
  explicit SnrOnly(std::vector<SampleRow> rows) : rows_(std::move(rows)) {
    in.rows = &rows_;
    in.delay_trace = false;
    in.doppler_trace = false;
  }
  SnrOnly(const SnrOnly&) = delete;
  SnrOnly& operator=(const SnrOnly&) = delete;
  PlotResult Draw(PlotCanvas& c) const { return PlotDreamLog(c, in); }

  PlotRequest in;

 private:
  std::vector<SampleRow> rows_;
};

std::vector<CanvasCall> LinesIn(const RecordingCanvas& c, Rgb colour) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& k : c.calls) {
    if (k.kind == CanvasCall::kLineTo && k.colour == colour) out.push_back(k);
  }
  return out;
}

// The first row holds the minimum, so that the minimum's own segment is drawn there only.
std::vector<SampleRow> LogWithMinimumFirst(long long rows, double first_snr = 5) {
  std::vector<SampleRow> out = Log(rows);
  out[0].SNR = first_snr;
  return out;
}

TEST(MainPlot, TheSnrTraceIsThinnedByTheLogsLength) {
  struct Case {
    long long minutes;
    size_t segments;  // sampled rows, the minimum's second segment, the closing segment
  } cases[] = {{4, 240 + 2}, {60, 277 + 2}, {1440, 299 + 2}};
  for (const Case& k : cases) {
    RecordingCanvas c;
    PlotResult r = SnrOnly(LogWithMinimumFirst(k.minutes * 60)).Draw(c);
    EXPECT_EQ(LinesIn(c, colours::kSnrRed).size(), k.segments) << k.minutes;
    EXPECT_EQ(r.runtime.total_minutes(), k.minutes);
  }
}

TEST(MainPlot, OneDecibelRowsDrawNothingAndDeadRowsDropUnseen) {
  std::vector<SampleRow> rows = LogWithMinimumFirst(240, 0.5);
  rows[10].SNR = 1.00;
  rows[20].SyncOK = rows[20].FacOK = rows[20].MscOK = 0;
  RecordingCanvas c;
  SnrOnly(rows).Draw(c);
  auto red = LinesIn(c, colours::kSnrRed);
  // Every row but the 1 dB one and the dead one, the minimum's second segment, the closing.
  EXPECT_EQ(red.size(), 240u - 2 + 1 + 1);
  auto hidden = LinesIn(c, Rgb{20, 20, 20});
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_DOUBLE_EQ(hidden[0].y2, 5900);        // the dead row at 0 dB in the background colour
  EXPECT_DOUBLE_EQ(red[20].x1, hidden[0].x2);  // the next live row climbs back in red
  EXPECT_DOUBLE_EQ(red[20].y2, 5900 - 2000);
}

TEST(MainPlot, Fortyfive_dB_MovesTheScaleFromThatRowOn) {
  std::vector<SampleRow> rows = LogWithMinimumFirst(240);
  for (auto& r : rows) r.SNR += 10;  // 30 dB, the first row 15
  rows[100].SNR = 46;
  rows[101].SNR = 44;
  RecordingCanvas c;
  PlotResult r = SnrOnly(rows).Draw(c);
  EXPECT_TRUE(r.snr_shifted);
  auto red = LinesIn(c, colours::kSnrRed);  // red[0] and red[1] are the first row's
  EXPECT_DOUBLE_EQ(red[100].y2, 5900 - 3000);
  EXPECT_DOUBLE_EQ(red[101].y2, 6900 - 4600);
  EXPECT_DOUBLE_EQ(red[102].y2, 6900 - 4400);
  EXPECT_DOUBLE_EQ(red[103].y2, 6900 - 3000);  // 30 dB on the moved scale
  EXPECT_EQ(r.snr_max.value, "46.00");
}

TEST(MainPlot, FiguresAndTheTimesOfTheirExtremes) {
  std::vector<SampleRow> rows = Log(120, 10);
  rows[5].SNR = 25.5;
  rows[70].SNR = 25.5;  // a tie: the last one is shown
  rows[8].SNR = 2.25;
  rows[9].Delay = 0.25;
  rows[80].Delay = 4;
  rows[3].Doppler = 3.5;
  rows[4].FacOK = 0;
  SnrOnly plot(rows);
  plot.in.delay_trace = plot.in.doppler_trace = true;
  RecordingCanvas c;
  PlotResult r = plot.Draw(c);
  EXPECT_EQ(r.snr_max.value, "25.50");
  EXPECT_EQ(r.snr_max.tooltip, "Logged at 18:01:10");
  EXPECT_EQ(r.snr_min.value, "2.25");
  EXPECT_EQ(r.snr_min.tooltip, "Logged at 18:00:08");
  EXPECT_EQ(r.delay_max.value, "4.00");
  EXPECT_EQ(r.delay_max.tooltip, "Logged at 18:01");
  EXPECT_EQ(r.delay_min.value, "0.25");
  EXPECT_EQ(r.doppler_max.value, "3.50");
  EXPECT_EQ(r.fac_percent, "99.17 %");
  EXPECT_EQ(r.DeadFacCount, 1);
  EXPECT_EQ(r.doppler_limit, 15);  // above 3 Hz: the 5 Hz scale
  EXPECT_EQ(r.runtime_text, "0 h 02 min");
  EXPECT_EQ(r.frequency, "7440");
  EXPECT_EQ(r.start_label, "18:00");
  EXPECT_EQ(r.end_label, "18:01");
  EXPECT_EQ(r.runtime_lines, (std::vector<std::string>{"18:00", "18:01"}));
}

TEST(MainPlot, ModesQuietLogsAndTheDopplerLimit) {
  std::vector<SampleRow> rows = Log(600);
  for (size_t i = 300; i < rows.size(); ++i) rows[i].FreqMode = "7440/B3120";
  SnrOnly plot(rows);
  RecordingCanvas c;
  PlotResult r = plot.Draw(c);
  EXPECT_EQ(r.modes, (std::vector<std::string>{"A0010 from 18:00", "B3120 from 18:05"}));
  EXPECT_TRUE(r.several_modes);
  EXPECT_EQ(r.qam, "64  QAM");
  EXPECT_EQ(r.protection, "0 / 1");
  EXPECT_FALSE(r.doppler_limit);  // 0.5 Hz keeps the 1 Hz scale the settings have

  RecordingCanvas quiet;
  PlotResult z = SnrOnly(Log(60, 0)).Draw(quiet);
  EXPECT_EQ(z.snr_min.value, "0.00");
  EXPECT_TRUE(LinesIn(quiet, colours::kSnrRed).empty() || z.snr_minimum > 99);
}

TEST(MainPlot, TurningTheDelayTraceOffDrawsNoDelay) {
  SnrOnly plot(Log(300));
  RecordingCanvas c;
  plot.Draw(c);
  EXPECT_TRUE(LinesIn(c, colours::kDelayBrown).empty());
  plot.in.delay_trace = true;
  RecordingCanvas d;
  PlotResult r = plot.Draw(d);
  EXPECT_EQ(LinesIn(d, colours::kDelayBrown).size(), 300u / 1 + 1);  // 5 minutes: every row
  EXPECT_EQ(r.delay_avg.value, "1.50");
}

TEST(MainPlot, AnEmptyLogDrawsNothing) {
  RecordingCanvas c;
  PlotResult r = SnrOnly({}).Draw(c);
  EXPECT_EQ(r.rows, 0);
  EXPECT_TRUE(c.calls.empty());
}

TEST(PlotPipeline, APassDrawsAtItsStageAndNoneDrawsWithoutRows) {
  // An overlay added after the main passes draws over them; one added at the compare stage
  // draws between the SNR and the delay traces; without rows only the header passes run.
  PlotPipeline pipeline;
  AddMainPlotPasses(pipeline);
  std::vector<std::string> order;
  pipeline.Add(PlotStage::kAnnotations, [&](PlotFrame& f) {
    order.push_back("annotation");
    EXPECT_GT(f.n, 0);
    f.canvas.DrawDot(500, 3000, Rgb{1, 2, 3});
  });
  pipeline.Add(PlotStage::kCompare, [&](PlotFrame& f) {
    order.push_back("compare");
    EXPECT_FALSE(f.result.snr_avg.value.empty());   // the SNR figures are known
    EXPECT_TRUE(f.result.delay_avg.value.empty());  // the delay pass comes after
  });
  pipeline.Add(PlotStage::kModes, [&](PlotFrame&) { order.push_back("modes"); });
  std::vector<SampleRow> rows = Log(120);
  PlotRequest in;
  in.rows = &rows;
  RecordingCanvas c;
  pipeline.Run(c, in);
  EXPECT_EQ(order, (std::vector<std::string>{"modes", "compare", "annotation"}));
  EXPECT_EQ(c.calls.back().colour, (Rgb{1, 2, 3}));

  order.clear();
  std::vector<SampleRow> none;
  in.rows = &none;
  pipeline.Run(c, in);
  EXPECT_EQ(order, (std::vector<std::string>{"modes"}));
}

TEST(NumberFormat, TwoDecimalsRoundHalvesAwayFromZero) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{2.675, "2.68"},  {0.125, "0.13"}, {1.005, "1.01"},   {15.08, "15.08"},
               {9.999, "10.00"}, {0, "0.00"},     {-2.675, "-2.68"}, {100, "100.00"},
               {0.004, "0.00"},  {-0.004, "0.00"}};
  for (const Case& k : cases) EXPECT_EQ(FormatTwoDecimals(k.v), k.text) << k.v;
}

// The running SNR sum is rounded at every row without the maths library's call: the same
// value as std::nearbyint everywhere, ties to even and a zero's sign included.
TEST(PassHelpers, NearbyIntIsTheLibrarysRounding) {
  const double big = 4503599627370496.0;  // 2^52
  for (double v : {0.0,
                   -0.0,
                   0.3,
                   -0.3,
                   0.5,
                   -0.5,
                   1.5,
                   -1.5,
                   2.5,
                   -2.5,
                   17.12,
                   -17.5,
                   123456.4999999,
                   999999.5,
                   big - 0.5,
                   big + 1,
                   -big - 1,
                   1e300,
                   -1e300,
                   std::numeric_limits<double>::infinity(),
                   4.9e-324}) {
    const double want = std::nearbyint(v);
    const double got = passes::NearbyInt(v);
    EXPECT_EQ(got, want) << v;
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << v;
  }
  EXPECT_TRUE(std::isnan(passes::NearbyInt(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace kestrin
