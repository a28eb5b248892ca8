/*
 * Tests for listing and plotting DRM Software Radio logs. DrmSoftwareRadioSource lists the
 * recordings of fixture files, and PlotDrmSoftwareRadioLog plots recordings that Recording writes
 * and File puts behind the program header. As in the Dream tests, each plot goes into a
 * RecordingCanvas. The returned figures and the red SNR and blue audio calls are checked,
 * including when a recording is refused, thinned or only partly written.
 */
#include "receivers/drm_software_radio_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/file_util.h"
#include "receivers/drm_software_radio_source.h"
#include "support/recording_canvas.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
// Fixture files for this source live in the drm_software_radio folder below KESTRIN_FIXTURES.
const fs::path kFixtures = fs::path(KESTRIN_FIXTURES) / "drm_software_radio";

// A missing fixture fails the test and yields an empty text, so the later checks fail on their
// own.
std::string Fixture(const char* name) {
  auto text = ReadWholeFile(kFixtures / name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

// One minute row: SNR, the SYNC column as fac, and audio frames; this format has no frames code.
struct Row {
  int snr, fac, audio;
};

// One recording as the receiver writes it; `closed`: its table ended and its end marker
// written.
std::string Recording(const std::string& start, const std::vector<Row>& rows, bool closed = true,
                      const std::string& label = "Label            Test") {
  // The Latitude and Longitude lines carry no value. `label` replaces the whole Label line, so a
  // test can change or remove it.
  std::string t = "Starttime (UTC)  2026-03-01 " + start + "\r\nFrequency        7440 kHz\r\n" +
                  "Latitude\r\nLongitude\r\n" + label +
                  "\r\nBitrate          18.56 kbps\r\nMode             B\r\n"
                  "Bandwidth        10 kHz\r\n\r\nMINUTE  SNR     SYNC    AUDIO     TYPE\r\n";
  // Rows are numbered by their index; n rows span n - 1 minutes from the start.
  for (size_t m = 0; m < rows.size(); ++m) {
    char line[64];
    std::snprintf(line, sizeof line, "  %04zu   %2d      %3d  %4d      0\r\n", m, rows[m].snr,
                  rows[m].fac, rows[m].audio);
    t += line;
  }
  // A closed recording writes <<<< and then the next block's program header, so closed recordings
  // can follow one another. An open one simply stops after its last row.
  if (closed) t += "\r\n<<<<\r\n\r\n\r\n>>>>\r\nDRM Software Radio\r\nVersion 1.2.4\r\n";
  return t;
}

// Puts the program header that precedes the first recording in front of the recordings.
std::string File(const std::string& recordings) {
  return "\r\n>>>>\r\nDRM Software Radio\r\nVersion 1.2.4\r\n" + recordings;
}

// `listed` is the number of entries the list shows; with 1, the test cases expect a single
// recording to plot whatever entry is selected.
OtherLogRequest Request(std::string text, std::string entry, int listed) {
  OtherLogRequest r;
  r.file_text = std::move(text);
  r.selected_entry = std::move(entry);
  r.listed_entries = listed;
  return r;
}

// The trace colours the canvas calls are filtered by: red for SNR, blue for audio.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 153, 255};

// Entries come newest first. rx_software and rx_version come from the program header lines.
TEST(DrmSoftwareRadioLog, ListsTheRecordingsNewestFirstWithTheProgramOfTheFile) {
  DrmSoftwareRadioSource source(ReceiverVariant::kDream);
  PickedLogFile f = source.ReadPickedFile("DRMSoftwareRadio.log", Fixture("two_recordings.log"));
  EXPECT_EQ(f.entries, (std::vector<std::string>{"15785 kHz 2026-03-01 23:55:00",
                                                 "7440 kHz 2026-03-01 18:00:00"}));
  EXPECT_EQ(f.rx_software, "DRM Software Radio");
  EXPECT_EQ(f.rx_version, "Version 1.2.4");
}

// Each recording of the file plots its own figures: the first never decodes more than 1000
// frames a minute (full scale 750, FAC blocks capped at 75), the second runs past midnight.
TEST(DrmSoftwareRadioLog, PlotsTheSelectedRecordingsFigures) {
  struct Case {
    const char* entry;
    const char *date, *frequency, *label, *mode_bandwidth;
    const char *snr_max, *snr_min, *snr_avg, *max_time, *min_time;
    int runtime;
    const char *last_label, *audio, *fac, *audio_high, *audio_low;
  } cases[] = {
      {"7440 kHz 2026-03-01 18:00:00", "2026-03-01", "7440", "RRI & Radio Romania", "A / 10 kHz",
       "15.0", "0.0", "11.2", "18:02", "18:06", 8, "18:08", "80.89 %", "80.89 %", "750", "375"},
      {"15785 kHz 2026-03-01 23:55:00", "2026-03-01", "15785", "Radio Caf\xe9", "B / 10 kHz",
       "25.0", "8.0", "19.9", "23:58", "00:01", 10, "00:05", "93.88 %", "94.48 %", "1500", "750"},
  };
  const std::string text = Fixture("two_recordings.log");
  DrmSoftwareRadioSource source(ReceiverVariant::kDream);
  // Both recordings come from one file text; only the selected entry changes what is plotted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    RecordingCanvas canvas;
    OtherLogPlot p = source.PlotOwnLog(Request(text, c.entry, 2), canvas);
    ASSERT_TRUE(p.plotted);
    EXPECT_FALSE(p.message.has_value());
    EXPECT_EQ(p.software, "DRM SWR 1.2.4");
    EXPECT_EQ(p.date, c.date);
    EXPECT_EQ(p.frequency, c.frequency);
    EXPECT_EQ(p.label, c.label);
    EXPECT_EQ(p.mode_bandwidth, c.mode_bandwidth);
    EXPECT_EQ(p.snr_max, c.snr_max);
    EXPECT_EQ(p.snr_min, c.snr_min);
    EXPECT_EQ(p.snr_avg, c.snr_avg);
    EXPECT_EQ(p.snr_max_time, c.max_time);
    EXPECT_EQ(p.snr_min_time, c.min_time);
    EXPECT_EQ(p.runtime_minutes, c.runtime);
    EXPECT_EQ(p.axis_labels[16], c.last_label);
    EXPECT_EQ(p.decoded_audio, c.audio);
    EXPECT_EQ(p.fac, c.fac);
    EXPECT_EQ(p.audio_high, c.audio_high);
    EXPECT_EQ(p.audio_low, c.audio_low);
    EXPECT_FALSE(p.snr_axis_shifted);
  }
}

// 62 rows at 20 dB give 61 minutes. A sixteenth is 61 / 16 = 3.8125 minutes, shown as " 4 min",
// and 8 sixteenths are 30.5, which rounds half to even as " 30 min". Tick 0 gets no tooltip.
TEST(DrmSoftwareRadioLog, RuntimeTextAndAxisToolTipsCountTheMinuteRows) {
  const std::vector<Row> hour(62, Row{20, 150, 1500});  // 62 rows: 61 minutes
  RecordingCanvas canvas;
  OtherLogPlot p = PlotDrmSoftwareRadioLog(
      Request(File(Recording("18:00:00", hour)), "7440 kHz 2026-03-01 18:00:00", 1), canvas);
  EXPECT_EQ(p.runtime_text, " 1 h  1 min");
  EXPECT_EQ(p.runtime_tooltip, "Runtime:  61 min.");
  EXPECT_EQ(p.axis_tooltips[1], " 4 min");   // 3.8125
  EXPECT_EQ(p.axis_tooltips[8], " 30 min");  // 30.5: halves to even
  EXPECT_EQ(p.axis_tooltips[16], " 61 min");
  EXPECT_FALSE(p.axis_tooltips[0].has_value());
  EXPECT_EQ(p.axis_labels[0], "18:00");
  EXPECT_EQ(p.axis_labels[16], "19:01");
}

// The files a user may pick while the receiver writes, or after it stopped early.
TEST(DrmSoftwareRadioLog, ShortOrUnfinishedRecordingsPlotWhatIsCompleteOrSayWhy) {
  // The too-short text and the question icon are checked for every case titled " Log too short
  // during logging?".
  const std::string too_short =
      "Log is < 1 minute?\r\nWait a little, then update again.\r\n\r\n"
      "(If not logging, the Logfile\r\ncould contain errors)";
  const std::string header_only =
      "Starttime (UTC)  2026-03-01 18:00:00\r\nFrequency        7440 kHz\r\nLatitude\r\n";
  const std::string empty_table =
      "Starttime (UTC)  2026-03-01 18:00:00\r\nFrequency        7440 kHz\r\n\r\n"
      "MINUTE  SNR     SYNC    AUDIO     TYPE\r\n\r\n<<<<\r\n";
  struct Case {
    const char* name;
    std::string text;
    std::string entry;
    int listed;
    bool plotted;
    std::string message_title;
    int runtime = 0;
    std::string audio = "";
  } cases[] = {
      {"a single recording plots whatever is selected",
       File(Recording("18:00:00", {{10, 150, 1500}, {12, 150, 1500}, {11, 75, 750}})),
       "something else", 1, true, "", 2, "83.33 %"},
      {"two rows: one minute", File(Recording("18:00:00", {{10, 150, 1500}, {12, 150, 750}})),
       "7440 kHz 2026-03-01 18:00:00", 1, true, "", 1, "75.00 %"},
      {"two rows of a file", Fixture("short_recordings.log"), "9655 kHz 2026-03-02 06:00:00", 2,
       true, "", 1, "90.00 %"},
      {"one row", Fixture("short_recordings.log"), "9655 kHz 2026-03-02 07:00:00", 2, false,
       " Log too short during logging?"},
      {"an empty table", File(empty_table), "7440 kHz 2026-03-01 18:00:00", 1, false,
       " Log too short during logging?"},
      {"a header without a table", File(header_only), "7440 kHz 2026-03-01 18:00:00", 1, false,
       " Log too short during logging?"},
      {"the last row still being written is left out", Fixture("running.log"),
       "6095 kHz 2026-03-03 13:00:00", 2, true, "", 4, "98.53 %"},
      {"the complete recording before it", Fixture("running.log"), "6095 kHz 2026-03-03 12:00:00",
       2, true, "", 4, "98.53 %"},
      {"values that are no numbers read as 0",
       File(Recording("18:00:00", {{10, 150, 1500}, {12, 150, 1500}}, false) +
            "  0002   x?    a  b\r\n\r\n<<<<\r\n"),
       "7440 kHz 2026-03-01 18:00:00", 1, true, "", 2, "66.67 %"},
      {"a recording the file no longer holds", Fixture("two_recordings.log"),
       "9999 kHz 2026-03-09 00:00:00", 2, false, " Recording not found"},
      {"nothing selected", Fixture("two_recordings.log"), "", 2, false, ""},
      {"no recording at all", "\r\n>>>>\r\nDRM Software Radio\r\n", "x", 1, false,
       " Recording not found"},
      {"an empty file", "", "x", 1, false, " Recording not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    OtherLogPlot p = PlotDrmSoftwareRadioLog(Request(c.text, c.entry, c.listed), canvas);
    EXPECT_EQ(p.plotted, c.plotted);
    EXPECT_EQ(p.message ? p.message->title : "", c.message_title);
    // Only the too-short message has its text and icon checked.
    if (c.message_title == " Log too short during logging?") {
      EXPECT_EQ(p.message->text, too_short);
      EXPECT_EQ(p.message->icon, MsgIcon::kQuestion);
    }
    // A refused plot draws nothing and has no figures to check.
    if (!c.plotted) {
      EXPECT_TRUE(canvas.calls.empty());
      continue;
    }
    EXPECT_EQ(p.runtime_minutes, c.runtime);
    EXPECT_EQ(p.decoded_audio, c.audio);
    // Every row is drawn, the last one at the right end of the field.
    auto audio = canvas.Calls(CanvasCall::kLineTo, kBlue);
    ASSERT_FALSE(audio.empty());
    EXPECT_DOUBLE_EQ(audio.back().x2, 13200);
  }
}

// The SNR trace draws every second minute above 1 dB, and always the extremes and the minutes
// without a signal; a maximum of 45 dB or more lowers the band by 10 dB.
TEST(DrmSoftwareRadioLog, SnrTraceThinsButKeepsExtremesAndDropouts) {
  // Seven rows span 6 minutes, so a minute is 12800 / 6 units from x 400. The 12 dB and 13 dB rows
  // fall out of the thinned trace. The 14 dB row, the dropout, the 50 dB maximum and the last row
  // are drawn.
  RecordingCanvas canvas;
  OtherLogRequest r = Request(File(Recording("18:00:00", {{10, 150, 1500},
                                                          {12, 150, 1500},
                                                          {14, 150, 1500},
                                                          {0, 0, 0},
                                                          {50, 150, 1500},
                                                          {13, 150, 1500},
                                                          {12, 150, 1500}})),
                              "x", 1);
  r.ShowMax = 1;
  OtherLogPlot p = PlotDrmSoftwareRadioLog(r, canvas);
  ASSERT_TRUE(p.plotted);
  EXPECT_TRUE(p.snr_axis_shifted);
  const double step = 12800.0 / 6;
  // The trace starts with a darker red dot at the first row's 10 dB, 1000 units above 6900.
  auto start = canvas.Calls(CanvasCall::kDot, Rgb{196, 0, 0});
  ASSERT_EQ(start.size(), 1u);
  EXPECT_DOUBLE_EQ(start[0].y1, 6900 - 1000);
  std::vector<std::pair<double, double>> lines;
  for (const CanvasCall& c : canvas.Calls(CanvasCall::kLineTo, kRed)) lines.push_back({c.x2, c.y2});
  // The last row is drawn at 400 + 6 * step, which is 13200, and is then drawn once more to the
  // right edge at the same height.
  const std::vector<std::pair<double, double>> expected = {{400 + 2 * step, 6900 - 1400},
                                                           {400 + 3 * step, 6900},
                                                           {400 + 4 * step, 6900 - 5000},
                                                           {400 + 6 * step, 6900 - 1200},
                                                           {13200, 6900 - 1200}};
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NEAR(lines[i].first, expected[i].first, 1e-9) << i;
    EXPECT_DOUBLE_EQ(lines[i].second, expected[i].second) << i;
  }
  // With only ShowMax set, the one red mark is the 5-wide dot on the 50 dB minute.
  auto marks = canvas.Calls(CanvasCall::kDot, kRed);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].width, 5);
  EXPECT_NEAR(marks[0].x1, 400 + 4 * step, 1e-9);
}

