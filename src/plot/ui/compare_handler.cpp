#include "plot/ui/compare_handler.h"

#include "base/ui_services.h"
#include "logs/selection_state.h"
#include "plot/compare.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "state/commands.h"

namespace kestrin {

CompareHandler::CompareHandler(const AppContext& ctx, PlotState& plot, PanelState& panel,
                               SelectionState& selection, CommandStates& commands, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      plot_(plot),
      panel_(panel),
      selection_(selection),
      commands_(commands) {}

void CompareHandler::HideLegend() {
  plot_.legend.Hide();
  emit LegendChanged();
}

void CompareHandler::CompareLog() {
  if (selection_.compare_mode) {
    LeaveCompareMode();
  } else if (plot_.KortTid >= 16) {  // a shorter log has too little time to lay another over
    EnterCompareMode();
  }
}

void CompareHandler::ModeSwitched() {
  commands_.Enable(Command::kSaveLog, !plot_.legend.swatches_shown);
  commands_.Disable({Command::kAutoPlot, Command::kCompareLog});
  commands_.Enable(Command::kMainLog);
  emit PanelChanged();
}

void CompareHandler::ClearMarkers() {
  commands_.Disable({Command::kSaveLog, Command::kLoadLog});
  plot_.ShowMax = plot_.ShowMin = 0;
  panel_.max_marker = panel_.min_marker = false;
  panel_.compare_max_marker = panel_.compare_min_marker = false;
}

void CompareHandler::EnterCompareMode() {
  ClearMarkers();
  // A range warning given for an earlier compare log does not silence the checks of the next.
  plot_.DontWarn = false;
  emit CompareModeSet(true);
  commands_.Disable({Command::kSiteList, Command::kDelayTrace, Command::kDopplerTrace});
  ModeSwitched();
}

void CompareHandler::LeaveCompareMode() {
  ClearMarkers();
  emit CompareModeSet(false);
  HideLegend();
  emit MainLogPanelRequested();
  emit DelayAndDopplerTicked();
  commands_.Enable({Command::kDelayTrace, Command::kDopplerTrace});
  ModeSwitched();
}

void CompareHandler::MainLog() {
  plot_.legend.compare_line.clear();
  commands_.Enable(Command::kSiteList);
  if (selection_.compare_mode) LeaveCompareMode();
  HideLegend();
  commands_.Enable(Command::kCompareLog);
  commands_.Disable(Command::kMainLog);
  emit PlotRequested();
  emit ShowLogsRequested();
  commands_.Enable(Command::kSaveLog, !plot_.legend.swatches_shown);
  emit MainFiguresRequested();
}

void CompareHandler::LegendNameClicked() {
  plot_.NoAudioCompare = !plot_.NoAudioCompare;
  emit PlotRequested();
}

void CompareHandler::Refused(const std::string& message) {
  if (message != kSameLogRefusal) plot_.DontWarn = true;
  HideLegend();
  ctx_.ui.MessageBox(message, " NOTE", MsgButtons::kOk, MsgIcon::kInformation);
  if (selection_.compare_mode) LeaveCompareMode();
  commands_.Disable(Command::kMainLog);
  // The main log is still the one plotted: it can be compared again with another log, and is
  // drawn whole again (the delay and Doppler traces were left out for the comparison).
  commands_.Enable(Command::kCompareLog, plot_.KortTid >= 16);
  commands_.Enable(Command::kSiteList);
  emit PlotRequested();
}

void CompareHandler::EndCompare() {
  emit CompareModeSet(false);
  selection_.BeginCompareLog.clear();
  selection_.EndCompareLog.clear();
  HideLegend();
  emit MainLogPanelRequested();
  commands_.Enable({Command::kDelayTrace, Command::kDopplerTrace, Command::kSiteList});
  commands_.Disable(Command::kMainLog);
}

}  // namespace kestrin
