/*
 * Moves the information panel's figures between PanelState and the PanelRecord form that the two
 * panel files use. Record and CompareRecord build the main and compare records. The compare record
 * comes from the compare store plus the panel's own distance unit, modes, runtime tool tip and
 * location. ShowRecord and ShowCompareRecord put a record's values back into the panel, both
 * through ShowCommonItems for items 1 to 26. Both directions use TimedFigures' order for the six
 * extreme times.
 */
#include "plot/panel_state.h"

#include <cstdlib>

namespace kestrin {

namespace {

// The figures whose tool tips hold the times of the extremes, in the files' order.
std::array<PanelFigure PanelState::*, 6> TimedFigures() {
  // Record and ShowTimesAndModes both index logged_at by this order, so it decides which figure's
  // tool tip sits at each of the six file items.
  return {&PanelState::snr_max,   &PanelState::snr_min,     &PanelState::delay_max,
          &PanelState::delay_min, &PanelState::doppler_max, &PanelState::doppler_min};
}

// Items 1 to 26 that both files put in the same labels.
void ShowCommonItems(PanelState* s, const PanelRecord& r) {
  s->label = r.label;
  s->frequency = r.frequency;
  s->site = r.site;
  s->date = r.date;
  s->mode_bandwidth = r.mode_bandwidth;
  s->bitrate = r.bitrate;
  s->protection = r.protection;
  s->audio_percent = r.audio;
  s->fac_percent = r.fac;
  s->snr_max.value = r.snr_max;
  s->snr_min.value = r.snr_min;
  s->snr_avg.value = r.snr_avg;
  s->delay_max.value = r.delay_max;
  s->delay_min.value = r.delay_min;
  s->delay_avg.value = r.delay_avg;
  s->doppler_max.value = r.doppler_max;
  s->doppler_min.value = r.doppler_min;
  s->doppler_avg.value = r.doppler_avg;
  s->longitude = r.longitude;
  s->latitude = r.latitude;
  s->distance = r.distance;
  // Any text but "miles", including an empty one from a short file, shows kilometres.
  s->distance_unit = UnitFromText(r.distance_unit);
  s->azimuth = r.azimuth;
  s->runtime = r.runtime;
}

void ShowTimesAndModes(PanelState* s, const PanelRecord& r) {
  auto figures = TimedFigures();
  for (size_t i = 0; i < figures.size(); ++i) (s->*figures[i]).tooltip = r.logged_at[i];
  // Empty entries are dropped, so a record holding two modes gives a two-entry list rather than
  // four.
  s->modes.clear();
  for (const std::string& m : r.modes) {
    if (!m.empty()) s->modes.push_back(m);
  }
}

}  // namespace

const char* UnitText(DistanceUnit unit) { return unit == DistanceUnit::kMiles ? "miles" : "km"; }

DistanceUnit UnitFromText(const std::string& text) {
  return text == "miles" ? DistanceUnit::kMiles : DistanceUnit::kKilometre;
}

PanelRecord PanelState::Record() const {
  PanelRecord r;
  r.label = label;
  r.frequency = frequency;
  r.site = site;
  r.date = date;
  r.mode_bandwidth = mode_bandwidth;
  r.bitrate = bitrate;
  // A fixed caption; only the main file's order writes this field, as item 7.
  r.bitrate_caption = "Bitrate (at log start):";
  r.qam = qam;
  r.protection = protection;
  r.audio = audio_percent;
  r.fac = fac_percent;
  r.snr_max = snr_max.value;
  r.snr_min = snr_min.value;
  r.snr_avg = snr_avg.value;
  r.delay_max = delay_max.value;
  r.delay_min = delay_min.value;
  r.delay_avg = delay_avg.value;
  r.doppler_max = doppler_max.value;
  r.doppler_min = doppler_min.value;
  r.doppler_avg = doppler_avg.value;
  r.longitude = longitude;
  r.latitude = latitude;
  r.distance = distance;
  r.distance_unit = UnitText(distance_unit);
  r.azimuth = azimuth;
  r.runtime = runtime;
  auto figures = TimedFigures();
  for (size_t i = 0; i < figures.size(); ++i) r.logged_at[i] = (this->*figures[i]).tooltip;
  // The file keeps list entries 1, 2, 3 and 5; entry 4 is not stored. With three modes, r.modes
  // becomes {m0, m1, m2, ""}.
  const size_t kept[4] = {0, 1, 2, 4};
  for (size_t i = 0; i < 4; ++i) {
    if (kept[i] < modes.size()) r.modes[i] = modes[kept[i]];
  }
  r.runtime_tooltip = runtime_tooltip;
  r.location = location;
  r.software = software;
  return r;
}

PanelRecord PanelState::CompareRecord() const {
  const CompareFigures& c = compare;
  PanelRecord r;
  r.label = c.label;
  r.frequency = c.frequency;
  r.site = c.site;
  r.date = c.date;
  r.mode_bandwidth = c.mode_bandwidth;
  r.bitrate = c.bitrate;
  r.protection = c.protection;
  r.audio = c.audio_percent;
  r.fac = c.sync_percent;
  r.snr_max = c.snr_max;
  r.snr_min = c.snr_min;
  r.snr_avg = c.snr_avg;
  r.delay_max = c.delay_max;
  r.delay_min = c.delay_min;
  r.delay_avg = c.delay_avg;
  r.doppler_max = c.doppler_max;
  r.doppler_min = c.doppler_min;
  r.doppler_avg = c.doppler_avg;
  r.longitude = c.longitude;
  r.latitude = c.latitude;
  r.distance = c.distance;
  // The unit comes from the panel, not from the compare store.
  r.distance_unit = UnitText(distance_unit);
  r.azimuth = c.azimuth;
  r.runtime = c.runtime;
  r.logged_at = c.logged_at;
  const size_t kept[4] = {0, 1, 2, 4};
  for (size_t i = 0; i < 4; ++i) {
    if (kept[i] < modes.size()) r.modes[i] = modes[kept[i]];
  }
  r.runtime_tooltip = runtime_tooltip;
  r.location = location;
  // The file keeps the constellation and the software twice; the panel's own labels would give
  // the main log's here, so both places carry the compare log's.
  r.qam = c.qam;
  r.software = c.software;
  return r;
}

// Unlike ShowCompareRecord, this takes the runtime's tool tip from the file as written.
void PanelState::ShowRecord(const PanelRecord& r) {
  ShowCommonItems(this, r);
  ShowTimesAndModes(this, r);
  runtime_tooltip = r.runtime_tooltip;
  qam = r.qam;
  location = r.location;
  software = r.software;
  // Only the exact text "xHE-AAC" shows the label; an empty or missing item hides it.
  xhe_shown = r.xhe == "xHE-AAC";
}

void PanelState::ShowCompareRecord(const PanelRecord& r) {
  ShowCommonItems(this, r);
  qam = r.qam;
  software = r.software;
  // The runtime reads "  H h MM min": the tool tip gives it in minutes when it is an hour or
  // more.
  int hours = std::atoi(r.runtime.substr(0, 3).c_str());
  std::string tip;
  if (hours > 0) {
    size_t h = r.runtime.find('h');
    int minutes = h == std::string::npos ? 0 : std::atoi(r.runtime.substr(h + 1).c_str());
    tip = "Runtime:  " + std::to_string(60 * hours + minutes) + " min.";
  }
  runtime_tooltip = tip;
  // The runtime label and its caption carry the same tip.
  runtime_caption_tooltip = tip;
  ShowTimesAndModes(this, r);
}

// Only Frame5's eight top value texts are reset; the figures, modes and Miscellaneous values keep
// what they hold.
void PanelState::ShowValuePlaceholders() {
  label = "label";
  frequency = "freq.";
  site = "site";
  date = "date";
  mode_bandwidth = "bw";
  bitrate = "kbps";
  qam = "qam";
  protection = "PL";
}

}  // namespace kestrin
