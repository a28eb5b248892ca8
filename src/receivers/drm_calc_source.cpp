/*
 * Presents DRM Calc as an emulation over Dream header files. It uses the same file filter as
 * Dream, marks each picked file as an emulation and passes plotting to PlotDrmCalcLog.
 */
#include "receivers/drm_calc_source.h"

#include "logs/receiver_files.h"
#include "plot/panel_state.h"
#include "receivers/drm_calc_log.h"
#include "receivers/drm_recording_file.h"

namespace kestrin {

std::string DrmCalcSource::OwnFileFilter() const {
  return HeaderFileFilter(ReceiverVariant::kDream);
}

PickedLogFile DrmCalcSource::ReadPickedFile(const std::string& path,
                                            const std::string& text) const {
  PickedLogFile f = ReceiverSource::ReadPickedFile(path, text);
  // With no entries, the refusal is built from the text itself to say what kind of file was
  // picked.
  if (f.entries.empty()) f.refused = NoRecordingsMessage(text, kDreamRecordingFiles);
  f.emulation = true;
  return f;
}

void DrmCalcSource::SetUpPanel(PanelState* p) const {
  SetUpOtherPanel(p, "DRMCalc Log Emulation", true);
}

SourceControls DrmCalcSource::Controls() const { return OtherControls(); }

OtherLogPlot DrmCalcSource::PlotOwnLog(const OtherLogRequest& request, PlotCanvas& canvas) const {
  return PlotDrmCalcLog(request, canvas);
}

}  // namespace kestrin
