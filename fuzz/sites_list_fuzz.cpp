// The transmitter sites list as the manager and the site lookup read it, a downloaded list,
// and what the manager does with what it read: write it, sort it, merge into it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "geo/site_lookup.h"
#include "geo/sites_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  kestrin::SitesParse parse = kestrin::ParseSitesList(text);
  kestrin::SitesList list = parse.list;
  std::string written = kestrin::SitesListText(list);
  kestrin::ParseSitesList(written);
  kestrin::SortSitesList(&list);
  kestrin::RemoveTwoLetterCountryCodeRecords(&list);
  kestrin::DistinctSiteNames(list);
  for (const kestrin::SiteRecord& r : parse.list.records) {
    kestrin::SiteLatitude(r);
    kestrin::SiteLongitude(r);
    kestrin::SitesOfFrequency(parse.list, r.freq_service);
  }
  if (auto web = kestrin::ParseDownloadedSitesList(text)) {
    kestrin::NewWebRecords(parse.list, web->list);
  }
  kestrin::LookUpSites(parse.list, "7440", 46.95, 7.43, true);
  kestrin::ReadMultipleSites(text);
  return 0;
}
