/*
 * GeoHandler keeps the distance and azimuth parts of the shared PanelState in step with GeoState,
 * which the site lookup and the azimuth helpers fill. GetAZfromVintor looks the site up first and
 * then runs CalcAZandDist, which reads the positions that lookup left in state_. The frame's
 * distance-caption click reaches LongPathClick. Each method that changes the panel ends by
 * emitting PanelChanged, so the view redraws from the panel alone.
 */
#include "geo/ui/geo_handler.h"

#include "base/field_list.h"
#include "geo/azimuths.h"
#include "geo/geo_state.h"
#include "geo/great_circle.h"
#include "geo/locations.h"
#include "geo/ui/misc_frame.h"
#include "logs/selection_state.h"
#include "plot/panel_state.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

GeoHandler::GeoHandler(const AppContext& ctx, GeoState& state, PanelState& panel,
                       CommandStates& commands, const SelectionState& selection,
                       const SourceChoice& sources, MiscFrame* frame, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      state_(state),
      panel_(panel),
      commands_(commands),
      selection_(selection),
      sources_(sources) {
  // Only the distance-caption click is connected in this constructor.
  connect(frame, &MiscFrame::DistanceCaptionClicked, this, &GeoHandler::LongPathClick);
}

void GeoHandler::ShowListenerPosition() {
  panel_.latitude = ctx_.settings->LatitudeText();
  panel_.longitude = ctx_.settings->LongitudeText();
  // The panel keeps the settings' texts as they are; state_ gets the parsed numbers that
  // UpdateAzimuths works from.
  state_.rrlat = LatitudeFromText(ctx_.settings->LatitudeText());
  state_.rRlon = LongitudeFromText(ctx_.settings->LongitudeText());
  emit PanelChanged();
}

void GeoHandler::GetAZfromVintor() {
  // In compare mode an empty site name is passed, so no site of the main log is looked up.
  FindSitePosition(ctx_.folder, selection_.compare_mode ? std::string() : panel_.site, &state_);
  CalcAZandDist();
  // When the library-backed source left no azimuth, "?" stands in and the distance label is
  // hidden.
  if (sources_.Current().UsesLibrary() && panel_.azimuth.empty()) {
    panel_.azimuth = std::string(1, '?');  // (a literal here trips a false GCC 12 warning)
    panel_.distance_shown = false;
  }
  if (sources_.Current().UsesLibrary() && selection_.compare_mode &&
      panel_.compare.azimuth.empty()) {
    panel_.compare.azimuth = std::string(1, '?');
  }
  emit PanelChanged();
}

void GeoHandler::CalcAZandDist() {
  UpdateAzimuths(ctx_.folder, &state_);
  // With more than one site the panel is left as it was, and no PanelChanged is emitted.
  if (state_.anzahlsites > 1) return;
  // In compare mode the same text goes to both azimuth fields; otherwise the azimuth is only
  // written while a distance is shown.
  if (selection_.compare_mode) {
    panel_.compare.azimuth = AzimuthText(state_.Rx2Tx, state_.Tx2Rx, 3);
    panel_.azimuth = panel_.compare.azimuth;
  } else if (!panel_.distance.empty()) {
    panel_.azimuth = AzimuthText(state_.Rx2Tx, state_.Tx2Rx, 2);
  }
  emit PanelChanged();
}

void GeoHandler::LongPathClick() {
  const std::string shown = panel_.distance;
  // "dist" is the text the frame's distance label starts with, so there is no computed distance to
  // switch yet.
  if (shown == "dist") return;
  double d = 0;
  // An empty or zero distance is cleared, and the long-path flag is left as it is.
  if (shown.empty() || shown == "0") {
    panel_.distance.clear();
  } else if (!ParseNumber(shown, &d)) {
    return;  // "?" or "Error": there is no distance to take the long way round
  } else {
    // Each click flips the flag, which MiscFrame::Show turns into the caption text, and replaces
    // the shown number with LongPath of it, in the current unit.
    panel_.long_path = !panel_.long_path;
    panel_.distance = std::to_string(LongPath(d, panel_.distance_unit == DistanceUnit::kMiles));
  }
  emit PanelChanged();
}

void GeoHandler::ShowMiles() {
  if (panel_.distance == "dist") return;
  if (sources_.Current().UsesLibrary() && ctx_.settings.OnDisk().UsesMiles()) {
    panel_.distance = std::to_string(state_.MainMiles);
  }
  if (panel_.shows == PanelShows::kMainLog && panel_.distance_unit == DistanceUnit::kKilometre) {
    // A negative stored mileage has 12438.6 added and goes through Nearest; state_ keeps the
    // result for later calls.
    if (state_.MainMiles < 0) state_.MainMiles = Nearest(state_.MainMiles + 12438.6);
    panel_.distance = std::to_string(state_.MainMiles);
    panel_.distance_unit = DistanceUnit::kMiles;
  } else if (panel_.shows == PanelShows::kSecondLog) {
    bool to_miles = panel_.distance_unit == DistanceUnit::kKilometre;
    panel_.distance = std::to_string(to_miles ? state_.CompMiles : state_.CompKm);
    panel_.distance_unit = to_miles ? DistanceUnit::kMiles : DistanceUnit::kKilometre;
  }
  // Any call that gets past the "dist" check enables the Summary command.
  commands_.Enable(Command::kSummary);
  emit PanelChanged();
}

}  // namespace kestrin
