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

}  // namespace
}  // namespace kestrin
