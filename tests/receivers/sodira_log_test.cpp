#include "receivers/sodira_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_util.h"
#include "stats/summary.h"
#include "support/recording_canvas.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
const fs::path kSoDiRa = fs::path(KESTRIN_FIXTURES) / "sodira";

std::string Fixture(const std::string& name) { return ReadWholeFile(kSoDiRa / name).value_or(""); }

const char kHeader[] =
    "SoDiRa detailed log version 1.5.2\r\n"
    "Start time (UTC) : 2026-03-01 18:00:05\r\n"
    "Frequency [kHz]:   7325kHz\r\n"
    "Label: Test\r\n"
    "Bitrate: 18.56 kbps\r\n"
    "Robustness mode: B\r\n"
    "Bandwidth: 10 kHz\r\n"
    "Interval: 50\r\n"
    "Counter SNR FAC MSC Audio\r\n";

// `count` rows, one a minute, SNR 15 and 1500 frames each.
std::string Rows(int count) {
  std::string out;
  char line[64];
  for (int i = 0; i < count; ++i) {
    std::snprintf(line, sizeof line, "%6d %6.1f %4d %4d %6d\r\n", i * 50, 15.0, 1, 1, 1500);
    out += line;
  }
  return out;
}

OtherLogPlot PlotText(const std::string& text, RecordingCanvas* canvas, bool snr = true) {
  OtherLogRequest in;
  in.file_text = text;
  in.snr_trace = snr;
  return PlotSoDiRaLog(in, *canvas);
}

// What cannot be plotted draws nothing and says why, in the title the user knows it by.
TEST(SoDiRaLog, FilesThatCannotBePlottedSayWhyAndDrawNothing) {
  const struct {
    const char* what;
    std::string text;
    const char* title;
    const char* says;
  } cases[] = {
      {"empty file", "", " Damaged SoDiRa Log", "nine header lines"},
      {"header cut short", "SoDiRa detailed log 1.5\r\nStart", " Damaged SoDiRa Log",
       "nine header lines"},
      {"header only", kHeader, " The Log is too short!", "0 data rows"},
      {"one row", kHeader + Rows(1), " The Log is too short!", "1 data rows"},
      {"two rows", kHeader + Rows(2), " The Log is too short!", "2 data rows"},
      {"nine rows", kHeader + Rows(9), " The Log is too short!", "9 data rows"},
      {"empty line first", kHeader + std::string("\r\n") + Rows(20), " The Log is too short!",
       "0 data rows"},
      {"no numbers", kHeader + std::string("abc def\r\n") + Rows(20), " The Log is too short!",
       "0 data rows"},
      {"date damaged",
       "SoDiRa 1.5\r\nStart time (UTC) : 2026/03/01 "
       "18:00:05\r\nF\r\nL\r\nB\r\nM\r\nW\r\n8\r\n9\r\n" +
           Rows(20),
       " Damaged SoDiRa Log", "start date and time"},
      {"Dream long log",
       "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR\r\n 7440/A0010         , "
       "2026-03-01, 18:00:05.0,  15.08\r\n",
       " Damaged SoDiRa Log", "Dream long log"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingCanvas canvas;
    OtherLogPlot p = PlotText(c.text, &canvas);
    EXPECT_FALSE(p.plotted);
    EXPECT_TRUE(canvas.calls.empty());
    ASSERT_TRUE(p.message);
    EXPECT_EQ(p.message->title, c.title);
    EXPECT_NE(p.message->text.find(c.says), std::string::npos) << p.message->text;
  }
}

TEST(SoDiRaLog, TheIntervalFollowsTheCountersStep) {
  const struct {
    double step;
    const char* sframes;
    double full_interval;  // super frames that reach the top of the audio band
  } cases[] = {{1, "30", 30},      {5, "150", 150}, {10, "300", 300}, {20, "600", 600},
               {50, "1500", 1500}, {30, "", 0},     {7, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    SoDiRaInterval i = SoDiRaIntervalOf(c.step);
    EXPECT_EQ(i.sframes, c.sframes);
    EXPECT_NEAR(i.audio_scale * c.full_interval, c.full_interval ? 1000 : 0, 0.1);
  }
}

TEST(SoDiRaLog, AFortyFiveMinuteLogFillsThePanelAndEndsAtTheEmptyLine) {
  RecordingCanvas canvas;
  OtherLogPlot p = PlotText(Fixture("SoDiRa_Log_2026_03_01_18-00-00 7325 kHz.dat"), &canvas);
  ASSERT_TRUE(p.plotted);
  EXPECT_FALSE(p.message);
  EXPECT_EQ(p.software, "SoDiRa 1.5.2");
  EXPECT_EQ(p.rx_software, "SoDiRa");
  EXPECT_EQ(p.rx_version, "1.5.2");
  EXPECT_EQ(p.date, "2026-03-01");
  EXPECT_EQ(p.frequency, "7325");
  EXPECT_EQ(p.label, "RRI - Radio Romania");
  EXPECT_EQ(p.bitrate, "18.56 kbps");
  EXPECT_EQ(p.mode_bandwidth, "B / 10 kHz");
  EXPECT_EQ(p.audio_sframes, "1500");
  // 55 rows up to the empty line: the runtime is the counter of row 46, the traces 54 values.
  EXPECT_EQ(p.runtime_minutes, 45);
  EXPECT_EQ(p.runtime_text, " 45 min");
  EXPECT_EQ(p.runtime_tooltip, "");
  EXPECT_EQ(p.axis_labels[0], "18:00");
  EXPECT_EQ(p.axis_labels[8], "18:22");
  EXPECT_EQ(p.axis_labels[16], "18:45");
  EXPECT_EQ(p.axis_tooltips[16], " 45 min");
  EXPECT_EQ(p.snr_max, "21.5");
  EXPECT_EQ(p.snr_min, "9.5");
  EXPECT_FALSE(p.snr_axis_shifted);
  // The extremes' times are estimated from where they lie: rows 20 and 33 of 54.
  EXPECT_EQ(p.snr_max_time, "18:18");
  EXPECT_EQ(p.snr_min_time, "18:28");
  EXPECT_EQ(p.decoded_audio, "98.89 %");
  EXPECT_EQ(p.decoded_audio_tooltip, "");
  // Both traces end at the field's right edge with the 54th row (17 dB); the SNR trace in its
  // unshifted band.
  auto ends_at = [&](Rgb colour, double y) {
    return std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const CanvasCall& c) {
      return c.kind == CanvasCall::kLineTo && c.colour == colour && c.x2 == 13200 &&
             std::abs(c.y2 - y) < 0.01;
    });
  };
  EXPECT_TRUE(ends_at(colours::kSnrRed, 5900 - 100 * 17.0));
  EXPECT_TRUE(ends_at(colours::kAudioBlue, 2410 - 0.66666 * 1500));
}

