/*
 * Runs auto plot. A one-second timer re-imports a growing CSV log and scrolls the zoom over its
 * newest minutes, until the log stops growing or the user stops the run. Start opens the options
 * dialog. Ok arms the countdown clock and the timer and disables the lists. Tick drives the clock,
 * the Dream dump and stop times, and Refresh. Stop restores the commands, clears the zoom and
 * writes runtime.txt. The running flags and zoom times go into the shared PlotState, where other
 * steps read them. A stop asked for during a tick waits in stop_pending_ until the tick ends.
 */
#include "plot/ui/auto_plot_handler.h"

#include <QApplication>
#include <filesystem>

#include "base/app_folder.h"
#include "base/clock_time.h"
#include "base/field_list.h"
#include "base/ui_services.h"
#include "logs/import_state.h"
#include "logs/sample_files.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "plot/ui/auto_plot_dialog.h"
#include "plot/ui/auto_plot_frame.h"
#include "receivers/receiver_source.h"
#include "schedule/schedule_state.h"
#include "state/commands.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;

AutoPlotHandler::AutoPlotHandler(const AppContext& ctx, PlotState& plot, PanelState& panel,
                                 CommandStates& commands, const ImportState& import,
                                 const SourceChoice& sources, ScheduleState& schedule,
                                 SampleFiles& samples, AutoPlotFrame* frame, AutoPlotDialog* dialog,
                                 QTimer* timer, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      plot_(plot),
      panel_(panel),
      commands_(commands),
      import_(import),
      sources_(sources),
      schedule_(schedule),
      samples_(samples),
      frame_(frame),
      dialog_(dialog),
      notice_(new AutoLogZoomNotice(dialog->parentWidget())),
      timer_(timer) {
  connect(frame_->button, &QPushButton::clicked, this, &AutoPlotHandler::Start);
  connect(dialog_, &AutoPlotDialog::OkPressed, this, &AutoPlotHandler::Ok);
  connect(dialog_, &AutoPlotDialog::CancelPressed, this, &AutoPlotHandler::Cancel);
  connect(dialog_, &AutoPlotDialog::QuickRefreshChosen, this, [this] {
    dialog_->ChooseWindow(ScrollWindow::kFromLogStart);
    Ok();
  });
  connect(dialog_, &AutoPlotDialog::ScreenshotsTicked, this, [this](bool ticked) {
    plot_.auto_plot_screenshots = ticked;
    // The next plot finds a new mode and dumps Dream's screen.
    if (ticked) --plot_.ModesCount;
  });
  connect(timer_, &QTimer::timeout, this, &AutoPlotHandler::Tick);
}

void AutoPlotHandler::ShowFrame() {
  frame_->Show(plot_.auto_plot_running);
  frame_->countdown->setText(QString::fromStdString(clock_.Caption()));
  frame_->countdown->setVisible(plot_.auto_plot_timer);
  frame_->scroll->setText(QString::fromStdString(plot_.auto_plot_running ? ScrollCaption(window_)
                                                                         : std::string("Off")));
  frame_->interval->setText(plot_.auto_plot_running ? QString::fromStdString(IntervalCaption(rate_))
                                                    : QString());
}

void AutoPlotHandler::Start() {
  commands_.Enable(Command::kUpdate);
  // A log that is not followed: the button does nothing more.
  if (!sources_.Current().FollowsWithAutoPlot()) {
    QApplication::restoreOverrideCursor();
    return;
  }
  // While running, the same button stops the run: at once, or, during a tick, once Tick has
  // finished.
  if (plot_.auto_plot_running) {
    if (ticking_) {
      stop_pending_ = true;  // the tick under way ends first
    } else {
      Stop();
    }
    return;
  }
  if (QWidget* owner = dialog_->parentWidget()) {
    dialog_->move(owner->geometry().center() - dialog_->rect().center());
  }
  commands_.Disable(Command::kAutoPlot);
  frame_->interval->hide();
  std::error_code ec;
  // On error, the non-throwing file_size returns the largest uintmax_t, so an unreadable log
  // disables the 30-second and 1-minute rates.
  dialog_->EnableRatesForSize(fs::file_size(import_.CsvPathAndName, ec));
  dialog_->dump_time->setText(QString::fromStdString(schedule_.dump_time));
  dialog_->show();
}

std::string AutoPlotHandler::ScrollStartNow() {
  // Falls back from the panel's start time to the axis's first caption, which reads "t(s)" before
  // any plot.
  const std::string log_start = panel_.start_time.value_or(plot_.axis_start);
  const int depth = ScrollDepth(window_);
  // A depth of 0 keeps the whole log in view from its start.
  if (depth == 0) return log_start;
  // The minutes of the whole log as it stands, in their order.
  std::vector<std::string> minutes;
  const std::vector<SampleRow>* rows = samples_.Rows(SampleFile::kMainCopy);
  // The main copy is preferred; the main file is used when the copy is absent or empty.
  if (!rows || rows->empty()) rows = samples_.Rows(SampleFile::kMain);
  if (rows) {
    for (const SampleRow& r : *rows) {
      // Rows collapse into hh:mm minutes, so consecutive rows of one minute count once; a minute
      // that recurs later, after others, is listed again.
      std::string m(r.SampleTime.substr(0, 5));
      if (minutes.empty() || minutes.back() != m) minutes.push_back(std::move(m));
    }
  }
  return ScrollStart(minutes, depth).value_or(log_start);
}

void AutoPlotHandler::Ok() {
  // Several sites and no choice: no distance stands for the run.
  if (panel_.site == "Multiple TX Sites") panel_.distance.clear();
  rate_ = dialog_->Rate();
  // A quick refresh always plots from the log's start, whatever window is ticked.
  window_ = rate_ == RefreshRate::kQuickOnce ? ScrollWindow::kFromLogStart : dialog_->Window();
  commands_.Disable(Command::kAddText);
  // Only the start is set here; zoom_stop is emptied.
  plot_.zoom_start = ScrollStartNow();
  plot_.zoom_stop.clear();
  dialog_->hide();
  // Armed: the clock starts over and the lists wait until the run ends.
  clock_.Start(CountDownSeconds(rate_));
  // With no size or tick time remembered, the first refresh imports whatever size it finds, and
  // the first tick takes the previous second as the one before it.
  plot_file_.reset();
  last_tick_.reset();
  plot_.auto_plot_timer = true;
  plot_.auto_plot_running = true;
  commands_.Disable({Command::kLogList, Command::kSiteList, Command::kShowLogs, Command::kGetSite,
                     Command::kSaveLog, Command::kLoadLog, Command::kSLevels, Command::kUpdate,
                     Command::kCompareLog});
  commands_.Enable(Command::kAutoPlot);
  ShowFrame();
  emit ScrollingShown(true);
  // The timer fires each second; the countdown clock decides in Tick which seconds refresh.
  timer_->start(1000);
  emit ZoomRequested();
  dialog_->screenshots->setEnabled(true);
  // With the schedule's start flag set, a plot is requested at once rather than at the first
  // refresh.
  if (schedule_.start_auto_plot) emit PlotRequested();
}

void AutoPlotHandler::Cancel() {
  commands_.Enable(Command::kAutoPlot);
  timer_->stop();
  plot_.zoom_start.clear();
  dialog_->hide();
}

void AutoPlotHandler::Tick() {
  // A window waiting for the user (a question, a message) holds the clock: nothing is
  // refreshed under it.
  if (ticking_ || QApplication::activeModalWidget()) return;
  // ticking_ also keeps out a second tick while one is under way.
  ticking_ = true;
  const bool refresh = clock_.Tick();
  const LocalTime now = ctx_.ui.Now();
  const int seconds = SecondsOfDay(now.hour, now.minute, now.second);
  // The first tick takes the second before it as its predecessor; later ticks use the last tick's
  // second, so a target that falls between two ticks can still be caught.
  const int previous = last_tick_.value_or(seconds - 1);
  last_tick_ = seconds;
  ShowFrame();
  if (plot_.auto_plot_running && !schedule_.dump_time.empty()) {
    // The dump time is reached once: in its minute, or by a tick that comes late.
    const auto target = SecondsOfDay(schedule_.dump_time);
    // Clearing dump_time after the signal keeps later ticks in the same minute from dumping again.
    if (target && (ReachedSince(previous, seconds, *target) || seconds / 60 == *target / 60)) {
      schedule_.dump_time.clear();
      emit DreamDumpRequested();
    }
  }
  // The notice hides once OnLineLog is more than 5 past the value NoteRestore noted.
  if (notice_->isVisible() && clock_.OnLineLog - restored_at_ > 5) notice_->hide();
  if (plot_.auto_plot_running && !schedule_.DreamStopTime.empty()) {
    const auto stop = SecondsOfDay(schedule_.DreamStopTime);
    // The stop time ends the tick before any refresh. ticking_ is cleared first, so a stop started
    // from the signal's slot runs at once instead of waiting.
    if (stop && (ReachedSince(previous, seconds, *stop) || seconds == *stop)) {
      ticking_ = false;
      emit DreamStopTimeReached();
      return;
    }
  }
  bool stopped = false;
  if (refresh) stopped = Refresh();
  if (!stopped) {
    commands_.Disable(Command::kSLevels);
    // A quick refresh runs once: after its first refresh, the run is marked to stop when this tick
    // ends.
    if (refresh && rate_ == RefreshRate::kQuickOnce) stop_pending_ = true;
  }
  ticking_ = false;
  // Deferred stops run here, after ticking_ is cleared; a run that Refresh already stopped is not
  // stopped again.
  if (stop_pending_) {
    stop_pending_ = false;
    if (plot_.auto_plot_running) Stop();
  }
}

bool AutoPlotHandler::Refresh() {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(import_.CsvPathAndName, ec);
  // After the first refresh, the log must grow between refreshes: a read error or a size no larger
  // than the last ends the run. The first refresh finds plot_file_ empty and always imports.
  if (plot_file_ && (ec || size <= *plot_file_)) {
    // The receiver writes no more: the whole log is plotted again and the run ends.
    timer_->stop();
    Stop();
    commands_.Disable(Command::kAutoPlot);
    ctx_.ui.MessageBox("Auto-Plot has noted that Dream is not logging!  ", "No Log Running",
                       MsgButtons::kOk, MsgIcon::kWarning);
    emit RestoreRequested();
    return true;
  }
  // A read error on the first refresh records 0, so the next refresh goes on only if the file then
  // reads larger.
  plot_file_ = ec ? 0 : size;
  emit ReimportRequested();
  // A failed import, or a Stop pressed during it, ends the scrolling here.
  if (!plot_.auto_plot_running || stop_pending_) return false;
  // Any window other than log start moves the zoom to the newest minutes after each import.
  if (window_ != ScrollWindow::kFromLogStart) {
    plot_.zoom_start = ScrollStartNow();
    plot_.zoom_stop.clear();
    emit ZoomRequested();
  }
  return false;
}

void AutoPlotHandler::NoteRestore() {
  // The restore moment is noted even when the notice is suppressed, so Tick's hide always counts
  // from the latest restore.
  restored_at_ = clock_.OnLineLog;
  if (notice_->dont_show->isChecked()) return;
  if (QWidget* owner = notice_->parentWidget()) {
    notice_->move(owner->geometry().center() - notice_->rect().center());
  }
  notice_->show();
}

void AutoPlotHandler::Stop() {
  plot_.auto_plot_running = false;
  plot_.auto_plot_timer = false;
  timer_->stop();
  commands_.Enable({Command::kLogList, Command::kSiteList, Command::kCompareLog,
                    Command::kScreenshot, Command::kSaveLog});
  // Screenshots are cleared both in the state and on the dialog, so a new run starts without them.
  plot_.auto_plot_screenshots = false;
  dialog_->screenshots->setChecked(false);
  plot_.zoom_start.clear();
  plot_.zoom_stop.clear();
  emit NewestLogRequested();
  // runtime.txt: a minute a line from the log's start to its end.
  std::string text;
  FieldListWriter w(&text);
  for (const std::string& line :
       StopRuntimeLines(panel_.start_time.value_or(""), panel_.end_time.value_or(""))) {
    w.TextLine(line);
  }
  ctx_.folder.WriteHandOver(fn::kRuntime, text);
  // kUpdate is not among these; Start enables it again.
  commands_.Enable({Command::kShowLogs, Command::kGetSite, Command::kSaveLog, Command::kLoadLog,
                    Command::kSLevels, Command::kAddText, Command::kZoomStart, Command::kZoomStop,
                    Command::kAutoPlot});
  ShowFrame();
  // These signals go out last, after the state is reset, so their receivers see the run stopped.
  emit ScrollingShown(false);
  emit PanelChanged();
}

}  // namespace kestrin
