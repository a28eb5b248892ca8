/*
 * SaveLog asks its yes/no questions, then writes the main sample file's bytes as they are now and
 * a text of the panel's fields into logfiles/, under a name built from the rows and the panel's
 * label, site and bitrate. LoadLog clears the panel and greys commands, asks for a *.log file,
 * copies it over both the main sample file and its kept copy, lists it as the only entry, and
 * records what its name says in SelectionState. It then fills the panel from the first readable
 * information file beside it. Everything after that, such as the plot, the restore and the return
 * to Show Logs, is left to whoever is connected to its signals.
 */
#include "logs/ui/saved_log_handler.h"

#include "base/app_folder.h"
#include "base/at_end.h"
#include "base/file_util.h"
#include "base/text_util.h"
#include "base/ui_services.h"
#include "logs/sample_files.h"
#include "logs/selection_state.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "state/commands.h"

namespace kestrin {

namespace fn = file_names;
namespace fs = std::filesystem;

SavedLogHandler::SavedLogHandler(const AppContext& ctx, SelectionState& selection,
                                 PanelState& panel, const PlotState& plot, SampleFiles& samples,
                                 CommandStates& commands, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      selection_(selection),
      panel_(panel),
      plot_(plot),
      samples_(samples),
      commands_(commands) {}

// Only a Yes answer returns true; every other answer counts as No.
bool SavedLogHandler::Ask(const std::string& question, const std::string& title) {
  return ctx_.ui.MessageBox(question, title, MsgButtons::kYesNo, MsgIcon::kQuestion) ==
         MsgAnswer::kYes;
}

void SavedLogHandler::SaveLog() {
  // Zoomed only when both zoom boxes hold text: an unzoomed log gets the plain save question, and
  // a zoomed one skips it for the zoom question below.
  const bool zoomed = !plot_.zoom_start.empty() && !plot_.zoom_stop.empty();
  if (!zoomed && !Ask("Do you want to save this log?", "SAVE LOG?")) return;
  // An azimuth of "?" asks once more, and No ends the save.
  if (panel_.azimuth == "?" &&
      !Ask("Do you really want to save this Screen Shot without Azimuth?", "  Forgot Azimuth?")) {
    return;
  }
  if (zoomed && !Ask("Do you want to save the zoomed part?", "SAVE THE ZOOMED LOG?")) return;
  // The rows only decide the name; the bytes written are the sample file read once here, so both
  // must exist and the rows must not be empty.
  const std::vector<SampleRow>* rows = samples_.Rows(SampleFile::kMain);
  const auto bytes = ReadWholeFile(samples_.PathOf(SampleFile::kMain));
  if (!rows || rows->empty() || !bytes) {
    ctx_.ui.MessageBox("There is no plotted log to save.", "SAVE LOG?", MsgButtons::kOk,
                       MsgIcon::kInformation);
    return;
  }
  const std::string name = SavedLogName(*rows, panel_.label, panel_.site, panel_.bitrate);
  SavedLogInfo info;
  info.site = panel_.site;
  info.mode_bandwidth = panel_.mode_bandwidth;
  info.longitude = panel_.longitude;
  info.latitude = panel_.latitude;
  info.software = panel_.software;
  info.azimuth = panel_.azimuth;
  info.label = panel_.label;
  info.bitrate = panel_.bitrate;
  // With no runtime from the plot, "0" is written.
  info.runtime_minutes = std::to_string(plot_.runtime_minutes.value_or(0));
  info.distance = panel_.distance;
  info.receiver_info = plot_.nickname_banner;
  // Only an audio Relative of 2 is kept as 2; any other value is written as 1.
  info.relative = plot_.audio.Relative == 2 ? 2 : 1;
  info.location = panel_.location;
  const fs::path folder = ctx_.folder.Root() / fn::kLogFilesDir;
  const fs::path sample = folder / SampleFileNameOf(name);
  const fs::path dat = folder / InfoFileNameOf(name);
  // The && stops at the first failure, so the information file is written only after the sample
  // file was; a failed second write leaves the sample file in the folder.
  const bool written =
      WriteFileAtomic(sample, *bytes) && WriteFileAtomic(dat, SavedLogInfoText(info));
  if (!written) {
    ctx_.ui.MessageBox("The log could not be saved in\r\n" + folder.string() + "\r\nas " + name,
                       "SAVE LOG?", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  ctx_.ui.MessageBox("The file was saved in logfiles/  under the following file name:\r\n" + name,
                     "Kestrin", MsgButtons::kOk, MsgIcon::kInformation);
}

void SavedLogHandler::LoadLog() {
  // PanelChanged is emitted on every return below, a cancelled dialog included.
  const AtEnd panel_shown([this] { emit PanelChanged(); });
  emit RestoreRequested();
  // In compare mode, leaving compare is handed to CompareEnded; otherwise the compare and auto
  // plot commands are greyed here.
  if (selection_.compare_mode) {
    emit CompareEnded();
  } else {
    commands_.Disable({Command::kAutoPlot, Command::kCompareLog, Command::kMainLog});
  }
  emit BitErrorWindowHideRequested();
  panel_.bitrate.clear();
  panel_.distance.clear();
  panel_.azimuth.clear();
  panel_.runtime.clear();
  panel_.start_time.reset();
  panel_.end_time.reset();
  panel_.span_minutes.reset();
  panel_.modes.clear();
  panel_.site = "site";
  emit CleanUpRequested();
  commands_.Disable(
      {Command::kSLevels, Command::kPublish, Command::kZoomStart, Command::kZoomStop});
  emit LogListed({});
  emit SitesCleared();
  emit ZoomTimesCleared(true);

  const std::string path = ctx_.ui.OpenFileDialog("Log Plot Files  (*.log)|*.log", "Search");
  // An empty path means the dialog was cancelled: the list comes back, with the panel already
  // cleared.
  if (path.empty()) {
    emit ShowLogsRequested();
    return;
  }
  const std::string name = fs::path(path).filename().string();
  // A chosen name not ending in "log" copies nothing, is still listed, and then goes back to Show
  // Logs.
  const bool sample_file = text::EndsWith(name, "log");
  if (sample_file) {
    // The chosen file becomes the plotted log and the whole log a restore goes back to.
    auto bytes = ReadWholeFile(path);
    // Any failed read or write shows the path and returns to the list; the main file may already
    // be overwritten when the copy fails.
    if (!bytes || !WriteFileAtomic(samples_.PathOf(SampleFile::kMain), *bytes) ||
        !WriteFileAtomic(samples_.PathOf(SampleFile::kMainCopy), *bytes)) {
      ctx_.ui.MessageBox("The saved log could not be read:\r\n" + path, "Search", MsgButtons::kOk,
                         MsgIcon::kWarning);
      emit ShowLogsRequested();
      return;
    }
    commands_.Enable(Command::kScreenshot);
  }
  // Listed under its own name: a click on it does not read the library.
  emit LogListed({name});
  const SavedNameParts parts = PartsOfSavedName(name);
  selection_.loaded_bitrate = parts.bitrate;
  selection_.loaded_label = parts.label;
  // The second part of the name is kept as the site.
  selection_.loaded_site = parts.second;
  selection_.loaded_file = name;
  // It is no log of the library: the plot looks no header up for it.
  selection_.AllLogs = 0;
  // A DennaLogg of 0 also keeps EnableLogCommands from enabling auto plot, which needs position 1.
  selection_.DennaLogg = 0;
  commands_.Disable({Command::kShowLogs, Command::kSaveLog});
  commands_.Enable(
      {Command::kGetSite, Command::kThick, Command::kThin, Command::kRough, Command::kSmooth});
  if (!sample_file) {
    emit ShowLogsRequested();
    return;
  }
  // While auto plot runs, the load plots nothing itself.
  if (!plot_.auto_plot_running) emit PlotRequested();
  commands_.Enable(Command::kAddText);
  emit AudioZeroLineRequested();
  if (!plot_.auto_plot_running) commands_.Enable(Command::kSLevels);
  commands_.Disable(Command::kLogList);
  panel_.distance_enabled = false;
  panel_.azimuth_enabled = false;
  commands_.Disable(Command::kGetSite);

  const fs::path folder = fs::path(path).parent_path();
  // Candidates are tried in order: a missing one moves on, and the first one read ends the loop
  // whether or not it parses.
  for (const std::string& dat : InfoFileCandidates(name)) {
    auto text = ReadWholeFile(folder / dat);
    if (!text) continue;
    std::optional<SavedLogInfo> info = ReadSavedLogInfo(*text);
    if (!info) break;  // a foreign file: the panel keeps its cleared texts
    panel_.site = info->site;
    panel_.mode_bandwidth = info->mode_bandwidth;
    panel_.longitude = info->longitude;
    panel_.latitude = info->latitude;
    panel_.software = info->software;
    panel_.azimuth = info->azimuth;
    panel_.label = info->label;
    panel_.bitrate = info->bitrate;
    panel_.distance = info->distance;
    panel_.location = info->location;
    // Distance and azimuth, greyed above, come back only when an information file was read.
    panel_.distance_enabled = true;
    panel_.azimuth_enabled = true;
    emit SavedSiteShown(info->site);
    emit SavedInfoRead(*info);
    commands_.Enable({Command::kZoomIn, Command::kZoomStart, Command::kZoomStop});
    emit PanelLabelsToKeep();
    break;
  }
}

}  // namespace kestrin