TEST(SoDiRaLog, CountersWithoutPaddingAreReadToTheEmptyLine) {
  // "10" sorts before "5": only the empty line ends the rows, not the order of the text.
  std::string rows;
  for (int i = 0; i < 30; ++i) rows += std::to_string(5 + i * 5) + " 15.0 1 1 150\r\n";
  RecordingCanvas canvas;
  OtherLogPlot p = PlotText(kHeader + rows + "\r\ntrailer\r\n", &canvas);
  ASSERT_TRUE(p.plotted);
  EXPECT_FALSE(p.message.has_value());
  // The counter of row n - 9 (the 21st, 105) over 50, rounded: two minutes.
  EXPECT_EQ(p.runtime_minutes, 2);
}

TEST(SoDiRaLog, CounterStepOneScalesThirtyFramesToTheTopAndDoubtsAWeakLog) {
  RecordingCanvas canvas;
  OtherLogPlot p = PlotText(Fixture("SoDiRa_Log_2026_03_02_06-30-00 9620 kHz.dat"), &canvas);
  ASSERT_TRUE(p.plotted);
  EXPECT_EQ(p.audio_sframes, "30");
  EXPECT_EQ(p.label, "Voice of & Friends");
  // 300 frames in 11 intervals whose best decoded 30: below 150, so not to be relied on.
  EXPECT_EQ(p.decoded_audio, "<90.91 % ( ! )");
  EXPECT_EQ(p.decoded_audio_tooltip, "This value may not be correct as the log is not reliable");
  const bool reaches_top =
      std::any_of(canvas.calls.begin(), canvas.calls.end(), [](const CanvasCall& c) {
        return c.kind == CanvasCall::kLineTo && c.colour == colours::kAudioBlue &&
               std::abs(c.y2 - 1410) < 0.1;
      });
  EXPECT_TRUE(reaches_top);
}

TEST(SoDiRaLog, AStrongLongLogShiftsTheSnrBandAndCountsHours) {
  RecordingCanvas canvas;
  OtherLogPlot p = PlotText(Fixture("SoDiRa_Log_2026_03_03_23-30-00 15785 kHz.dat"), &canvas);
  ASSERT_TRUE(p.plotted);
  EXPECT_EQ(p.frequency, "15785");
  EXPECT_EQ(p.runtime_minutes, 70);
  EXPECT_EQ(p.runtime_text, " 1 h  10 min");
  EXPECT_EQ(p.runtime_tooltip, "Runtime:  70 min.");
  EXPECT_EQ(p.axis_labels[16], "00:40");  // through midnight
  EXPECT_EQ(p.snr_max, "46.0");
  EXPECT_TRUE(p.snr_axis_shifted);
  const bool peak_in_shifted_band =
      std::any_of(canvas.calls.begin(), canvas.calls.end(), [](const CanvasCall& c) {
        return c.kind == CanvasCall::kLineTo && c.colour == colours::kSnrRed &&
               std::abs(c.y2 - (6900 - 4600)) < 0.01;
      });
  EXPECT_TRUE(peak_in_shifted_band);

  // Without the SNR trace the axis stays as it is, and the summary still has its times.
  RecordingCanvas plain;
  OtherLogPlot q = PlotText(Fixture("SoDiRa_Log_2026_03_03_23-30-00 15785 kHz.dat"), &plain, false);
  EXPECT_FALSE(q.snr_axis_shifted);
  EXPECT_EQ(q.snr_max_time, p.snr_max_time);
  EXPECT_FALSE(q.snr_max_time.empty());
}

