#pragma once
// Show Logs (Command3) and the selection of a log in List1: the library listed newest first,
// and a click copies the chosen log's rows into drmplot.txt (or drmcompare.txt while comparing).
// What a selection then runs (the plot, the site lookup ...) is wired in the main window.

#include <QObject>
#include <string>
#include <vector>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class LogListFrame;
class SampleFiles;
class SourceChoice;
struct ImportState;
struct PanelState;
struct PlotState;
struct SelectionState;

class LogListHandler : public QObject {
  Q_OBJECT
 public:
  LogListHandler(const AppContext& ctx, SelectionState& state, SampleFiles& samples,
                 CommandStates& commands, PanelState& panel, const PlotState& plot,
                 const ImportState& import, const SourceChoice& sources, LogListFrame* frame,
                 QObject* parent);

  void ShowLogs();
  // Main mode ("Select Main Log") or compare mode ("Select a Log to Compare").
  void SetCompareMode(bool compare);
  // Selects list position `row` (0-based) as a click would; code selecting an entry (auto plot,
  // the scheduled event) comes here too.
  void Select(int row);
  // The entry selected in the list; "" when none is.
  std::string SelectedEntry() const;
  // The entries as listed, newest first.
  const std::vector<std::string>& Entries() const { return entries_; }
  // Another receiver's file listed by the update.
  void ShowEntries(const std::vector<std::string>& entries);

  // The steps of a selection after its rows were copied and plotted, in the order the main
  // window runs them.
  void NoteShortLog();
  void EnableLogCommands();
  void Finish();

 signals:
  // Show Logs hides the bit-error window of the log before.
  void BitErrorWindowHideRequested();
  void PanelChanged();
  void LogsListed(int count);
  // The SNR markers of the last plot go, their pictures with them.
  void MarkersCleared();
  // A selection begins (the splash goes, the audio trace starts over).
  void Selecting();
  // The log is chosen: its list entry, and whether it is a log to compare.
  void LogChosen(const std::string& entry, bool compare);
  void SitesCleared();
  // The zoom boxes emptied: the stop time always, the start time too unless auto plot runs.
  void ZoomTimesCleared(bool start_too);
  void Notice(const std::string& text);
  void NoticesHidden();
  void Progress(int value, int maximum);
  void ProgressHidden();
  // The rows are in the sample file: the plot and the site lookup follow.
  void RowsCopied();
  // An entry of another receiver's file was selected: its plot reads the file.
  void OtherLogSelected();

 private:
  void SelectDreamLog(int row);

  AppContext ctx_;
  SelectionState& state_;
  SampleFiles& samples_;
  CommandStates& commands_;
  PanelState& panel_;
  const PlotState& plot_;
  const ImportState& import_;
  const SourceChoice& sources_;
  LogListFrame* frame_;
  std::vector<std::string> entries_;  // as listed, newest first
  std::uint64_t copied_rows_ = 0;
};

}  // namespace kestrin
