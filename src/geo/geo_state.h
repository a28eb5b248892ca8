#pragma once
// The receiver and the transmitter site of the plotted log: positions, azimuths, distances,
// and what the site lookup remembers between logs.

#include <string>
#include <vector>

namespace kestrin {

// What the last step of the site lookup left behind (Pflagg of the description: 88, 99).
enum class SiteChoice { kNone, kJustChosen, kUpdateDeclined };

struct GeoState {
  double rrlat = 0, rRlon = 0, rtlat = 0, rTlon = 0;
  int Tx2Rx = 0, Rx2Tx = 0;
  std::string TxDistance;  // whole km, "Error", "" or "-1"
  long long MainKm = 0, MainMiles = 0, CompKm = 0, CompMiles = 0;
  int anzahlsites = 0;  // sites that matched the log's frequency
  SiteChoice Pflagg = SiteChoice::kNone;
  int DontAsk4Updates = 0;
  int RememberMe = 0;
  int SiteReplotSkip = 0;
  // The site of the main log as the panel showed it after the lookup (the hidden Label68).
  std::string main_site;
  // The Transmitter Site box (List2, shown sorted): the sites on the log's frequency, "No
  // Record" when there are none; its title asks the user to choose when several match.
  std::vector<std::string> site_list;
  bool choose_site = false;
  // Its tool tip offers a newer sites list (the panel read "No Record" at the last lookup).
  bool offer_update = false;
};

}  // namespace kestrin
