/*
 * Checks how the sites list is read, edited and written back. Text goes through one of two
 * readers. ParseSitesList never refuses text: it keeps each entry it cannot read as its own bytes
 * and explains it in problems. ParseDownloadedSitesList drops records that fail its checks and
 * refuses text that is no list at all. Most cases write the result back with SitesListText and
 * read it again, so nothing read is lost. The other tests cover record fields, where the
 * hemisphere rides on the sign of the minutes, and the sort, delete, merge and browse operations
 * on a SitesList.
 */
#include "geo/sites_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file_util.h"
#include "support/field_text.h"

namespace kestrin {
namespace {

using testing::QuotedLines;

// drmtransmittersites.txt as the program writes it: the date stamp, then per record an empty
// separator and six items, each item quoted on a line of its own.
const char kListText[] =
    "\"15-11-05\"\r\n"
    "\"\"\r\n"
    "\"7330 kHz RRI\"\r\n"
    "\"26\"\r\n"
    "\"4\"\r\n"
    "\"44\"\r\n"
    "\"26\"\r\n"
    "\"Tiganesti (ROU)\"\r\n"
    "\"\"\r\n"
    "\"7320 kHz BBC\"\r\n"
    "\"2\"\r\n"
    "\"-43\"\r\n"  // west
    "\"52\"\r\n"
    "\"19\"\r\n"
    "\"Woofferton (GBR)\"\r\n"
    "\"\"\r\n"
    "\"13730 kHz Test\"\r\n"
    "\"28\"\r\n"
    "\"0\"\r\n"
    "\"26\"\r\n"
    "\"-0\"\r\n"  // south, though the minutes are 0
    "\"Meyerton (ZAF)\"\r\n";

// Record items run frequency-and-service, longitude degrees and minutes, latitude degrees and
// minutes, then site; here longitude 12°55' and latitude 52°39', fixed so tests differ only in the
// first and last item.
SiteRecord Rec(const std::string& freq_service, const std::string& site = "Nauen (DEU)") {
  return SiteRecord{freq_service, "12", "55", "52", "39", site};
}

// One record as file text, separator first.
std::string RecText(const std::vector<std::string>& six) {
  // The leading empty string becomes the empty quoted line that precedes every record in the file.
  std::vector<std::string> lines = {""};
  lines.insert(lines.end(), six.begin(), six.end());
  return QuotedLines(lines);
}
// A complete record of six items that both readers take.
std::string GoodText(const std::string& freq_service) {
  return RecText({freq_service, "12", "55", "52", "39", "Nauen (DEU)"});
}
// The first line of every list, alone.
const std::string kStamp = QuotedLines({"15-11-05"});

// The frequency-and-service of every record read, and "?" for each entry kept unread.
std::vector<std::string> Frequencies(const std::vector<SiteRecord>& records) {
  std::vector<std::string> out;
  // Readable() tells a parsed record apart from an entry held as unread text.
  for (const SiteRecord& r : records) out.push_back(r.Readable() ? r.freq_service : "?");
  return out;
}

TEST(SitesListFile, ReadsTheLayoutAndWritesItBackUnchanged) {
  // The sample text raises no problems.
  SitesParse parsed = ParseSitesList(kListText);
  EXPECT_TRUE(parsed.problems.empty());
  EXPECT_EQ(parsed.list.date_stamp, "15-11-05");
  const std::vector<SiteRecord> expected = {
      {"7330 kHz RRI", "26", "4", "44", "26", "Tiganesti (ROU)"},
      {"7320 kHz BBC", "2", "-43", "52", "19", "Woofferton (GBR)"},
      {"13730 kHz Test", "28", "0", "26", "-0", "Meyerton (ZAF)"},
  };
  // The minutes stay text, so "-0" is kept as written and not turned into 0.
  EXPECT_EQ(parsed.list.records, expected);
  // Writing back reproduces every byte, CRLF line ends and empty separators included.
  EXPECT_EQ(SitesListText(parsed.list), kListText);

  // The downloaded-list reader takes the same text to the same list.
  std::optional<DownloadedSitesList> web = ParseDownloadedSitesList(kListText);
  ASSERT_TRUE(web.has_value());
  EXPECT_EQ(web->list.date_stamp, "15-11-05");
  EXPECT_EQ(web->list.records, expected);
  // skipped counts the records the strict reader dropped; none here.
  EXPECT_EQ(web->skipped, 0u);
}

TEST(SitesListFile, PositionsTakeTheirSignFromTheMinutes) {
  struct Case {
    const char* deg;
    const char* min;
    std::optional<double> value;
  } cases[] = {
      {"52", "19", 52 + 19 / 60.0},
      {"2", "-43", -(2 + 43 / 60.0)},
      {"26", "-0", -26.0},
      {"0", "-30", -0.5},
      {"26", "0", 26.0},
      {"abc", "10", std::nullopt},
      {"10", "", std::nullopt},
  };
  // Both functions read one degree and minute pair: degrees plus minutes over 60, negative
  // whenever the minutes carry a minus. So "26" "-0" gives -26 and "0" "-30" gives -0.5. Degrees
  // that are not a number, or empty minutes, give no value.
  for (const Case& c : cases) {
    // The same strings feed latitude and longitude, so one expected value checks both readers.
    SiteRecord r{"7440 kHz RRI", c.deg, c.min, c.deg, c.min, "Site"};
    EXPECT_EQ(SiteLatitude(r), c.value) << c.deg << " " << c.min;
    EXPECT_EQ(SiteLongitude(r), c.value) << c.deg << " " << c.min;
  }
}

TEST(SitesListFile, NewRecordCarriesTheHemisphereOnItsMinutes) {
  struct Case {
    const char* lat_min;
    const char* ns;
    const char* lon_deg;
    const char* lon_min;
    const char* ew;
    SiteRecord expected;
  } cases[] = {
      {"0", "S", "28", "0", "E", {"13730 kHz Test", "28", "0", "26", "-0", "Meyerton (ZAF)"}},
      {"30", "N", "2", "43", "W", {"13730 kHz Test", "2", "-43", "26", "30", "Meyerton (ZAF)"}},
      {"", "s", "", "-5", "e", {"13730 kHz Test", "0", "5", "26", "-0", "Meyerton (ZAF)"}},
  };
  // MakeSiteRecord takes latitude before longitude but stores longitude first. It replaces any
  // sign on the minutes with the hemisphere, where S and W mean minus and a lower-case letter
  // counts too. An empty item becomes 0, so "" with "s" stores "-0" and "-5" with "e" stores "5".
  for (const Case& c : cases) {
    SiteRecord r = MakeSiteRecord("13730", "Test", "Meyerton (ZAF)", "26", c.lat_min, c.ns,
                                  c.lon_deg, c.lon_min, c.ew);
    EXPECT_EQ(r, c.expected) << c.lat_min << c.ns << c.lon_min << c.ew;
  }

  // South with 0 minutes goes to the file as "-0" and comes back south.
  SitesList list{
      "15-11-05",
      {MakeSiteRecord("13730", "Test", "Meyerton (ZAF)", "26", "0", "S", "28", "0", "E")}};
  std::string text = SitesListText(list);
  EXPECT_NE(text.find("\r\n\"-0\"\r\n"), std::string::npos);
  SitesParse back = ParseSitesList(text);
  ASSERT_EQ(back.list.records.size(), 1u);
  EXPECT_EQ(SiteLatitude(back.list.records[0]), -26.0);
  EXPECT_EQ(SiteLongitude(back.list.records[0]), 28.0);
}

TEST(SitesListLenient, ReadsWhatTheManagerCanWriteAndKeepsTheRestAsItIs) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> loaded;    // "?" for an entry kept unread
    std::vector<std::string> problems;  // a part of each problem, in order
  };
  // A record needs its separator and exactly six items; one with fewer or more is kept as a single
  // unread entry and named in a problem, and the record after it still loads. Any six items load,
  // numbers or not. A missing stamp is reported but does not stop the records. Text of no sense
  // gives one problem for the stamp and one for each unread entry.
  const std::vector<Case> cases = {
      {"empty file", "", {}, {}},
      {"stamp only", kStamp, {}, {}},
      {"short last record",
       kStamp + GoodText("7320 kHz A") + QuotedLines({"", "7330 kHz B", "26", "4"}),
       {"7320 kHz A", "?"},
       {"Record 2 (\"7330 kHz B\") has 3 items instead of 6."}},
      {"missing coordinates",
       kStamp + RecText({"7320 kHz A", "Woofferton (GBR)"}) + GoodText("7330 kHz B"),
       {"?", "7330 kHz B"},
       {"Record 1 (\"7320 kHz A\") has 2 items instead of 6."}},
      {"too many items",
       kStamp + RecText({"7320 kHz A", "2", "-43", "52", "19", "Woofferton", "(GBR)"}) +
           GoodText("7330 kHz B"),
       {"?", "7330 kHz B"},
       {"\"7320 kHz A\") has 7 items"}},
      // What the manager's Add can write: degrees up to 359 (after a warning), minutes up to 99,
      // and any text where the program reads a number.
      {"any six items make a record",
       kStamp + RecText({"7320 kHz A", "300", "75", "95", "-60", "Far"}) +
           RecText({"RRI kHz", "2", "-43", "fifty", "19", "S"}) +
           RecText({"7310 kHz", "180", "-0", "90", "-0", "Pole"}) +
           RecText({"7311 kHz", " 12 ", "+5", "52", "39", "S"}),
       {"7320 kHz A", "RRI kHz", "7310 kHz", "7311 kHz"},
       {}},
      {"an empty item inside a record, and an empty site name",
       kStamp + RecText({"7325 kHz B", "2", "", "52", "19", "Woofferton (GBR)"}) +
           RecText({"7330 kHz C", "12", "55", "52", "39", ""}),
       {"7325 kHz B", "7330 kHz C"},
       {}},
      {"bare empty lines as separators, blank lines between records",
       "\"15-11-05\"\r\n\r\n\r\n" + QuotedLines({"7320 kHz A", "2", "-43", "52", "19", "W"}) +
           "\r\n\r\n" + QuotedLines({"7330 kHz B", "2", "-43", "52", "19", "W"}) + "\r\n",
       {"7320 kHz A", "7330 kHz B"},
       {}},
      {"no stamp and no first separator",
       QuotedLines({"7320 kHz A", "2", "-43", "52", "19", "W"}) + GoodText("7330 kHz B"),
       {"7320 kHz A", "7330 kHz B"},
       {"does not begin with a date stamp (yy-mm-dd) but with \"7320 kHz A\""}},
      {"bytes of no text",
       std::string("\0\x01\xff\",,\r\n\"\xb0", 10),
       {"?", "?"},
       {"date stamp", "Record 1 (\"", "Record 2 (\"\xb0\") has 1 item instead"}},
  };
  for (const Case& c : cases) {
    // The lenient reader never refuses; empty text yields an empty list and no problems.
    SitesParse parsed = ParseSitesList(c.text);
    EXPECT_EQ(Frequencies(parsed.list.records), c.loaded) << c.name;
    // Problems must match in count and order, each expected text being a part of the message.
    ASSERT_EQ(parsed.problems.size(), c.problems.size()) << c.name;
    for (size_t i = 0; i < c.problems.size(); ++i) {
      EXPECT_NE(parsed.problems[i].find(c.problems[i]), std::string::npos)
          << c.name << ": " << parsed.problems[i];
    }
    // Whatever was read is written back: read again, the same entries.
    SitesParse again = ParseSitesList(SitesListText(parsed.list));
    // Unread entries are part of records too, so they take part in this comparison.
    EXPECT_EQ(again.list.records, parsed.list.records) << c.name;
  }
}

