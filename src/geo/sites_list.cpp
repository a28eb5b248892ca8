#include "geo/sites_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_set>

#include "base/field_list.h"
#include "base/text_util.h"

namespace kestrin {

namespace {

constexpr size_t kRecordItems = 6;  // after the separator

struct Item {
  std::string_view value;
  size_t begin = 0;  // where the item starts in the text
  size_t end = 0;    // where the next one starts
};

std::vector<Item> Items(std::string_view text) {
  std::vector<Item> items;
  FieldListReader reader(text);
  std::string_view v;
  size_t begin = 0;
  while (reader.Next(&v)) {
    items.push_back({v, begin, reader.Position()});
    begin = reader.Position();
  }
  return items;
}

std::string_view TrimBlanks(std::string_view s) { return text::RightTrim(text::LeftTrim(s)); }

// A whole number as the list writes it: digits only, at most three (no list needs more, and it
// keeps the value far from overflow), with a leading "-" only where `signed_item` allows it.
bool ReadWhole(std::string_view item, bool signed_item, int* value) {
  std::string_view s = TrimBlanks(item);
  if (signed_item && text::StartsWith(s, "-")) s.remove_prefix(1);
  if (s.empty() || s.size() > 3) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

// The item for a message: quoted, and cut short so a foreign file's long value does not fill
// the message box. The cut avoids the middle of a UTF-8 character.
std::string Quote(std::string_view item) {
  constexpr size_t kMax = 40;
  std::string out = "\"";
  if (item.size() <= kMax) {
    out.append(item);
  } else {
    size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(item[cut]) & 0xC0) == 0x80) --cut;
    out.append(item.substr(0, cut));
    out.append("...");
  }
  out.push_back('"');
  return out;
}

std::string OutOfRange(const char* what, std::string_view item, int max) {
  return std::string("its ") + what + " " + Quote(item) + " are not a whole number from 0 to " +
         std::to_string(max);
}

// Why a downloaded record does not join the user's list, or "" when it can.
std::string WebRecordFault(const SiteRecord& r) {
  // The two texts are shown in lists and windows and written into file names: a control byte
  // or a text far longer than any station's or site's name is no record of the maker's list.
  for (const std::string* item : {&r.freq_service, &r.site}) {
    if (item->size() > kMaxWebSiteItemBytes) {
      return "an item is longer than " + std::to_string(kMaxWebSiteItemBytes) + " characters";
    }
    for (char c : *item) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7F) return "an item holds a control character";
    }
  }
  std::optional<double> khz = SiteFrequencyKhz(r.freq_service);
  if (!khz || *khz <= 0) return "its frequency is no number above 0 kHz";
  int v = 0;
  if (!ReadWhole(r.lon_deg, false, &v) || v > 359) {
    return OutOfRange("longitude degrees", r.lon_deg, 359);
  }
  if (!ReadWhole(r.lon_min, true, &v) || v > 99) {
    return OutOfRange("longitude minutes", r.lon_min, 99);
  }
  if (!ReadWhole(r.lat_deg, false, &v) || v > 90) {
    return OutOfRange("latitude degrees", r.lat_deg, 90);
  }
  if (!ReadWhole(r.lat_min, true, &v) || v > 99) {
    return OutOfRange("latitude minutes", r.lat_min, 99);
  }
  return "";
}

SiteRecord RecordOf(const Item* six) {
  SiteRecord r;
  r.freq_service = std::string(six[0].value);
  r.lon_deg = std::string(six[1].value);
  r.lon_min = std::string(six[2].value);
  r.lat_deg = std::string(six[3].value);
  r.lat_min = std::string(six[4].value);
  r.site = std::string(six[5].value);
  return r;
}

