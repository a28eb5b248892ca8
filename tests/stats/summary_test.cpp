/*
 * Checks how panel figures become the summary file. Collect runs CollectStationFigures,
 * CollectGrowingFigures and MarkUncertainSite in that order to fill SummaryFigures.
 * SummaryFileName and SummaryFileText then render those figures, and Lines splits the text at CRLF
 * so tests can check single lines. The panel holds its degree signs as Latin-1 bytes so the tests
 * can see them come out as UTF-8.
 */
#include "stats/summary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "base/version.h"

namespace kestrin {
namespace {

// The azimuth keeps the panel's layout of two values around " / " with "deg." after them; the edge
// tests below change only this and the site.
PanelState Panel() {
  PanelState p;
  p.label = "Test";
  p.frequency = "7330";
  p.date = "2023-01-05";
  p.site = "Nauen (DEU)";
  p.bitrate = "18.56 kbps";
  p.mode_bandwidth = "A / 10 kHz";
  p.start_time = "14:05";
  p.runtime = "1 h 05 min";
  p.longitude =
      "7\xB0"
      "26'E";
  p.latitude =
      "46\xB0"
      "57'N";
  p.distance = "705";
  p.azimuth = " 27 / 213  deg.";
  p.snr_max = {"25.10", "Logged at 14:20:07"};
  p.snr_min = {"3.20", ""};
  p.snr_avg = {"17.00", ""};
  p.delay_max = {"2.50", ""};
  p.delay_min = {"0.10", ""};
  p.delay_avg = {"1.00", ""};
  p.doppler_max = {"1.90", ""};
  p.doppler_min = {"0.11", ""};
  p.doppler_avg = {"0.50", ""};
  p.audio_percent = "99.20 %";
  p.fac_percent = "98.00 %";
  p.qam = "64  QAM";
  p.protection = "1 / 0";
  return p;
}

// The site check runs last because it reads the distance and azimuths already collected. A null
// errors pointer is allowed, and the tests that pass it check no error counts.
SummaryFigures Collect(const PanelState& p, int minutes, const BitErrors* errors) {
  SummaryFigures f;
  CollectStationFigures(p, "A0010 from 14:05", &f);
  GrowingSources g;
  g.runtime_minutes = minutes;
  g.end_time = "15:10";
  g.software = "Dream";
  g.version = "2.1.1";
  g.rx_configuration = "Nick - SDR and a long wire";
  // Six times of the extreme values; the sixth, 14:24:59, is shown cut to minutes with the full
  // time kept as the tooltip.
  g.extreme_times = {"14:20:07", "14:50:00", "14:21:00", "14:22:00", "14:23:00", "14:24:59"};
  g.bit_errors = errors;
  CollectGrowingFigures(p, g, &f);
  MarkUncertainSite(&f);
  return f;
}

// Each line is expected to end in CRLF, so a trailing CRLF produces no empty last entry.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

TEST(Summary, TheFileHoldsThePanelsFiguresFromColumn32) {
  BitErrors errors;
  errors.sync = {"14:06:00"};
  errors.fac = {"14:06:00", "14:07:00"};
  errors.msc = {"14:06:00", "14:07:00", "14:08:00"};
  SummaryFigures f = Collect(Panel(), 65, &errors);
  EXPECT_EQ(SummaryFileName(f), "Test_7330kHz_2023-01-05_1405UTC_DRM.txt");
  std::vector<std::string> lines = Lines(SummaryFileText(f, SummaryFileName(f)));
  // The first line is empty, the second names the file, and the last names the program's version.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "File Name: Test_7330kHz_2023-01-05_1405UTC_DRM.txt");
  // Every label is 31 characters: each value begins in column 32.
  for (size_t i = 3; i < 36; ++i) {
    EXPECT_EQ(lines[i][30], ' ') << lines[i];
    EXPECT_NE(lines[i][31], ' ') << lines[i];
  }
  // value takes a 1-based line number and returns the text from column 32 onward.
  auto value = [&](size_t line) { return lines[line - 1].substr(31); };
  EXPECT_EQ(value(6), "7330 kHz");
  // The runtime in minutes comes from the growing sources, and the panel's hour text follows it.
  EXPECT_EQ(value(10), "65 min. 1 h 05 min");
  EXPECT_EQ(value(11),
            "7\xC2\xB0"
            "26'E");  // the longitude, as the window shows it, in UTF-8
  EXPECT_EQ(value(13), "705 km");
  EXPECT_EQ(value(14), "27  deg.");  // the first four characters, as the panel has them
  EXPECT_EQ(value(15), "213  deg.");
  EXPECT_EQ(value(17), "Dream 2.1.1");
  EXPECT_EQ(value(20), "A0010 from 14:05");
  EXPECT_EQ(value(25), "25.10 dB at 14:20 UTC");
  EXPECT_EQ(value(32), "0.11 Hz at 14:24 UTC");
  EXPECT_EQ(value(33), "0.50 Hz");
  EXPECT_EQ(value(34), "1");
  EXPECT_EQ(value(35), "2");  // the FAC count, as "Fast Access Ch.:" shows it
  EXPECT_EQ(value(36), "3");
  EXPECT_EQ(lines[37], "Kestrin: Version " + VersionText());
  EXPECT_EQ(f.times[5].shown, "14:24");
  EXPECT_EQ(f.times[5].tooltip, "14:24:59");
}

TEST(Summary, RuntimeUnitAzimuthAndSiteEdges) {
  // Up to 59 minutes the runtime is minutes alone.
  EXPECT_EQ(Collect(Panel(), 59, nullptr).runtime_hours, "");
  // At 60 minutes the panel's hour text is included.
  EXPECT_EQ(Collect(Panel(), 60, nullptr).runtime_hours, "1 h 05 min");
  PanelState miles = Panel();
  miles.distance_unit = DistanceUnit::kMiles;
  EXPECT_EQ(Collect(miles, 60, nullptr).distance_unit, "miles");
  PanelState unknown = Panel();
  unknown.azimuth = "?";
  SummaryFigures f = Collect(unknown, 60, nullptr);
  EXPECT_EQ(f.azimuth_to, "?");
  EXPECT_EQ(f.azimuth_from, "?");
  PanelState three_digits = Panel();
  three_digits.azimuth = " 123 / 303  deg.";
  f = Collect(three_digits, 60, nullptr);
  EXPECT_EQ(f.azimuth_to, "123 deg.");
  EXPECT_EQ(f.azimuth_from, "303  deg.");
  PanelState several = Panel();
  several.site = "Multiple Sites";
  f = Collect(several, 60, nullptr);
  EXPECT_EQ(f.distance, "?");
  EXPECT_EQ(f.azimuth_to, "?");
  // Multiple sites leave the distance and the outgoing azimuth unknown, but the return azimuth is
  // still taken from the panel.
  EXPECT_EQ(f.azimuth_from, "213  deg.");
}

// An old receiver's Latin-1 label goes into the file's name and text as UTF-8, as every other
// text the program writes.
TEST(Summary, ALatinOneLabelIsWrittenAsUtf8) {
  PanelState p = Panel();
  // The single byte \xF6 must come out as the two UTF-8 bytes \xC3\xB6 in both the name and the
  // text, leaving no raw byte behind.
  p.label = "K\xF6ln";
  const SummaryFigures f = Collect(p, 60, nullptr);
  const std::string name = SummaryFileName(f);
  EXPECT_EQ(name.substr(0, 6), "K\xC3\xB6ln_");
  const std::string text = SummaryFileText(f, name);
  EXPECT_NE(text.find("K\xC3\xB6ln"), std::string::npos);
  EXPECT_NE(text.find("46\xC2\xB0"
                      "57'N"),
            std::string::npos);
  EXPECT_EQ(text.find("\xF6"), std::string::npos);
  EXPECT_NE(ReducedSummaryFileText(f).find("K\xC3\xB6ln"), std::string::npos);
}

TEST(Summary, ALabelThatIsNoFileNameStaysInsideItsFolder) {
  PanelState p = Panel();
  // The slashes and ".." are removed from the label, while the part of the name after the label
  // stays unchanged.
  p.label = "../../AC/DC";
  std::string name = SummaryFileName(Collect(p, 60, nullptr));
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_EQ(name.find(".."), std::string::npos);
  const std::string tail = "_7330kHz_2023-01-05_1405UTC_DRM.txt";
  EXPECT_EQ(name.substr(name.size() - tail.size()), tail);
}

}  // namespace
}  // namespace kestrin