TEST(SitesListLenient, EntriesThatCannotBeReadSurviveEveryEditAndSortLast) {
  // Three items after a blank line and without a separator form one unreadable entry, the only one
  // in this text.
  const std::string cut = QuotedLines({"7330 kHz B", "26", "4"});
  const std::string text = kStamp + GoodText("9670 kHz X") + "\r\n" + cut +
                           RecText({"7320 kHz A", "300", "-0", "52", "19", ""});
  SitesParse parsed = ParseSitesList(text);
  // The last record's empty site name and its longitude of 300 with "-0" minutes do not make it
  // unreadable.
  EXPECT_EQ(parsed.unreadable, 1u);
  SitesList list = parsed.list;
  // Sorting puts the readable records in frequency order and the unread entry last.
  SortSitesList(&list);
  EXPECT_EQ(Frequencies(list.records), (std::vector<std::string>{"7320 kHz A", "9670 kHz X", "?"}));
  list.records.push_back(Rec("6095 kHz New"));
  RemoveTwoLetterCountryCodeRecords(&list);
  // Removal and deletion touch only the new record and leave the unread entry alone.
  EXPECT_EQ(DeleteSiteRecords(&list, Rec("6095 kHz New")), 1u);
  std::string written = SitesListText(list);
  // The cut record's own bytes are there, unchanged.
  EXPECT_NE(written.find(cut), std::string::npos);
  EXPECT_EQ(ParseSitesList(written).unreadable, 1u);
  // Names come sorted and once each; the empty site name of 7320 A comes first, and the unread
  // entry adds none.
  EXPECT_EQ(DistinctSiteNames(list), (std::vector<std::string>{"", "Nauen (DEU)"}));
}