// The records of a list after its stamp, and what makes none, by the reader's rule. `text` is
// what the items were read from.
void ReadRecords(std::string_view text, const std::vector<Item>& items, size_t i, SitesParse* out) {
  const size_t n = items.size();
  int record_no = 0;
  while (i < n) {
    if (items[i].value.empty()) {
      ++i;
      continue;
    }
    ++record_no;
    if (i + kRecordItems <= n && (i + kRecordItems == n || items[i + kRecordItems].value.empty())) {
      out->list.records.push_back(RecordOf(&items[i]));
      i += kRecordItems;
      continue;
    }
    size_t end = i;
    while (end < n && !items[end].value.empty()) ++end;
    SiteRecord kept;
    // Its items as the file has them, without the line end or comma after the last: the writer
    // ends the entry with a line end of its own.
    std::string_view bytes = text.substr(items[i].begin, items[end - 1].end - items[i].begin);
    if (text::EndsWith(bytes, "\r\n")) {
      bytes.remove_suffix(2);
    } else if (!bytes.empty() &&
               (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ',')) {
      bytes.remove_suffix(1);
    }
    kept.unreadable = std::string(bytes);
    out->list.records.push_back(std::move(kept));
    ++out->unreadable;
    out->problems.push_back("Record " + std::to_string(record_no) + " (" + Quote(items[i].value) +
                            ") has " + std::to_string(end - i) +
                            (end - i == 1 ? " item" : " items") + " instead of " +
                            std::to_string(kRecordItems) + ".");
    i = end;
  }
}

// The first `n` characters of `s`, trailing blanks removed.
std::string_view FirstCharsTrimmed(std::string_view s, size_t n) {
  return text::RightTrim(s.substr(0, std::min(n, s.size())));
}

std::optional<double> Position(std::string_view deg_item, std::string_view min_item) {
  double deg = 0, min = 0;
  if (!ParseNumber(deg_item, &deg) || !ParseNumber(min_item, &min)) return std::nullopt;
  double v = deg + std::fabs(min) / 60.0;
  return text::StartsWith(TrimBlanks(min_item), "-") ? -v : v;
}

std::string WithoutSign(const std::string& minutes) {
  std::string_view s = TrimBlanks(minutes);
  while (text::StartsWith(s, "-")) s.remove_prefix(1);
  return s.empty() ? std::string("0") : std::string(s);
}

std::string OrZero(const std::string& item) {
  std::string_view s = TrimBlanks(item);
  return s.empty() ? std::string("0") : std::string(s);
}

bool IsLetter(const std::string& field, char upper) {
  std::string_view s = TrimBlanks(field);
  return s.size() == 1 && (s[0] == upper || s[0] == upper - 'A' + 'a');
}

// A key that tells records apart exactly: each item with its length in front, so that
// ("ab", "c") and ("a", "bc") differ, as joining the items plainly would not.
std::string RecordKey(const SiteRecord& r) {
  std::string key;
  for (const std::string* item :
       {&r.freq_service, &r.lon_deg, &r.lon_min, &r.lat_deg, &r.lat_min, &r.site}) {
    key.append(std::to_string(item->size()));
    key.push_back(':');
    key.append(*item);
  }
  return key;
}

}  // namespace

