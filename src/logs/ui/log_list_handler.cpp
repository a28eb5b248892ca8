#include "logs/ui/log_list_handler.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <filesystem>

#include "base/app_folder.h"
#include "base/at_end.h"
#include "base/file_util.h"
#include "base/text_util.h"
#include "base/ui_services.h"
#include "logs/import_state.h"
#include "logs/log_list.h"
#include "logs/sample_files.h"
#include "logs/selection_state.h"
#include "logs/ui/log_list_frame.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;
namespace fs = std::filesystem;

namespace {
// The progress bar of a log's copy counts to this.
constexpr int kCopyBar = 2675;
}  // namespace

LogListHandler::LogListHandler(const AppContext& ctx, SelectionState& state, SampleFiles& samples,
                               CommandStates& commands, PanelState& panel, const PlotState& plot,
                               const ImportState& import, const SourceChoice& sources,
                               LogListFrame* frame, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      state_(state),
      samples_(samples),
      commands_(commands),
      panel_(panel),
      plot_(plot),
      import_(import),
      sources_(sources),
      frame_(frame) {
  connect(frame_->show_logs_button, &QPushButton::clicked, this, &LogListHandler::ShowLogs);
  connect(frame_, &LogListFrame::RowChosen, this, &LogListHandler::Select);
}

void LogListHandler::SetCompareMode(bool compare) {
  if (state_.compare_mode && !compare && state_.main_log > 0) {
    state_.DennaLogg = state_.main_log;
    frame_->ShowCurrentRow(state_.main_log - 1);  // the list marks the main log again
  }
  state_.compare_mode = compare;
  frame_->ShowCompareMode(compare);
}

void LogListHandler::ShowEntries(const std::vector<std::string>& entries) {
  entries_ = entries;
  state_.listed_logs = static_cast<int>(entries_.size());
  frame_->ShowEntries(entries_);
}

void LogListHandler::ShowLogs() {
  const bool auto_plot = plot_.auto_plot_running;
  if (!auto_plot) emit MarkersCleared();
  emit BitErrorWindowHideRequested();
  if (!state_.compare_mode) {
    state_.BeginCompareLog.clear();
    panel_.shows = PanelShows::kMainLog;
    panel_.compare_captions = false;
    panel_.end_time = plot_.axis_end;
    if (!auto_plot) panel_.start_time = plot_.axis_start;
  }
  samples_.EmptyCompare();
  panel_.azimuth_shown = true;
  emit NoticesHidden();
  commands_.Enable(Command::kLogList);
  SetCompareMode(state_.compare_mode);
  commands_.Disable({Command::kGetSite, Command::kSaveLog, Command::kZoomIn, Command::kSLevels});
  commands_.Enable(Command::kLoadLog);
  emit ZoomTimesCleared(!auto_plot);
  if (!auto_plot) panel_.bitrate.clear();
  ShowEntries({});
  emit SitesCleared();
  commands_.Disable(Command::kPublish);
  if (sources_.Current().UsesLibrary()) {
    panel_.distance.clear();
    panel_.azimuth.clear();
  }
  emit PanelChanged();

  std::vector<std::string> entries;
  if (auto headers = ReadWholeFile(ctx_.folder.Path(fn::kLogHeaders))) {
    entries = LogListEntries(*headers);
  }
  if (entries.empty() && import_.headers_lamp == Lamp::kRed && !state_.FirstRunMark) {
    ctx_.ui.MessageBox(
        "Are you running the Kestrin for the first time?  Update the\r\nHeaders (DreamLog.txt) "
        "and the Log Data (DreamLongLog.csv)",
        " No Logs Found", MsgButtons::kOk, MsgIcon::kQuestion);
  }
  state_.FirstRunMark = false;
  std::reverse(entries.begin(), entries.end());  // newest first
  ShowEntries(entries);
  std::string warning = TooManyLogsWarning(static_cast<int>(entries.size()));
  if (!warning.empty()) {
    ctx_.ui.MessageBox(warning, "  WARNING! TOO MANY LOG FILES", MsgButtons::kOk,
                       MsgIcon::kInformation);
  }
  emit LogsListed(static_cast<int>(entries.size()));
  commands_.Enable(Command::kPublish);
}

void LogListHandler::Select(int row) {
  const AtEnd panel_shown([this] { emit PanelChanged(); });
  // A click while the rows of the last one are still being copied waits for nothing: the copy
  // is not run twice at once.
  if (state_.selecting || row < 0) return;
  const ReceiverSource& source = sources_.Current();
  const bool auto_plot = plot_.auto_plot_running;
  panel_.xhe_shown = false;
  panel_.long_path = false;
  // A log without a site hid the distance; the new log's distance is shown again.
  panel_.distance_shown = true;
  source.StartSelection(&panel_);
  state_.LowOrHighCompare.clear();
  // Only the library's logs can be compared: another receiver's plot greys Comp. Log.
  if (!source.UsesLibrary()) {
    commands_.Disable(Command::kCompareLog);
  } else if (!state_.compare_mode && !auto_plot && state_.listed_logs > 0) {
    commands_.Enable(Command::kCompareLog);
  }
  emit Selecting();
  state_.AllLogs = state_.listed_logs;
  state_.DennaLogg = row + 1;
  if (!source.UsesLibrary()) {
    // The plot reads the list's selection: a selection made by code marks its row as a click.
    if (row < static_cast<int>(entries_.size())) frame_->ShowCurrentRow(row);
    emit OtherLogSelected();
    return;
  }
  SelectDreamLog(row);
}

std::string LogListHandler::SelectedEntry() const {
  // The list's own selection: a list filled anew has none, whatever was selected before.
  const QListWidgetItem* item = frame_->list()->currentItem();
  const int row = item && item->isSelected() ? frame_->list()->row(item) : -1;
  if (row < 0 || row >= static_cast<int>(entries_.size())) return {};
  return entries_[static_cast<size_t>(row)];
}

void LogListHandler::SelectDreamLog(int row) {
  // (Select, its only caller, tells the window once at its end.)
  const bool auto_plot = plot_.auto_plot_running;
  const bool compare = state_.compare_mode;
  state_.BeginCompareLog.clear();
  state_.EndCompareLog.clear();
  state_.CompLogDat.clear();
  // A log of the library: what a saved log's name said no longer counts.
  state_.loaded_bitrate.clear();
  state_.loaded_label.clear();
  state_.loaded_site.clear();
  state_.loaded_file.clear();
  panel_.shows = PanelShows::kMainLog;
  commands_.Disable(Command::kZoomIn);
  commands_.Enable(Command::kTrimEnds);
  if (auto_plot) state_.DennaLogg = 1;
  if (state_.DennaLogg > 1) commands_.Disable(Command::kAutoPlot);
  commands_.Disable({Command::kPlot, Command::kShowLogs, Command::kGetSite, Command::kSaveLog,
                     Command::kLoadLog, Command::kZoomIn});
  emit ZoomTimesCleared(!auto_plot);
  if (!auto_plot) emit SitesCleared();
  commands_.Enable({Command::kZoomStart, Command::kZoomStop});
  // The start and end times go back to their placeholders: the plot fills them for the new log.
  panel_.compare_captions = false;
  panel_.start_time.reset();
  panel_.end_time.reset();
  panel_.span_minutes.reset();

  std::string entry = row < static_cast<int>(entries_.size()) ? entries_[row] : std::string();
  if (text::EndsWith(entry, ".log")) {
    ctx_.ui.MessageBox("File already selected!\r\nPlease select Site and Plot",
                       "LOG ALREADY SELECTED", MsgButtons::kOk, MsgIcon::kWarning);
    commands_.Enable({Command::kShowLogs, Command::kGetSite, Command::kSaveLog, Command::kLoadLog,
                      Command::kPlot});
    return;
  }
  long long count = RadlineCount(ReadWholeFile(ctx_.folder.Path(fn::kRadline)).value_or(""));
  state_.chosen = entry.empty() ? import_.AutoPlotItem : entry;
  // A compare log on the main log's frequency leaves the main log's distance and azimuth.
  const std::string frequency = entry.substr(0, std::min<size_t>(entry.find(' '), 7));
  if (!auto_plot && (!compare || frequency != panel_.frequency)) {
    panel_.distance.clear();
    panel_.azimuth.clear();
  }
  if (compare) panel_.compare = {};  // nothing of the last compare log stays
  emit LogChosen(state_.chosen, compare);

  // Copy the rows, with the progress bar paced by the long log's row count.
  emit Progress(0, kCopyBar);
  emit Notice("Loading file . . .");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  state_.selecting = true;
  if (!compare) samples_.EmptyCompare();
  auto progress = [&](std::uint64_t rows) {
    emit Progress(static_cast<int>(std::min<double>(kCopyBar, 1.0 * kCopyBar * rows / count)),
                  kCopyBar);
    ctx_.ui.Yield();
  };
  const SampleFile target = compare ? SampleFile::kCompare : SampleFile::kMain;
  // The newest log (auto plot selects it at every refresh) is read from where the import wrote
  // it, while the library is still as that import left it.
  const auto& newest = import_.newest_log;
  std::error_code size_error;
  const bool newest_known =
      state_.DennaLogg == 1 && newest && newest->logs == state_.AllLogs &&
      fs::file_size(ctx_.folder.Path(fn::kCompress), size_error) == newest->library_bytes &&
      !size_error;
  RowCopy copy =
      newest_known
          ? samples_.CopyNewestFromLibrary(target, newest->offset, state_.AllLogs, progress)
          : samples_.CopyFromLibrary(target, state_.DennaLogg, state_.AllLogs, progress);
  state_.selecting = false;
  QApplication::restoreOverrideCursor();
  // Clicks during the copy were ignored; the list shows the log that was copied.
  frame_->ShowCurrentRow(row);
  if (compare && copy.rows > 0) {
    state_.BeginCompareLog = copy.first_time_hhmm;
    state_.EndCompareLog = copy.last_time_hhmm;
    state_.CompLogDat = copy.first_date;
  }
  if (!copy.opened || copy.write_failed) {
    ctx_.ui.MessageBox("The log could not be copied from the library:\r\n" +
                           ctx_.folder.Path(fn::kCompress).string(),
                       "  Select Log", MsgButtons::kOk, MsgIcon::kWarning);
  }
  emit Progress(kCopyBar, kCopyBar);
  emit ProgressHidden();
  if (!compare) {
    samples_.KeepMainCopy();
    state_.main_log = state_.DennaLogg;
  }
  commands_.Enable({Command::kPlot, Command::kShowLogs, Command::kGetSite, Command::kSaveLog,
                    Command::kLoadLog, Command::kRough, Command::kSmooth});
  emit NoticesHidden();
  if (!compare && !auto_plot) {
    panel_.site = "No Record";
  }
  copied_rows_ = copy.rows;
  emit RowsCopied();
}

void LogListHandler::NoteShortLog() {
  if (copied_rows_ >= 60) return;
  panel_.runtime = "<  1 min";
  emit PanelChanged();
}

void LogListHandler::EnableLogCommands() {
  commands_.Enable({Command::kSummary, Command::kScreenshot, Command::kAddText});
  if (!plot_.auto_plot_running) commands_.Enable(Command::kSLevels);
  if (!panel_.distance.empty()) {
    // A distance is shown: what "&Select" of My Locations greyed for the old position comes
    // back for this log.
    panel_.distance_enabled = true;
    panel_.azimuth_enabled = true;
    if (!plot_.auto_plot_running) commands_.Enable(Command::kSiteList);
  } else {
    panel_.azimuth.clear();
  }
  emit PanelChanged();
  if (state_.DennaLogg == 1 && import_.loglong_lamp == Lamp::kGreen &&
      sources_.Current().AutoPlotPossible()) {
    commands_.Enable(Command::kAutoPlot);
  }
}

void LogListHandler::Finish() {
  // The runtime the plot found decides whether the log is long enough to compare.
  commands_.Enable(Command::kCompareLog, !(plot_.runtime_minutes && *plot_.runtime_minutes < 16));
}

}  // namespace kestrin
