#include "receivers/drm_calc_source.h"

#include "logs/log_update.h"
#include "logs/receiver_files.h"
#include "plot/panel_state.h"

namespace kestrin {

std::string DrmCalcSource::OwnFileFilter() const {
  return HeaderFileFilter(ReceiverVariant::kDream);
}

PickedLogFile DrmCalcSource::ReadPickedFile(const std::string& path,
                                            const std::string& text) const {
  PickedLogFile f = ReceiverSource::ReadPickedFile(path, text);
  f.emulation = true;
  return f;
}

void DrmCalcSource::SetUpPanel(PanelState* p) const {
  SetUpOtherPanel(p, "DRMCalc Log Emulation");
  p->fac_caption_enabled = true;
  p->fac_caption = "CDT:";
  p->fac_caption_tooltip.clear();
  p->audio_caption_tooltip.clear();
}

SourceControls DrmCalcSource::Controls() const {
  SourceControls c;
  c.long_log_row = false;
  c.delay_unit = false;
  c.delay_and_doppler = false;
  c.library_commands = false;
  return c;
}

}  // namespace kestrin
