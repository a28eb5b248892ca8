/*
 * Takes the receiver's files into the log library from the "Update Files" frame. Update runs
 * Prepare and picks a file, then either hands another receiver's file to OtherReceiver or stages
 * the header file (HeaderSteps) and then the long log (LogLong) into one pending LibraryUpdate.
 * pending_ holds the staged files between the two steps: Abandon discards them and puts the header
 * lamp back, while a successful Commit makes them the library. ImportState is shared with the
 * frame, which ShowFrame redraws after each change, and commands_ turns menu commands on or off as
 * each step starts and ends. LogLong also runs alone, and with the auto plot timer on it can read
 * only the long log's new tail from checkpoint_.
 */
#include "logs/ui/update_handler.h"

#include <QApplication>
#include <filesystem>

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui_services.h"
#include "logs/import_progress.h"
#include "logs/import_state.h"
#include "logs/receiver_files.h"
#include "logs/selection_state.h"
#include "logs/ui/update_frame.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;

namespace {
// Title of every box that Message shows.
const char kUpdateTitle[] = "  Update Files";
}  // namespace

// The state objects are kept by reference, so each must outlive the handler; the header lamp's
// earlier colour starts as red until HeaderSteps records the real one.
UpdateHandler::UpdateHandler(const AppContext& ctx, ImportState& state, CommandStates& commands,
                             PanelState& panel, const SelectionState& selection,
                             const PlotState& plot, const SourceChoice& sources, UpdateFrame* frame,
                             QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      state_(state),
      commands_(commands),
      panel_(panel),
      selection_(selection),
      plot_(plot),
      sources_(sources),
      frame_(frame),
      headers_lamp_before_(Lamp::kRed) {
  // One button runs the whole update, the other the long-log step alone.
  connect(frame_->update_button, &QPushButton::clicked, this, &UpdateHandler::Update);
  connect(frame_->loglong_button, &QPushButton::clicked, this, &UpdateHandler::LogLong);
}

UpdateHandler::~UpdateHandler() = default;

// The frame draws only from state_, so a change to state_ shows only after this call.
void UpdateHandler::ShowFrame() { frame_->Show(state_); }

void UpdateHandler::Message(const std::string& text) {
  ctx_.ui.MessageBox(text, kUpdateTitle, MsgButtons::kOk, MsgIcon::kInformation);
}

void UpdateHandler::ShowLogsCount(int count) {
  state_.logs_count = count;
  state_.logs_caption_enabled = true;
  ShowFrame();
}

// A green lamp keeps its colour; any other turns yellow when FileHasFirstValue finds the library
// file, and otherwise stays as it is.
void UpdateHandler::ShowLibraryLamps() {
  if (state_.headers_lamp != Lamp::kGreen && FileHasFirstValue(ctx_.folder, fn::kLogHeaders)) {
    state_.headers_lamp = Lamp::kYellow;
  }
  if (state_.loglong_lamp != Lamp::kGreen && FileHasFirstValue(ctx_.folder, fn::kCompress)) {
    state_.loglong_lamp = Lamp::kYellow;
  }
  ShowFrame();
}

void UpdateHandler::ShowSource(const SourceControls& controls) { frame_->ShowSource(controls); }

// Turns off every command that needs the library before the library is replaced; Screenshot stays
// on in compare mode.
void UpdateHandler::Prepare() {
  // Markers of the plot and the site's figures belong to the plot that is about to go.
  emit MarkersCleared();
  panel_.distance_enabled = true;
  panel_.azimuth_enabled = true;
  emit PanelChanged();
  commands_.Enable(Command::kSiteList);
  if (!selection_.compare_mode) commands_.Disable(Command::kScreenshot);
  commands_.Disable({Command::kPlot, Command::kShowLogs, Command::kGetSite, Command::kSaveLog,
                     Command::kLoadLog, Command::kZoomIn, Command::kLogLong, Command::kZoomStart,
                     Command::kZoomStop});
  // The "Logs:" caption stays off until a new count is known.
  state_.logs_caption_enabled = false;
  ShowFrame();
  emit UpdateStarting();
}

bool UpdateHandler::Update() {
  // LogLong lets other events run while it imports, so a click could arrive mid-import; it gets
  // false and starts nothing.
  if (busy_ || state_.import_running) return false;
  Prepare();
  const ReceiverSource& source = sources_.Current();
  if (source.ClearsListBeforeFileChoice()) {
    emit OtherLogListed({});
    commands_.Disable(Command::kPublish);
  }
  std::string path =
      ctx_.ui.OpenFileDialog(source.UpdateFileFilter(), "  Open the Receiver's Log File");
  // A cancelled dialog gives back Show Logs and Load Log; the other commands Prepare turned off
  // stay off.
  if (path.empty()) {
    commands_.Enable({Command::kShowLogs, Command::kLoadLog});
    return false;
  }
  // Another receiver's file makes no library, so Update returns false even when that file is
  // listed.
  if (!source.UsesLibrary()) {
    OtherReceiver(path);
    return false;
  }
  if (!HeaderSteps(path)) return false;
  // LogLong finds the pending_ that HeaderSteps made, so the header and the long log are committed
  // together.
  const bool imported = LogLong();
  commands_.Disable(Command::kCompareLog);
  panel_.xhe_shown = false;
  emit PanelChanged();
  return imported;
}

void UpdateHandler::Abandon() {
  // The header lamp went green for files that are now thrown away.
  if (pending_ && pending_->headers_staged()) state_.headers_lamp = headers_lamp_before_;
  pending_.reset();  // discards the staged files
  commands_.Enable({Command::kShowLogs, Command::kLoadLog, Command::kUpdate});
  commands_.Disable(Command::kLogLong);
  emit NoticesHidden();
  frame_->HideProgress();
  ShowFrame();
}

// True when no earlier commit is pending or FinishLibraryCommit finishes it (any outcome but
// kUnfinished); otherwise the user is told and the update is abandoned.
bool UpdateHandler::LibraryFree() {
  if (!LibraryCommitPending(ctx_.folder)) return true;
  // An update of this run could not put all its files in place: it goes first.
  std::string problem;
  if (FinishLibraryCommit(ctx_.folder, &problem) != LibraryRecovery::kUnfinished) return true;
  Message("The last update of your log library is not finished:\r\n" + problem +
          "\r\nKestrin can update the library again once those files can be put in place.");
  Abandon();
  return false;
}

bool UpdateHandler::HeaderSteps(const std::string& path) {
  // Cleared first, so the count check after the long log compares only with this run's header
  // count.
  state_.logs_count.reset();
  ShowFrame();
  if (!LibraryFree()) return false;
  // The header file is read a piece at a time straight into the staged files: years of logs
  // take no more memory than a day's.
  pending_ = std::make_unique<LibraryUpdate>(ctx_.folder);
  const HeaderStaging headers = pending_->StageHeaderFile(path);
  if (headers.read_failed) {
    Message("The file could not be read:\r\n" + path + "\r\nYour log library is as it was.");
    Abandon();
    return false;
  }
  if (headers.write_failed) {
    Message("Kestrin could not write its log library in\r\n" + ctx_.folder.Root().string() +
            "\r\nIs the disk full? Your log library is as it was.");
    Abandon();
    return false;
  }
  if (headers.minute_lines == 0) {
    Message("There are no receiver logs in\r\n" + path +
            "\r\nPlease choose the header file your receiver writes (DreamLog.txt). Your log "
            "library is as it was.");
    Abandon();
    return false;
  }
  state_.logs_count = headers.minute_lines;

  // A setting of 1 mutes the coordinate warning for this import.
  if (ctx_.settings->LatLongWarningOff() == 1) {
    state_.CoordWarningMuted = 1;
  } else {
    state_.CoordWarningMuted = 0;
    commands_.Disable(Command::kShowLogs);
    // Once a run: the header file names the position of every log, so one warning says it all.
    if (headers.missing_coordinates && !state_.coord_warning_shown) {
      ctx_.ui.MessageBox(
          "There is a problem with your Longitude and Latitude entries\r\n   (either the data is "
          "missing or the format is wrong).\r\nCheck the Dream.ini to see if the coordinates are "
          "missing.\r\nThe Kestrin will use its Set-Up Coordinates instead.",
          "Latitude / Longitude problem", MsgButtons::kOk, MsgIcon::kInformation);
      state_.coord_warning_shown = true;
      state_.CoordWarningMuted = 1;
      commands_.Enable(Command::kShowLogs);
    }
  }
  // Remembered so that Abandon can undo the green lamp if the long log fails.
  headers_lamp_before_ = state_.headers_lamp;
  state_.headers_lamp = Lamp::kGreen;
  // Update stays off until the long log is imported or the update is abandoned.
  commands_.Enable(Command::kLogLong);
  commands_.Disable(Command::kUpdate);
  state_.logs_caption_enabled = true;
  ShowFrame();
  return true;
}

bool UpdateHandler::LogLong() {
  if (busy_ || state_.import_running) return false;
  emit NoticesStyled(ctx_.settings->PlotBackground());
  const bool timer_on = plot_.auto_plot_timer;
  std::string path;
  if (timer_on) {
    // The timer's refresh reuses the last long log's path, with no dialog and no progress bar.
    path = state_.CsvPathAndName;
  } else {
    state_.AutoPlotItem.clear();
    // A source without a long log ends here; the staged header files stay pending.
    if (!sources_.Current().ImportsLongLog()) return false;
    path = ctx_.ui.OpenFileDialog(LongLogFileFilter(ctx_.settings->ReceiverVariant()),
                                  "  Open the Receiver's Long Log File");
    if (path.empty()) {
      Abandon();
      return false;
    }
    emit Notice("Loading file . . .");
    frame_->ShowProgress(0, static_cast<int>(ImportProgressDisplay::kFullWidth));
  }
  state_.CsvPathAndName = path;
  std::error_code ec;
  std::uint64_t size = fs::file_size(path, ec);
  // A size that cannot be read shows as 0 and gives the progress display no total.
  if (ec) size = 0;
  state_.size_text = LongLogSizeText(size);
  state_.file_size_text = GroupedNumber(size);
  ShowFrame();

  // When LogLong runs alone there is no staged header, and it stages the long log into a fresh
  // LibraryUpdate.
  if (!pending_) {
    if (!LibraryFree()) {
      if (state_.close_after_import) emit CloseRequested();
      return false;
    }
    pending_ = std::make_unique<LibraryUpdate>(ctx_.folder);
  }
  ImportProgressDisplay display(size);
  int calls = 0;
  // These flags make Update and LogLong refuse while ctx_.ui.Yield lets other events run.
  busy_ = true;
  state_.import_running = true;
  state_.cancel_import = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The lambda captures display and calls by reference, so it is used only within this call.
  auto progress = [&](std::uint64_t, std::uint64_t) {
    display.Advance101Rows();
    // The display follows every 101 rows; other events get their turn every 2,020.
    if (++calls % 20 == 0) {
      frame_->SetProgress(static_cast<int>(display.bar()));
      state_.remaining_text = QString::number(display.remaining_mb(), 'f', 0).toStdString() + " MB";
      ShowFrame();
      ctx_.ui.Yield();
    }
    return !state_.cancel_import;
  };
  // A refresh of auto plot reads only what the receiver added since the last import, when
  // the file only grew and the library is still that import's; otherwise it imports it all.
  state_.newest_log.reset();
  // checkpoint_ stays invalid unless this staging writes a new one; `before` keeps the old one for
  // the append path.
  LongLogCheckpoint before = std::move(checkpoint_);
  checkpoint_.valid = false;
  std::optional<LongLogImport> appended;
  if (timer_on) appended = pending_->StageLongLogAppend(before, &checkpoint_, progress);
  // With no append result (timer off, or the append staging returned none) the whole file is
  // imported.
  LongLogImport r =
      appended ? *appended : pending_->StageLongLogNoting(path, &checkpoint_, progress);
  QApplication::restoreOverrideCursor();
  busy_ = false;
  state_.import_running = false;

  // The first failure found gives the message; a cancelled import skips the heading and row checks
  // and gets no message.
  std::string problem;
  if (!r.opened) {
    problem = "The long log could not be read:\r\n" + path;
  } else if (r.read_failed) {
    problem = "The long log could not be read to its end:\r\n" + path;
  } else if (r.write_failed) {
    problem = "Kestrin could not write its log library in\r\n" + ctx_.folder.Root().string() +
              "\r\nIs the disk full?";
  } else if (!r.cancelled && r.heading_rows == 0) {
    problem =
        "This is no long log of the receiver (it has no \"FREQ/MODE/QAM PL:ABH\" "
        "heading row):\r\n" +
        path;
  } else if (!r.cancelled && r.rows_written == static_cast<std::uint64_t>(r.logs_found)) {
    // Headings alone would make a library of empty logs.
    problem = "The long log holds no rows that Kestrin can read:\r\n" + path;
  }
  LibraryCommit commit;
  // Commit runs only after a clean, uncancelled staging; an unfinished commit is reported here and
  // finished later by LibraryFree.
  if (problem.empty() && !r.cancelled) {
    commit = pending_->Commit();
    if (commit.outcome == CommitOutcome::kNothingChanged) {
      problem = "Kestrin could not write its log library in\r\n" + ctx_.folder.Root().string() +
                "\r\n(" + commit.reason + ")";
    } else if (commit.outcome == CommitOutcome::kUnfinished) {
      Message("Kestrin could not put every file of the new log library in place in\r\n" +
              ctx_.folder.Root().string() + "\r\n(" + commit.reason +
              ")\r\nIt finishes the update at its next start, or at the next Update.");
    }
  }
  if (!problem.empty() || r.cancelled || !commit) {
    checkpoint_.valid = false;  // it noted files that did not become the library
    if (!problem.empty()) Message(problem + "\r\nYour log library is as it was.");
    Abandon();
    if (state_.close_after_import) emit CloseRequested();
    return false;
  }
  // The staged files are now the library.
  pending_.reset();
  // The window waits for the import to stop before it closes, so nothing more is shown.
  if (state_.close_after_import) {
    emit CloseRequested();
    return false;
  }
  state_.AutoPlotItem = r.AutoPlotItem;
  // An import without logs leaves newest_log reset.
  if (r.logs_found > 0) {
    state_.newest_log = ImportState::NewestLog{r.newest_log_offset, r.library_bytes, r.logs_found};
  }
  display.Finish();
  frame_->SetProgress(static_cast<int>(display.bar()));
  state_.loglong_lamp = Lamp::kGreen;
  commands_.Enable({Command::kPlot, Command::kShowLogs, Command::kGetSite, Command::kSaveLog,
                    Command::kLoadLog});
  commands_.Disable(Command::kLogLong);
  emit NoticesHidden();
  frame_->HideProgress();
  ShowFrame();
  // While auto plot runs, the list is not shown anew and Update stays off.
  const bool show_logs = !plot_.auto_plot_running;
  if (show_logs) commands_.Enable(Command::kUpdate);
  // The list shows the new library; its count then stands beside "Logs:".
  emit LibraryReplaced(show_logs);
  commands_.Enable(Command::kAutoPlotStarter);
  // The count check needs the header count of this run's update.
  if (state_.logs_count && *state_.logs_count != r.logs_found) {
    ctx_.ui.MessageBox(
        "The number of entries in the DreamLog.txt and the DreamLogLong.csv do not "
        "correspond!\r\nPlease run another Update or check the files for errors!",
        "", MsgButtons::kOk, MsgIcon::kNone);
  }
  commands_.Disable(Command::kTrimEnds);
  state_.remaining_text.clear();
  ShowFrame();
  // Rows left out are told once an import, not at every refresh of auto plot.
  if (!timer_on && (r.rows_skipped > 0 || r.rows_unreadable > 0)) {
    std::string text = "Some lines of the long log are no rows Kestrin can read and were left out:";
    if (r.rows_skipped > 0) {
      text += "\r\n" + std::to_string(r.rows_skipped) +
              " with too few values (cut off while the receiver wrote them)";
    }
    if (r.rows_unreadable > 0) {
      text += "\r\n" + std::to_string(r.rows_unreadable) +
              " with values that are no numbers a receiver writes";
    }
    Message(text + "\r\nAll other rows are in your log library.");
  }
  return true;
}

// The whole file is read into memory and the current source decides whether it takes it.
void UpdateHandler::OtherReceiver(const std::string& path) {
  auto text = ReadWholeFile(path);
  if (!text) {
    Message("The file could not be read:\r\n" + path);
    commands_.Enable({Command::kShowLogs, Command::kLoadLog});
    return;
  }
  PickedLogFile picked = sources_.Current().ReadPickedFile(path, *text);
  // The source's own title, text and icon explain the refusal.
  if (picked.refused) {
    ctx_.ui.MessageBox(picked.refused->text, picked.refused->title, MsgButtons::kOk,
                       picked.refused->icon);
    commands_.Enable({Command::kShowLogs, Command::kLoadLog});
    return;
  }
  state_.other_log_folder = fs::path(path).parent_path().string();
  panel_.distance.clear();
  emit PanelChanged();
  // The plot reads the picked file, whatever the source; its size is kept for auto plot.
  state_.other_log_file = path;
  // Only a source that asks for it gets the size kept for auto plot.
  if (picked.remember_file) state_.other_log_size = text->size();
  if (picked.keep_rx_program) {
    state_.other_rx_software = picked.rx_software;
    state_.other_rx_version = picked.rx_version;
  }
  emit OtherLogListed(picked.entries);
  commands_.Enable(Command::kPublish);
  // An emulation's list counts as a library: its header lamp goes green.
  if (picked.emulation) {
    commands_.Enable({Command::kSnrTrace, Command::kAudioTrace, Command::kLogList});
    state_.headers_lamp = Lamp::kGreen;
    ShowFrame();
  }
  // An emulation waits for a recording to be selected; the other logs are plotted at once.
  if (!picked.emulation) emit OtherLogPicked();
}

}  // namespace kestrin
