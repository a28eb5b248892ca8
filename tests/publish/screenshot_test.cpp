/*
 * Checks the pure helpers behind screenshots. ScreenshotName and DreamDumpName build PNG file
 * names from a log's frequency, date, times and nickname or label. AzimuthQuestions returns the
 * warning titles a screenshot raises, in the order they are asked.
 */
#include "publish/screenshot.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(ScreenshotNames, ComposedFromTheLogAndSafe) {
  // The date loses its century and dashes, and each time loses its colon: "2015-11-05" becomes
  // "151105" and "14:00" becomes "1400".
  EXPECT_EQ(ScreenshotName("6095", "2015-11-05", "14:00", "14:30", "Nick"),
            "6095-151105-1400-1430-Nick.png");
  // A nickname with a path in it stays one name in the folder.
  EXPECT_EQ(ScreenshotName("6095", "2015-11-05", "14:00", "14:30", "../x/y"),
            "6095-151105-1400-1430-.__x_y.png");
  // An inner dot stays, but a trailing dot becomes "_", so "J.R." ends as "J.R_" before ".png".
  EXPECT_EQ(ScreenshotName("6095", "2015-11-05", "14:00", "14:30", "J.R."),
            "6095-151105-1400-1430-J.R_.png");  // the name's own trailing dot only
  // Only "A0010", the label's text before " from", appears in the name. An empty label is written
  // as "XXXXX".
  EXPECT_EQ(DreamDumpName("6095", "2015-11-05", "14:00", "A0010 from 14:00", "14:30"),
            "DreamDump 6095 kHz 151105 from 1400- A0010 at 1430.png");
  EXPECT_EQ(DreamDumpName("6095", "2015-11-05", "14:00", "", "14:30"),
            "DreamDump 6095 kHz 151105 from 1400- XXXXX at 1430.png");
}

TEST(ScreenshotNames, AzimuthQuestionsInTheirOrder) {
  struct Case {
    ScreenshotCheckInput in;
    std::vector<std::string> titles;
  };
  // A known azimuth asks nothing. A "?" azimuth always asks "Forgot Azimuth?", and a real site
  // with the flag set first asks about a frequency or azimuth error.
  const Case cases[] = {
      {{"Tiganesti", "123 / 303  deg.", false}, {}},
      {{"No Record", "?", true}, {"  Forgot Azimuth?"}},  // a log without a site: that alone
      {{"Tiganesti", "?", true}, {"  Frequncy or Azimuth Error", "  Forgot Azimuth?"}},
      {{"Tiganesti", "?", false}, {"  Forgot Azimuth?"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> titles;
    for (const ScreenshotQuestion& q : AzimuthQuestions(c.in)) titles.push_back(q.title);
    EXPECT_EQ(titles, c.titles) << c.in.first_site << c.in.azimuth;
  }
}

}  // namespace
}  // namespace kestrin
