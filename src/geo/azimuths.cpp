/*
 * Fills GeoState's azimuths and law-of-cosines distance, and looks up a listed site's transmitter
 * position. UpdateAzimuths reads the sites manager's hand-over file before computing and deletes
 * it afterwards, so those positions are applied once.
 */
#include "geo/azimuths.h"

#include "base/app_folder.h"
#include "base/file_util.h"
#include "geo/great_circle.h"
#include "geo/sites_list.h"

namespace kestrin {

namespace fn = file_names;

void UpdateAzimuths(const AppFolder& folder, GeoState* st) {
  auto handed_over = folder.Path(fn::kSitemanAz);
  if (auto text = ReadWholeFile(handed_over)) {
    ReadSitemanAz(*text, &st->rRlon, &st->rrlat, &st->rTlon, &st->rtlat);
    RemoveFileIfPresent(handed_over);
  }
  // This runs with or without the file, on whatever positions the state holds.
  AzimuthDistance r = CalcAZandDist(st->rrlat, st->rRlon, st->rtlat, st->rTlon);
  st->Tx2Rx = r.Tx2Rx;
  st->Rx2Tx = r.Rx2Tx;
  st->TxDistance = std::to_string(r.TxDistance);
}

bool FindSitePosition(const AppFolder& folder, const std::string& shown_site, GeoState* st) {
  std::string wanted = CutSiteName(shown_site);
  auto text = ReadWholeFile(folder.Path(fn::kSites));
  if (!text) return false;
  for (const SiteRecord& r : ParseSitesList(*text).list.records) {
    if (!r.Readable() || CutSiteName(r.site) != wanted) continue;
    auto lat = SiteLatitude(r);
    auto lon = SiteLongitude(r);
    // Only the first readable record with that name counts; a missing coordinate there fails the
    // lookup.
    if (!lat || !lon) return false;
    st->rtlat = *lat;
    st->rTlon = *lon;
    return true;
  }
  return false;
}

}  // namespace kestrin
