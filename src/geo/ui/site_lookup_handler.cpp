/*
 * Finds the transmitter sites for the current log's frequency, puts their names, distance and
 * azimuth into the site box and the panel, and handles the user's pick from that box. GetSite
 * takes the frequency from the first sample row or from the panel, looks it up in the sites file
 * and writes the multiple-sites hand-over, then runs NoRecord and Finish. SiteChosen later reads
 * that hand-over back to get the picked site's distance. GeoState and PanelState are shared with
 * other windows, and changes are announced through PanelChanged and the Requested signals.
 * ShowList pushes GeoState's list, title flag and update flag into the frame.
 */
#include "geo/ui/site_lookup_handler.h"

#include <QApplication>
#include <algorithm>

#include "base/app_folder.h"
#include "base/at_end.h"
#include "base/file_util.h"
#include "base/ui_services.h"
#include "geo/geo_state.h"
#include "geo/great_circle.h"
#include "geo/site_lookup.h"
#include "geo/ui/site_frame.h"
#include "logs/import_state.h"
#include "logs/log_list.h"
#include "logs/sample_files.h"
#include "logs/selection_state.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;

namespace {
// This entry is added when the frequency matches no site. GetSite, NoRecord and SiteChosen compare
// list entries and the panel's site against it.
const char kNoRecord[] = "No Record";
}  // namespace

