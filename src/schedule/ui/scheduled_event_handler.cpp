/*
 * Drives the scheduled event window. Each edit is filtered by the rules in scheduled_event. Accept
 * copies the boxes into members and into the shared ScheduleState and starts a one-second
 * countdown. At the start, Dream.ini is backed up and Dream is started, and a second one-second
 * timer waits 20 ticks before the header file is imported and auto plot is requested. Armed() and
 * Starting() gate Open, Close and both ticks. Results leave through signals; the Repair Dream.ini
 * window is opened from here and reports back through Repaired.
 */
#include "schedule/ui/scheduled_event_handler.h"

#include <QSignalBlocker>
#include <cstdlib>

#include "base/app_folder.h"
#include "base/clock_time.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "schedule/event_import.h"
#include "schedule/schedule_state.h"
#include "schedule/scheduled_event.h"
#include "schedule/ui/repair_dream_ini.h"
#include "schedule/ui/scheduled_event_window.h"
#include "state/commands.h"

namespace kestrin {

namespace fn = file_names;

namespace {

constexpr char kTitle[] = "  Dream Simple Scheduled Event";
constexpr char kNoRepair[] = "No Need to Repair DREAM.INI";
constexpr char kPressOk[] = "Press OK to repair Dream.ini";
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kGrey(204, 204, 204);

void SetBoxColour(QLineEdit* e, bool white) {
  // A greyed box keeps the look of a disabled one.
  QPalette p = e->palette();
  // Both the Active and Inactive groups are set, so the colour stays when the window loses focus.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Base, white ? QColor(255, 255, 255) : kGrey);
  }
  e->setPalette(p);
}

}  // namespace

