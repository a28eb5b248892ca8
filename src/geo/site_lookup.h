#pragma once
// The transmitter sites on a log's frequency: found in the sites list, each with its distance
// from the listener, for the "Transmitter Site" box and multiplesites.txt.

#include <optional>
#include <string>
#include <vector>

#include "geo/sites_list.h"

namespace kestrin {

struct SiteLookup {
  std::vector<std::string> sites;  // each site name once, in list order
  int anzahlsites = 0;
  std::string multiplesites;  // the text of multiplesites.txt
  // The first matching site's distance as the panel shows it (made whole beyond a quarter great
  // circle); nothing when it is 0 or there was no match.
  std::optional<long long> first_distance;
  std::string TxDistance;       // "" when several sites were found
  long long km = 0, miles = 0;  // MainKm/MainMiles or CompKm/CompMiles
  bool position_error = false;  // the receiver latitude is 0: no distance can be had
  bool failed = false;          // the scan ended early (see position_error)
};

// The search key is the frequency and " kHz", compared over its length but at least seven
// characters: 6095 finds "6095 kHz ..." and not "60950 kHz ...". `correct_first`: the panel's
// distance field is empty and auto plot is off, so the first site's distance is made whole for
// the panel (the compare log's store never is).
SiteLookup LookUpSites(const SitesList& list, const std::string& log_frequency, double rx_lat,
                       double rx_lon, bool correct_first);

// The log frequency of a sample file's first value ("7440/A0010" -> "7440"); nothing when there
// is no "/" among its first 20 characters.
std::optional<std::string> LogFrequencyOf(const std::string& freq_mode);

struct MultipleSitesLine {
  long long km = 0;
  double miles = 0;
  std::string site;
};
std::vector<MultipleSitesLine> ReadMultipleSites(const std::string& text);

}  // namespace kestrin