bool IsDateStamp(std::string_view item) {
  if (item.size() != 8 || item[2] != '-' || item[5] != '-') return false;
  for (int i : {0, 1, 3, 4, 6, 7}) {
    if (item[i] < '0' || item[i] > '9') return false;
  }
  int month = (item[3] - '0') * 10 + (item[4] - '0');
  int day = (item[6] - '0') * 10 + (item[7] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

SitesParse ParseSitesList(std::string_view text) {
  SitesParse out;
  const std::vector<Item> items = Items(text);
  size_t i = 0;
  if (!items.empty() && !items[0].value.empty()) {
    if (IsDateStamp(items[0].value)) {
      out.list.date_stamp = std::string(items[0].value);
      i = 1;
    } else {
      out.problems.push_back("The file does not begin with a date stamp (yy-mm-dd) but with " +
                             Quote(items[0].value) + ".");
    }
  }
  ReadRecords(text, items, i, &out);
  return out;
}

std::string NoSitesListReason(std::string_view text) {
  if (text.empty()) return "an empty reply";
  if (text.size() > kMaxDownloadedSitesListBytes) return "more than a sites list can hold";
  std::string_view start = text::LeftTrim(text.substr(0, std::min<size_t>(text.size(), 512)));
  while (!start.empty() && (start.front() == '\r' || start.front() == '\n')) {
    start = text::LeftTrim(start.substr(1));
  }
  if (text::StartsWith(start, "<")) return "a web page, not a sites list";
  FieldListReader r(text);
  std::string_view first;
  if (!r.Next(&first) || !IsDateStamp(first)) {
    return "a text that does not begin with the date stamp of a sites list";
  }
  return "";
}

std::optional<DownloadedSitesList> ParseDownloadedSitesList(std::string_view text) {
  if (!NoSitesListReason(text).empty()) return std::nullopt;
  SitesParse parse;
  const std::vector<Item> items = Items(text);
  parse.list.date_stamp = std::string(items[0].value);
  ReadRecords(text, items, 1, &parse);
  DownloadedSitesList out;
  out.list.date_stamp = parse.list.date_stamp;
  for (SiteRecord& r : parse.list.records) {
    if (r.Readable() && WebRecordFault(r).empty()) {
      out.list.records.push_back(std::move(r));
    } else {
      ++out.skipped;
    }
  }
  return out;
}

std::string SitesListText(const SitesList& list) {
  std::string out;
  out.reserve(64 * (list.records.size() + 1));
  FieldListWriter w(&out);
  w.TextLine(list.date_stamp);
  for (const SiteRecord& r : list.records) {
    w.TextLine("");
    if (!r.Readable()) {
      // As the file had it, on lines of its own.
      out += r.unreadable;
      out += "\r\n";
      continue;
    }
    w.TextLine(r.freq_service);
    w.TextLine(r.lon_deg);
    w.TextLine(r.lon_min);
    w.TextLine(r.lat_deg);
    w.TextLine(r.lat_min);
    w.TextLine(r.site);
  }
  return out;
}

std::string DateStamp(int year, int month, int day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", ((year % 100) + 100) % 100, month % 100,
                day % 100);
  return buf;
}

std::optional<double> SiteFrequencyKhz(std::string_view freq_service) {
  std::string_view s = text::LeftTrim(freq_service);
  size_t blank = s.find(' ');
  if (blank != std::string_view::npos) s = s.substr(0, blank + 1);
  s = s.substr(0, std::min<size_t>(9, s.size()));
  double khz = 0;
  if (!ParseNumber(s, &khz)) return std::nullopt;
  return khz;
}

bool OnFrequencyGrid(double khz) {
  struct Band {
    int from, to, step;
  };
  static constexpr Band kBands[] = {
      {150, 349, 1},     {522, 1619, 1},    {3000, 6005, 1},   {6010, 15890, 5},  {15891, 15900, 1},
      {15905, 18495, 5}, {21200, 22995, 5}, {25400, 26000, 5}, {26001, 26099, 1}, {59400, 59500, 5},
  };
  if (!std::isfinite(khz) || khz != std::floor(khz)) return false;
  for (const Band& b : kBands) {
    if (khz >= b.from && khz <= b.to) {
      return (static_cast<long long>(khz) - b.from) % b.step == 0;
    }
  }
  return false;
}

void SortSitesList(SitesList* list) {
  struct Keyed {
    int group;  // 0 a frequency, 1 no number, 2 unreadable
    double khz;
    size_t index;
  };
  std::vector<Keyed> keys;
  keys.reserve(list->records.size());
  for (size_t i = 0; i < list->records.size(); ++i) {
    const SiteRecord& r = list->records[i];
    std::optional<double> khz =
        r.Readable() ? SiteFrequencyKhz(r.freq_service) : std::optional<double>();
    keys.push_back({!r.Readable() ? 2 : khz ? 0 : 1, khz.value_or(0), i});
  }
  // Within the last two groups everything compares equal, so the stable sort keeps them in file
  // order after all the numbered ones.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
    if (a.group != b.group) return a.group < b.group;
    return a.group == 0 && a.khz < b.khz;
  });
  std::vector<SiteRecord> sorted;
  sorted.reserve(keys.size());
  for (const Keyed& k : keys) sorted.push_back(std::move(list->records[k.index]));
  list->records = std::move(sorted);
}