ScheduledEventHandler::ScheduledEventHandler(const AppContext& ctx, ScheduleState& schedule,
                                             std::function<int()> modes_count,
                                             CommandStates& commands, QWidget* main_window,
                                             QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      schedule_(schedule),
      modes_count_(std::move(modes_count)),
      commands_(commands),
      main_window_(main_window),
      window_(new ScheduledEventWindow(main_window)),
      repair_(new RepairDreamIni(ctx, window_)) {
  ScheduledEventWindow* w = window_;
  // Both boxes stay disabled until TimeEdited or ShowTurnOffBox find the needed times whole.
  w->start_auto_plot->setEnabled(false);
  w->turn_off->setEnabled(false);
  connect(w->frequency, &QLineEdit::textEdited, this, &ScheduledEventHandler::FrequencyEdited);
  for (int i = 0; i < 4; ++i) {
    // `i` tells TimeEdited which box changed: even indexes are hours and odd ones are minutes.
    connect(w->TimeBox(i), &QLineEdit::textEdited, this,
            [this, i](const QString& typed) { TimeEdited(i, typed); });
  }
  connect(w->start_auto_plot, &QCheckBox::clicked, this,
          &ScheduledEventHandler::StartAutoPlotClicked);
  connect(w->turn_off, &QCheckBox::clicked, this, &ScheduledEventHandler::TurnOffClicked);
  // Ticking only enables the repair controls; unticking leaves them as they are.
  connect(w->dream_211, &QCheckBox::clicked, this, [this](bool ticked) {
    if (!ticked) return;
    window_->repair_frame->setEnabled(true);
    window_->repair_ok->setEnabled(true);
  });
  connect(w->track_modes, &QCheckBox::clicked, this, [this](bool ticked) {
    // The next plot counts a new mode, and so takes a picture of Dream's screen.
    if (ticked) emit ModesCountLowered();
  });
  for (QLineEdit* box : {w->header_path, w->long_log_path, w->dream_folder, w->program}) {
    // Any edit in the four location boxes enables Save.
    connect(box, &QLineEdit::textEdited, this, [this] { window_->save->setEnabled(true); });
  }
  connect(w->save, &QPushButton::clicked, this, &ScheduledEventHandler::Save);
  connect(w->repair_ok, &QPushButton::clicked, this, &ScheduledEventHandler::RepairOk);
  connect(w->clear, &QPushButton::clicked, this, &ScheduledEventHandler::Clear);
  connect(w->accept, &QPushButton::clicked, this, &ScheduledEventHandler::Accept);
  connect(w->close_button, &QPushButton::clicked, this, &ScheduledEventHandler::Close);
  connect(w, &ScheduledEventWindow::CloseAsked, this, &ScheduledEventHandler::Close);
  connect(repair_, &RepairDreamIni::Repaired, this, [this] {
    window_->repair_label->setText("No need to repair Dream.ini");
    ui::SetForeColour(window_->repair_label, kBlack);
    window_->repair_ok->setEnabled(false);
  });
  countdown_.setInterval(1000);
  delay_.setInterval(1000);
  connect(&countdown_, &QTimer::timeout, this, &ScheduledEventHandler::CountdownTick);
  connect(&delay_, &QTimer::timeout, this, &ScheduledEventHandler::DelayTick);
}

std::string ScheduledEventHandler::Box(const QLineEdit* box) const {
  return ProgramText(box->text());
}

DreamSettings ScheduledEventHandler::SettingsInBoxes() const {
  return {Box(window_->header_path), Box(window_->long_log_path), Box(window_->dream_folder),
          Box(window_->program)};
}

void ScheduledEventHandler::Open() {
  // An armed or starting event keeps its boxes. Otherwise each Open starts from cleared boxes and
  // settings read again.
  if (!Armed() && !Starting()) Clear();
  ui::CentreOver(window_, main_window_);
  window_->show();
  window_->raise();
  window_->activateWindow();
  ctx_.ui.SetAlwaysOnTop(window_->objectName().toStdString(), true);
  if (window_->frequency->isEnabled()) window_->frequency->setFocus();
}

void ScheduledEventHandler::OpeningSteps() {
  ScheduledEventWindow* w = window_;
  // Settings are read from disk each time, so unsaved edits in the location boxes are replaced.
  const DreamSettings dream = ReadDreamSettings(ctx_.folder);
  // A backup left in Dream's folder means a scheduled log did not end as planned: Dream.ini
  // may still tell Dream to log at its start.
  bool repair = false;
  if (!dream.DreamFolder.empty()) {
    const AppFolder dream_folder(dream.DreamFolder);
    // The backup alone asks for a repair.
    repair = FExists(dream_folder.Path(kDreamIniBackup));
    if (auto ini = ReadWholeFile(dream_folder.Path(kDreamIni))) {
      for (const std::string& value : DreamIniValues(*ini)) {
        // Any "startlog=0" value cancels the repair; a Dream.ini that cannot be read leaves the
        // backup's verdict standing.
        if (value == "startlog=0") repair = false;
      }
    }
  }
  w->repair_label->setText(repair ? kPressOk : kNoRepair);
  ui::SetForeColour(w->repair_label, repair ? kRed : kBlack);
  w->repair_frame->setEnabled(repair);
  w->header_path->setText(DisplayText(dream.header_path));
  w->long_log_path->setText(DisplayText(dream.long_log_path));
  w->dream_folder->setText(DisplayText(dream.DreamFolder));
  w->program->setText(DisplayText(dream.program));
  w->save->setEnabled(false);
  {
    // Signals of the box are blocked while it is set to mirror the modes count.
    const QSignalBlocker quiet(w->track_modes);
    w->track_modes->setChecked(modes_count_() >= 1);
  }
  w->frequency->setEnabled(true);
  for (int i = 0; i < 4; ++i) w->TimeBox(i)->setEnabled(true);
}

void ScheduledEventHandler::FrequencyEdited(const QString& typed) {
  const std::string kept = FrequencyBoxText(ProgramText(typed));
  // The box is rewritten only when filtering changed the text, so an accepted keystroke leaves it
  // untouched.
  if (kept != ProgramText(typed)) window_->frequency->setText(QString::fromStdString(kept));
  ShowAcceptAndClose();
}

void ScheduledEventHandler::TimeEdited(int i, const QString& typed) {
  ScheduledEventWindow* w = window_;
  QLineEdit* box = w->TimeBox(i);
  const bool hour = i % 2 == 0;
  const std::string t = ProgramText(typed);
  const std::string kept = hour ? EventHourBoxText(t) : EventMinuteBoxText(t);
  if (kept != t) box->setText(QString::fromStdString(kept));
  // A whole hour moves the focus to its minute box. A whole start minute enables Start Auto Plot
  // and moves to the stop hour.
  if (kept.size() == 2) {
    if (hour) {
      w->TimeBox(i + 1)->setFocus();
    } else if (box == w->start_minute) {
      w->start_auto_plot->setEnabled(true);
      w->stop_hour->setFocus();
    }
  }
  ShowTurnOffBox();
  ShowAcceptAndClose();
}

void ScheduledEventHandler::StartAutoPlotClicked(bool ticked) {
  schedule_.start_auto_plot = ticked;
  if (ticked) {
    window_->stop_hour->setEnabled(true);
    window_->stop_minute->setEnabled(true);
    SetStopBoxesWhite(true);
  }
  ShowAcceptAndClose();
}

void ScheduledEventHandler::TurnOffClicked(bool ticked) {
  ScheduledEventWindow* w = window_;
  const std::string hh = Box(w->stop_hour), mm = Box(w->stop_minute);
  // Ticking without both stop boxes filled is undone, with signals blocked.
  if (ticked && (hh.empty() || mm.empty())) {
    const QSignalBlocker quiet(w->turn_off);
    w->turn_off->setChecked(false);
    return;
  }
  if (ticked) {
    schedule_.turn_off_pc = 1;
    // The stop is kept with ":02" seconds: "22" and "30" give "22:30:02".
    schedule_.DreamStopTime = hh + ":" + mm + ":02";
    ShowShutdownText(true);
  } else {
    schedule_.turn_off_pc = 0;
    ShowShutdownText(false);
    emit SetupResetEnabled();
  }
}

void ScheduledEventHandler::ShowShutdownText(bool shown) {
  if (shown) {
    // substr(0, 5) shows only "22:30".
    emit ShutdownTextShown("PC Shutdown: " + schedule_.DreamStopTime.substr(0, 5),
                           "Dream is set to Shutdown the PC at Local Time shown");
  } else {
    emit ShutdownTextShown(std::nullopt, "");
  }
}

void ScheduledEventHandler::ShowTurnOffBox() {
  // The hour only needs to be non-empty, while the minute must be two characters.
  window_->turn_off->setEnabled(!window_->stop_hour->text().isEmpty() &&
                                window_->stop_minute->text().size() == 2);
}

void ScheduledEventHandler::ShowAcceptAndClose() {
  ScheduledEventWindow* w = window_;
  EventBoxes boxes{Box(w->frequency), Box(w->start_hour), Box(w->start_minute), Box(w->stop_hour),
                   Box(w->stop_minute)};
  const bool accept = AcceptEnabled(boxes, w->start_auto_plot->isChecked());
  w->accept->setEnabled(accept);
  // Close is enabled exactly when Accept is not.
  w->close_button->setEnabled(!accept);
}

void ScheduledEventHandler::SetStopBoxesWhite(bool white) {
  SetBoxColour(window_->stop_hour, white);
  SetBoxColour(window_->stop_minute, white);
}

void ScheduledEventHandler::EnableInputs(bool enabled) {
  ScheduledEventWindow* w = window_;
  w->frequency->setEnabled(enabled);
  for (int i = 0; i < 4; ++i) w->TimeBox(i)->setEnabled(enabled);
  for (QLineEdit* box : {w->header_path, w->long_log_path, w->dream_folder, w->program}) {
    box->setEnabled(enabled);
  }
}

void ScheduledEventHandler::Clear() {
  ScheduledEventWindow* w = window_;
  emit ModesCountReset();
  w->warning->hide();
  w->frequency->clear();
  for (int i = 0; i < 4; ++i) w->TimeBox(i)->clear();
  countdown_.stop();
  delay_.stop();
  last_tick_.reset();
  for (QCheckBox* box : {w->start_auto_plot, w->turn_off, w->track_modes}) {
    // The ticks are cleared with signals blocked.
    const QSignalBlocker quiet(box);
    box->setChecked(false);
  }
  w->turn_off->setEnabled(false);
  w->start_auto_plot->setEnabled(false);
  w->track_modes->setEnabled(true);
  schedule_.start_auto_plot = false;
  schedule_.turn_off_pc = 0;
  schedule_.DreamStopTime.clear();
  emit SetupStopTaken("", "", false);
  w->countdown->setText("HH:MM:SS");
  // OpeningSteps reads the settings again and re-enables the frequency and time boxes.
  OpeningSteps();
  SetStopBoxesWhite(true);
  w->frequency->setFocus();
  ShowShutdownText(false);
  EnableInputs(true);
  ShowAcceptAndClose();
  // Close is forced on after ShowAcceptAndClose, which turns it off whenever Accept is on.
  w->close_button->setEnabled(true);
  commands_.Enable(Command::kSetEvent);
}

void ScheduledEventHandler::Accept() {
  ScheduledEventWindow* w = window_;
  // A shut-down time typed in the set-up belongs to a Dream the user runs already.
  if (setup_event_enabled_() && DreamIsRunning(ctx_.ui)) {
    ctx_.ui.MessageBox(
        "To use the Scheduled Event, Dream must be closed.\r\n    Please shut down Dream before "
        "to continue!",
        " Warning", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  w->warning->setText("DO NOT CLOSE THIS WINDOW");
  w->warning->show();

  // StartDreamNow works from these copies, not from the boxes.
  dream_ = SettingsInBoxes();
  frequency_ = Box(w->frequency);
  dream_211_ = w->dream_211->isChecked();
  // This command line is only shown in the program box. The started process gets its arguments
  // from DreamArguments, as in "dream -r 7200 -l 15 -g 1".
  std::string command = dream_.program + " -r " + frequency_;
  command += dream_211_ ? " -l 15 -g 1" : " -l 15";
  w->program->setText(DisplayText(command));

  const std::string hh = Box(w->stop_hour), mm = Box(w->stop_minute);
  const bool turn_off = w->turn_off->isChecked();
  emit SetupStopTaken(hh, mm, turn_off);
  // An empty stop box keeps any DreamStopTime set earlier in the set-up.
  if (!hh.empty() && !mm.empty()) schedule_.DreamStopTime = hh + ":" + mm + ":02";
  schedule_.turn_off_pc = turn_off ? 1 : 0;

  start_hour_ = std::atoi(Box(w->start_hour).c_str());
  start_minute_ = std::atoi(Box(w->start_minute).c_str());
  const LocalTime now = ctx_.ui.Now();
  // The first tick compares against this moment, so a start that falls between Accept and that
  // tick is still caught.
  last_tick_ = SecondsOfDay(now.hour, now.minute, now.second);
  countdown_.start(1000);
  w->accept->setEnabled(false);
  EnableInputs(false);
  w->start_auto_plot->setEnabled(false);
  w->track_modes->setEnabled(false);
  w->save->setEnabled(false);
  w->close_button->setEnabled(false);
  // The kSetEvent command is disabled only when auto plot will follow.
  if (w->start_auto_plot->isChecked()) commands_.Disable(Command::kSetEvent);

  // The runtime of the log to come starts empty.
  const auto runtime = ctx_.folder.Path(fn::kRuntime);
  // The file is removed, then created again, so it exists and is empty.
  RemoveFileIfPresent(runtime);
  TouchFile(runtime);
  emit LogStartShown("time");
}

void ScheduledEventHandler::CountdownTick() {
  if (!Armed()) return;
  const LocalTime now = ctx_.ui.Now();
  const int seconds = SecondsOfDay(now.hour, now.minute, now.second);
  // With no earlier tick, `previous` equals `now`.
  const int previous = last_tick_.value_or(seconds);
  last_tick_ = seconds;
  window_->countdown->setText(QString::fromStdString(
      CountdownText(start_hour_, start_minute_, now.hour, now.minute, now.second)));
  if (EventStartReached(start_hour_, start_minute_, previous, seconds)) StartDreamNow();
}

void ScheduledEventHandler::StartDreamNow() {
  countdown_.stop();
  window_->countdown->setText("00:00:00");
  emit SetupSetRequested();
  // DreamIniBackedUp is emitted only when the backup was written; a failed backup does not stop
  // the start.
  if (BackupDreamIni(dream_.DreamFolder)) emit DreamIniBackedUp();
  // A frequency DreamArguments rejects gives an empty argument list, and Dream is started without
  // arguments.
  const std::int64_t pid = StartDream(ctx_.ui, dream_, DreamArguments(frequency_, dream_211_));
  if (pid == 0) {
    // Nothing will log: the event goes back to its boxes, as they were, to be mended.
    emit SetupResetRequested();
    window_->warning->hide();
    window_->program->setText(DisplayText(dream_.program));
    EnableInputs(true);
    window_->track_modes->setEnabled(true);
    window_->start_auto_plot->setEnabled(true);
    ShowAcceptAndClose();
    commands_.Enable(Command::kSetEvent);
    ctx_.ui.MessageBox("Kestrin could not start Dream:\r\n" + dream_.program + " in " +
                           dream_.DreamFolder +
                           "\r\nPlease check the Dream Directory and the Program File Name.",
                       kTitle, MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  // The id is kept in ScheduleState so the stop can recognise this Dream through IsOurDream.
  schedule_.dream_pid = pid;
  delay_count_ = 0;
  delay_.start(1000);
}

void ScheduledEventHandler::DelayTick() {
  if (!Starting()) return;
  // Dream needs a moment to open its files and write the new log's header.
  if (++delay_count_ <= 20) return;
  delay_.stop();
  ImportAndAutoPlot();
  // The window hides even when the import reported a problem.
  Hide();
}

void ScheduledEventHandler::ImportAndAutoPlot() {
  using Outcome = EventHeaderImport::Outcome;
  const std::string& path = dream_.header_path;
  const EventHeaderImport r = ImportEventHeaders(ctx_.folder, path);
  std::string problem;
  switch (r.outcome) {
    case Outcome::kImported:
      emit HeadersImported(r.logs);
      break;
    case Outcome::kUnreadable:
      problem = "Dream's header file could not be read:\r\n" + path;
      break;
    case Outcome::kNoLogs:
      problem = "There are no receiver logs Kestrin can read in\r\n" + path;
      break;
    case Outcome::kLibraryBusy:
      problem = "The last update of your log library is not finished:\r\n" + r.problem;
      break;
    case Outcome::kNotWritten:
      problem = "Kestrin could not write its log library in\r\n" + ctx_.folder.Root().string() +
                (r.problem.empty() ? std::string() : "\r\n(" + r.problem + ")");
      break;
  }
  if (!problem.empty()) {
    // Dream goes on logging; only Kestrin's part of the run stops here.
    ctx_.ui.MessageBox(problem + "\r\nYour log library is as it was." +
                           (window_->start_auto_plot->isChecked()
                                ? "\r\nAuto Plot was not started; Dream goes on logging."
                                : ""),
                       kTitle, MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  // Auto plot is handed the long log path from the copies taken at Accept.
  if (window_->start_auto_plot->isChecked()) emit AutoPlotStartRequested(dream_.long_log_path);
}

void ScheduledEventHandler::Hide() {
  repair_->hide();
  window_->hide();
}

void ScheduledEventHandler::Close() {
  ScheduledEventWindow* w = window_;
  if (Armed()) {
    if (ctx_.ui.MessageBox("Your Scheduled Event will be lost if you close this window.\r\nDo "
                           "you really want to stop the Scheduled Event?",
                           "  Multiple Sites?", MsgButtons::kYesNo,
                           MsgIcon::kWarning) == MsgAnswer::kNo) {
      // "No" keeps the armed event and its countdown running.
      return;
    }
    countdown_.stop();
    // The time boxes are cleared, but the frequency is kept.
    for (int i = 0; i < 4; ++i) w->TimeBox(i)->clear();
    schedule_.DreamStopTime.clear();
    schedule_.turn_off_pc = 0;
    schedule_.start_auto_plot = false;
    {
      const QSignalBlocker quiet(w->turn_off);
      w->turn_off->setChecked(false);
    }
    emit SetupStopTaken("", "", false);
    ShowShutdownText(false);
    w->warning->hide();
    commands_.Enable(Command::kSetEvent);
  } else if (!Starting()) {
    // Nothing was accepted: a ticked "Start Auto Plot" left behind would count as an event.
    schedule_.start_auto_plot = false;
  }
  Hide();
}

void ScheduledEventHandler::Save() {
  const DreamSettings s = SettingsInBoxes();
  if (!WriteFileAtomic(ctx_.folder.Path(fn::kDreamSettings), DreamSettingsText(s))) {
    ctx_.ui.MessageBox("The locations could not be saved in\r\n" +
                           ctx_.folder.Path(fn::kDreamSettings).string() +
                           "\r\nThe file is as it was; your entries stay in the boxes.",
                       kTitle, MsgButtons::kOk, MsgIcon::kWarning);
    // On failure Save stays enabled, so the user can try again.
    return;
  }
  window_->save->setEnabled(false);
}

void ScheduledEventHandler::RepairOk() {
  ScheduledEventWindow* w = window_;
  // The repair is refused while any window titled "Dream" exists.
  if (DreamIsRunning(ctx_.ui)) {
    w->repair_label->setText("Please close all open DREAM locations first!");
    ctx_.ui.Beep();
    return;
  }
  w->repair_label->setText(kPressOk);
  ui::SetForeColour(w->repair_label, kRed);
  w->repair_ok->setEnabled(true);
  // The folder comes from the box as it stands now, which may hold an unsaved edit.
  repair_->Open(Box(w->dream_folder), window_);
  ctx_.ui.SetAlwaysOnTop(repair_->objectName().toStdString(), true);
}

}  // namespace kestrin
