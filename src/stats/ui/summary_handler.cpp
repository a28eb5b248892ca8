/*
 * Runs the main-log summary and the two reduced summary windows. The constructor wires every
 * window's buttons to this handler. Summary gathers figures into the shared state_.summary and
 * shows whichever window the current receiver source's summary kind calls for. Save, SaveReduced
 * and MakeTweet then write out what was last gathered, without gathering again. Gathering has two
 * parts: station figures, skipped while "Refresh Summary during Auto Plot" is ticked, and growing
 * figures taken from the plot every time. The Summary command's enabled state is set in Summary,
 * CloseWindow, CloseReduced and RefreshToggled, and the bit-error signals bracket each gathering.
 */
#include "stats/ui/summary_handler.h"

#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>

#include "base/app_folder.h"
#include "base/file_name.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui_services.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "publish/ui/png_picture.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"
#include "state/settings_store.h"
#include "stats/stats_state.h"
#include "stats/ui/reduced_summary_window.h"
#include "stats/ui/summary_window.h"

namespace kestrin {

namespace fn = file_names;

// The three windows are made once here, with the main window passed in, and are reused by every
// later Summary call.
SummaryHandler::SummaryHandler(const AppContext& ctx, StatsState& state, const PanelState& panel,
                               const PlotState& plot, CommandStates& commands,
                               const SourceChoice& sources, QWidget* main_window, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      state_(state),
      panel_(panel),
      plot_(plot),
      commands_(commands),
      sources_(sources),
      main_window_(main_window),
      window_(new SummaryWindow(main_window)),
      sodira_window_(new ReducedSummaryWindow(main_window, ReducedSummaryWindow::Kind::kSoDiRa)),
      swr_window_(
          new ReducedSummaryWindow(main_window, ReducedSummaryWindow::Kind::kDrmSoftwareRadio)) {
  // Capturing `w` lets one pair of lambdas serve both reduced windows, each click passing the
  // window it came from.
  for (ReducedSummaryWindow* w : {sodira_window_, swr_window_}) {
    connect(w->Command1, &QPushButton::clicked, this, [this, w] { CloseReduced(w); });
    connect(w->Command2, &QPushButton::clicked, this, [this, w] { SaveReduced(w); });
  }
  connect(window_->Command1, &QPushButton::clicked, this, &SummaryHandler::CloseWindow);
  connect(window_->Command2, &QPushButton::clicked, this, &SummaryHandler::Save);
  connect(window_->Command3, &QPushButton::clicked, this, &SummaryHandler::MakeTweet);
  // Ticking the box sets state_.summary_refresh, which decides whether Summary gathers the station
  // figures again.
  connect(window_->Check1, &QCheckBox::toggled, this, &SummaryHandler::RefreshToggled);
}

void SummaryHandler::Summary() {
  // This runs before any early return, so the command follows the panel even when no summary is
  // shown.
  commands_.Enable(Command::kSummary, panel_.shows == PanelShows::kMainLog);
  const ReceiverSource& source = sources_.Current();
  const SummaryKind kind = source.Summary();
  // A source with no summary gathers nothing and shows no window.
  if (kind == SummaryKind::kNone) {
    ctx_.ui.MessageBox("No Summary available for DRM Calc Emulation", "Kestrin", MsgButtons::kOk,
                       MsgIcon::kNone);
    return;
  }
  // This is emitted before the figures are gathered, and only for sources whose summaries carry
  // error counts; CollectGrowing reads state_.bit_errors for those same sources.
  if (source.HasErrorSummaries()) emit BitErrorsRequested();
  SummaryFigures& f = state_.summary;
  // A summary that follows auto plot keeps what was first collected of the station.
  if (!state_.summary_refresh) {
    // The question is asked only when the azimuth is unknown ("?"). Cancel leaves the figures as
    // they were and only hides the bit-error window.
    if (panel_.azimuth == "?" &&
        ctx_.ui.MessageBox("Show this Summary without Distance and Azimuth?", "  Forgot Azimuth?",
                           MsgButtons::kOkCancel, MsgIcon::kQuestion) == MsgAnswer::kCancel) {
      emit BitErrorWindowHideRequested();
      return;
    }
    CollectStationFigures(panel_, plot_.last_mode, &f);
  }
  // Growing figures are gathered whether or not refresh is ticked, so runtime, end time and
  // extremes follow the plot.
  CollectGrowing(source);
  if (kind == SummaryKind::kDreamFormat) {
    MarkUncertainSite(&f);
    // The refresh box can be ticked only while auto plot is running.
    window_->Check1->setEnabled(plot_.auto_plot_running);
    window_->Show(f);
    window_->ShowDayNight(DayNightLines());
    // The full window is centred only the first time it is shown, so a window the user has moved
    // stays where it is; the reduced windows below are centred on every call.
    if (!placed_) {
      ui::CentreOver(window_, main_window_);
      placed_ = true;
    }
    window_->show();
    window_->raise();
  } else {
    ReducedSummaryWindow* w = kind == SummaryKind::kSoDiRa ? sodira_window_ : swr_window_;
    w->Show(f);
    ui::CentreOver(w, main_window_);
    w->show();
    w->raise();
  }
  // The hide request comes after the window is shown, on every path that reaches here.
  emit BitErrorWindowHideRequested();
}

void SummaryHandler::CollectGrowing(const ReceiverSource& source) {
  GrowingSources g;
  // A plot with no runtime counts as 0 minutes.
  g.runtime_minutes = plot_.runtime_minutes.value_or(0);
  g.end_time = plot_.axis_end;
  g.software = plot_.RxSoftware;
  g.version = plot_.Version;
  g.rx_configuration = plot_.nickname_banner;
  g.extreme_times = plot_.extreme_times;
  // Error counts are handed over only for sources that have them; otherwise `g.bit_errors` is not
  // set here.
  if (source.HasErrorSummaries()) g.bit_errors = &state_.bit_errors;
  CollectGrowingFigures(panel_, g, &state_.summary);
}

// Unlike Summary, this always gathers the station figures, ignoring summary_refresh, asks nothing
// and leaves the command states untouched.
std::optional<std::string> SummaryHandler::SummaryText() {
  const ReceiverSource& source = sources_.Current();
  const SummaryKind kind = source.Summary();
  if (kind == SummaryKind::kNone) return std::nullopt;
  if (source.HasErrorSummaries()) emit BitErrorsRequested();
  SummaryFigures& f = state_.summary;
  CollectStationFigures(panel_, plot_.last_mode, &f);
  CollectGrowing(source);
  emit BitErrorWindowHideRequested();
  // Reduced kinds get their plain text, without the uncertain-site mark or the day-and-night
  // lines.
  if (kind != SummaryKind::kDreamFormat) return ReducedSummaryFileText(f);
  MarkUncertainSite(&f);
  std::string text = SummaryFileText(f, SummaryFileName(f));
  for (const std::string& line : DayNightLines()) text += line + "\r\n";
  return text;
}

void SummaryHandler::Save() {
  // The figures are those last gathered by Summary, SummaryText or ShowPlotTimes.
  const SummaryFigures& f = state_.summary;
  const std::string name = SummaryFileName(f);
  // The summary's own lines as they are; the day and night after them, when on.
  std::string text = SummaryFileText(f, name);
  for (const std::string& line : DayNightLines()) text += line + "\r\n";
  WriteSummaryFile(name, text);
}

void SummaryHandler::SaveReduced(const ReducedSummaryWindow* window) {
  const SummaryFigures& f = state_.summary;
  const bool sodira = window->kind() == ReducedSummaryWindow::Kind::kSoDiRa;
  // The suffix follows the window's kind: "utc_SO.txt" for SoDiRa, "utc_DSR.txt" for DRM Software
  // Radio.
  WriteSummaryFile(SummaryFileName(f, sodira ? "utc_SO.txt" : "utc_DSR.txt"),
                   ReducedSummaryFileText(f));
}

void SummaryHandler::CloseReduced(ReducedSummaryWindow* window) {
  // The next plot enables the Summary button again. A window left open while the log source
  // changed belongs to no plot shown: closing it leaves the button of the plot that is.
  const SummaryKind own = window->kind() == ReducedSummaryWindow::Kind::kSoDiRa
                              ? SummaryKind::kSoDiRa
                              : SummaryKind::kDrmSoftwareRadio;
  if (sources_.Current().Summary() == own) commands_.Disable(Command::kSummary);
  window->hide();
}

void SummaryHandler::WriteSummaryFile(const std::string& name, const std::string& text) {
  // The file goes into the summary files folder under the application root. The success message
  // shows only the name, while the failure message shows the whole path.
  const auto path = ctx_.folder.Root() / fn::kSummaryFilesDir / name;
  if (!WriteFileAtomic(path, text)) {
    ctx_.ui.MessageBox("The Summary could not be saved as:\r\n" + path.string() +
                           "\r\nIs the disk full, or the folder \"summaryfiles\" write-protected?",
                       "  Summary", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  ctx_.ui.MessageBox("The Summary was saved in \"Summaryfiles\" as:\r\n" + name + " ", "  Summary",
                     MsgButtons::kOk, MsgIcon::kInformation);
}

void SummaryHandler::MakeTweet() {
  // The clipboard is emptied first, before any question, so it is empty on every path.
  ctx_.ui.SetClipboardText("");
  const SettingsStore& settings = ctx_.settings;
  if (ctx_.ui.MessageBox("Create a Screen Shot of the Summary?", "  Create Summary",
                         MsgButtons::kYesNo, MsgIcon::kQuestion) == MsgAnswer::kNo) {
    // No picture is wanted: the window is hidden and the tweet window still follows.
    window_->hide();
    emit TweetWindowRequested();
    return;
  }
  const SummaryFigures& f = state_.summary;
  // For example, a start_time of "18:05:33" gives "18" + "05" = "1805". A start_time shorter than
  // five characters gives only its first two.
  const std::string hhmm = f.start_time.substr(0, 2) +
                           (f.start_time.size() >= 5 ? f.start_time.substr(3, 2) : std::string());
  const auto tweets = ctx_.folder.Root() / fn::kTweetsDir;
  const auto png = tweets / (SafeFileName(f.date + "-" + f.frequency + "-" + hhmm) + ".png");
  // The overwrite question is asked only when TwitterAlertsOff is not 1, so with alerts off an
  // existing picture is overwritten without asking.
  if (settings->TwitterAlertsOff() != 1 && FExists(png)) {
    if (ctx_.ui.MessageBox("The same Tweet already exists.\r\n  Do you want to overwrite it?",
                           "  Tweets", MsgButtons::kYesNo, MsgIcon::kWarning) == MsgAnswer::kNo) {
      emit TweetWindowRequested();
      return;
    }
    // Yes: the old picture is replaced once the new one is whole, not before.
  }
  // "Full screen" keeps the whole window; "Cropped" the frames above the buttons.
  const bool cropped = settings->ScreenshotMode() != 1;
  // The size is given in twips and turned into pixels: 9195 wide, and 5440 high when cropped or
  // 6850 for the whole window. ScreenshotMode 1 means the whole window.
  const QRect area(0, 0, ui::Px(9195), ui::Px(cropped ? 5440 : 6850));
  const bool alerts = settings->ScreenshotAlerts() == 1;
  // On failure the warning is always shown, and the click also sounds when alerts are off. On
  // success there is a message when alerts are on and the click alone when they are off.
  if (const PictureSaved saved = SavePictureAsPng(window_->grab(area).toImage(), png); !saved) {
    ctx_.ui.MessageBox(PictureNotSavedText(saved, png), "  Tweets", MsgButtons::kOk,
                       MsgIcon::kWarning);
    if (!alerts) ctx_.ui.PlaySound(ctx_.folder.Path(fn::kClickSound).string());
  } else if (alerts) {
    ctx_.ui.MessageBox("The Capture was saved in \"Tweets\" as:\r\n" + png.string() + " ",
                       "  Tweets", MsgButtons::kOk, MsgIcon::kInformation);
  } else {
    ctx_.ui.PlaySound(ctx_.folder.Path(fn::kClickSound).string());
  }
  emit TweetWindowRequested();
}

void SummaryHandler::CloseWindow() {
  // The command is enabled again only while the panel shows the main log.
  if (panel_.shows == PanelShows::kMainLog) commands_.Enable(Command::kSummary);
  window_->hide();
}

void SummaryHandler::RefreshToggled(bool ticked) {
  state_.summary_refresh = ticked;
  // While refresh is ticked, the window cannot be closed and the Summary command is disabled;
  // unticking restores both.
  window_->Command1->setEnabled(!ticked);
  commands_.Enable(Command::kSummary, !ticked);
}

void SummaryHandler::ShowPlotTimes() {
  std::array<SummaryTime, 6> times;
  // The first six entries of plot_.extreme_times are read, in the window's time order: SNR max,
  // SNR min, delay max, delay min, Doppler max, Doppler min.
  for (size_t i = 0; i < times.size(); ++i) times[i] = SummaryTimeOf(plot_.extreme_times[i]);
  // Storing the times in the summary lets a later Save and Show use the same times.
  state_.summary.times = times;
  window_->ShowTimes(times);
}

// All three windows are hidden, whichever one is showing.
void SummaryHandler::Hide() {
  window_->hide();
  sodira_window_->hide();
  swr_window_->hide();
}

}  // namespace kestrin
