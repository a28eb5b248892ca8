#include "base/plot_geometry.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(PlotGeometry, TheFirstSizeIsFifteenUnitsAPixelAcrossToTheLastBit) {
  const PlotGeometry first;
  for (double x : {0.0, 400.0, 777.7, 6800.0, 13200.0, 14835.0}) {
    EXPECT_EQ(first.XPixels(x), x / 15.0) << x;
    EXPECT_EQ(first.XUnits(x / 15.0), x / 15.0 * 15.0) << x;
  }
  for (double y : {0.0, 1400.0, 3333.3, 5900.0, 7215.0}) {
    EXPECT_EQ(first.YPixels(y), y / 12.75) << y;
  }
}

TEST(PlotGeometry, ALargerWindowStretchesTheFieldAloneAndMovesWhatLiesBeyondIt) {
  // 611 pixels wider and 434 higher: the window maximised on a 1600 x 1000 screen.
  const PlotGeometry g{611, 434};
  // Left of and above the field: where they were.
  EXPECT_DOUBLE_EQ(g.XPixels(210), 210 / 15.0);
  EXPECT_DOUBLE_EQ(g.YPixels(1122), 1122 / 12.75);
  // The field's edges: its near edges stay, its far edges take all the extra.
  EXPECT_DOUBLE_EQ(g.XPixels(400), 400 / 15.0);
  EXPECT_DOUBLE_EQ(g.XPixels(13200), 13200 / 15.0 + 611);
  EXPECT_DOUBLE_EQ(g.YPixels(1400), 1400 / 12.75);
  EXPECT_DOUBLE_EQ(g.YPixels(5900), 5900 / 12.75 + 434);
  // Inside, even steps: the middle of the field is the middle of its pixels.
  EXPECT_DOUBLE_EQ(g.XPixels(6800), (400 / 15.0 + 13200 / 15.0 + 611) / 2);
  EXPECT_DOUBLE_EQ(g.FieldXScale(), (12800 / 15.0 + 611) / 12800);
  EXPECT_DOUBLE_EQ(g.FieldYScale(), (4500 / 12.75 + 434) / 4500);
  // Right of and below: moved by the extra.
  EXPECT_DOUBLE_EQ(g.XPixels(13350), 13350 / 15.0 + 611);
  EXPECT_DOUBLE_EQ(g.YPixels(6017), 6017 / 12.75 + 434);
  // And back: every place is found again from its pixel.
  for (double x : {0.0, 399.0, 400.0, 5000.0, 13200.0, 14000.0}) {
    EXPECT_NEAR(g.XUnits(g.XPixels(x)), x, 1e-9) << x;
  }
  for (double y : {100.0, 1400.0, 4000.0, 5900.0, 7000.0}) {
    EXPECT_NEAR(g.YUnits(g.YPixels(y)), y, 1e-9) << y;
  }
  // A smaller window is the first size.
  const PlotGeometry smaller{-50, -20};
  EXPECT_EQ(smaller.XPixels(13200), 13200 / 15.0);
}

}  // namespace
}  // namespace kestrin
