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

std::vector<std::string_view> Items(std::string_view text) {
  std::vector<std::string_view> items;
  FieldListReader reader(text);
  std::string_view v;
  while (reader.Next(&v)) items.push_back(v);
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

// Why the six items of a record cannot be used, or "" when they can.
std::string RecordFault(const SiteRecord& r) {
  std::optional<double> khz = SiteFrequencyKhz(r.freq_service);
  if (!khz || *khz <= 0) return "its frequency is no number above 0 kHz";
  int lon_deg = 0, lon_min = 0, lat_deg = 0, lat_min = 0;
  if (!ReadWhole(r.lon_deg, false, &lon_deg) || lon_deg > 180) {
    return OutOfRange("longitude degrees", r.lon_deg, 180);
  }
  if (!ReadWhole(r.lon_min, true, &lon_min) || lon_min > 59) {
    return OutOfRange("longitude minutes", r.lon_min, 59);
  }
  if (!ReadWhole(r.lat_deg, false, &lat_deg) || lat_deg > 90) {
    return OutOfRange("latitude degrees", r.lat_deg, 90);
  }
  if (!ReadWhole(r.lat_min, true, &lat_min) || lat_min > 59) {
    return OutOfRange("latitude minutes", r.lat_min, 59);
  }
  if (lat_deg == 90 && lat_min > 0) return "its latitude lies beyond 90 degrees";
  if (lon_deg == 180 && lon_min > 0) return "its longitude lies beyond 180 degrees";
  if (TrimBlanks(r.site).empty()) return "it has no site name";
  return "";
}

SiteRecord RecordOf(const std::string_view* six) {
  return SiteRecord{std::string(six[0]), std::string(six[1]), std::string(six[2]),
                    std::string(six[3]), std::string(six[4]), std::string(six[5])};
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
  const std::vector<std::string_view> items = Items(text);
  const size_t n = items.size();
  size_t i = 0;
  if (n > 0 && !items[0].empty()) {
    if (IsDateStamp(items[0])) {
      out.list.date_stamp = std::string(items[0]);
      i = 1;
    } else {
      out.problems.push_back("The file does not begin with a date stamp (yy-mm-dd) but with " +
                             Quote(items[0]) + ".");
    }
  }
  int record_no = 0;
  while (i < n) {
    if (items[i].empty()) {
      ++i;
      continue;
    }
    ++record_no;
    const std::string name = "Record " + std::to_string(record_no) + " (" + Quote(items[i]) + ")";
    if (i + kRecordItems <= n && (i + kRecordItems == n || items[i + kRecordItems].empty())) {
      SiteRecord r = RecordOf(&items[i]);
      i += kRecordItems;
      std::string fault = RecordFault(r);
      if (fault.empty()) {
        out.list.records.push_back(std::move(r));
      } else {
        out.problems.push_back(name + " was skipped: " + fault + ".");
      }
      continue;
    }
    size_t end = i;
    while (end < n && !items[end].empty()) ++end;
    out.problems.push_back(name + " was skipped: it has " + std::to_string(end - i) +
                           (end - i == 1 ? " item" : " items") + " instead of " +
                           std::to_string(kRecordItems) + ".");
    i = end;
  }
  return out;
}

std::optional<SitesList> ParseDownloadedSitesList(std::string_view text) {
  if (text.empty() || text.size() > kMaxDownloadedSitesListBytes) return std::nullopt;
  const std::vector<std::string_view> items = Items(text);
  if (items.empty() || !IsDateStamp(items[0])) return std::nullopt;
  if ((items.size() - 1) % (kRecordItems + 1) != 0) return std::nullopt;
  SitesList list;
  list.date_stamp = std::string(items[0]);
  list.records.reserve((items.size() - 1) / (kRecordItems + 1));
  for (size_t i = 1; i < items.size(); i += kRecordItems + 1) {
    if (!items[i].empty()) return std::nullopt;
    SiteRecord r = RecordOf(&items[i + 1]);
    if (!RecordFault(r).empty()) return std::nullopt;
    list.records.push_back(std::move(r));
  }
  return list;
}

std::string SitesListText(const SitesList& list) {
  std::string out;
  out.reserve(64 * (list.records.size() + 1));
  FieldListWriter w(&out);
  w.TextLine(list.date_stamp);
  for (const SiteRecord& r : list.records) {
    w.TextLine("");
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
    bool has_number;
    double khz;
    size_t index;
  };
  std::vector<Keyed> keys;
  keys.reserve(list->records.size());
  for (size_t i = 0; i < list->records.size(); ++i) {
    std::optional<double> khz = SiteFrequencyKhz(list->records[i].freq_service);
    keys.push_back({khz.has_value(), khz.value_or(0), i});
  }
  // Records without a number compare equal among themselves, so the stable sort keeps them in
  // file order after all the numbered ones.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
    if (a.has_number != b.has_number) return a.has_number;
    return a.has_number && a.khz < b.khz;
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
    return HasTwoLetterCountryCode(r.freq_service) || HasTwoLetterCountryCode(r.lon_deg) ||
           HasTwoLetterCountryCode(r.lon_min) || HasTwoLetterCountryCode(r.lat_deg) ||
           HasTwoLetterCountryCode(r.lat_min) || HasTwoLetterCountryCode(r.site);
  });
}

void RemoveTwoLetterCountryCodeRecords(SitesList* list) {
  std::erase_if(list->records, [](const SiteRecord& r) { return HasTwoLetterCountryCode(r.site); });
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
    return r.freq_service == like.freq_service && r.site == like.site &&
           r.lon_deg == like.lon_deg && r.lat_deg == like.lat_deg;
  });
}

std::vector<SiteRecord> NewWebRecords(const SitesList& local, const SitesList& web) {
  std::unordered_set<std::string> known;
  known.reserve(local.records.size() + web.records.size());
  for (const SiteRecord& r : local.records) known.insert(RecordKey(r));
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
    if (FirstCharsTrimmed(r.freq_service, 5) == key) sites.push_back(r.site);
  }
  return sites;
}

std::vector<std::string> DistinctSiteNames(const SitesList& list) {
  std::set<std::string> names;
  for (const SiteRecord& r : list.records) names.insert(r.site);
  return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace kestrin
