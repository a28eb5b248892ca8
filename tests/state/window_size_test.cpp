#include "state/window_size.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(WindowSize, WrittenAndReadBackAndAnythingElseIsNoSize) {
  for (const WindowSize& size : {WindowSize{989, 566, false}, WindowSize{1920, 1040, true}}) {
    EXPECT_EQ(ReadWindowSize(WindowSizeText(size), 989, 566), size);
  }
  EXPECT_EQ(WindowSizeText({1600, 1000, true}), "1600,1000,1\r\n");
  // Smaller than the first size, absurdly large, not whole numbers, a flag of 2, too few or
  // too many values, nothing: the first size.
  for (const char* bad : {"900,566,0", "989,500,0", "99999,566,0", "1600.5,1000,0", "1600,1000,2",
                          "1600,1000", "1600,1000,0,7", "", "x,y,z", "-1600,1000,0"}) {
    EXPECT_FALSE(ReadWindowSize(bad, 989, 566)) << bad;
  }
}

TEST(WindowSize, TheViewKeepsTheWindowAndTheStripsEachOnItsOwnLine) {
  const ViewSettings view{WindowSize{1600, 1000, true}, true};
  const std::string text = ViewSettingsText(view);
  EXPECT_EQ(text, "1600,1000,1\r\n1\r\n");
  const ViewSettings back = ReadViewSettings(text, 989, 566);
  EXPECT_EQ(back.window, view.window);
  EXPECT_TRUE(back.sun_strips);
  // A damaged window line loses the size only; a missing or odd second line leaves the
  // strips off.
  EXPECT_FALSE(ReadViewSettings("1,2,3\r\n1\r\n", 989, 566).window);
  EXPECT_TRUE(ReadViewSettings("1,2,3\r\n1\r\n", 989, 566).sun_strips);
  EXPECT_FALSE(ReadViewSettings("1600,1000,0\r\n", 989, 566).sun_strips);
  EXPECT_FALSE(ReadViewSettings("1600,1000,0\r\nyes\r\n", 989, 566).sun_strips);
  EXPECT_EQ(ReadViewSettings(ViewSettingsText({std::nullopt, true}), 989, 566).window,
            std::nullopt);
}

}  // namespace
}  // namespace kestrin
