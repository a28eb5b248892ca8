#include "geo/locations.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(Locations, MaidenheadLocatorsToTheCentreOfTheirSubSquare) {
  struct Case {
    const char* locator;
    const char* normalised;
    const char* lat;  // deg min hemi
    const char* lon;
    double latitude, longitude;
  } cases[] = {
      {"JO89xi", "JO89xi", "59 21 N", "17 57 E", 59.3542, 17.9583},
      {"fn31PR", "FN31pr", "41 44 N", "72 42 W", 41.7292, -72.7083},
      {"QF56od", "QF56od", "33 51 S", "151 13 E", -33.8542, 151.2083},
  };
  for (const Case& c : cases) {
    auto p = FromMaidenhead(c.locator);
    ASSERT_TRUE(p) << c.locator;
    EXPECT_EQ(p->locator, c.normalised);
    EXPECT_NEAR(p->latitude, c.latitude, 1e-4) << c.locator;
    EXPECT_NEAR(p->longitude, c.longitude, 1e-4) << c.locator;
    EXPECT_EQ(p->lat_deg + " " + p->lat_min + " " + p->lat_hemi, c.lat) << c.locator;
    EXPECT_EQ(p->lon_deg + " " + p->lon_min + " " + p->lon_hemi, c.lon) << c.locator;
  }
  // Wrong lengths, letters beyond R or X, no digits: no locator.
  for (const char* bad : {"JO89x", "JO89xia", "SO89xi", "JO89yi", "JOXXxi", "ABCDEF", "JO8?xi"}) {
    EXPECT_FALSE(FromMaidenhead(bad)) << bad;
  }
}

TEST(LocationsFile, EveryWholeRecordIsReadAndWhatCannotBeReadStaysAsItWas) {
  // A record with an empty item no longer ends the reading; a record cut off at the end stays.
  std::string text =
      "\"Alpha\"\r\n\"59\"\r\n\"20\"\r\n\"\"\r\n\"018\"\r\n\"04\"\r\n\"\"\r\n"
      "Bravo ,  60,21,N\n017,05,E\n"
      "\"Cut\"\r\n\"61\"\r\n";
  LocationsFile file = ReadLocationsFile(text);
  ASSERT_EQ(file.locations.size(), 2u);
  EXPECT_EQ(file.locations[0], (Location{"Alpha", "59", "20", "", "018", "04", ""}));
  EXPECT_EQ(file.locations[1], (Location{"Bravo", "60", "21", "N", "017", "05", "E"}));
  EXPECT_EQ(file.tail, "\"Cut\"\r\n\"61\"\r\n");
  EXPECT_EQ(LocationsFileText(file), text);  // read and written back unchanged

  // Removing one rewrites the others byte for byte; an addition goes before the cut record.
  file.Remove("Alpha");
  file.Add(MakeLocation("Golf", "1", "2", "S", "3", "4", "W"));
  EXPECT_EQ(LocationsFileText(file),
            "Bravo ,  60,21,N\n017,05,E\n"
            "\"Golf\"\r\n\"01\"\r\n\"02\"\r\n\"S\"\r\n\"03\"\r\n\"04\"\r\n\"W\"\r\n"
            "\"Cut\"\r\n\"61\"\r\n");

  // A blank line between records (or at the end) is no item and stays where it was.
  std::string blank =
      "Alpha,59,20,N,018,04,E\r\n\r\nBravo,60,21,N,017,05,E\r\n   \r\n\"\",1,2,N,3,4,E\r\n\r\n";
  LocationsFile spaced = ReadLocationsFile(blank);
  ASSERT_EQ(spaced.locations.size(), 3u);
  EXPECT_EQ(spaced.locations[1].name, "Bravo");
  EXPECT_EQ(spaced.locations[2].name, "");
  EXPECT_EQ(LocationsFileText(spaced), blank);
  spaced.Add(MakeLocation("Golf", "1", "2", "S", "3", "4", "W"));
  EXPECT_EQ(ReadLocations(LocationsFileText(spaced)).size(), 4u);

  // A last record without its line end gets one before the next.
  LocationsFile bare = ReadLocationsFile("a,1,2,N,3,4,E");
  bare.Add(MakeLocation("b", "1", "2", "N", "3", "4", "E"));
  EXPECT_EQ(ReadLocations(LocationsFileText(bare)).size(), 2u);
}

TEST(Locations, PositionTextsReadAsDecimalDegrees) {
  EXPECT_NEAR(LatitudeFromText("46\xC2\xB0"
                               "57'N"),
              46.95, 1e-9);
  EXPECT_NEAR(LatitudeFromText("5\xB0"
                               "3'N"),
              5.05, 1e-9);
  EXPECT_NEAR(LongitudeFromText("118\xC2\xB0"
                                "04'W"),
              -118.0667, 1e-4);
  EXPECT_NEAR(LongitudeFromText("7\xC2\xB0"
                                "26'E"),
              7.4333, 1e-4);
  EXPECT_NEAR(LatitudeFromText("33\xC2\xB0"
                               "51'S"),
              -33.85, 1e-9);
  EXPECT_EQ(LatitudeFromText(""), 0);
}

TEST(Locations, TheFileHoldsSevenQuotedItemsALocation) {
  std::vector<Location> list = {MakeLocation("Home", "46", "57", "N", "7", "6", "E"),
                                MakeLocation("Cabin", "5", "3", "S", "118", "4", "W")};
  EXPECT_EQ(list[0].lon_deg, "07");
  EXPECT_EQ(list[0].lon_min, "06");
  std::string text = LocationsText(list);
  EXPECT_EQ(text.substr(0, 20), "\"Home\"\r\n\"46\"\r\n\"57\"\r\n");
  EXPECT_EQ(ReadLocations(text), list);
  EXPECT_EQ(ReadLocations(text.substr(0, text.size() - 10)).size(), 1u);  // a cut-off record
  EXPECT_TRUE(ReadLocations("").empty());
}

}  // namespace
}  // namespace kestrin
