#pragma once
// "&Update" (Command12) and the long-log step "LogLong" (Command11): the receiver's files are
// read into the log library, with the lamps, counters and progress of the "Update Files" frame.

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "logs/library_update.h"
#include "logs/long_log_import.h"

namespace kestrin {

class CommandStates;
class SourceChoice;
class UpdateFrame;
struct ImportState;
struct PanelState;
struct PlotState;
struct SelectionState;
struct SourceControls;
enum class Lamp;

class UpdateHandler : public QObject {
  Q_OBJECT
 public:
  UpdateHandler(const AppContext& ctx, ImportState& state, CommandStates& commands,
                PanelState& panel, const SelectionState& selection, const PlotState& plot,
                const SourceChoice& sources, UpdateFrame* frame, QObject* parent);
  ~UpdateHandler() override;

  // The whole update: header file, then long log. True when the library was replaced by the
  // files imported (not for another receiver's file, which makes no library).
  bool Update();
  // The long-log step alone (auto plot and the scheduled event run it too).
  // True when the long log was imported and the library replaced.
  bool LogLong();
  // Show Logs counted the library's logs.
  void ShowLogsCount(int count);
  // The lamps as the library left by an earlier run allows (yellow where it has logs).
  void ShowLibraryLamps();
  void ShowSource(const SourceControls& controls);

 signals:
  void PanelChanged();
  void Notice(const std::string& text);
  void NoticesHidden();
  void MarkersCleared();
  // The notices take the colours of the plot field (20 black, 255 white).
  void NoticesStyled(int plot_background);
  // An update starts: the sites found for the last log no longer count.
  void UpdateStarting();
  // The library was replaced by a new import; `show_logs`: the list is to be shown anew.
  void LibraryReplaced(bool show_logs);
  // Another receiver's file is listed (an empty list before its file is chosen).
  void OtherLogListed(const std::vector<std::string>& entries);
  // Another receiver's file was picked and listed, and is to be plotted now.
  void OtherLogPicked();
  // The window was closed while importing: it closes now that the import has stopped.
  void CloseRequested();

 private:
  void Prepare();
  void OtherReceiver(const std::string& path);
  // Steps A and B. False when the update stops.
  bool HeaderSteps(const std::string& path);
  // Steps A and B are given up: the library stays as it was.
  void Abandon();
  // False (the user told why) while an earlier update of the library is unfinished.
  bool LibraryFree();
  void Message(const std::string& text);
  void ShowFrame();

  AppContext ctx_;
  ImportState& state_;
  CommandStates& commands_;
  PanelState& panel_;
  const SelectionState& selection_;
  const PlotState& plot_;
  const SourceChoice& sources_;
  UpdateFrame* frame_;
  std::unique_ptr<LibraryUpdate> pending_;
  // Where the last import of the long log stood: auto plot's refresh reads on from there.
  LongLogCheckpoint checkpoint_;
  Lamp headers_lamp_before_;
  bool busy_ = false;
};

}  // namespace kestrin
