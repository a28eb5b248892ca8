#pragma once
// "Co&mp. Log" and "Main Log": the log list switches to choosing a log to lay over the main
// log, and back. Also the legend's names (the compare audio hidden or shown) and a comparison
// the plot refused.

#include <QObject>
#include <string>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
struct PanelState;
struct PlotState;
struct SelectionState;

class CompareHandler : public QObject {
  Q_OBJECT
 public:
  CompareHandler(const AppContext& ctx, PlotState& plot, PanelState& panel,
                 SelectionState& selection, CommandStates& commands, QObject* parent);

  // Command24: into compare mode, or back to choosing the main log.
  void CompareLog();
  // Command27: the main log plotted alone again with its figures.
  void MainLog();
  // A legend name clicked: the compare audio trace hidden or shown.
  void LegendNameClicked();
  // The plot refused the comparison: the user is told and the main log is plotted alone.
  void Refused(const std::string& message);
  // A saved log is loaded: compare mode ends without a plot.
  void EndCompare();

 signals:
  void CompareModeSet(bool compare);
  void MainLogPanelRequested();
  void MainFiguresRequested();
  void DelayAndDopplerTicked();
  void LegendChanged();
  void PlotRequested();
  void ShowLogsRequested();
  void PanelChanged();

 private:
  void HideLegend();
  // The SNR markers off and the saved-log buttons greyed, on the way in and out.
  void ClearMarkers();
  void EnterCompareMode();
  // Back to choosing the main log; always possible, whatever span is plotted.
  void LeaveCompareMode();
  // What both ways end with: "Main Log" can be pressed, "Co&mp. Log" and auto plot not.
  void ModeSwitched();

  AppContext ctx_;
  PlotState& plot_;
  PanelState& panel_;
  SelectionState& selection_;
  CommandStates& commands_;
};

}  // namespace kestrin