bool HasTwoLetterCountryCode(std::string_view item) {
  if (!text::EndsWith(item, ")")) return false;
  return text::LeftTrim(text::LastChars(item, 5)).size() < 5;
}

bool AnyTwoLetterCountryCode(const SitesList& list) {
  if (HasTwoLetterCountryCode(list.date_stamp)) return true;
  return std::any_of(list.records.begin(), list.records.end(), [](const SiteRecord& r) {
    return r.Readable() &&
           (HasTwoLetterCountryCode(r.freq_service) || HasTwoLetterCountryCode(r.lon_deg) ||
            HasTwoLetterCountryCode(r.lon_min) || HasTwoLetterCountryCode(r.lat_deg) ||
            HasTwoLetterCountryCode(r.lat_min) || HasTwoLetterCountryCode(r.site));
  });
}

void RemoveTwoLetterCountryCodeRecords(SitesList* list) {
  std::erase_if(list->records, [](const SiteRecord& r) {
    return r.Readable() && HasTwoLetterCountryCode(r.site);
  });
}

SiteRecord MakeSiteRecord(const std::string& freq, const std::string& service,
                          const std::string& site, const std::string& lat_deg,
                          const std::string& lat_min, const std::string& ns,
                          const std::string& lon_deg, const std::string& lon_min,
                          const std::string& ew) {
  SiteRecord r;
  r.freq_service = freq + " kHz " + service;
  r.lon_deg = OrZero(lon_deg);
  r.lon_min = (IsLetter(ew, 'W') ? "-" : "") + WithoutSign(lon_min);
  r.lat_deg = OrZero(lat_deg);
  r.lat_min = (IsLetter(ns, 'S') ? "-" : "") + WithoutSign(lat_min);
  r.site = site;
  return r;
}

size_t DeleteSiteRecords(SitesList* list, const SiteRecord& like) {
  return std::erase_if(list->records, [&like](const SiteRecord& r) {
    return r.Readable() && r.freq_service == like.freq_service && r.site == like.site &&
           r.lon_deg == like.lon_deg && r.lat_deg == like.lat_deg;
  });
}

std::vector<SiteRecord> NewWebRecords(const SitesList& local, const SitesList& web) {
  std::unordered_set<std::string> known;
  known.reserve(local.records.size() + web.records.size());
  for (const SiteRecord& r : local.records) {
    if (r.Readable()) known.insert(RecordKey(r));
  }
  std::vector<SiteRecord> fresh;
  for (const SiteRecord& r : web.records) {
    // Inserting as we go also keeps a record the web list repeats from being added twice.
    if (known.insert(RecordKey(r)).second) fresh.push_back(r);
  }
  return fresh;
}

std::optional<double> SiteLatitude(const SiteRecord& r) { return Position(r.lat_deg, r.lat_min); }

std::optional<double> SiteLongitude(const SiteRecord& r) { return Position(r.lon_deg, r.lon_min); }

std::string FrequencyField(std::string_view freq_service) {
  std::string_view s = text::LeftTrim(freq_service);
  s = s.substr(0, std::min(s.find(' '), s.size()));
  return std::string(s.substr(0, std::min<size_t>(5, s.size())));
}

std::string ServiceField(std::string_view freq_service) {
  std::string_view s = text::LeftTrim(freq_service);
  size_t blank = s.find(' ');
  if (blank == std::string_view::npos) return "";
  s.remove_prefix(blank);
  if (text::StartsWith(s, " kHz")) s.remove_prefix(4);
  return std::string(text::LeftTrim(s));
}

std::vector<std::string> SitesOfFrequency(const SitesList& list, std::string_view list_entry) {
  std::vector<std::string> sites;
  std::string_view key = FirstCharsTrimmed(list_entry, 5);
  if (key.empty()) return sites;
  for (const SiteRecord& r : list.records) {
    if (r.Readable() && FirstCharsTrimmed(r.freq_service, 5) == key) sites.push_back(r.site);
  }
  return sites;
}

std::vector<std::string> DistinctSiteNames(const SitesList& list) {
  std::set<std::string> names;
  for (const SiteRecord& r : list.records) {
    if (r.Readable()) names.insert(r.site);
  }
  return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace kestrin
