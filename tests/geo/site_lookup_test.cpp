/*
 * Checks LookUpSites against a small fixed SitesList. It covers which records a frequency matches,
 * how one site serving several records collapses to a single name, and the distance text for one
 * site, several sites or no coordinates. It also checks the corrected and uncorrected far-side
 * figures, and ReadMultipleSites dropping a line whose distance will not parse.
 */
#include "geo/site_lookup.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/file_util.h"

namespace kestrin {
namespace {

// Two services share one site on 6095, 60950 begins with the same digits, 7440 has two sites, and
// one record has every coordinate 0.
SitesList Sites() {
  SitesList l;
  l.date_stamp = "26-12-01";
  l.records = {{"6095 kHz Radio A", "13", "24", "52", "31", "Nauen (DEU)"},
               {"6095 kHz Radio B", "13", "24", "52", "31", "Nauen (DEU)"},
               {"60950 kHz VHF", "13", "24", "52", "31", "Berlin (DEU)"},
               {"7440 kHz RRI", "26", "5", "44", "26", "Tiganesti (ROU)"},
               {"7440 kHz RRI", "151", "12", "33", "-54", "Sydney (AUS)"},
               {"855 kHz AM", "0", "0", "0", "0", "Nowhere (XXX)"}};
  return l;
}

TEST(SiteLookup, TheKeyIsTheFrequencyAndkHzOverAtLeastSevenCharacters) {
  // 60950 does not match 6095, so more than the leading digits is compared.
  SiteLookup r = LookUpSites(Sites(), "6095", 59.33, 18.07, true);
  EXPECT_EQ(r.sites, (std::vector<std::string>{"Nauen (DEU)"}));  // once for two services
  EXPECT_EQ(r.anzahlsites, 1);
  EXPECT_EQ(r.TxDistance, std::to_string(*r.first_distance));
  // The site name appears once, but multiplesites keeps a line for each matching record.
  EXPECT_EQ(ReadMultipleSites(r.multiplesites).size(), 2u);  // a line for each record

  SiteLookup am = LookUpSites(Sites(), "855", 59.33, 18.07, true);
  EXPECT_EQ(am.sites, (std::vector<std::string>{"Nowhere (XXX)"}));
  EXPECT_EQ(am.TxDistance, "-1");  // no coordinates
}

TEST(SiteLookup, SeveralSitesAndTheFarSide) {
  SiteLookup r = LookUpSites(Sites(), "7440", 59.33, 18.07, true);
  EXPECT_EQ(r.anzahlsites, 2);
  // With two sites there is no single distance, so TxDistance stays empty.
  EXPECT_EQ(r.TxDistance, "");
  EXPECT_EQ(r.sites.size(), 2u);

  SitesList far;
  far.records = {{"7440 kHz RRI", "151", "12", "33", "-54", "Sydney (AUS)"}};
  SiteLookup main = LookUpSites(far, "7440", 59.33, 18.07, true);
  // Sydney lies beyond the far-side limit: the main lookup stores the corrected 15596, the same
  // value ShownDistanceKm gives for -4422.
  EXPECT_EQ(main.first_distance, 15596);
  EXPECT_EQ(main.TxDistance, "15596");
  auto lines = ReadMultipleSites(main.multiplesites);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].km, 15596);
  // The compare log keeps the uncorrected figures; the choice adds 20018 back.
  SiteLookup compare = LookUpSites(far, "7440", 59.33, 18.07, false);
  // With the last argument false the raw figures stay: -4422 km divided by 1.609343 rounds to
  // -2748 miles.
  EXPECT_EQ(ReadMultipleSites(compare.multiplesites)[0].km, -4422);
  EXPECT_EQ(ReadMultipleSites(compare.multiplesites)[0].miles, -2748);
}

TEST(SiteLookup, NoDistanceAtTheEquator) {
  // A receiver at latitude 0 makes the distance fail, as GetDistance does, so the lookup flags
  // position_error and returns no sites.
  SiteLookup r = LookUpSites(Sites(), "7440", 0, 18.07, true);
  EXPECT_TRUE(r.position_error);
  EXPECT_TRUE(r.sites.empty());
  // LogFrequencyOf takes the text before the slash; without a slash it returns nothing.
  EXPECT_EQ(LogFrequencyOf("7440/A0010"), "7440");
  EXPECT_FALSE(LogFrequencyOf("no slash here"));
}

TEST(SiteLookup, ALineThatIsNoDistanceIsSkipped) {
  // Found by the fuzzer: a first field of 23 digits used to be turned into an integer it
  // cannot fit.
  auto text = ReadWholeFile(KESTRIN_FIXTURES "/fuzz/sites_list/distance-beyond-integer-range.txt");
  ASSERT_TRUE(text);
  // Every line that survives from the fixture has a distance under 100000 km either way.
  for (const MultipleSitesLine& l : ReadMultipleSites(*text)) EXPECT_LT(std::llabs(l.km), 100000);
  auto lines =
      ReadMultipleSites("\"44444444444444444444444\",\"1\",\"A\"\r\n\"120\",\"75\",\"B\"\r\n");
  // The 23-digit line is dropped, and only the second line, site B, is read.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].site, "B");
}

}  // namespace
}  // namespace kestrin
