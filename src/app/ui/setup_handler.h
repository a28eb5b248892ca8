#pragma once
// The set-up dialog's behaviour: its opening steps, each control writing its setting at once
// (the partial rewrite) and what that changes on the main window, the receiver position saved
// for the locations window, the update address, the log-source switch, and the shut-down and
// dump times of an auto-plot run.

#include <QObject>
#include <QWidget>
#include <string>

#include "app/setup_rules.h"
#include "base/app_context.h"
#include "base/position_texts.h"

namespace kestrin {

class CommandStates;
class SetupDialog;
struct PanelState;
struct PlotState;
struct ScheduleState;

class SetupHandler : public QObject {
  Q_OBJECT
 public:
  SetupHandler(const AppContext& ctx, PanelState& panel, const PlotState& plot,
               CommandStates& commands, ScheduleState& schedule, QWidget* main_window,
               QObject* parent);

  // "Set-Up" (and "&B", and the panel's unit and shut-down captions): the opening steps, then
  // the dialog over the main window.
  void Open();
  // The controls as the settings now stand; called whenever a setting changes.
  void ShowSettings();
  // The hidden "Save", pressed by the locations window with a location's six values.
  void SaveLocation(const PositionTexts& position);
  // "Save": the six boxes become the receiver position.
  void Save();
  // "Reset" of the shut-down boxes: no stop time, no power-off, the main window's text gone.
  void StopReset();
  // "Set" of the shut-down boxes: the stop and dump times armed, the dialog closed.
  void StopSet();
  // The scheduled event hands its stop time and turn-off choice to the shut-down boxes ("" and
  // false empty them), and enables Reset when its turn-off box is unticked.
  void TakeEventStop(const std::string& hour, const std::string& minute, bool turn_off);
  void EnableStopReset();
  // "Event" stands greyed while a shut-down time is typed in here (or for a source that is no
  // Dream-type receiver).
  bool EventEnabled() const;

  SetupDialog* dialog() const { return dialog_; }

 signals:
  void PanelChanged();
  // The plot field drawn again for the settings (amplitude, Doppler limit, background,
  // thickness) and a plotted log plotted again.
  void RedrawRequested();
  void BothAudioChosen(bool both);
  // The log source changed: the main window sets itself up for it; `clear_lists` when the
  // lists of the old source's logs go.
  void SourceChanged(bool clear_lists);
  void AutoPlotStopRequested();
  // The receiver profiles, with the nickname box to type in (`nickname`) or the list.
  void ProfilesRequested(bool nickname);
  // "Event": the scheduled event's window.
  void EventRequested();
  // "Black" (20) or "White" (255) for the plot field.
  void BackgroundChosen(int level);
  // "About" and "Tweet" (the address of the user's Twitter page).
  void AboutRequested();
  void TwitterAddressRequested();
  void LocationsRequested();
  void LocationsHideRequested();
  // The receiver position was saved: the main window shows it.
  void PositionSaved();

 private:
  void OpeningSteps();
  void DistanceChosen(DistanceUnit unit);
  void Write(int position, long long value);
  void WriteText(int position, const std::string& text);
  void SourceChosen(SourceItem item);
  void DopplerAutoToggled(bool on);
  void DopplerLimitChosen(int index);
  void AddressSet();
  void HemisphereSwitched(bool latitude);
  void TimeEdited(QObject* box, const QString& text, bool hour);
  void OkPressed();
  void ShowStopState();
  void ShowStopButtons();
  // The partial rewrite; a failure is told (the value holds in memory until the end).
  bool Rewrite();

  AppContext ctx_;
  PanelState& panel_;
  const PlotState& plot_;
  CommandStates& commands_;
  ScheduleState& schedule_;
  QWidget* main_window_;
  SetupDialog* dialog_;
  std::string address_before_;  // what "Set" restores after an address it refuses
};

}  // namespace kestrin
