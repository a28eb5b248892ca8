/*
 * Specialises ReceiverSource for SoDiRa, whose single detailed log is read where it lies and
 * plotted by PlotSoDiRaLog rather than through the library.
 */
#include "receivers/sodira_source.h"

#include "plot/panel_state.h"
#include "receivers/list_entries.h"
#include "receivers/sodira_log.h"

namespace kestrin {

std::string SoDiRaSource::OwnFileFilter() const {
  return "Sodira Detailed Log Files|SoDiRa*.dat|All SoDiRa Detailed Log Files|*SoDiRa*.dat|"
         "All SoDiRa Files|*.*";
}

PickedLogFile SoDiRaSource::ReadPickedFile(const std::string& path, const std::string& text) const {
  PickedLogFile f;
  // The file is parsed here only to learn whether it can be plotted. The list still gets one entry
  // naming the path, and a refusal tells the update to keep its previous list, file and plot.
  f.refused = ReadSoDiRaLog(text).problem;
  f.entries = {SoDiRaListEntry(path)};
  f.remember_file = true;
  return f;
}

void SoDiRaSource::SetUpPanel(PanelState* p) const {
  SetUpOtherPanel(p, "SoDiRa Log Runtime", false);
  p->audio_caption_tooltip.clear();
  p->audio_sframes_shown = true;
}

SourceControls SoDiRaSource::Controls() const {
  // SoDiRa's one file is got, not updated: there are no header and long-log halves.
  SourceControls c = OtherControls();
  c.update_caption = "Get Log";
  c.headers_row = false;
  return c;
}

void SoDiRaSource::StartSelection(PanelState* p) const {
  p->distance.clear();
  p->azimuth = "?";
}

OtherLogPlot SoDiRaSource::PlotOwnLog(const OtherLogRequest& request, PlotCanvas& canvas) const {
  return PlotSoDiRaLog(request, canvas);
}

}  // namespace kestrin
