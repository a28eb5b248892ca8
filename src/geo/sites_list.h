#pragma once
// The transmitter sites list (drmtransmittersites.txt): reading it, writing it and the edits the
// sites manager makes to it. Everything works on the list in memory; the window reads and
// rewrites the file around these calls.
//
// The file is field-list text, one item per line. The first item is the date stamp of the last
// change (yy-mm-dd); then follow records of seven items: an empty separator item, the frequency
// and service ("7440 kHz RRI"), longitude degrees, longitude minutes, latitude degrees,
// latitude minutes, site name ("Bucharest (ROU)"). Degrees are unsigned; the hemisphere rides
// on the minutes: a minutes item that begins with "-" means west or south, also "-0".
//
// The user's list is read as the program's readers always read it: a record is any six items
// after its separator, whatever they hold (a longitude of 300 degrees, minutes of 75 and an
// empty site name are what the manager's Add can write). Only items that do not make a record
// of six (a record cut short, two run together) cannot be read: they are kept byte for byte
// where they stand, so that no rewrite loses them.
//
// A downloaded list is checked more closely before its records join the user's: the frequency
// a number above 0 kHz, degrees whole numbers of up to three digits (longitude to 359, latitude
// to 90), minutes up to two digits with an optional leading "-".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

struct SiteRecord {
  std::string freq_service;      // "7440 kHz RRI": frequency digits, " kHz ", service name
  std::string lon_deg, lon_min;  // items as written; minutes "-30" or "-0" = west
  std::string lat_deg, lat_min;  // minutes "-0" = south
  std::string site;              // "Bucharest (ROU)"
  // Items that make no record, as the file has them; the other fields are then empty, and
  // nothing but the writer looks at the entry.
  std::string unreadable = {};
  bool Readable() const { return unreadable.empty(); }
  bool operator==(const SiteRecord&) const = default;
};

struct SitesList {
  std::string date_stamp;  // "" when the file has none
  std::vector<SiteRecord> records;
};

// What the reader made of a file: the records, and one short English sentence for each thing
// it could not read (kept in the list as unreadable entries).
struct SitesParse {
  SitesList list;
  std::vector<std::string> problems;
  size_t unreadable = 0;  // entries kept as they are
};

// The reader for the user's own file, which may have been edited by hand. It never gives up on
// the whole file:
// - A first item that is no date stamp is reported and read as part of the records (a file
//   that lacks the stamp still loads); an empty first item just means no stamp.
// - A record starts at a non-empty item after one or more empty items (blank lines between
//   records are harmless; a missing separator before the first record is tolerated). It is the
//   six items from there when the item after them is empty or the end; otherwise its items run
//   to the next empty item and are kept, unread, as they are.
// Every such entry names the record's number and its first item. An empty file gives an empty
// list.
SitesParse ParseSitesList(std::string_view text);

// The largest list the strict reader takes: far above any real list, small enough that a wrong
// download (a video, an endless page) is refused rather than read.
inline constexpr size_t kMaxDownloadedSitesListBytes = 4 * 1024 * 1024;

// The longest frequency-and-service or site item a downloaded record may have (the maker's
// longest are under 40); every number item has at most three digits and a sign.
inline constexpr size_t kMaxWebSiteItemBytes = 80;

// A list downloaded from the web: its records that pass the check, and how many did not.
struct DownloadedSitesList {
  SitesList list;
  size_t skipped = 0;
};
// Why a download is no sites list at all; "" when it is one.
std::string NoSitesListReason(std::string_view text);
// Nothing when the text is no sites list at all (empty, over kMaxDownloadedSitesListBytes, an
// HTML page, no yy-mm-dd date stamp first); otherwise the records that read and pass the check.
std::optional<DownloadedSitesList> ParseDownloadedSitesList(std::string_view text);

// Whether `item` is a date stamp yy-mm-dd (month 01-12, day 01-31).
bool IsDateStamp(std::string_view item);

// The file text: every item quoted on a line of its own (CR LF), the separator as ""; an
// unreadable entry after its separator, byte for byte.
std::string SitesListText(const SitesList& list);

// "15-11-05" for 5 November 2015.
std::string DateStamp(int year, int month, int day);

// The numeric value of a frequency-and-service item: its characters up to and including the
// first blank, at most 9 (leading blanks ignored); nothing when that is no number.
std::optional<double> SiteFrequencyKhz(std::string_view freq_service);

// Whether a frequency lies on the grid the list used to be ordered by (150-349 kHz, 522-1619
// and 3000-6005 in 1 kHz steps, 6010-15890 in 5, 15891-15900 in 1, 15905-18495, 21200-22995
// and 25400-26000 in 5, 26001-26099 in 1, 59400-59500 in 5). Sorting no longer needs it; the
// manager can use it to question an unusual frequency.
bool OnFrequencyGrid(double khz);

// Orders the records by numeric frequency and keeps every one of them: records of equal
// frequency keep their order, a frequency off the grid (9641 kHz, 7325.5 kHz) keeps its numeric
// place, records whose frequency is no number follow in file order, and unreadable entries
// come last.
void SortSitesList(SitesList* list);

// Whether an item ends in a two-letter country code: its last character is ")" and its last
// five characters, leading blanks removed, are fewer than five (" (DE)", not "(DEU)").
bool HasTwoLetterCountryCode(std::string_view item);
// Over every item of the records and the stamp, as the question to the user is about the list.
bool AnyTwoLetterCountryCode(const SitesList& list);
// Drops the records whose site name ends in a two-letter code (the older duplicates of
// records that carry a three-letter code). Unreadable entries stay.
void RemoveTwoLetterCountryCodeRecords(SitesList* list);

// A record from the manager's fields. The minutes get a "-" in front for "S" and "W" (also
// "0" -> "-0"); any sign the user typed there is replaced. An empty degrees or minutes field
// counts as 0, as the window shows 0 in an untouched field.
SiteRecord MakeSiteRecord(const std::string& freq, const std::string& service,
                          const std::string& site, const std::string& lat_deg,
                          const std::string& lat_min, const std::string& ns,
                          const std::string& lon_deg, const std::string& lon_min,
                          const std::string& ew);

// Drops every record whose frequency-and-service, site, longitude degrees and latitude degrees
// all equal those of `like`; returns how many went. Unreadable entries stay.
size_t DeleteSiteRecords(SitesList* list, const SiteRecord& like);

// The web records that are not already in the local list with all six items equal, in web
// order. A record the web list holds twice is returned once.
std::vector<SiteRecord> NewWebRecords(const SitesList& local, const SitesList& web);

// The position of a record in signed decimal degrees (south and west negative): degrees plus
// |minutes| / 60, negated when the minutes item begins with "-". Nothing when an item is no
// number.
std::optional<double> SiteLatitude(const SiteRecord& r);
std::optional<double> SiteLongitude(const SiteRecord& r);

// The manager's frequency field from a frequency-and-service item: the characters before the
// first blank, at most 5.
std::string FrequencyField(std::string_view freq_service);
// The manager's service field: what follows the frequency and " kHz", leading blanks removed.
std::string ServiceField(std::string_view freq_service);

// The site names of every record whose frequency-and-service item starts with the same five
// characters (trailing blanks removed) as `list_entry`, in list order. "7440 kHz RRI" finds
// every 7440 kHz record but no 74400 kHz one.
std::vector<std::string> SitesOfFrequency(const SitesList& list, std::string_view list_entry);

// Each site name once, in ascending byte order.
std::vector<std::string> DistinctSiteNames(const SitesList& list);

}  // namespace kestrin