TEST(SitesListStrict, TakesTheRecordsThatPassAndRefusesWhatIsNoList) {
  const std::string good = kStamp + GoodText("7320 kHz A") + GoodText("7330 kHz B");
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
    size_t records;
    size_t skipped;
    const char* reason;  // part of the reason it is no list
  };
  // accepted says whether the text is a list at all; records and skipped then split what it held.
  // A record is skipped for a missing separator or item, a frequency that is no number, a latitude
  // over 90, a control byte, or a name of more than 80 bytes. Longitude 300 with minutes -60 still
  // passes, and so does UTF-8 in names. Empty text, a stamp of any other form or an impossible
  // month, or a web page refuses the whole text.
  const std::vector<Case> cases = {
      {"whole list", good, true, 2, 0, ""},
      {"stamp and no records", kStamp, true, 0, 0, ""},
      {"trailing blank line", good + "\r\n", true, 2, 0, ""},
      {"six-item record",
       kStamp + RecText({"7320 kHz A", "2", "-43", "52", "19"}) + GoodText("7330 kHz B"), true, 1,
       1, ""},
      {"no separator", kStamp + QuotedLines({"X", "7320 kHz A", "2", "-43", "52", "19", "W"}), true,
       0, 1, ""},
      {"text frequency", kStamp + GoodText("RRI kHz 7440") + GoodText("7330 kHz B"), true, 1, 1,
       ""},
      {"latitude 95", kStamp + RecText({"7320 kHz A", "2", "-43", "95", "19", "W"}), true, 0, 1,
       ""},
      {"longitude 300, minutes 60", kStamp + RecText({"7320 kHz A", "300", "-60", "52", "19", "W"}),
       true, 1, 0, ""},
      // Texts that would reach the user's list, windows and file names: no control bytes and
      // no name longer than any real one (80 bytes is taken, 81 not).
      {"control bytes",
       kStamp + RecText({"7320 kHz A\x1b[2J", "2", "-43", "52", "19", "W"}) +
           RecText({"7330 kHz B", "2", "-43", "52", "19", "Site\x7f"}) + GoodText("7340 kHz C"),
       true, 1, 2, ""},
      {"long names",
       kStamp + RecText({"7320 kHz A", "2", "-43", "52", "19", std::string(10000, 'x')}) +
           RecText({"7330 kHz " + std::string(72, 'B'), "2", "-43", "52", "19", "W"}) +
           RecText(
               {"7340 kHz " + std::string(71, 'C'), "2", "-43", "52", "19", std::string(80, 'y')}),
       true, 1, 2, ""},
      {"UTF-8 names",
       kStamp + RecText({"7320 kHz K\xC3\xB6ln", "2", "-43", "52", "19", "J\xC3\xBClich (DEU)"}),
       true, 1, 0, ""},
      {"empty text", "", false, 0, 0, "empty"},
      {"stamp of another form", QuotedLines({"2015-11-05"}) + GoodText("7320 kHz A"), false, 0, 0,
       "date stamp"},
      {"month 13", QuotedLines({"15-13-05"}) + GoodText("7320 kHz A"), false, 0, 0, "date stamp"},
      {"server error page", "\r\n  <html><body>404 Not Found</body></html>\r\n", false, 0, 0,
       "web page"},
  };
  for (const Case& c : cases) {
    std::optional<DownloadedSitesList> list = ParseDownloadedSitesList(c.text);
    ASSERT_EQ(list.has_value(), c.accepted) << c.name;
    EXPECT_NE(NoSitesListReason(c.text).find(c.reason), std::string::npos) << c.name;
    // Only an accepted list has counts to compare.
    if (!list) continue;
    EXPECT_EQ(list->list.records.size(), c.records) << c.name;
    EXPECT_EQ(list->skipped, c.skipped) << c.name;
  }

  // The size limit, exactly: a long site name pads the list to the largest size taken.
  const std::string head = kStamp + QuotedLines({"", "7320 kHz A", "2", "-43", "52", "19"});
  // The site item supplies the rest: an opening quote, the padding, a closing quote and CRLF, so
  // the padding is the limit less the head and 4 bytes.
  std::string largest =
      head + "\"" + std::string(kMaxDownloadedSitesListBytes - head.size() - 4, 'x') + "\"\r\n";
  ASSERT_EQ(largest.size(), kMaxDownloadedSitesListBytes);
  EXPECT_TRUE(ParseDownloadedSitesList(largest).has_value());
  // One more byte inside the quotes puts the text one over the limit, and it is refused.
  largest.insert(head.size() + 1, "x");
  EXPECT_FALSE(ParseDownloadedSitesList(largest).has_value());
}

