/*
 * Configures the panel for Dream logs and plots them with the main plot passes. The file filter is
 * the Dream header filter and the controls are default-constructed. Panel setup enables the MSC
 * rows, delay/Doppler and FAC fields with their captions.
 */
#include "receivers/dream_source.h"

#include "logs/receiver_files.h"
#include "plot/main_plot.h"
#include "plot/panel_state.h"

namespace kestrin {

std::string DreamSource::OwnFileFilter() const { return HeaderFileFilter(ReceiverVariant::kDream); }

void DreamSource::SetUpPanel(PanelState* p) const {
  p->msc_rows_enabled = true;
  p->delay_doppler_enabled = true;
  p->fac_caption_enabled = true;
  p->fac_caption = "FAC  CRC:";
  p->fac_percent_shown = true;
  p->fac_percent = "sfm";
  p->frame_tooltip = "Click in the Frame to display the data for the Compare Log";
  p->modes_title = "DRM Modes Used";
  p->modes_list_white = true;
}

SourceControls DreamSource::Controls() const { return SourceControls{}; }

void DreamSource::AddPlotPasses(PlotPipeline& pipeline) const { AddMainPlotPasses(pipeline); }

}  // namespace kestrin