TEST(DrmSoftwareRadioLog, OnlyTheFirstTwoEqualExtremesAreMarked) {
  RecordingCanvas canvas;
  // The maximum of 30 dB falls on rows 0, 2 and 4, and the minimum of 10 dB on rows 3 and 5. The
  // expected marks are rows 0 and 2 for the maximum and rows 3 and 5 for the minimum.
  OtherLogRequest r = Request(File(Recording("18:00:00", {{30, 150, 1500},
                                                          {20, 150, 1500},
                                                          {30, 150, 1500},
                                                          {10, 150, 1500},
                                                          {30, 150, 1500},
                                                          {10, 150, 1500}})),
                              "x", 1);
  r.ShowMax = 1;
  r.ShowMin = 1;
  OtherLogPlot p = PlotDrmSoftwareRadioLog(r, canvas);
  EXPECT_EQ(p.snr_min_time, "18:03");  // the first of equal minima
  auto marks = canvas.Calls(CanvasCall::kDot, kRed);
  ASSERT_EQ(marks.size(), 4u);  // two maxima of three, both minima
  EXPECT_DOUBLE_EQ(marks[0].x1, 400);
  // Six rows make a minute 12800 / 5, so the last minimum, on row 5, sits at the right edge.
  EXPECT_DOUBLE_EQ(marks[3].x1, 400 + 5 * 12800.0 / 5);
}

