#pragma once
// The stop at DreamStopTime, reached by auto plot's tick: the shut-down settings cleared, Dream
// asked to close and its Dream.ini put back, auto plot stopped with the whole log plotted again,
// and the computer turned off when that was asked for.

#include <QObject>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
struct ScheduleState;

class ScheduledStop : public QObject {
  Q_OBJECT
 public:
  ScheduledStop(const AppContext& ctx, ScheduleState& schedule, CommandStates& commands,
                QObject* parent);

  void Run();

 signals:
  // The set-up dialog's shut-down boxes emptied (its Reset).
  void SetupResetRequested();
  // Auto plot stopped, when it runs, with the whole log plotted again.
  void AutoPlotStopRequested();
  // Kestrin closes down as at every exit, then asks the system to turn the computer off.
  void PowerOffRequested();

 private:
  // Dream gets a moment to close its window and write its files.
  void Pause();

  AppContext ctx_;
  ScheduleState& schedule_;
  CommandStates& commands_;
};

}  // namespace kestrin
