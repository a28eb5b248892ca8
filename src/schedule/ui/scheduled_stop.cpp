#include "schedule/ui/scheduled_stop.h"

#include <QElapsedTimer>
#include <QThread>

#include "base/ui_services.h"
#include "schedule/dream_interface.h"
#include "schedule/schedule_state.h"
#include "state/commands.h"

namespace kestrin {

ScheduledStop::ScheduledStop(const AppContext& ctx, ScheduleState& schedule,
                             CommandStates& commands, QObject* parent)
    : QObject(parent), ctx_(ctx), schedule_(schedule), commands_(commands) {}

void ScheduledStop::Pause() {
  QElapsedTimer pause;
  pause.start();
  do {
    ctx_.ui.Yield();
    QThread::msleep(20);
  } while (pause.elapsed() < 1500);
}

void ScheduledStop::Run() {
  const bool turn_off = schedule_.turn_off_pc == 1;
  schedule_.dump_time.clear();
  emit SetupResetRequested();  // also clears DreamStopTime, the flags and the main window's text
  schedule_.start_auto_plot = false;
  schedule_.DreamStopTime.clear();
  commands_.Enable(Command::kSetEvent);
  // Without Dream's window there is nothing to stop or put back. A window of that title that
  // belongs to another program is not ours to close, nor are the settings under it.
  const DreamSettings dream = ReadDreamSettings(ctx_.folder);
  if (StopDream(ctx_.ui, dream, schedule_.dream_pid) != DreamStop::kAsked) return;
  schedule_.dream_pid = 0;
  Pause();
  RestoreDreamIni(dream.DreamFolder);
  Pause();
  emit AutoPlotStopRequested();
  if (turn_off) {
    schedule_.turn_off_pc = 0;
    emit PowerOffRequested();
  }
}

}  // namespace kestrin
