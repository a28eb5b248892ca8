#pragma once
// The scheduled event: its window's rules, the countdown to the start, Dream started at the
// start time with its settings backed up, and, once Dream has logged for 20 seconds, its header
// file taken into the library and (when asked) auto plot started on its long log.

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "base/app_context.h"
#include "schedule/dream_interface.h"

class QLineEdit;

namespace kestrin {

class CommandStates;
class RepairDreamIni;
class ScheduledEventWindow;
struct ScheduleState;

class ScheduledEventHandler : public QObject {
  Q_OBJECT
 public:
  // `modes_count` tells how many modes the plots have counted, for "Track MODE changes".
  ScheduledEventHandler(const AppContext& ctx, ScheduleState& schedule,
                        std::function<int()> modes_count, CommandStates& commands,
                        QWidget* main_window, QObject* parent);

  // Whether the set-up dialog's "Event" is enabled (no shut-down time typed there): only then
  // does Accept refuse while Dream runs.
  void SetSetupEventEnabled(std::function<bool()> enabled) { setup_event_enabled_ = enabled; }

  // "Set Event" and the set-up's "Event": the window over the main window, cleared, the
  // frequency box to type in. An armed or starting event is shown as it is.
  void Open();
  void Clear();     // Command1
  void Accept();    // Command2
  void Close();     // Command3, and the title bar's close box
  void Save();      // Command4
  void RepairOk();  // Command5
  // The one-second timers: the countdown to the start, and the delay after it.
  void CountdownTick();
  void DelayTick();

  // The countdown runs.
  bool Armed() const { return countdown_.isActive(); }
  // Dream has been started and its files are not read yet.
  bool Starting() const { return delay_.isActive(); }

  ScheduledEventWindow* window() const { return window_; }
  RepairDreamIni* repair() const { return repair_; }
  QTimer& countdown_timer() { return countdown_; }
  QTimer& delay_timer() { return delay_; }

 signals:
  // The main window's shut-down text and its tool tip; nothing hides it.
  void ShutdownTextShown(const std::optional<std::string>& caption, const std::string& tooltip);
  // The log-start label of the log to come.
  void LogStartShown(const std::string& text);
  // "Track MODE changes": the next plot counts a new mode (and so takes Dream's picture); Clear
  // starts the count over.
  void ModesCountLowered();
  void ModesCountReset();
  // The set-up dialog's shut-down boxes and "Turn Off PC" take the event's stop ("" empties).
  void SetupStopTaken(const std::string& hour, const std::string& minute, bool turn_off);
  void SetupResetEnabled();
  // The set-up's "Set" (the shut-down and dump times armed), and its "Reset".
  void SetupSetRequested();
  void SetupResetRequested();
  // Dream.ini was copied to dream.tmp: Kestrin's Close puts it back.
  void DreamIniBackedUp();
  // The header file is in the library with this many logs.
  void HeadersImported(int logs);
  // Auto plot on the long log Dream writes: imported, listed, the newest log selected, and the
  // options "4 minutes" with screenshots confirmed.
  void AutoPlotStartRequested(const std::string& long_log_path);

 private:
  void OpeningSteps();
  void FrequencyEdited(const QString& typed);
  void TimeEdited(int box, const QString& typed);
  void StartAutoPlotClicked(bool ticked);
  void TurnOffClicked(bool ticked);
  void ShowAcceptAndClose();
  void ShowTurnOffBox();
  void EnableInputs(bool enabled);
  void SetStopBoxesWhite(bool white);
  void ShowShutdownText(bool shown);
  void StartDreamNow();
  void ImportAndAutoPlot();
  void Hide();
  DreamSettings SettingsInBoxes() const;
  std::string Box(const QLineEdit* box) const;

  AppContext ctx_;
  ScheduleState& schedule_;
  std::function<int()> modes_count_;  // the modes the plots have counted
  CommandStates& commands_;
  QWidget* main_window_;
  ScheduledEventWindow* window_;
  RepairDreamIni* repair_;
  std::function<bool()> setup_event_enabled_ = [] { return true; };
  QTimer countdown_;
  QTimer delay_;
  int delay_count_ = 0;
  std::optional<int> last_tick_;  // seconds of the day at the previous countdown tick
  int start_hour_ = 0;
  int start_minute_ = 0;
  DreamSettings dream_;  // as the boxes stood at Accept (the program box then shows the command)
  std::string frequency_;
  bool dream_211_ = false;
};

}  // namespace kestrin