SiteLookupHandler::SiteLookupHandler(const AppContext& ctx, GeoState& state, PanelState& panel,
                                     CommandStates& commands, SampleFiles& samples,
                                     const SelectionState& selection, const PlotState& plot,
                                     const ImportState& import, const SourceChoice& sources,
                                     SiteFrame* frame, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      state_(state),
      panel_(panel),
      commands_(commands),
      samples_(samples),
      selection_(selection),
      plot_(plot),
      import_(import),
      sources_(sources),
      frame_(frame) {
  // Clicks in the site box reach SiteChosen already converted to program text.
  connect(frame_, &SiteFrame::SiteClicked, this, &SiteLookupHandler::SiteChosen);
}

void SiteLookupHandler::ShowList() {
  frame_->ShowSites(state_.site_list);
  frame_->ShowTitle(state_.choose_site);
  frame_->ShowToolTip(state_.offer_update);
}

void SiteLookupHandler::ShowSavedSite(const std::string& site) {
  // The earlier list is replaced rather than appended to, so the box shows exactly this site.
  state_.site_list = {site};
  ShowList();
  commands_.Disable(Command::kSiteList);
}

std::string SiteLookupHandler::FirstListed() const {
  // An empty list gives an empty string, which never equals kNoRecord.
  if (state_.site_list.empty()) return {};
  // The smallest string in byte order is taken; for example, {"Site B", "No Record"} gives "No
  // Record".
  return *std::min_element(state_.site_list.begin(), state_.site_list.end());
}

bool SiteLookupHandler::AskToChooseSite() {
  // It asks only when no auto plot runs, the alert setting is exactly 1 and more than one site was
  // found; otherwise it returns false.
  if (plot_.auto_plot_running || ctx_.settings->MultipleSitesAlert() != 1 ||
      state_.anzahlsites <= 1) {
    return false;
  }
  // The number in the message is the list's size, not anzahlsites.
  ctx_.ui.MessageBox("Please select one of the " +
                         CountWord(static_cast<int>(state_.site_list.size())) +
                         " TX Sites in the TX Sites box below",
                     "  Multiple Sites", MsgButtons::kOk, MsgIcon::kInformation);
  return true;
}

void SiteLookupHandler::LeaveSiteUnknown() {
  // This leaves the same state as a lookup with no match, but without offering an update. Because
  // choose_site is false, the frame shows the plain "Transmitter Site" title.
  state_.site_list = {"Site unknown"};
  state_.choose_site = false;
  state_.anzahlsites = 0;
  panel_.site = "Site unknown";
  panel_.distance.clear();
  panel_.azimuth = "?";  // the panel's and the summary's sign for no azimuth
  // In compare mode main_site is left alone; only the main view records its site there.
  if (!selection_.compare_mode) state_.main_site = panel_.site;
  ShowList();
  emit PanelChanged();
}

void SiteLookupHandler::ClearSites() {
  state_.site_list.clear();
  ShowList();
}

// Only the count is reset. The list and the box keep their entries until the next ShowList.
void SiteLookupHandler::ForgetSites() { state_.anzahlsites = 0; }

void SiteLookupHandler::GetSite() {
  const ReceiverSource& source = sources_.Current();
  // SiteChosen sets SiteReplotSkip to 1 before it requests a plot. So when the plot itself looks
  // up the site, that plot's call returns here without a new lookup.
  if (source.PlotLooksUpSite() && state_.SiteReplotSkip == 1) return;
  state_.anzahlsites = 0;
  const bool auto_plot = plot_.auto_plot_running;
  const bool timer_on = plot_.auto_plot_timer;
  const bool compare = selection_.compare_mode;
  std::string frequency;
  if (source.UsesLibrary()) {
    // The value 99 makes exactly one call return early and is then reset to 0, so the next call
    // looks up again.
    if (state_.RememberMe == 99) {
      state_.RememberMe = 0;
      return;
    }
    // During an auto plot the earlier list is kept, and the new sites are not appended either.
    if (!auto_plot) ClearSites();
    const std::vector<SampleRow>* rows =
        samples_.Rows(compare ? SampleFile::kCompare : SampleFile::kMain);
    if (!rows || rows->empty()) return;
    // Only the first row's frequency/mode field is used. A field with no readable frequency ends
    // the lookup with the list already cleared.
    auto f = LogFrequencyOf(std::string(rows->front().FreqMode));
    if (!f) return;
    frequency = *f;
  } else {
    // Trailing spaces are trimmed from the panel frequency; for example, "1440  " becomes "1440".
    frequency = panel_.frequency;
    while (!frequency.empty() && frequency.back() == ' ') frequency.pop_back();
  }

  const Settings& s = ctx_.settings.Get();
  // A sites file that cannot be read is parsed as empty text.
  SitesList sites = ParseSitesList(ReadWholeFile(ctx_.folder.Path(fn::kSites)).value_or("")).list;
  // The first site's distance goes into the panel only for the main log, outside an auto plot, and
  // while the panel shows no distance yet.
  const bool correct_first = !compare && !auto_plot && panel_.distance.empty();
  SiteLookup found =
      LookUpSites(sites, frequency, s.LatitudeDegrees(), s.LongitudeDegrees(), correct_first);
  // The hand-over is written on every lookup, so a later pick reads this lookup's lines rather
  // than an earlier one's.
  ctx_.folder.WriteHandOver(fn::kMultipleSites, found.multiplesites);
  // A bad position sets latitude, longitude and TxDistance to "Error" instead of keeping old
  // figures.
  if (found.position_error) {
    panel_.latitude = "Error";
    panel_.longitude = "Error";
    state_.TxDistance = "Error";
  } else {
    state_.TxDistance = found.TxDistance;
  }
  if (!compare) {
    state_.MainKm = found.km;
    state_.MainMiles = found.miles;
    if (correct_first && found.first_distance) {
      panel_.distance = std::to_string(*found.first_distance);
    } else if (!source.UsesLibrary() && found.anzahlsites != 1) {
      panel_.distance.clear();
    }
  } else {
    state_.CompKm = found.km;
    state_.CompMiles = found.miles;
    // The compare store shows the one site's distance, in the panel's unit.
    CompareFigures& c = panel_.compare;
    c.distance.clear();
    if (found.first_distance && found.anzahlsites == 1) {
      // When the panel shows miles, the km figure is divided by kKmPerMile and rounded by Nearest;
      // otherwise the km figure is shown as it is.
      const long long km = *found.first_distance;
      c.distance = std::to_string(panel_.distance_unit == DistanceUnit::kMiles
                                      ? Nearest(static_cast<double>(km) / kKmPerMile)
                                      : km);
    }
    if (found.anzahlsites >= 1) {
      c.site = found.anzahlsites == 1 ? found.sites.front() : "Multiple TX Sites";
    }
  }
  state_.anzahlsites = found.anzahlsites;
  if (!auto_plot) {
    // The sites are appended, not replaced. The library path cleared the list above, while other
    // sources keep what the list held.
    state_.site_list.insert(state_.site_list.end(), found.sites.begin(), found.sites.end());
    if (!compare && found.anzahlsites >= 1) {
      panel_.site = found.anzahlsites == 1 ? found.sites.front() : "Multiple TX Sites";
    }
  }
  // While the auto-plot timer runs, choose_site and the No Record entry are left unchanged.
  if (!timer_on) state_.choose_site = found.anzahlsites != 1;
  if (found.anzahlsites == 0 && !timer_on) state_.site_list.push_back(kNoRecord);
  // The update tooltip appears only when the panel's site itself reads "No Record".
  state_.offer_update = panel_.site == kNoRecord;
  ShowList();
  emit PanelChanged();
  // NoRecord runs when the lookup failed or the box's top entry is "No Record", for example after
  // a lookup with no match added it.
  if (found.failed || FirstListed() == kNoRecord) NoRecord();
  Finish();
}

void SiteLookupHandler::NoRecord() {
  const Settings& s = ctx_.settings.Get();
  // A receiver position without a digit 1 to 9 was never set.
  std::string position = s.RxLatDeg() + s.RxLatMin() + s.RxLongDeg() + s.RxLongMin();
  // For example, fields that are all "0" or empty contain no such digit. The user is then pointed
  // to setup rather than offered a sites update.
  if (position.find_first_of("123456789") == std::string::npos) {
    if (import_.CoordWarningMuted != 1) {
      // The override cursor is lifted before the warning box is shown.
      QApplication::restoreOverrideCursor();
      if (ctx_.ui.MessageBox(
              "The selected Log contains some errors\r\nThis will affect the Distance and Azimuth "
              "calculations   \r\nPress OK to repair the DreamLogHeaders.txt from Setup \r\nIn "
              "case of SoDiRa Logs you may have to correct the Frequency",
              " Found Error", MsgButtons::kOkCancel, MsgIcon::kWarning) == MsgAnswer::kOk) {
        emit SetUpRequested();
      }
    }
    return;
  }
  // A pick from the box sets kJustChosen. The next call uses up that flag once and skips the
  // prompt.
  if (state_.Pflagg == SiteChoice::kJustChosen) {
    state_.Pflagg = SiteChoice::kNone;
    return;
  }
  // Once the user has declined, later misses only blank the distance and azimuth, without asking
  // again.
  if (state_.Pflagg == SiteChoice::kUpdateDeclined) {
    panel_.distance.clear();
    panel_.azimuth.clear();
    emit PanelChanged();
    return;
  }
  if (state_.DontAsk4Updates == 1) return;
  // No prompt is shown while an automatic plot runs or its timer is on.
  if (plot_.auto_plot_running || plot_.auto_plot_timer) return;
  MsgAnswer answer = ctx_.ui.MessageBox(
      "The TX Frequency and/or the TX Site is not in the list. Press No to continue this session "
      "without updating,  \r\nor press OK to update the file on-line  (you need to be connected to "
      "the Internet to update)",
      "TX Sites Problem", MsgButtons::kYesNo, MsgIcon::kWarning);
  panel_.distance.clear();
  panel_.azimuth.clear();
  emit PanelChanged();
  // The box offers Yes and No. Any answer other than No clears the list and opens the sites
  // manager.
  if (answer == MsgAnswer::kNo) {
    state_.Pflagg = SiteChoice::kUpdateDeclined;
    state_.DontAsk4Updates = 1;
    if (FirstListed() == kNoRecord) {
      *std::min_element(state_.site_list.begin(), state_.site_list.end()) = "Site unknown";
    }
    ShowList();
  } else {
    ClearSites();
    emit SitesManagerRequested();
  }
}

void SiteLookupHandler::Finish() {
  if (!selection_.compare_mode) state_.main_site = panel_.site;
  // PanelChanged is emitted before MilesRequested, so listeners see the unit change first.
  if (ctx_.settings.OnDisk().DistanceUnit() == DistanceUnit::kMiles) {
    panel_.distance_unit = DistanceUnit::kMiles;
    emit PanelChanged();
    emit MilesRequested();
  } else {
    panel_.distance_unit = DistanceUnit::kKilometre;
    emit PanelChanged();
  }
}

void SiteLookupHandler::SiteChosen(const std::string& chosen) {
  // The guard's lambda emits PanelChanged when the method leaves, early returns included.
  const AtEnd panel_shown([this] { emit PanelChanged(); });
  const bool compare = selection_.compare_mode;
  state_.choose_site = false;
  // kJustChosen makes the next NoRecord call return without prompting.
  state_.Pflagg = SiteChoice::kJustChosen;
  panel_.distance_shown = true;
  panel_.azimuth_shown = true;
  state_.anzahlsites = 1;
  // Picking "Site unknown" only redraws the box, which now has choose_site false.
  if (chosen == "Site unknown") {
    ShowList();
    return;
  }
  // Picking "No Record" requests a web update and then runs GetSite again straight away.
  if (chosen == kNoRecord) {
    emit WebUpdateRequested();
    GetSite();
    return;
  }
  panel_.site = chosen;
  commands_.Enable({Command::kZoomStart, Command::kZoomStop});
  bool unknown = true;
  MultipleSitesLine line;
  // The chosen site's own line; another site's line (one without coordinates among them)
  // does not end the search.
  for (const MultipleSitesLine& l :
       ReadMultipleSites(ReadWholeFile(ctx_.folder.Path(fn::kMultipleSites)).value_or(""))) {
    if (l.site.empty() || l.site != chosen) continue;
    // A line whose km is -1 has no coordinates. The search stops there and the pick stays unknown.
    if (l.km != -1) {
      line = l;
      unknown = false;
    }
    break;
  }
  if (!unknown) {
    // A negative distance is wrapped by adding 20018 km and 12438.6 miles; for example, -500 km
    // becomes 19518 km.
    if (line.km < 0) {
      line.km += 20018;
      line.miles += 12438.6;
    }
    if (compare) {
      // In the unit the panel shows beside it.
      const bool miles = panel_.distance_unit == DistanceUnit::kMiles;
      panel_.compare.distance = std::to_string(miles ? Nearest(line.miles) : line.km);
    } else {
      panel_.distance = std::to_string(line.km);
    }
    // The azimuth is filled below from Rx2Tx and Tx2Rx, after AzimuthsRequested is emitted.
    panel_.azimuth.clear();
  } else {
    // With no usable line both figures show "?". The check further down then widens the azimuth
    // text.
    panel_.distance = "?";
    panel_.azimuth = "?";
  }
  if (compare) commands_.Enable(Command::kMainLog);
  emit AzimuthsRequested();
  commands_.Enable(Command::kSummary);
  if (!unknown) {
    if (compare) {
      // The compare azimuth is also copied into the panel's own azimuth.
      panel_.compare.azimuth = AzimuthText(state_.Rx2Tx, state_.Tx2Rx, 3);
      panel_.compare.site = chosen;
      panel_.azimuth = panel_.compare.azimuth;
    } else if (!panel_.distance.empty()) {
      panel_.azimuth = AzimuthText(state_.Rx2Tx, state_.Tx2Rx, 2);
    }
    // The panel distance is set again here in both views, in the unit the settings on disk give.
    if (ctx_.settings.OnDisk().DistanceUnit() == DistanceUnit::kMiles) {
      panel_.distance_unit = DistanceUnit::kMiles;
      panel_.distance = std::to_string(Nearest(line.miles));
    } else {
      panel_.distance_unit = DistanceUnit::kKilometre;
      // In km, the line's figure is used only when it is nonzero and the lookup left TxDistance
      // empty. Otherwise TxDistance is shown, for example "Error" after a bad position.
      panel_.distance =
          line.km != 0 && state_.TxDistance.empty() ? std::to_string(line.km) : state_.TxDistance;
    }
  }
  // An unknown pick shows the azimuth as "? / ?" followed by padding spaces.
  if (panel_.distance == "?") panel_.azimuth = "? / ?       ";
  // The box shrinks to the picked site alone.
  state_.site_list = {chosen};
  ShowList();
  // The plot requested next skips a fresh lookup, because GetSite returns at once while this flag
  // is 1.
  state_.SiteReplotSkip = 1;
  emit PlotRequested();
  // The error analysis refreshes after a site choice here.
}

}  // namespace kestrin