TEST(SitesListSort, KeepsEveryRecordInNumericOrder) {
  SitesList list{"15-11-05",
                 {Rec("7330 kHz A"), Rec("9641 kHz Off grid"), Rec("7320 kHz B"),
                  Rec("Test kHz N1"), Rec("7325 kHz C"), Rec("7330 kHz D"), Rec("150 kHz E"),
                  Rec("7325.5 kHz F"), Rec("abc N2"), Rec("59500 kHz G"), Rec("7330 kHz H")}};
  // The order follows the numeric kHz value, so 9641 comes before 59500 and 7325.5 between 7325
  // and 7330, whether on the grid or not. Equal frequencies keep their order (A, D, H), and
  // records whose frequency is no number go last in the order they had.
  SortSitesList(&list);
  EXPECT_EQ(Frequencies(list.records),
            (std::vector<std::string>{"150 kHz E", "7320 kHz B", "7325 kHz C", "7325.5 kHz F",
                                      "7330 kHz A", "7330 kHz D", "7330 kHz H", "9641 kHz Off grid",
                                      "59500 kHz G", "Test kHz N1", "abc N2"}));
  // Sorting leaves the date stamp as it was.
  EXPECT_EQ(list.date_stamp, "15-11-05");
}

TEST(SitesFrequencyGrid, HoldsTheFrequenciesTheListWasOrderedBy) {
  struct Case {
    double khz;
    bool on;
  } cases[] = {{150, true},    {149, false},   {349, true},     {350, false},  {1619, true},
               {6005, true},   {6006, false},  {7325, true},    {9641, false}, {15893, true},
               {15901, false}, {18495, true},  {21199, false},  {26050, true}, {26100, false},
               {59500, true},  {59501, false}, {7325.5, false}, {-150, false}};
  // 149 and 350 fall just outside a band that begins at 150, as 6006 and 59501 fall outside
  // theirs; a fractional or negative value is never on the grid.
  for (const Case& c : cases) EXPECT_EQ(OnFrequencyGrid(c.khz), c.on) << c.khz;
  int count = 0;
  // Counting every whole kHz from 0 to 60000 fixes the size of the whole grid, so a change to any
  // band shows.
  for (int khz = 0; khz <= 60000; ++khz) count += OnFrequencyGrid(khz) ? 1 : 0;
  EXPECT_EQ(count, 7411);
}