// The audio trace: heights to the full scale, frames above it capped, and the pen's width.
TEST(DrmSoftwareRadioLog, AudioTraceScaleAndWidth) {
  {
    RecordingCanvas canvas;
    // No row exceeds 1000 frames, so the full scale is 750. Both 750 and the capped 900 sit at the
    // top (1410), and 375 sits halfway down at 1910.
    OtherLogPlot p = PlotDrmSoftwareRadioLog(
        Request(File(Recording("18:00:00", {{10, 75, 750}, {10, 80, 900}, {10, 0, 375}})), "x", 1),
        canvas);
    auto first = canvas.Calls(CanvasCall::kDot, kBlue);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].y1, 1410, 1e-6);
    auto lines = canvas.Calls(CanvasCall::kLineTo, kBlue);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].y2, 1410, 1e-6);  // 900 frames stay at the top of 750
    EXPECT_NEAR(lines[1].y2, 1910, 1e-6);
    // SYNC is capped at 75 a minute, so 80 counts as 75. Audio is capped at 750: (750 + 750 + 375)
    // / 2250 = 83.33 %.
    EXPECT_EQ(p.fac, "66.67 %");  // 75 + 75 + 0 of 75 a minute
    EXPECT_EQ(p.decoded_audio, "83.33 %");
  }
  struct Case {
    bool thick;
    int width_beside_thin;
    size_t rows;
    int width;
  } cases[] = {{false, 1, 10, 1}, {false, 2, 10, 2}, {true, 1, 10, 3}, {true, 2, 362, 1}};
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    OtherLogRequest r =
        Request(File(Recording("18:00:00", std::vector<Row>(c.rows, Row{10, 150, 1500}))), "x", 1);
    r.thick = c.thick;
    r.audio_width = c.width_beside_thin;
    PlotDrmSoftwareRadioLog(r, canvas);
    auto lines = canvas.Calls(CanvasCall::kLineTo, kBlue);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].width, c.width) << c.thick << c.width_beside_thin << c.rows;
  }
  // Unticked traces draw nothing but the figures stay.
  RecordingCanvas canvas;
  OtherLogRequest r =
      Request(File(Recording("18:00:00", {{10, 150, 1500}, {12, 150, 1500}})), "x", 1);
  // With both traces unticked no lines are drawn, yet two full rows still report 100.00 % decoded
  // audio.
  r.snr_trace = false;
  r.audio_trace = false;
  OtherLogPlot p = PlotDrmSoftwareRadioLog(r, canvas);
  EXPECT_TRUE(canvas.Calls(CanvasCall::kLineTo, kBlue).empty());
  EXPECT_TRUE(canvas.Calls(CanvasCall::kLineTo, kRed).empty());
  EXPECT_EQ(p.decoded_audio, "100.00 %");
}

}  // namespace
}  // namespace kestrin
