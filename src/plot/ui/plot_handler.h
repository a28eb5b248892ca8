#pragma once
// Plot (the hidden Command1): draws the selected log through the plot pipeline of its source
// and shows the figures on the panel and the plot's labels. Also the trace check boxes, the
// audio options and the SNR markers, which plot again, and "Clean Up".

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/app_context.h"
#include "plot/plot_pipeline.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/trace_options.h"

namespace kestrin {

class CommandStates;
class PlotArea;
class ReceiverSource;
struct SavedLogInfo;
class SampleFiles;
class SourceChoice;
struct PanelState;
struct PlotState;
struct SelectionState;

class PlotHandler : public QObject {
  Q_OBJECT
 public:
  PlotHandler(const AppContext& ctx, PlotState& state, PanelState& panel, SampleFiles& samples,
              CommandStates& commands, const SelectionState& selection, const SourceChoice& sources,
              PlotArea* area, TraceOptions* traces, QObject* parent);
  ~PlotHandler() override;

  void Plot();
  // The field took another size: drawn anew, with the plot it showed.
  void Resized();
  // "Clean Up" (the hidden Command13): the field emptied, its grid redrawn.
  void CleanUp();
  // The plot field prepared for the settings' background, amplitude and Doppler limit.
  void PrepareBackground();
  // A log is about to be selected: the audio trace starts over, the nickname bar shows the
  // receiver information as the file has it now.
  void NewLog();
  // The log chosen: the SNR scale back to 45 to 15, and the legend names it.
  void ShowChosenLog(const std::string& entry, bool compare_mode);
  // The compare legend as the plot state has it.
  void ShowLegend();
  // Compare mode ended: the delay and Doppler traces ticked again (the next plot draws them).
  void TickDelayAndDoppler();
  // The audio zero line over what was drawn.
  void DrawAudioZeroLine();
  void ShowNickname(const std::string& text);
  // An overlay drawn at its stage on every plot whose source draws from the sample files.
  void AddPass(PlotStage stage, PlotPass pass);
  // Auto plot's Timer1 (armed at start-up only after an auto plot that was left running).
  void SetAutoPlotTimer(bool on);
  // A figure of the panel clicked (`on`) or its marker's picture (`!on`).
  void MarkerClicked(PanelMarker marker, bool on);
  // The SNR markers off, and the pictures that take them away hidden.
  void ClearMarkers();
  // The thin pen's width clicked: it switches between 1 and 2.
  void ThinWidthClicked();
  // The set-up changed how the field is drawn (amplitude, Doppler limit, background, audio
  // thickness): the field prepared again, and a plotted log plotted again.
  void RedrawForSettings();
  // "Only Decoded" or "Both" of the set-up dialog.
  void SetBothAudio(bool both);
  // Auto plot stopped from elsewhere (the set-up's switch of log source).
  void StopAutoPlot();
  // A saved log's information file: its runtime, audio scale and nickname bar.
  void TakeSavedInfo(const SavedLogInfo& info);
  // A time of the bit-error window's FAC list: the SNR trace marks that row, once.
  void MarkFacError(const std::string& time);

 signals:
  void PanelChanged();
  // A plot with rows is drawn; `main_figures`: the panel took its figures (not a compare).
  void Plotted(bool main_figures);
  // A comparison was refused (the message says why); told after the plot.
  void CompareRefused(const std::string& message);
  // The modes list grew since the last plot: Dream's screen is dumped.
  void DreamDumpRequested();
  // The current log is another receiver's, plotted by its own steps; `prepare_background`:
  // the Plot command, which draws the whole window afresh first.
  void OtherLogPlotRequested(bool prepare_background);

 private:
  void TraceTicked(Trace trace, bool ticked);
  void ShapeChosen(bool rough);
  // Plots again with "Loading file . . . " on the field meanwhile.
  void ReplotWithNotice();
  // Plots again: a library log through the pipeline, another receiver's log by its own steps.
  void PlotAgain();
  PlotRequest MakeRequest(const std::vector<SampleRow>& rows,
                          const std::vector<SampleRow>* compare_rows) const;
  // The result shown: the Doppler scale and the modes, then (when there were rows) the times,
  // the figures, the audio trace's captions and what a plotted log allows.
  void Apply(const PlotResult& r);
  void ApplyScaleAndModes(const PlotResult& r);
  void ApplyTimes(const PlotResult& r);
  void ApplyFigures(const PlotResult& r);
  void ApplyAudio(const PlotResult& r);
  void FinishPlot(const PlotResult& r);
  // The compare store and the legend after a compare plot; the main legend line's end time.
  void ApplyCompare(const PlotResult& r);
  void DrawPlot();
  // The current source's passes with the overlays; empty where the source draws its own way.
  PlotPipeline MakePipeline() const;

  AppContext ctx_;
  PlotState& state_;
  PanelState& panel_;
  SampleFiles& samples_;
  CommandStates& commands_;
  const SelectionState& selection_;
  const SourceChoice& sources_;
  PlotArea* area_;
  TraceOptions* traces_;
  std::vector<std::pair<PlotStage, PlotPass>> overlays_;
  std::optional<std::string> compare_refusal_;
};

}  // namespace kestrin
