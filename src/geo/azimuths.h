#pragma once
// The receiver's and the transmitter's positions turned into the azimuths and the distance the
// main window and the sites manager show.

#include <string>

#include "geo/geo_state.h"

namespace kestrin {

class AppFolder;

// The azimuths and the law-of-cosines distance for the positions in `geo`. The sites manager
// hands a pair of positions over in siteman_az.txt: they are taken first, and the file goes.
void UpdateAzimuths(const AppFolder& folder, GeoState* geo);

// The transmitter position of the site the panel shows, from the sites list (GetAZfromVintor's
// lookup by the site's name); false when the site is not listed with a position.
bool FindSitePosition(const AppFolder& folder, const std::string& shown_site, GeoState* geo);

}  // namespace kestrin
