/*
 * Copies the plotted log's header block and first row into the information panel. In main mode
 * they go to the main log's fields, and in compare mode to the compare store. The frequency is set
 * in both modes.
 */
#include "plot/log_header.h"

namespace kestrin {

void ShowLogHeader(PanelState* p, const LogHeaderInput& in) {
  if (!in.compare_mode) {
    if (in.record) {
      p->label = in.record->Label;
      p->software = SoftwareText(in.record->RxSoftware, in.record->Version);
    } else {
      p->label = "File";
    }
    p->latitude = in.latitude_text;
    p->longitude = in.longitude_text;
    // A zoom keeps the shown bitrate. Otherwise the record's bitrate is shown when none is, and an
    // enabled compare button clears the old one first.
    if (!in.zoomed && in.record) {
      if (in.compare_log_enabled) p->bitrate.clear();
      if (p->bitrate.empty()) p->bitrate = in.record->BitrateText;
      p->mode_bandwidth = in.record->RobustnessMode + " / " + in.record->BandwidthText;
    }
  } else {
    // The compare log's header goes to its own store; the panel keeps the main log's.
    CompareFigures& c = p->compare;
    c.label = in.record ? in.record->Label : "File";
    if (in.record) c.software = SoftwareText(in.record->RxSoftware, in.record->Version);
    c.latitude = in.latitude_text;
    c.longitude = in.longitude_text;
    if (!in.zoomed && in.record) {
      c.mode_bandwidth = in.record->RobustnessMode + " / " + in.record->BandwidthText;
      c.bitrate = in.record->BitrateText;
    }
  }
  p->frequency = std::string(FrequencyOf(in.first_row.FreqMode));
  p->unit_follows_frequency = true;
}

}  // namespace kestrin
