/*
 * Tests for reading and plotting Dream's DRM logs. ReadDrmCalcRow is checked on single table rows,
 * DrmCalcSource on the DreamLog.txt fixture, and PlotDrmCalcLog on runs that DreamRun builds in
 * code. Most tests wrap the text in an OtherLogRequest with Request and plot it into a
 * RecordingCanvas. They then check the OtherLogPlot's texts and the recorded canvas calls, sorted
 * by colour: red for the SNR trace and blue for the audio trace.
 */
#include "receivers/drm_calc_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/file_util.h"
#include "receivers/drm_calc_source.h"
#include "support/recording_canvas.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
// Fixture files for this source live in the drm_calc folder below KESTRIN_FIXTURES.
const fs::path kFixtures = fs::path(KESTRIN_FIXTURES) / "drm_calc";

// A missing or unreadable fixture fails the test with its name and yields an empty text, so the
// checks after it still run and fail on their own.
std::string Fixture(const char* name) {
  auto text = ReadWholeFile(kFixtures / name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

// One minute row: SNR, the SYNC column as fac, audio frames, and the two-digit frames code written
// after the slash; "05" and "00" rows exercise the scale.
struct Row {
  int snr, fac, audio;
  const char* code = "10";
};

// One logging run as Dream writes it; `service`: the label, bitrate, mode and bandwidth lines
// (none when no service was decoded at the start); `closed`: the run was stopped.
std::string DreamRun(const std::vector<Row>& rows, const std::string& service, bool closed = true) {
  // Lines end in CRLF as in the receiver's file; `service` sits between the Frequency line and the
  // column heading, so an empty one gives a run with no decoded service.
  std::string t =
      "\r\n>>>>\r\nDream\r\nSoftware Version 2.1.1\r\nStarttime (UTC)  2026-03-01 18:00:05\r\n"
      "Frequency        7440 kHz\r\n" +
      service + "\r\nMINUTE  SNR     SYNC    AUDIO     TYPE\r\n";
  // Each row is numbered by its index, e.g. m = 3 prints "  0003", so n rows cover n minutes from
  // the start time.
  for (size_t m = 0; m < rows.size(); ++m) {
    char line[64];
    std::snprintf(line, sizeof line, "  %04zu   %2d      %3d  %4d/%s      0\r\n", m, rows[m].snr,
                  rows[m].fac, rows[m].audio, rows[m].code);
    t += line;
  }
  // Only a closed run gets the SNR summary and the <<<< end marker.
  if (closed) t += "\r\nSNR min: 10.0, max: 20.0\r\nCRC: \r\n<<<<\r\n\r\n";
  return t;
}

// A decoded service of mode B at 10 kHz, used wherever the header texts are not under test.
const std::string kService =
    "Label            Test\r\nBitrate          18.56 kbps\r\nMode             B\r\n"
    "Bandwidth        10 kHz\r\n";
// The entry as it is listed: frequency, then the start time from DreamRun's header.
const std::string kEntry = "7440 kHz 2026-03-01 18:00:05";

// One listed entry by default; a test on a file with more runs sets listed_entries itself.
OtherLogRequest Request(std::string text, std::string entry) {
  OtherLogRequest r;
  r.file_text = std::move(text);
  r.selected_entry = std::move(entry);
  r.listed_entries = 1;
  return r;
}

// The trace colours the canvas calls are filtered by: red for SNR, blue for audio.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 153, 255};

// A frames code of "10" gives weight 1, "05" weight 2 and "00" weight 0. A row ending before the
// SNR column has no SNR. Text that is not a number reads as 0 but still counts as an SNR.
TEST(DrmCalcLog, ColumnsAreTakenFromTheLineAsFarAsItReaches) {
  struct Case {
    const char* line;
    bool has_snr;
    double snr, fac, audio;
    int weight;
    double frames;
  } cases[] = {
      {"  0000   14      148  1475/10      0", true, 14, 148, 1475, 1, 10},
      {"  0001    9       75   700/05      0", true, 9, 75, 700, 2, 5},
      // Rows of 38 characters carry the weighting ten characters from the end.
      {"  0002   14      148  1475/10        0", true, 14, 148, 1475, 1, 10},
      // With the signal level the rows grow; the frames code stays in its columns.
      {"  0003   14      148   700/05      0     -45.0", true, 14, 148, 700, 2, 5},
      {"  0004   11       20    30/00      0", true, 11, 20, 30, 0, 0},
      {"  0005", false, 0, 0, 0, 0, 0},
      {"  0006   1", true, 1, 0, 0, 0, 0},
      {"  0007   ab      xyz  ???\?/??      0", true, 0, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0, 0},
  };
  // SCOPED_TRACE names the failing row in the output.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DrmCalcRow r = ReadDrmCalcRow(c.line);
    EXPECT_EQ(r.has_snr, c.has_snr);
    EXPECT_EQ(r.snr, c.snr);
    EXPECT_EQ(r.fac, c.fac);
    EXPECT_EQ(r.audio, c.audio);
    EXPECT_EQ(r.audio_weight, c.weight);
    EXPECT_EQ(r.frames_code, c.frames);
  }
}

// The fixture holds three runs. The last axis label is the start plus the runtime: 18:00:05 plus 6
// minutes gives "18:06", and 23:58 plus 5 minutes wraps past midnight to "00:03".
TEST(DrmCalcLog, PlotsEachRecordingOfTheFile) {
  struct Case {
    const char* entry;
    const char *frequency, *label, *bitrate, *mode_bandwidth;
    const char *snr_max, *snr_min, *snr_avg;
    int runtime;
    const char *last_label, *audio, *fac;
  } cases[] = {
      {"7440 kHz 2026-03-01 18:00:05", "7440", "RRI & Radio Rom\xe2nia", "18.56 kbps", "A / 10 kHz",
       "20.1", "12.0", "15.8", 6, "18:06", "96.28 %", "96.33 %"},
      // 12 kHz audio counts twice; a bitrate starting with 9 is no bitrate.
      {"15785 kHz 2026-03-01 19:10:00", "15785", "Not recorded", "", "B / 10 kHz", "11.3", "8.0",
       "9.5", 4, "19:14", "93.00 %", "46.67 %"},
      // A run started before a service was decoded, never receiving anything, past midnight.
      {"5975 kHz 2026-03-01 23:58:00", "5975", "Not recorded", "", "", "0.0", "0.0", "0.0", 5,
       "00:03", "0.00 %", "0.00 %"},
  };
  const std::string text = Fixture("DreamLog.txt");
  DrmCalcSource source(ReceiverVariant::kDream);
  // Entries are listed newest first: 23:58, then 19:10, then 18:00.
  EXPECT_EQ(source.ReadPickedFile("DreamLog.txt", text).entries,
            (std::vector<std::string>{cases[2].entry, cases[1].entry, cases[0].entry}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    RecordingCanvas canvas;
    OtherLogRequest r = Request(text, c.entry);
    r.listed_entries = 3;
    OtherLogPlot p = source.PlotOwnLog(r, canvas);
    ASSERT_TRUE(p.plotted);
    EXPECT_FALSE(p.message.has_value());
    EXPECT_EQ(p.software, "Dream 2.1.1");
    EXPECT_EQ(p.date, "2026-03-01");
    EXPECT_EQ(p.frequency, c.frequency);
    EXPECT_EQ(p.label, c.label);
    EXPECT_EQ(p.bitrate, c.bitrate);
    EXPECT_EQ(p.mode_bandwidth, c.mode_bandwidth);
    EXPECT_EQ(p.snr_max, c.snr_max);
    EXPECT_EQ(p.snr_min, c.snr_min);
    EXPECT_EQ(p.snr_avg, c.snr_avg);
    EXPECT_EQ(p.runtime_minutes, c.runtime);
    EXPECT_EQ(p.axis_labels[16], c.last_label);
    EXPECT_EQ(p.decoded_audio, c.audio);
    EXPECT_EQ(p.fac, c.fac);
    EXPECT_EQ(p.snr_max_time, "");  // no summary follows this source
  }
}

// A label reading "Label", an empty label or a missing block gives "Not recorded". A bitrate of 0
// or one starting with 9 (99.1) is left empty, and so is an unknown mode X. A missing Bandwidth
// line leaves "A / ", and "4,5 kHz" is kept as written.
TEST(DrmCalcLog, HeaderTextsShowOnlyWhatTheReceiverDecoded) {
  struct Case {
    std::string service;
    const char *label, *bitrate, *mode_bandwidth;
  } cases[] = {
      {"Label            Label\r\nBitrate          18.56 kbps\r\nMode             D\r\n"
       "Bandwidth        4,5 kHz\r\n",
       "Not recorded", "18.56 kbps", "D / 4,5 kHz"},
      {"Label            \r\nBitrate          0 kbps\r\nMode             X\r\n", "Not recorded", "",
       ""},
      {"Label            A&B\r\nBitrate          8 kbps\r\nMode             A\r\n", "A&B", "8 kbps",
       "A / "},
      {"Label\r\nBitrate          99.1 kbps\r\nMode             E\r\n", "Not recorded", "", ""},
      {"", "Not recorded", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    RecordingCanvas canvas;
    OtherLogPlot p = PlotDrmCalcLog(
        Request(DreamRun({{10, 150, 1500}, {12, 150, 1500}}, c.service), kEntry), canvas);
    ASSERT_TRUE(p.plotted);
    EXPECT_EQ(p.label, c.label);
    EXPECT_EQ(p.bitrate, c.bitrate);
    EXPECT_EQ(p.mode_bandwidth, c.mode_bandwidth);
  }
}

// An unfinished run, including a file cut inside its header, gets the running note titled " NOTE".
// Empty tables, headers without a table and entries the file no longer holds get the no-data
// message.
TEST(DrmCalcLog, RecordingsWithoutDataOrStillRunningSayWhyAndDrawNothing) {
  const std::string no_data =
      "It is not possible to plot the selected log!\r\nThe DreamLog.txt contains no data.";
  const std::string running =
      "Is Dream Logging? It is not possible to plot a running log!\r\n"
      "First stop the log, then try again.";
  struct Case {
    const char* name;
    std::string text;
    std::string entry;
    std::string message;  // "" when plotted
    std::string title;
  } cases[] = {
      {"a run still being written", Fixture("DreamLog_running.txt"), "9655 kHz 2026-03-02 07:00:00",
       running, " NOTE"},
      {"the stopped run before it", Fixture("DreamLog_running.txt"), "9655 kHz 2026-03-02 06:00:00",
       "", ""},
      {"an empty table", DreamRun({}, kService), kEntry, no_data, " The Log is too short!"},
      {"a header without a table",
       "\r\n>>>>\r\nDream\r\nv 2\r\nStarttime (UTC)  2026-03-01 18:00:05\r\n"
       "Frequency        7440 kHz\r\n<<<<\r\n",
       kEntry, no_data, " The Log is too short!"},
      {"a file cut in the header",
       "\r\n>>>>\r\nDream\r\nv 2\r\nStarttime (UTC)  2026-03-01 18:00:05\r\n"
       "Frequency        7440 kHz\r\nLati",
       kEntry, running, " NOTE"},
      {"a recording the file no longer holds", DreamRun({{10, 150, 1500}}, kService),
       "9999 kHz 2026-03-09 00:00:00", no_data, " The Log is too short!"},
      {"one minute", DreamRun({{10, 150, 1500}}, kService), kEntry, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    OtherLogPlot p = PlotDrmCalcLog(Request(c.text, c.entry), canvas);
    // A plot succeeds exactly when the case expects no message.
    EXPECT_EQ(p.plotted, c.message.empty());
    EXPECT_EQ(p.message ? p.message->text : "", c.message);
    EXPECT_EQ(p.message ? p.message->title : "", c.title);
    // A refused plot must leave the canvas untouched.
    if (!p.plotted) {
      EXPECT_TRUE(canvas.calls.empty());
    }
  }
  // Nothing selected: nothing to say either.
  RecordingCanvas canvas;
  OtherLogPlot p = PlotDrmCalcLog(Request(DreamRun({{10, 150, 1500}}, kService), ""), canvas);
  EXPECT_FALSE(p.plotted);
  EXPECT_FALSE(p.message.has_value());
}

// Every minute with a signal is drawn in red, minutes without one in the field's grey along
// the bottom; a maximum of 45 dB or more lowers the band.
TEST(DrmCalcLog, SnrTraceColoursAndMarks) {
  // SNR rows of 10, 0, 0, 50 and 20 dB give a maximum of 50, which is at least 45 and so sets
  // snr_axis_shifted.
  RecordingCanvas canvas;
  OtherLogRequest r = Request(
      DreamRun({{10, 150, 1500}, {0, 0, 0}, {0, 0, 0}, {50, 150, 1500}, {20, 150, 1500}}, kService),
      kEntry);
  r.ShowMax = 1;
  r.ShowMin = 1;
  // A background of 255 makes the dropout lines the grey {255,255,255} expected below.
  r.plot_background = 255;
  OtherLogPlot p = PlotDrmCalcLog(r, canvas);
  ASSERT_TRUE(p.plotted);
  EXPECT_TRUE(p.snr_axis_shifted);
  std::vector<std::pair<double, Rgb>> lines;
  for (const CanvasCall& c : canvas.calls) {
    // Blue calls are skipped, so only SNR lines are kept.
    if (c.kind == CanvasCall::kLineTo && c.colour != kBlue) lines.push_back({c.y2, c.colour});
  }
  const Rgb grey{255, 255, 255};
  // At 100 units a dB above 6900, 50 dB lies at 1900 and 20 dB at 4900. The two dropouts stay at
  // 6900 in grey, and the final segment at 4900 is drawn in the darker red {196,0,0}.
  const std::vector<std::pair<double, Rgb>> expected = {
      {6900, grey}, {6900, grey}, {1900, kRed}, {4900, kRed}, {4900, Rgb{196, 0, 0}}};
  EXPECT_EQ(lines, expected);
  // The 10 dB minimum mark sits at 6900 - 1000 = 5900, and the maximum mark at 1900 is 5 wide.
  auto marks = canvas.Calls(CanvasCall::kDot, kRed);
  ASSERT_EQ(marks.size(), 2u);  // the minimum of 10 dB first, then the maximum
  EXPECT_DOUBLE_EQ(marks[0].y1, 5900);
  EXPECT_DOUBLE_EQ(marks[1].y1, 1900);
  EXPECT_EQ(marks[1].width, 5);
}

// Blue heights run from 2410 for no frames up to 1410 for the full 1500, so the "05" row of 750
// lands halfway at 1910. The last line ends at x 13200, the right edge of the field.
TEST(DrmCalcLog, AudioHeightAndPenWidth) {
  // The frames code scales the heights; a last minute without enough FAC ("00") keeps the
  // scale the log had.
  {
    RecordingCanvas canvas;
    PlotDrmCalcLog(
        Request(DreamRun({{10, 150, 1500}, {10, 75, 750, "05"}, {0, 0, 0, "00"}}, kService),
                kEntry),
        canvas);
    auto first = canvas.Calls(CanvasCall::kDot, kBlue);
    auto lines = canvas.Calls(CanvasCall::kLineTo, kBlue);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(first[0].y1, 1410);
    EXPECT_DOUBLE_EQ(lines[0].y2, 1910);
    EXPECT_DOUBLE_EQ(lines[1].y2, 2410);
    EXPECT_DOUBLE_EQ(lines[2].x2, 13200);
  }
  // The expected blue pen width for each mix of the thick flag, the width set beside it and the
  // row count.
  struct Case {
    bool thick;
    int width_beside_thin;
    size_t rows;
    int width;
  } cases[] = {
      {false, 1, 10, 2}, {false, 2, 400, 2}, {true, 1, 10, 1}, {true, 3, 10, 2}, {true, 3, 400, 2}};
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    OtherLogRequest r =
        Request(DreamRun(std::vector<Row>(c.rows, Row{10, 150, 1500}), kService), kEntry);
    r.thick = c.thick;
    r.audio_width = c.width_beside_thin;
    OtherLogPlot p = PlotDrmCalcLog(r, canvas);
    EXPECT_EQ(p.runtime_minutes, static_cast<int>(c.rows));
    auto lines = canvas.Calls(CanvasCall::kLineTo, kBlue);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].width, c.width) << c.thick << c.width_beside_thin << c.rows;
  }
}

TEST(DrmCalcLog, AxisToolTipsOnlyWhenASixteenthIsAMinute) {
  RecordingCanvas canvas;
  OtherLogPlot p = PlotDrmCalcLog(
      Request(DreamRun(std::vector<Row>(15, Row{10, 150, 1500}), kService), kEntry), canvas);
  EXPECT_FALSE(p.axis_tooltips[16].has_value());
  p = PlotDrmCalcLog(Request(DreamRun(std::vector<Row>(90, Row{10, 150, 1500}), kService), kEntry),
                     canvas);
  EXPECT_EQ(p.axis_tooltips[1], " 6 min");  // 5.625
  EXPECT_EQ(p.axis_tooltips[16], " 90 min");
  EXPECT_EQ(p.runtime_text, " 1 h  30 min");
  EXPECT_EQ(p.runtime_tooltip, "Runtime:  90 min.");
}

}  // namespace
}  // namespace kestrin
