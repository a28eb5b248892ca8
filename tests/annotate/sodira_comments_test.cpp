/*
 * Checks that the selected row's label is centred on the field, moved by its offsets and clamped
 * inside the field, with its offset rewritten to match. Also checks that emptying a row's text
 * hides its label, and that the positions text always holds fourteen lines.
 */
#include "annotate/sodira_comments.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(SoDiRaComments, TheSelectedRowIsCentredMovedAndKeptInsideTheField) {
  struct Case {
    const char* what;
    std::optional<int> h, v;
    double width;
    double left, top;
    std::optional<int> h_after;
  };
  // The field spans 400 to 13200, so its centre is 6800. A 2000-wide label starts at 5800, and
  // 3500 is the unmoved top. An offset of 6500 would end the label at 14300, so it is set to 13200
  // - 2000 = 11200 and the offset is stored as 11200 - 5800 = 5400. A label 14000 wide would start
  // at -200, so it is clamped to 400 and the offset becomes 600.
  const Case cases[] = {
      {"centred, never moved", std::nullopt, std::nullopt, 2000, 5800, 3500, std::nullopt},
      {"moved", 1000, -2100, 2000, 6800, 1400, 1000},
      {"lowest", 0, 2200, 2000, 5800, 5700, 0},
      {"pushed past the right edge", 6500, 0, 2000, 11200, 3500, 5400},
      {"pushed past the left edge", -6500, 0, 2000, 400, 3500, -5400},
      {"wider than the field", 0, 0, 14000, 400, 3500, 600},
  };
  for (const Case& c : cases) {
    SoDiRaComments s;
    s.selected = 2;
    s.rows[2] = {"Fading", c.h, c.v};
    PlaceSoDiRaComment(&s, c.width);
    const CommentLabel& l = s.labels[2];
    EXPECT_EQ(l.text, "Fading") << c.what;
    EXPECT_TRUE(l.visible) << c.what;
    EXPECT_DOUBLE_EQ(l.left, c.left) << c.what;
    EXPECT_DOUBLE_EQ(l.top, c.top) << c.what;
    EXPECT_EQ(s.rows[2].h_offset, c.h_after) << c.what;
    // Only the selected row is placed.
    EXPECT_FALSE(s.labels[0].visible) << c.what;
  }
}

TEST(SoDiRaComments, AnEmptiedRowHidesItsLabel) {
  SoDiRaComments s;
  s.rows[0].text = "Fading";
  PlaceSoDiRaComment(&s, 1000);
  ASSERT_TRUE(s.labels[0].visible);
  s.rows[0].text.clear();
  // A width of 0 is passed here; with the text gone, the label is expected to hide.
  PlaceSoDiRaComment(&s, 0);
  EXPECT_FALSE(s.labels[0].visible);
  EXPECT_FALSE(s.AnyText());
}

TEST(SoDiRaComments, ThePositionsFileHasFourteenLinesWithTheUnsetOnesEmpty) {
  SoDiRaComments s;
  std::string empty;
  for (int i = 0; i < 14; ++i) empty += "\r\n";
  EXPECT_EQ(SoDiRaTextPositions(s), empty);
  s.rows[0] = {"a", 300, -150};
  s.rows[6] = {"b", std::nullopt, 75};
  const std::string text = SoDiRaTextPositions(s);
  // Each row writes its vertical offset, then its horizontal one, so row 0 starts with -150 and
  // then 300. Row 6 is the last pair: 75, then an empty line for its unset horizontal offset.
  EXPECT_EQ(text.substr(0, 12), "-150\r\n300\r\n\r");
  EXPECT_EQ(text.substr(text.size() - 6), "75\r\n\r\n");
}

}  // namespace
}  // namespace kestrin
