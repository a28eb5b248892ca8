#pragma once
// "Sa&ve Log" and "&Load Log": the plotted rows (or the zoomed span) kept in logfiles/ with the
// panel's texts beside them, and such a pair plotted again without the library.

#include <QObject>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "logs/saved_log.h"

namespace kestrin {

class CommandStates;
class SampleFiles;
struct PanelState;
struct PlotState;
struct SelectionState;

class SavedLogHandler : public QObject {
  Q_OBJECT
 public:
  SavedLogHandler(const AppContext& ctx, SelectionState& selection, PanelState& panel,
                  const PlotState& plot, SampleFiles& samples, CommandStates& commands,
                  QObject* parent);

  void SaveLog();  // Command5
  void LoadLog();  // Command6

 signals:
  void PanelChanged();
  // The steps of other windows a load runs.
  void RestoreRequested();
  void CompareEnded();
  void BitErrorWindowHideRequested();
  void CleanUpRequested();
  void ZoomTimesCleared(bool start_too);
  void LogListed(const std::vector<std::string>& entries);
  void SitesCleared();
  void ShowLogsRequested();
  void PlotRequested();
  void AudioZeroLineRequested();
  void SavedSiteShown(const std::string& site);
  // The information file read: the plot's runtime, audio scale and nickname bar.
  void SavedInfoRead(const SavedLogInfo& info);
  // The panel's texts are to be kept for a compare to come.
  void PanelLabelsToKeep();

 private:
  bool Ask(const std::string& question, const std::string& title);

  AppContext ctx_;
  SelectionState& selection_;
  PanelState& panel_;
  const PlotState& plot_;
  SampleFiles& samples_;
  CommandStates& commands_;
};

}  // namespace kestrin
