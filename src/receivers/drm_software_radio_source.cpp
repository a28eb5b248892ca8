/*
 * Connects the DRM Software Radio receiver to the shared picking and plotting code. A picked file
 * becomes one log-list entry per recording. A file with no "Starttime" field is refused with a
 * message naming the file to choose instead. Otherwise the file is kept together with the program
 * lines at its top. Plotting is handed to PlotDrmSoftwareRadioLog.
 */
#include "receivers/drm_software_radio_source.h"

#include "base/field_list.h"
#include "plot/panel_state.h"
#include "receivers/drm_recording_file.h"
#include "receivers/drm_software_radio_log.h"
#include "receivers/list_entries.h"

namespace kestrin {

std::string DrmSoftwareRadioSource::OwnFileFilter() const {
  return "DRM Software Radio Log Files|DRMSoftwareRadio*.log|All DRM Software Radio Log Files|"
         "*DRMSoftwareRadio*.log|All DRM Software Radio Files|*.*";
}

PickedLogFile DrmSoftwareRadioSource::ReadPickedFile(const std::string& /*path*/,
                                                     const std::string& text) const {
  PickedLogFile f;
  f.entries = StarttimeListEntries(text);
  // No entries means the text holds no "Starttime" field, so the message is shown instead of an
  // empty list.
  if (f.entries.empty()) {
    f.refused = NoRecordingsMessage(text, kSoftwareRadioFiles);
    return f;
  }
  f.remember_file = true;
  // The program and its version stand on the file's third and fourth lines.
  f.keep_rx_program = true;
  FieldListReader r(text);
  std::string_view line;
  // Only the first four lines are read; a shorter file leaves rx_software or rx_version unset.
  for (int k = 1; k <= 4 && r.NextLine(&line); ++k) {
    if (k == 3) f.rx_software = std::string(line);
    if (k == 4) f.rx_version = std::string(line);
  }
  return f;
}

void DrmSoftwareRadioSource::SetUpPanel(PanelState* p) const {
  SetUpOtherPanel(p, "DRM SWR Log Runtime", true);
}

SourceControls DrmSoftwareRadioSource::Controls() const { return OtherControls(); }

OtherLogPlot DrmSoftwareRadioSource::PlotOwnLog(const OtherLogRequest& request,
                                                PlotCanvas& canvas) const {
  return PlotDrmSoftwareRadioLog(request, canvas);
}

}  // namespace kestrin