TEST(SitesListFields, FrequencyAndServiceOfAnItem) {
  struct Case {
    const char* item;
    std::optional<double> khz;
    const char* freq;
    const char* service;
  } cases[] = {
      {"7440 kHz RRI", 7440, "7440", "RRI"},
      {"15785 kHz  Voice of Nigeria", 15785, "15785", "Voice of Nigeria"},
      {"100000 kHz Big", 100000, "10000", "Big"},
      {"7440", 7440, "7440", ""},
      {"1234567890123 kHz X", 123456789, "12345", "X"},  // the number ends after 9 characters
      {"RRI kHz 7440", std::nullopt, "RRI", "7440"},
      {"", std::nullopt, "", ""},
  };
  // SiteFrequencyKhz reads a leading number of at most 9 characters, so 1234567890123 gives
  // 123456789, and nothing when the item begins with text. FrequencyField is the text before the
  // first space, cut to 5 characters, so 100000 gives 10000. ServiceField is what follows, with
  // extra spaces and the unit dropped.
  for (const Case& c : cases) {
    EXPECT_EQ(SiteFrequencyKhz(c.item), c.khz) << c.item;
    EXPECT_EQ(FrequencyField(c.item), c.freq) << c.item;
    EXPECT_EQ(ServiceField(c.item), c.service) << c.item;
  }
}

