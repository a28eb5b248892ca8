#pragma once
// The plot of a log another receiver program wrote (SoDiRa, DRM Software Radio, DRM Calc):
// read where the update found it, drawn by the current source on a freshly cleared field, and
// shown on the panel, the time axis and the scales. Run after the update picks a file, on a
// selection in the log list, and by every control that plots again. A log the source refuses
// leaves the plot, the panel and the lists as they were; its message says why.

#include <QObject>
#include <functional>
#include <string>

#include "base/app_context.h"
#include "receivers/other_log_plot.h"

namespace kestrin {

class CommandStates;
class PlotArea;
class SourceChoice;
struct ImportState;
struct PanelState;
struct PlotState;
struct SelectionState;

class OtherPlotHandler : public QObject {
  Q_OBJECT
 public:
  OtherPlotHandler(const AppContext& ctx, PlotState& plot, PanelState& panel,
                   CommandStates& commands, const ImportState& import,
                   const SelectionState& selection, const SourceChoice& sources, PlotArea* area,
                   QObject* parent);

  // The log list's selected entry ("" when none is selected).
  void SetSelectedEntry(std::function<std::string()> entry) { selected_entry_ = std::move(entry); }

  // Plots the current file; `prepare_background`: the whole plot window is drawn afresh first
  // (the Plot command), else only the field.
  void Plot(bool prepare_background = false);

 signals:
  void PanelChanged();
  void SitesCleared();
  // The traces are drawn and the panel filled: the site lookup and the azimuths follow.
  void Plotted();

 private:
  OtherLogRequest MakeRequest(std::string file_text) const;
  void Apply(const OtherLogPlot& r);

  AppContext ctx_;
  PlotState& plot_;
  PanelState& panel_;
  CommandStates& commands_;
  const ImportState& import_;
  const SelectionState& selection_;
  const SourceChoice& sources_;
  PlotArea* area_;
  std::function<std::string()> selected_entry_;
};

}  // namespace kestrin
