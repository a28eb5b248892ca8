/*
 * Writes a record whose every field holds its own value into the main and compare panel file texts
 * and reads it back, checking each value's position by index and that a round trip gives the same
 * record. A panel state saved with Record() and shown again with ShowRecord() keeps its figures,
 * tool tips, modes and distance unit. ShowCompareRecord() derives a runtime tool tip.
 * ShowLogHeader() fills a panel from a log header, and the result depends on the compare flags and
 * on whether a record is present.
 */
#include "plot/panel_record.h"

#include <gtest/gtest.h>

#include "plot/log_header.h"
#include "plot/panel_state.h"
#include "support/field_text.h"

namespace kestrin {
namespace {

// A record whose every value names its field, so that a value in the wrong place shows.
PanelRecord Named() {
  PanelRecord r;
  r.label = "label";
  r.frequency = "7440";
  r.site = "site";
  r.date = "2026-03-01";
  r.mode_bandwidth = "B / 10 kHz";
  r.bitrate = "18.56 kbps";
  r.bitrate_caption = "Bitrate (at log start):";
  r.qam = "64  QAM";
  r.protection = "0 / 1";
  r.audio = "99.00 %";
  r.fac = "98.00 %";
  r.snr_max = "25.00";
  r.doppler_avg = "0.50";
  // The literal is split after the escape so that the digits following it are not read as further
  // hex digits of that escape.
  r.longitude =
      "7\xC2\xB0"
      "26'E";
  r.latitude =
      "46\xC2\xB0"
      "57'N";
  r.distance = "753";
  r.distance_unit = "km";
  r.azimuth = " 36 / 221  deg.";
  r.runtime = "1 h 26 min";
  r.logged_at = {"t1", "t2", "t3", "t4", "t5", "t6"};
  // The record has four mode slots, filled as the panel state's Record() fills them: the first
  // three modes and the fifth.
  r.modes = {"m1", "m2", "m3", "m5"};
  r.runtime_tooltip = "Runtime:  86 min.";
  r.location = "Location: Home";
  r.software = "Dream 2.1.1";
  // Three error lines, six summary times and three bit error texts follow, so that the last value,
  // the xHE text, lands at index 52, the 53rd item.
  r.error_counts = {"1 errors in Fast Access Channel", "2 errors in Fast Access Channel",
                    "3 errors in Main Service Channel"};
  r.summary_times = {"s1", "s2", "s3", "s4", "s5", "s6"};
  r.bit_errors = {"b1", "b2", "b3"};
  r.xhe = "xHE-AAC";
  return r;
}

TEST(PanelRecord, TheMainFileKeepsItsFiftyThreeValuesInOrder) {
  PanelRecord r = Named();
  std::string text = MainPanelFileText(r);
  // FieldValues splits the file text back into its values in file order, so each index below is
  // one item's position in the file.
  std::vector<std::string> v = testing::FieldValues(text);
  ASSERT_EQ(v.size(), kMainPanelItems);
  EXPECT_EQ(v[0], "label");
  EXPECT_EQ(v[6], "Bitrate (at log start):");  // item 7: the caption
  EXPECT_EQ(v[10], "25.00");                   // item 11: SNR max
  EXPECT_EQ(v[21], "site");                    // item 22: the site again
  EXPECT_EQ(v[25], "1 h 26 min");
  EXPECT_EQ(v[26], "t1");
  // The six logged-at times take indexes 26 to 31, so the four mode slots take 32 to 35, and the
  // last one holds m5.
  EXPECT_EQ(v[35], "m5");
  EXPECT_EQ(v[37], "64  QAM");  // item 38: the constellation
  EXPECT_EQ(v[39], "Dream 2.1.1");
  EXPECT_EQ(v[42], "3 errors in Main Service Channel");
  EXPECT_EQ(v[43], "s1");
  EXPECT_EQ(v[51], "b3");
  EXPECT_EQ(v[52], "xHE-AAC");
  // The round trip compares the whole record, so any field that is written but not read back, or
  // read into another field, fails here.
  EXPECT_EQ(ReadMainPanelFile(text), r);
  // A short file reads as far as it goes, the rest empty.
  PanelRecord partial = ReadMainPanelFile("\"only the label\"\r\n");
  EXPECT_EQ(partial.label, "only the label");
  EXPECT_EQ(partial.xhe, "");
}

TEST(PanelRecord, TheCompareFileHoldsTheConstellationAndTheSoftwareInsteadOfTheCaptions) {
  PanelRecord r = Named();
  std::vector<std::string> v = testing::FieldValues(ComparePanelFileText(r));
  // The compare file has its own item count and puts the constellation and the software where the
  // main file has the bitrate caption and the site.
  ASSERT_EQ(v.size(), kComparePanelItems);
  EXPECT_EQ(v[6], "64  QAM");       // item 7
  EXPECT_EQ(v[21], "Dream 2.1.1");  // item 22
  // Fields with no slot in the compare file, such as the xHE text and the bitrate caption, come
  // back empty.
  PanelRecord back = ReadComparePanelFile(ComparePanelFileText(r));
  EXPECT_EQ(back.site, "site");
  EXPECT_EQ(back.xhe, "");  // not in this file
  EXPECT_EQ(back.bitrate_caption, "");
}

TEST(PanelState, SavedFiguresComeBackWithTheFirstThreeModesAndTheFifth) {
  PanelState shown;
  shown.label = "RRI";
  shown.snr_max = {"25.00", "Logged at 18:19:56"};
  shown.modes = {"m1", "m2", "m3", "m4", "m5", "m6"};
  shown.distance_unit = DistanceUnit::kMiles;
  // Record() keeps modes 1, 2, 3 and 5 from the six shown, and writes the miles unit as the text
  // "miles".
  PanelRecord r = shown.Record();
  EXPECT_EQ(r.modes, (std::array<std::string, 4>{"m1", "m2", "m3", "m5"}));
  EXPECT_EQ(r.distance_unit, "miles");

  PanelState restored;
  // This goes through the main file text, so the restored state reflects what that file can hold,
  // including the tool tip saved with SNR max.
  restored.ShowRecord(ReadMainPanelFile(MainPanelFileText(r)));
  EXPECT_EQ(restored.label, "RRI");
  EXPECT_EQ(restored.snr_max.tooltip, "Logged at 18:19:56");
  EXPECT_EQ(restored.modes, (std::vector<std::string>{"m1", "m2", "m3", "m5"}));
  EXPECT_EQ(restored.distance_unit, DistanceUnit::kMiles);

  // The second log's runtime gives its tool tip in minutes from an hour on.
  PanelState second;
  PanelRecord c;
  // 2 h 05 min gives 2 × 60 + 5 = 125 minutes in the tool tip; the 0 h case below leaves the tool
  // tip empty.
  c.runtime = "  2 h 05 min";
  second.ShowCompareRecord(c);
  EXPECT_EQ(second.runtime_tooltip, "Runtime:  125 min.");
  c.runtime = "  0 h 05 min";
  second.ShowCompareRecord(c);
  EXPECT_EQ(second.runtime_tooltip, "");
}

TEST(LogHeader, TheHeaderFillsThePanelInMainModeOnly) {
  LogRecord record;
  record.RxSoftware = "Dream";
  record.Version = "2.1.1";
  record.Label = "RRI";
  record.BitrateText = "18.56 kbps";
  record.RobustnessMode = "B";
  record.BandwidthText = "10 kHz";
  LogHeaderInput in;
  in.record = record;
  in.first_row.FreqMode = "7440/B0010";
  in.latitude_text = "lat";
  in.longitude_text = "lon";

  // The bitrate is preset so that the test can see whether ShowLogHeader replaces it.
  PanelState p;
  p.bitrate = "11.64 kbps";  // the last log's
  ShowLogHeader(&p, in);
  EXPECT_EQ(p.label, "RRI");
  EXPECT_EQ(p.software, "Dream 2.1.1");
  // The mode and bandwidth are joined as "B / 10 kHz", and the frequency is the part of the first
  // row's FreqMode before the slash.
  EXPECT_EQ(p.bitrate, "11.64 kbps");  // kept while "Co&mp. Log" is off
  EXPECT_EQ(p.mode_bandwidth, "B / 10 kHz");
  EXPECT_EQ(p.frequency, "7440");
  EXPECT_TRUE(p.unit_follows_frequency);
  in.compare_log_enabled = true;
  ShowLogHeader(&p, in);
  // Once the compare log is enabled, the header's bitrate replaces the one that was shown.
  EXPECT_EQ(p.bitrate, "18.56 kbps");

  PanelState compare;
  // In compare mode only the frequency comes from the header input; the label is left at "label"
  // and not replaced by the record's "RRI".
  in.compare_mode = true;
  in.first_row.FreqMode = "9670/A0010";
  ShowLogHeader(&compare, in);
  EXPECT_EQ(compare.label, "label");  // the main log's header stays
  EXPECT_EQ(compare.frequency, "9670");

  PanelState unknown;
  in.compare_mode = false;
  // Without a record the label falls back to "File".
  in.record.reset();
  ShowLogHeader(&unknown, in);
  EXPECT_EQ(unknown.label, "File");
}

}  // namespace
}  // namespace kestrin
