#include "stats/ui/error_analysis_handler.h"

#include "base/ui_services.h"
#include "logs/sample_files.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "receivers/receiver_source.h"
#include "stats/stats_state.h"
#include "stats/ui/audio_error_window.h"
#include "stats/ui/bit_error_window.h"
#include "stats/ui/mode_details_window.h"

namespace kestrin {

ErrorAnalysisHandler::ErrorAnalysisHandler(const AppContext& ctx, StatsState& state,
                                           const PlotState& plot, PanelState& panel,
                                           SampleFiles& samples, const SourceChoice& sources,
                                           QWidget* main_window, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      state_(state),
      plot_(plot),
      panel_(panel),
      samples_(samples),
      sources_(sources),
      bit_window_(new BitErrorWindow(main_window)),
      audio_window_(new AudioErrorWindow(main_window)),
      details_window_(new ModeDetailsWindow(main_window)) {
  connect(bit_window_, &BitErrorWindow::FacTimeChosen, this, &ErrorAnalysisHandler::FacTimeChosen);
}

const std::vector<SampleRow>& ErrorAnalysisHandler::MainRows() {
  // A reference to the rows in memory: a day of them is not copied for every count.
  static const std::vector<SampleRow> kNone;
  const std::vector<SampleRow>* rows = samples_.Rows(SampleFile::kMain);
  return rows ? *rows : kNone;
}

bool ErrorAnalysisHandler::CanAnalyse() {
  if (plot_.auto_plot_running) return true;
  const std::vector<SampleRow>* rows = samples_.Rows(SampleFile::kMain);
  return rows && !rows->empty() && panel_.shows == PanelShows::kMainLog;
}

void ErrorAnalysisHandler::BitErrorAnalysis(bool quiet) {
  // Only Dream-type logs count decoding errors: for another receiver's log there is nothing to
  // analyse and no panel record to save.
  if (!sources_.Current().HasErrorSummaries()) return;
  if (CanAnalyse()) {
    if (!quiet) ctx_.ui.SetAlwaysOnTop("CheckSYNCusw", true);
    state_.bit_errors = AnalyseBitErrors(MainRows());
    if (state_.bit_errors.percents) state_.bit_error_percents = *state_.bit_errors.percents;
    // The quiet run (every selection, every summary) keeps the figures only; the window's lists
    // are filled when it is shown, so a day of errors costs nothing until someone looks.
    if (!quiet) {
      bit_window_->Show(state_.bit_errors, state_.bit_error_percents);
      bit_window_->show();
      bit_window_->raise();
    }
  }
  emit Analysed();
}

void ErrorAnalysisHandler::AudioErrorAnalysis() {
  if (!CanAnalyse()) return;
  state_.audio_errors = AnalyseAudioErrors(MainRows());
  // With every row an error there is nothing to point at.
  if (state_.audio_errors.every_row) return;
  audio_window_->Show(state_.audio_errors);
  audio_window_->show();
  audio_window_->raise();
}

void ErrorAnalysisHandler::ShowModeLabels(const std::string& zoom_start) {
  if (panel_.modes.size() < 2) return;
  state_.mode_labels_shown = true;
  emit ModeLabelsPlaced(ModeLabelPlaces(panel_.modes, plot_.axis_start,
                                        plot_.runtime_minutes.value_or(0), zoom_start));
}

void ErrorAnalysisHandler::FollowPlot(const std::string& zoom_start) {
  if (!state_.mode_labels_shown) return;
  if (panel_.modes.size() >= 2) {
    ShowModeLabels(zoom_start);
    return;
  }
  // A log of one mode has no labels: those of the log before would name modes it never had.
  state_.mode_labels_shown = false;
  emit ModeLabelsPlaced({});
}

void ErrorAnalysisHandler::ShowModeDetails(const std::string& entry) {
  details_window_->Show(DescribeModeEntry(entry));
}

void ErrorAnalysisHandler::NewLog() {
  bit_window_->hide();
  audio_window_->hide();
  details_window_->hide();
  if (panel_.fac_marker_time) {
    panel_.fac_marker_time.reset();
    emit PanelChanged();
  }
}

void ErrorAnalysisHandler::HideBitErrorWindow() { bit_window_->hide(); }

void ErrorAnalysisHandler::FacTimeChosen(const std::string& time) {
  // The two captions show a scheduled shut-down time then; it keeps them.
  if (panel_.shutdown_caption) return;
  panel_.fac_marker_time = time;
  emit PanelChanged();
  emit FacMarkerChosen(time);
}

}  // namespace kestrin