TEST(SoDiRaLog, ARowCutOffWhileWritingIsLeftOutAndLatin1StaysBytes) {
  const SoDiRaLog log = ReadSoDiRaLog(Fixture("SoDiRa_Log_2026_03_04_12-00-00 6095 kHz.dat"));
  EXPECT_FALSE(log.problem);
  EXPECT_FALSE(log.note);
  EXPECT_EQ(log.rows.size(), 12u);
  EXPECT_EQ(log.header.label, "Radio Caf\xe9 Deutschland");
  EXPECT_EQ(SoDiRaIntervalOf(log.rows[1].counter - log.rows[0].counter).sframes, "150");
}

TEST(SoDiRaLog, ALineWithoutFiveNumbersEndsTheRowsAndIsTold) {
  // Unreadable values amid the rows: plotted up to there, and the user learns of the line.
  const std::string text = kHeader + Rows(12) + "   600   abc    1    1   1500\r\n" + Rows(3);
  const SoDiRaLog log = ReadSoDiRaLog(text);
  EXPECT_EQ(log.rows.size(), 12u);
  ASSERT_TRUE(log.note);
  EXPECT_NE(log.note->text.find("Line 22"), std::string::npos) << log.note->text;
  RecordingCanvas canvas;
  EXPECT_TRUE(PlotText(text, &canvas).plotted);
  // A too long row is no row either; it does not shift the values.
  EXPECT_EQ(ReadSoDiRaLog(kHeader + Rows(12) + "  600 15 1 1 1500 7\r\n").rows.size(), 12u);
  // Nor is a counter below 0 or beyond a year's: a runtime made from it is no number of
  // minutes (the fuzz target found one of 43 digits).
  for (const char* row : {"   600   15.0    1    1   1500\r\n", "  -50   15.0    1    1   1500\r\n",
                          "  26352001   15.0    1    1   1500\r\n"}) {
    const SoDiRaLog cut = ReadSoDiRaLog(kHeader + Rows(12) + row + Rows(3));
    EXPECT_EQ(cut.rows.size(), std::string(row).find("600 ") != std::string::npos ? 16u : 12u)
        << row;
  }
  const std::string found =
      ReadWholeFile(fs::path(KESTRIN_FIXTURES) / "fuzz/sodira_log/counter-beyond-any-runtime.dat")
          .value();
  const SoDiRaLog huge = ReadSoDiRaLog(found);
  ASSERT_EQ(huge.rows.size(), 8u);  // up to the row before the 43 digits: too few to plot
  ASSERT_TRUE(huge.problem);
  RecordingCanvas nothing;
  const OtherLogPlot refused = PlotText(found, &nothing);
  EXPECT_FALSE(refused.plotted);
  EXPECT_TRUE(nothing.calls.empty());
}

TEST(ReducedSummary, TwentyQuotedLinesWithTheRuntimeAsLong) {
  SummaryFigures f;
  f.label = "RRI";
  f.frequency = "7325";
  f.date = "2026-03-01";
  f.start_time = "18:00";
  f.runtime_minutes = "45";
  f.snr_max = "21.5";
  f.times[0] = {"18:18", "18:18"};
  f.software = "SoDiRa";
  f.version = "1.5.2";
  const std::string text = ReducedSummaryFileText(f);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
  EXPECT_EQ(text.rfind("\"Label: ....................... RRI\"\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\n\"Runtime: ..................... 45 min. \"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\"DRM Software and S/W Version:  SoDiRa 1.5.2\"\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n\"Max. SNR: .................... 21.5 dB about 18:18 UTC\"\r\n"),
            std::string::npos);
  EXPECT_EQ(SummaryFileName(f, "utc_SO.txt"), "RRI_7325kHz_2026-03-01_1800utc_SO.txt");
  f.label = "A/B: C";  // made safe as one file name
  EXPECT_EQ(SummaryFileName(f, "utc_DSR.txt").find('/'), std::string::npos);
}

}  // namespace
}  // namespace kestrin
