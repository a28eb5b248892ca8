#include "geo/locations.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/field_list.h"

namespace kestrin {

namespace {

std::string TwoDigits(std::string v) { return v.size() == 1 ? "0" + v : v; }

// The numeric value of a text as the program reads numbers typed by people: leading blanks,
// an optional sign, digits and a point; it stops at the first other character ("°").
double LeadingNumber(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  size_t start = i;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.')) ++i;
  std::string number(t.substr(start, i - start));
  return number.empty() ? 0 : std::atof(number.c_str());
}

// The degree sign is one byte in Latin-1 and two in UTF-8; the position text is read in
// characters, so it is folded to one.
std::string Fold(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xB0) {
      out.push_back('\xB0');
      ++i;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

double MinutesOf(const std::string& t) {
  if (t.size() < 4) return 0;
  std::string two = t.substr(t.size() - 4, 2);
  if (two[0] == '\xB0') return LeadingNumber(two.substr(1));
  if (two[1] == '\xB0') return LeadingNumber(two.substr(0, 1));
  return LeadingNumber(two);
}

}  // namespace

LocationsFile ReadLocationsFile(std::string_view text) {
  LocationsFile file;
  FieldListReader r(text);
  std::string_view v;
  std::vector<std::string> items;
  size_t record_start = 0;
  for (;;) {
    const size_t before = r.Position();
    bool quoted = false;
    if (!r.Next(&v, &quoted)) break;
    // A line with nothing on it (an editor's blank line) is no item: counting it would shift
    // every later record by one. Its bytes stay with the record that follows.
    const bool line_start = before == 0 || text[before - 1] == '\n' || text[before - 1] == '\r';
    const size_t after = r.Position();
    const bool line_end =
        after == text.size() || text[after - 1] == '\n' || text[after - 1] == '\r';
    if (!quoted && v.empty() && line_start && line_end) continue;
    items.emplace_back(v);
    if (items.size() < 7) continue;
    file.locations.push_back(
        {items[0], items[1], items[2], items[3], items[4], items[5], items[6]});
    file.records.emplace_back(text.substr(record_start, r.Position() - record_start));
    record_start = r.Position();
    items.clear();
  }
  file.tail = std::string(text.substr(record_start));
  return file;
}

std::string LocationRecord(const Location& l) {
  std::string out;
  FieldListWriter w(&out);
  for (const std::string* item :
       {&l.name, &l.lat_deg, &l.lat_min, &l.lat_hemi, &l.lon_deg, &l.lon_min, &l.lon_hemi}) {
    w.TextLine(*item);
  }
  return out;
}

void LocationsFile::Add(const Location& location) {
  // The last record read may lack its final line end: the next one starts on a line of its own.
  if (!records.empty() && !records.back().empty() && records.back().back() != '\n' &&
      records.back().back() != '\r') {
    records.back() += "\r\n";
  }
  locations.push_back(location);
  records.push_back(LocationRecord(location));
}

size_t LocationsFile::Remove(const std::string& name) {
  size_t removed = 0;
  for (size_t i = locations.size(); i-- > 0;) {
    if (locations[i].name != name) continue;
    locations.erase(locations.begin() + static_cast<std::ptrdiff_t>(i));
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
    ++removed;
  }
  return removed;
}

std::string LocationsFileText(const LocationsFile& file) {
  std::string out;
  for (const std::string& record : file.records) out += record;
  if (!file.tail.empty() && !out.empty() && out.back() != '\n' && out.back() != '\r') {
    out += "\r\n";
  }
  return out + file.tail;
}

std::vector<Location> ReadLocations(std::string_view text) {
  return ReadLocationsFile(text).locations;
}

std::string LocationsText(const std::vector<Location>& locations) {
  std::string out;
  for (const Location& l : locations) out += LocationRecord(l);
  return out;
}

Location MakeLocation(const std::string& name, const std::string& lat_deg,
                      const std::string& lat_min, const std::string& lat_hemi,
                      const std::string& lon_deg, const std::string& lon_min,
                      const std::string& lon_hemi) {
  return {name,     TwoDigits(lat_deg), TwoDigits(lat_min),
          lat_hemi, TwoDigits(lon_deg), TwoDigits(lon_min),
          lon_hemi};
}

std::optional<MaidenheadPosition> FromMaidenhead(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  auto upper = [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  };
  auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  char f1 = upper(text[0]), f2 = upper(text[1]);
  char s1 = lower(text[4]), s2 = lower(text[5]);
  // Field letters run A to R, sub-square letters a to x: anything else is no locator.
  if (f1 < 'A' || f1 > 'R' || f2 < 'A' || f2 > 'R') return std::nullopt;
  if (!std::isdigit(static_cast<unsigned char>(text[2])) ||
      !std::isdigit(static_cast<unsigned char>(text[3]))) {
    return std::nullopt;
  }
  if (s1 < 'a' || s1 > 'x' || s2 < 'a' || s2 > 'x') return std::nullopt;
  MaidenheadPosition p;
  p.locator = {f1, f2, text[2], text[3], s1, s2};
  p.latitude = 10.0 * (f2 - 'A') + (text[3] - '0') + (s2 - 'a') / 24.0 - 90 + 1.0 / 48;
  p.longitude = 20.0 * (f1 - 'A') + 2.0 * (text[2] - '0') + (s1 - 'a') / 12.0 + 1.0 / 24 - 180;
  auto split = [](double v, std::string* deg, std::string* min) {
    double whole = std::floor(v);
    long long minutes = static_cast<long long>(std::nearbyint(60 * (v - whole)));
    if (minutes == 60) {
      minutes = 0;
      whole += 1;
    }
    *deg = TwoDigits(std::to_string(static_cast<long long>(whole)));
    *min = TwoDigits(std::to_string(minutes));
  };
  split(std::fabs(p.latitude), &p.lat_deg, &p.lat_min);
  split(std::fabs(p.longitude), &p.lon_deg, &p.lon_min);
  p.lat_hemi = p.latitude < 0 ? "S" : "N";
  p.lon_hemi = p.longitude < 0 ? "W" : "E";
  return p;
}

double LatitudeFromText(std::string_view text) {
  std::string t = Fold(text);
  double v = LeadingNumber(t.substr(0, 2)) + MinutesOf(t) / 60;
  return !t.empty() && t.back() == 'S' ? -v : v;
}

double LongitudeFromText(std::string_view text) {
  std::string t = Fold(text);
  double v = LeadingNumber(t.substr(0, 3)) + MinutesOf(t) / 60;
  return !t.empty() && t.back() == 'W' ? -v : v;
}

}  // namespace kestrin
