/*
 * Checks the great-circle helpers: receiver and transmitter azimuths and distance, the arctangent
 * distance with its negative far-side figure and its correction, unit conversion, the long path,
 * the text formats, and the four numbers passed through SitemanAzText.
 */
#include "geo/great_circle.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(GreatCircle, AzimuthsAndDistances) {
  struct Case {
    const char* name;
    double rx_lat, rx_lon, tx_lat, tx_lon;
    int rx2tx, tx2rx;
    long long distance;  // law of cosines; -1: not checked
  } cases[] = {
      {"Stockholm to Munich", 59.33, 18.07, 48.08, 10.70, 204, 18, 1339},
      {"Stockholm to New York", 59.33, 18.07, 40.70, -74.00, 295, 38, -1},
      {"due north, not east", 10, 20, 30, 20, 360, 180, -1},
      {"a hair east of north", 10, 20, 30, 20.0001, 0, 180, -1},
      {"antipodes", 0, 0, 0, 180, -1, -1, 20002},
  };
  for (const Case& c : cases) {
    AzimuthDistance r = CalcAZandDist(c.rx_lat, c.rx_lon, c.tx_lat, c.tx_lon);
    // Any negative expected value skips its check, as for the antipodes, where no single bearing
    // is expected.
    if (c.rx2tx >= 0) {
      EXPECT_EQ(r.Rx2Tx, c.rx2tx) << c.name;
    }
    if (c.tx2rx >= 0) {
      EXPECT_EQ(r.Tx2Rx, c.tx2rx) << c.name;
    }
    if (c.distance >= 0) {
      EXPECT_EQ(r.TxDistance, c.distance) << c.name;
    }
    // In every case the bearing stays within 0..360; due north gives 360, while a hair east of
    // north gives 0.
    EXPECT_GE(r.Rx2Tx, 0);
    EXPECT_LE(r.Rx2Tx, 360);
  }
  // Identical points give distance 0, and the back bearing must still fall in range.
  AzimuthDistance same = CalcAZandDist(46.95, 7.43, 46.95, 7.43);
  EXPECT_EQ(same.TxDistance, 0);
  EXPECT_GE(same.Tx2Rx, 0);
  EXPECT_LE(same.Tx2Rx, 360);
}

TEST(GreatCircle, TheArctangentDistanceAndItsCorrection) {
  EXPECT_EQ(GetDistance(59.33, 18.07, 48.08, 10.70), 1341);
  auto far = GetDistance(59.33, 18.07, -33.9, 151.2);
  ASSERT_TRUE(far);
  // Beyond the far-side limit GetDistance gives a negative figure; ShownDistanceKm adds 20018, so
  // -4422 shows as 15596.
  EXPECT_EQ(*far, -4422);
  EXPECT_EQ(ShownDistanceKm(*far), 15596);
  // A receiver at latitude 0 gets no distance at all.
  EXPECT_FALSE(GetDistance(0, 18.07, 48.08, 10.70));  // "Error"
}

TEST(GreatCircle, UnitsLongPathAndTexts) {
  EXPECT_EQ(KmToMiles(500), 311);
  EXPECT_EQ(ShownMilesToKm(311), 501);  // 311 x 1.609343 = 500.5 -> 501 (even)
  EXPECT_EQ(ShownKmToMiles(500.4), 311);
  // LongPath subtracts the short path from a full circle: 1339 km gives 38698, a circle of 40037
  // km; in miles 832 gives 24046, a circle of 24878. Applying it twice returns the start.
  EXPECT_EQ(LongPath(1339, false), 38698);
  EXPECT_EQ(LongPath(LongPath(1339, false), false), 1339);
  EXPECT_EQ(LongPath(832, true), 24046);
  // A number without a sign gets a leading space where a minus would stand, as SignText shows; the
  // last argument matches the count of spaces before "deg.".
  EXPECT_EQ(AzimuthText(204, 18, 2), " 204 / 18  deg.");
  EXPECT_EQ(AzimuthText(-1, 360, 3), "-1 / 360   deg.");
  EXPECT_EQ(SignText(0), " 0");
  // Nearest rounds halves to even.
  EXPECT_EQ(Nearest(2.5), 2);
  EXPECT_EQ(Nearest(3.5), 4);
  // CutSiteName drops a bracketed country code and trailing spaces.
  EXPECT_EQ(CutSiteName("Nauen (DEU)"), "Nauen");
  EXPECT_EQ(CutSiteName("Nauen   "), "Nauen");
  EXPECT_FLOAT_EQ(Acos(0), 3.14159265358979f / 2);
  // An argument above 1 gives 0, the arccosine of 1.
  EXPECT_FLOAT_EQ(Acos(2), 0);
}

TEST(GreatCircle, SitemanAzHandsOverFourNumbers) {
  double rx_lon = 1, rx_lat = 2, tx_lon = 3, tx_lat = 4;
  // The text carries receiver longitude and latitude, then transmitter longitude and latitude,
  // each read back into its pointer in that order.
  ReadSitemanAz(SitemanAzText(7.43, 46.95, -74, -33.5), &rx_lon, &rx_lat, &tx_lon, &tx_lat);
  EXPECT_DOUBLE_EQ(rx_lon, 7.43);
  EXPECT_DOUBLE_EQ(tx_lat, -33.5);
  rx_lon = 1;
  // Lines end in CRLF; a line that is not a number leaves its value as it was, and the next still
  // goes to rx_lat.
  ReadSitemanAz("abc\r\n5\r\n", &rx_lon, &rx_lat, &tx_lon, &tx_lat);
  EXPECT_DOUBLE_EQ(rx_lon, 1);  // no number: the position stays
  EXPECT_DOUBLE_EQ(rx_lat, 5);
}

}  // namespace
}  // namespace kestrin
