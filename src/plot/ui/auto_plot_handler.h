#pragma once
// Auto plot: "Auto Plot" / "Stop" (Command23), its dialog, and the one-second Timer1 that
// re-imports the long log while the receiver writes it, plots it again (scrolling with the
// newest minutes when asked), and stops once the log no longer grows.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "base/app_context.h"
#include "plot/auto_plot.h"

namespace kestrin {

class AutoLogZoomNotice;
class AutoPlotDialog;
class AutoPlotFrame;
class CommandStates;
class SampleFiles;
class SourceChoice;
struct ImportState;
struct PanelState;
struct PlotState;
struct ScheduleState;

class AutoPlotHandler : public QObject {
  Q_OBJECT
 public:
  AutoPlotHandler(const AppContext& ctx, PlotState& plot, PanelState& panel,
                  CommandStates& commands, const ImportState& import, const SourceChoice& sources,
                  ScheduleState& schedule, SampleFiles& samples, AutoPlotFrame* frame,
                  AutoPlotDialog* dialog, QTimer* timer, QObject* parent);

  // Command23: the dialog, or Stop while auto plot runs.
  void Start();
  void Ok();
  void Cancel();
  void Stop();
  // Timer1's tick.
  void Tick();
  // Restore was pressed during the run: the notice shows for five seconds of ticks.
  void NoteRestore();
  // The run plots the whole log ("From Log start"), not its last minutes.
  bool ScrollsFromLogStart() const { return window_ == ScrollWindow::kFromLogStart; }

 signals:
  // The long log imported again and its newest log selected (which plots it).
  void ReimportRequested();
  // "&Zoom in" from the scroll start (auto plot skips its checks), and "&Restore".
  void ZoomRequested();
  // A scheduled run's start draws its first scroll window once more with Plot.
  void PlotRequested();
  void RestoreRequested();
  // The first log of the list selected again, as a stop leaves it.
  void NewestLogRequested();
  void DreamDumpRequested();
  // DreamStopTime reached: the scheduled stop runs (it stops auto plot itself).
  void DreamStopTimeReached();
  void PanelChanged();
  // Auto plot started or stopped: the zoom frame reads "Scroll from:" and the runtime
  // "Scrolling:" while it runs.
  void ScrollingShown(bool running);

 private:
  // The scroll window's start in the log as it stands: the panel's start from the log start.
  std::string ScrollStartNow();
  // A refresh of the tick: the run ends when the long log stopped growing (true then).
  bool Refresh();
  void ShowFrame();

  AppContext ctx_;
  PlotState& plot_;
  PanelState& panel_;
  CommandStates& commands_;
  const ImportState& import_;
  const SourceChoice& sources_;
  ScheduleState& schedule_;
  SampleFiles& samples_;
  AutoPlotFrame* frame_;
  AutoPlotDialog* dialog_;
  AutoLogZoomNotice* notice_;
  QTimer* timer_;

  AutoPlotClock clock_;
  RefreshRate rate_ = RefreshRate::k2Minutes;
  ScrollWindow window_ = ScrollWindow::kFromLogStart;
  // The long log's length at the last refresh (PlotFile), none before the first.
  std::optional<std::uintmax_t> plot_file_;
  std::optional<int> last_tick_;  // seconds of the day at the previous tick
  int restored_at_ = 0;           // RememberMe: seconds since the refresh when Restore came
  // A tick runs (an import and a plot let events through): another tick waits, and a Stop
  // pressed meanwhile is carried out when the tick is done.
  bool ticking_ = false;
  bool stop_pending_ = false;
};

}  // namespace kestrin