TEST(SitesCountryCodes, TwoLetterCodesAreOfferedForRemoval) {
  struct Case {
    const char* item;
    bool two_letters;
  } cases[] = {{"Nauen (DE)", true},   {"Nauen (DEU)", false}, {"(DE)", true},
               {"Nauen (DE) ", false}, {"Nauen", false},       {"", false}};
  // Only a bracketed pair of letters ending the text counts, so three letters, a trailing space or
  // no brackets do not.
  for (const Case& c : cases) EXPECT_EQ(HasTwoLetterCountryCode(c.item), c.two_letters) << c.item;

  SitesList list{"15-11-05", {Rec("7440 kHz A", "Nauen (DEU)"), Rec("7440 kHz A (RO)")}};
  // The question covers every item, the removal only the site names.
  EXPECT_TRUE(AnyTwoLetterCountryCode(list));
  list.records[1].freq_service = "7440 kHz A";
  EXPECT_FALSE(AnyTwoLetterCountryCode(list));
  list.records.push_back(Rec("6095 kHz B", "Nauen (DE)"));
  list.records.push_back(Rec("6095 kHz B", "Wertachtal (DEU)"));
  EXPECT_TRUE(AnyTwoLetterCountryCode(list));
  // Removal goes by site name alone: the (DE) record goes, three remain, and the question then
  // finds no code anywhere.
  RemoveTwoLetterCountryCodeRecords(&list);
  EXPECT_EQ(list.records.size(), 3u);
  EXPECT_FALSE(AnyTwoLetterCountryCode(list));
}

