/*
 * Drives the information panel's state between the main log and a compare log. SavePanelLabels
 * writes the current figures to the kMainLabels or kCompareLabels hand-over file, depending on
 * compare mode. Frame5Click and LoadMainLog2Frame5 read those files back into PanelState and emit
 * PanelChanged so the view redraws. When a file cannot be read, the panel keeps the figures it
 * already holds.
 */
#include "plot/ui/panel_handler.h"

#include "base/app_folder.h"
#include "base/file_util.h"
#include "logs/sample_files.h"
#include "logs/selection_state.h"
#include "plot/panel_record.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "plot/ui/info_panel.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"

namespace kestrin {

namespace fn = file_names;

PanelHandler::PanelHandler(const AppContext& ctx, PanelState& panel, const PlotState& plot,
                           const SelectionState& selection, CommandStates& commands,
                           SampleFiles& samples, const SourceChoice& sources, InfoPanel* frame,
                           QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      panel_(panel),
      plot_(plot),
      selection_(selection),
      commands_(commands),
      samples_(samples),
      sources_(sources) {
  connect(frame, &InfoPanel::Clicked, this, &PanelHandler::Frame5Click);
  // Clicking the xHE label clears xhe_shown. That also reaches the next SavePanelLabels in main
  // mode, which then stores an empty xhe field.
  connect(frame, &InfoPanel::XheClicked, this, [this] {
    panel_.xhe_shown = false;
    emit PanelChanged();
  });
}

void PanelHandler::StellendeKnappen() {
  const ReceiverSource& source = sources_.Current();
  // Distance and azimuth are reset before the source's SetUpPanel, so a source that sets neither
  // leaves an empty distance and "?" behind.
  panel_.distance.clear();
  panel_.azimuth = "?";
  source.SetUpPanel(&panel_);
  SourceControls controls = source.Controls();
  // A source with library commands enables loading and showing logs. Without them, saving,
  // loading, showing and auto plot are all disabled. The delay and Doppler trace commands follow
  // the source's own flag in either case.
  if (controls.library_commands) {
    commands_.Enable({Command::kLoadLog, Command::kShowLogs});
  } else {
    commands_.Disable(
        {Command::kSaveLog, Command::kLoadLog, Command::kShowLogs, Command::kAutoPlot});
  }
  commands_.Enable({Command::kDelayTrace, Command::kDopplerTrace}, controls.delay_and_doppler);
  // Placeholders are skipped while auto plot is running, so figures being filled live are not
  // overwritten.
  if (!plot_.auto_plot_running) panel_.ShowValuePlaceholders();
  emit SourceSetUp(controls);
  emit PanelChanged();
}

void PanelHandler::ShowMainLogPanel() {
  panel_.shows = PanelShows::kMainLog;
  panel_.compare_captions = false;
  // The start time is taken from the axis only when no auto-plot timer is set; otherwise the start
  // already in the panel is kept.
  if (!plot_.auto_plot_timer) panel_.start_time = plot_.axis_start;
  panel_.end_time = plot_.axis_end;
  panel_.end_time_shown = true;
  panel_.compare_labels_shown = false;
  panel_.date_shown = true;
  emit PanelChanged();
}

void PanelHandler::SavePanelLabels(const std::array<std::string, 3>& bit_error_percents) {
  // In compare mode the figures just gathered belong to the compare log, so they go to
  // kCompareLabels. Distance and azimuth are then restored from the main file. If that file cannot
  // be read, the azimuth stays the compare log's and no PanelChanged is emitted.
  if (selection_.compare_mode) {
    // The compare figures are kept for the frame's click; the panel keeps showing the main
    // log's distance and azimuth.
    ctx_.folder.WriteHandOver(fn::kCompareLabels, ComparePanelFileText(panel_.CompareRecord()));
    panel_.azimuth = panel_.compare.azimuth;
    if (auto text = ReadWholeFile(ctx_.folder.Path(fn::kMainLabels))) {
      PanelRecord main = ReadMainPanelFile(*text);
      panel_.distance = main.distance;
      panel_.azimuth = main.azimuth;
      emit PanelChanged();
    }
    return;
  }
  PanelRecord r = panel_.Record();
  // Each of the three lines is a dead count from the plot followed by fixed text; for example, a
  // DeadMscCount of 7 gives "7 errors in Main Service Channel".
  r.error_counts = {std::to_string(plot_.DeadSyncCount) + " errors in Fast Access Channel",
                    std::to_string(plot_.DeadFacCount) + " errors in Fast Access Channel",
                    std::to_string(plot_.DeadMscCount) + " errors in Main Service Channel"};
  // The times of the extremes as the summary shows them (hh:mm).
  const char* const extremes[6] = {"Max. SNR at ",   "Min. SNR at ",     "Max. Delay at ",
                                   "Min. Delay at ", "Max. Doppler at ", "Min. Doppler at "};
  for (size_t i = 0; i < 6; ++i) {
    // substr(0, 5) keeps the hh:mm prefix: "14:32:07" at index 0 becomes "Max. SNR at 14:32 UTC".
    // A time shorter than five characters is kept whole.
    r.summary_times[i] = extremes[i] + plot_.extreme_times[i].substr(0, 5) + " UTC";
  }
  r.bit_errors = bit_error_percents;
  r.xhe = panel_.xhe_shown ? "xHE-AAC" : "";
  ctx_.folder.WriteHandOver(fn::kMainLabels, MainPanelFileText(r));
}

void PanelHandler::LoadMainLog2Frame5() {
  // The SNR colour goes back to the main log's before the main record is read. PanelChanged is
  // emitted even when the file is missing, so the view redraws whatever the state holds.
  panel_.snr_in_compare_colour = false;
  if (auto text = ReadWholeFile(ctx_.folder.Path(fn::kMainLabels))) {
    panel_.ShowRecord(ReadMainPanelFile(*text));
  }
  emit PanelChanged();
}

void PanelHandler::Frame5Click() {
  // With a source that does not use the library, the click does nothing while the compare command
  // is enabled.
  if (!sources_.Current().UsesLibrary() && commands_.Enabled(Command::kCompareLog)) return;
  const std::vector<SampleRow>* compare_rows = samples_.Rows(SampleFile::kCompare);
  if (!compare_rows || compare_rows->empty()) return;
  if (panel_.label == "label") return;
  // Unless a log crosses midnight, a compare log outside the main log's times has nothing to
  // show beside it.
  std::string start = panel_.start_time.value_or("time ");
  std::string end = panel_.end_time.value_or("time ");
  if (!plot_.compare_midnight && !selection_.EndCompareLog.empty() &&
      (selection_.EndCompareLog < start || selection_.BeginCompareLog > end)) {
    return;
  }
  const bool main_shown = panel_.shows == PanelShows::kMainLog;
  // Markers are carried into the compare view only while the main log is showing; otherwise both
  // compare markers are cleared.
  panel_.compare_max_marker = main_shown && panel_.max_marker;
  panel_.compare_min_marker = main_shown && panel_.min_marker;
  if (selection_.compare_mode) commands_.Disable(Command::kSiteList);
  // In compare mode the first click switches to the compare figures. The next click, with
  // compare_captions set, restores the main log panel and reloads the main figures. Outside
  // compare mode, every click just reloads the main figures.
  if (selection_.compare_mode && !panel_.compare_captions) {
    auto text = ReadWholeFile(ctx_.folder.Path(fn::kCompareLabels)).value_or("");
    // A missing or empty compare file leaves the panel as it is, apart from the marker flags set
    // above.
    if (text.empty()) {
      emit PanelChanged();
      return;
    }
    panel_.shows = PanelShows::kSecondLog;
    panel_.snr_in_compare_colour = true;
    panel_.ShowCompareRecord(ReadComparePanelFile(text));
    panel_.compare_captions = true;
    // The end time stays hidden while the compare figures show; ShowMainLogPanel makes it visible
    // again.
    panel_.end_time_shown = false;
    emit PanelChanged();
  } else {
    if (selection_.compare_mode && panel_.compare_captions) ShowMainLogPanel();
    LoadMainLog2Frame5();
  }
}

}  // namespace kestrin
