#include "geo/site_lookup.h"

#include <algorithm>
#include <cmath>

#include "base/field_list.h"
#include "geo/great_circle.h"

namespace kestrin {

std::optional<std::string> LogFrequencyOf(const std::string& freq_mode) {
  size_t slash = freq_mode.find('/');
  if (slash == std::string::npos || slash >= 20) return std::nullopt;
  return freq_mode.substr(0, slash);
}

SiteLookup LookUpSites(const SitesList& list, const std::string& log_frequency, double rx_lat,
                       double rx_lon, bool correct_first) {
  SiteLookup out;
  const std::string key = log_frequency + " kHz";
  const size_t length = std::max<size_t>(key.size(), 7);
  FieldListWriter w(&out.multiplesites);
  bool first = true;
  for (const SiteRecord& r : list.records) {
    if (r.freq_service.substr(0, length) != key) continue;
    auto lat = SiteLatitude(r);
    auto lon = SiteLongitude(r);
    if (rx_lat == 0 || !lat || !lon) {
      // No distance to be had: the scan ends here with what it found so far.
      out.position_error = rx_lat == 0;
      out.failed = true;
      break;
    }
    auto distance = GetDistance(rx_lat, rx_lon, *lat, *lon);
    if (!distance) {
      out.failed = true;
      break;
    }
    long long d = *distance;
    long long correction = d < 0 ? 20018 : 0;
    if (first && d != 0) {
      out.first_distance = correction + d;
      if (correct_first) d = correction + d;
    }
    first = false;
    out.km = d;
    out.miles = Nearest(static_cast<double>(d) / kKmPerMile);
    // A site written without coordinates (all four items 0) has no distance to show.
    double coordinates = 0;
    for (const std::string* item : {&r.lon_deg, &r.lon_min, &r.lat_deg, &r.lat_min}) {
      double v = 0;
      if (ParseNumber(*item, &v)) coordinates += v;
    }
    long long shown = coordinates == 0 ? -1 : d;
    bool repeated = std::find(out.sites.begin(), out.sites.end(), r.site) != out.sites.end();
    if (!repeated) {
      out.sites.push_back(r.site);
      ++out.anzahlsites;
    }
    if (shown != 0) {
      w.Integer(shown);
      w.Integer(Nearest(static_cast<double>(shown) / kKmPerMile));
      w.Text(r.site);
      w.Bare("");
      w.Bare("");
      w.EndRecord();
    }
    out.TxDistance = std::to_string(shown);
  }
  if (out.anzahlsites > 1) out.TxDistance.clear();
  return out;
}

std::vector<MultipleSitesLine> ReadMultipleSites(const std::string& text) {
  std::vector<MultipleSitesLine> lines;
  FieldListReader r(text);
  std::string_view line;
  while (r.NextLine(&line)) {
    std::string_view v[5];
    size_t n = SplitFieldLine(line, v, 5);
    if (n < 3) continue;
    MultipleSitesLine l;
    double km = 0;
    ParseNumber(v[0], &km);
    // The file is ours, but a line that is not a distance (a number no distance on Earth can
    // reach) is skipped rather than converted into an undefined integer.
    if (!(std::fabs(km) < 1e12)) continue;
    l.km = static_cast<long long>(km);
    ParseNumber(v[1], &l.miles);
    l.site = std::string(v[2]);
    lines.push_back(l);
  }
  return lines;
}

}  // namespace kestrin