TEST(SitesListEdit, DeleteMatchesFrequencySiteAndDegrees) {
  SiteRecord like = Rec("7440 kHz RRI", "Tiganesti (ROU)");
  SiteRecord other_minutes = like;
  other_minutes.lat_min = "-10";
  SiteRecord other_degrees = like;
  other_degrees.lat_deg = "45";
  SitesList list{"15-11-05",
                 {like, Rec("7440 kHz RRI", "Galbeni (ROU)"), other_minutes, other_degrees,
                  Rec("7445 kHz RRI", "Tiganesti (ROU)")}};
  // Matching compares frequency-and-service, site and degrees but not minutes, so the copy with
  // other minutes goes along with the original, while other degrees, another site or another
  // frequency stay.
  EXPECT_EQ(DeleteSiteRecords(&list, like), 2u);
  EXPECT_EQ(list.records,
            (std::vector<SiteRecord>{Rec("7440 kHz RRI", "Galbeni (ROU)"), other_degrees,
                                     Rec("7445 kHz RRI", "Tiganesti (ROU)")}));
  // Nothing like it is left to delete.
  EXPECT_EQ(DeleteSiteRecords(&list, like), 0u);
}

TEST(SitesWebMerge, FindsOnlyRecordsTheLocalListLacks) {
  SiteRecord a = Rec("7440 kHz A"), b = Rec("7445 kHz B"), c = Rec("7450 kHz C");
  SiteRecord a_moved = a;
  a_moved.lat_min = "40";
  // Joined without separators these two would be the same key.
  SiteRecord split1{"7440 kHz X", "1", "23", "4", "5", "S"};
  SiteRecord split2{"7440 kHz X", "12", "3", "4", "5", "S"};
  SitesList local{"15-11-05", {a, b, split1}};
  SitesList web{"16-01-01", {b, a_moved, c, a, c, split2}};
  // Web records absent from the local list come back once each in web order. The moved a counts as
  // new, the repeated c appears once, and split2 is new because items are compared one by one, not
  // joined.
  EXPECT_EQ(NewWebRecords(local, web), (std::vector<SiteRecord>{a_moved, c, split2}));
  // A list compared with itself gives nothing new.
  EXPECT_TRUE(NewWebRecords(web, web).empty());
}

TEST(SitesListBrowse, SitesOfAFrequencyAndDistinctNames) {
  SitesList list{"15-11-05",
                 {Rec("7440 kHz RRI", "Tiganesti (ROU)"), Rec("74400 kHz X", "Far (XXX)"),
                  Rec("7440 kHz BBC", "Woofferton (GBR)"), Rec("6095 kHz Y", "Tiganesti (ROU)")}};
  // The frequency part is compared, so 74400 is not 7440, while both 7440 services give their
  // sites; an empty key finds none.
  EXPECT_EQ(SitesOfFrequency(list, "7440 kHz RRI"),
            (std::vector<std::string>{"Tiganesti (ROU)", "Woofferton (GBR)"}));
  EXPECT_EQ(SitesOfFrequency(list, "74400 kHz X"), (std::vector<std::string>{"Far (XXX)"}));
  EXPECT_TRUE(SitesOfFrequency(list, "").empty());
  // Names come sorted and once each.
  EXPECT_EQ(DistinctSiteNames(list),
            (std::vector<std::string>{"Far (XXX)", "Tiganesti (ROU)", "Woofferton (GBR)"}));
}

TEST(SitesListFile, DateStampIsTwoDigitsEach) {
  struct Case {
    int year, month, day;
    const char* stamp;
  } cases[] = {{2015, 11, 5, "15-11-05"}, {2000, 1, 1, "00-01-01"}, {2099, 12, 31, "99-12-31"}};
  for (const Case& c : cases) {
    // The year keeps its last two digits, and month and day are padded to two; IsDateStamp takes
    // each result.
    EXPECT_EQ(DateStamp(c.year, c.month, c.day), c.stamp);
    EXPECT_TRUE(IsDateStamp(c.stamp)) << c.stamp;
  }
}

}  // namespace
}  // namespace kestrin
