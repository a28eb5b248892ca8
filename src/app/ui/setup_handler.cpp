/*
 * Fills the setup window from the settings store and turns each change made in it into a stored
 * setting, a change of panel, plot or schedule state, or a signal for other windows. The
 * constructor creates the SetupDialog and connects every control once; Open runs OpeningSteps,
 * which reloads some values from the settings file and calls ShowSettings, before showing it.
 * ShowSettings blocks the signals of all controls while it sets them, so showing a value never
 * writes it back. Most choices go through Write or WriteText, which change the store and rewrite
 * the file at once. The stop and dump time boxes share schedule_ with the rest of the program, and
 * ShowStopButtons decides from their contents which of Set, OK and Event may be pressed.
 */
#include "app/ui/setup_handler.h"

#include <QSignalBlocker>

#include "app/ui/setup_dialog.h"
#include "base/app_folder.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui/position_fields.h"
#include "base/ui_services.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "schedule/schedule_state.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

namespace {

// Stored Doppler limit values, in the order of the dialog's four limit options; 10, the first, is
// also what ticking Auto and the reset in OpeningSteps write.
constexpr int kDopplerLimits[4] = {10, 12, 13, 15};
const QColor kGrey(204, 204, 204);

std::string Text(const QLineEdit* e) { return ProgramText(e->text()); }

// White for a box the user may fill, grey for a disabled one; ShowStopState paints the stop boxes
// this way.
void SetBoxColour(QLineEdit* e, bool white) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, white ? QColor(255, 255, 255) : kGrey);
  e->setPalette(p);
}

}  // namespace

SetupHandler::SetupHandler(const AppContext& ctx, PanelState& panel, const PlotState& plot,
                           CommandStates& commands, ScheduleState& schedule, QWidget* main_window,
                           QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      panel_(panel),
      plot_(plot),
      commands_(commands),
      schedule_(schedule),
      main_window_(main_window),
      dialog_(new SetupDialog(main_window)) {
  SetupDialog* d = dialog_;
  // Radio buttons signal toggled both when checked and when unchecked; acting only on checked runs
  // one action per change, the one for the choice taken, never the one for the choice being left.
  auto on = [this](QAbstractButton* b, auto action) {
    connect(b, &QAbstractButton::toggled, this, [action](bool checked) {
      if (checked) action();
    });
  };
  on(d->kilometer, [this] { DistanceChosen(DistanceUnit::kKilometre); });
  on(d->miles, [this] { DistanceChosen(DistanceUnit::kMiles); });
  on(d->alerts_yes, [this] { Write(Settings::kScreenshotAlerts, 1); });
  on(d->alerts_no, [this] { Write(Settings::kScreenshotAlerts, 0); });
  on(d->warn_yes, [this] { Write(Settings::kWarnOnExit, 1); });
  on(d->warn_no, [this] { Write(Settings::kWarnOnExit, 0); });
  on(d->sites_alert_yes, [this] { Write(Settings::kMultipleSitesAlert, 1); });
  on(d->sites_alert_no, [this] { Write(Settings::kMultipleSitesAlert, 0); });
  // The amplitude changes how the audio is drawn, so the plot is redrawn after the write.
  on(d->classic, [this] {
    Write(Settings::kAudioAmplitude, 1);
    emit RedrawRequested();
  });
  on(d->double_amplitude, [this] {
    Write(Settings::kAudioAmplitude, 2);
    emit RedrawRequested();
  });
  on(d->only_decoded, [this] { emit BothAudioChosen(false); });
  on(d->both_audio, [this] { emit BothAudioChosen(true); });
  // A check box acts on both states, so it is connected directly rather than through on.
  connect(d->always_thin, &QCheckBox::toggled, this, [this](bool thin) {
    Write(Settings::kAudioAlwaysThin, thin ? 1 : 0);
    emit RedrawRequested();
  });
  // Publishing target as stored: 1 forum only, 2 Twitter only, 3 both; ShowSettings shows any
  // other value as both.
  on(d->forum_and_twitter, [this] { Write(Settings::kPublishTarget, 3); });
  on(d->forum_only, [this] { Write(Settings::kPublishTarget, 1); });
  on(d->twitter_only, [this] { Write(Settings::kPublishTarget, 2); });
  connect(d->twitter_alerts_off, &QCheckBox::toggled, this,
          [this](bool off) { Write(Settings::kTwitterAlertsOff, off ? 1 : 0); });
  on(d->full_screen, [this] { Write(Settings::kScreenshotMode, 1); });
  on(d->cropped, [this] { Write(Settings::kScreenshotMode, 0); });
  on(d->manual_input, [this] { Write(Settings::kSMeterInput, 0); });
  on(d->g33ddc, [this] { Write(Settings::kSMeterInput, 1); });
  on(d->forum_main, [this] { Write(Settings::kForumStartPage, 0); });
  on(d->forum_search, [this] { Write(Settings::kForumStartPage, 1); });
  connect(d->time_zone, &QLineEdit::textEdited, this, [this](const QString& typed) {
    // A sign, then digits: anything else typed is taken back.
    QString kept;
    for (int i = 0; i < typed.size(); ++i) {
      const QChar c = typed[i];
      // For example "-5a" keeps "-5" and "1-2" keeps "12", each time with a beep.
      if (c.isDigit() || (i == 0 && c == '-')) kept += c;
    }
    QLineEdit* box = dialog_->time_zone;
    if (kept != typed) {
      ctx_.ui.Beep();
      // setText does not emit textEdited, so putting the kept text back does not run this lambda
      // again.
      box->setText(kept);
    }
    box->setMaxLength(TimeZoneBoxLength(kept.toStdString()));
    // A lone "-" stores 0 while the box keeps the "-", so the user can go on to type the digits.
    Write(Settings::kTimeZone, kept == "-" ? 0 : kept.toLongLong());
  });
  connect(d->doppler_auto, &QCheckBox::toggled, this, &SetupHandler::DopplerAutoToggled);
  // i is captured by value, so each option reports its own index into kDopplerLimits.
  for (int i = 0; i < 4; ++i) on(d->doppler_limit[i], [this, i] { DopplerLimitChosen(i); });
  for (int i = 0; i < 6; ++i) {
    // The option's index is taken as the SourceItem, so the dialog's order of sources must match
    // that enumeration.
    on(d->source[i], [this, i] { SourceChosen(static_cast<SourceItem>(i)); });
  }
  // 20 for black, 255 for white; ShowSettings shows only 255 as white.
  on(d->black, [this] { emit BackgroundChosen(20); });
  on(d->white, [this] { emit BackgroundChosen(255); });
  // The nickname's Change button leaves the dialog open and sends true; the Profiles button hides
  // the dialog and sends false.
  connect(d->nickname_change, &QPushButton::clicked, this,
          [this] { emit ProfilesRequested(true); });
  connect(d->coordinates_change, &QPushButton::clicked, this, [this] {
    dialog_->hide();
    emit LocationsRequested();
  });
  connect(d, &SetupDialog::HemisphereLabelClicked, this, &SetupHandler::HemisphereSwitched);
  // The first click of an edit remembers the stored address, so a refused address can be put back;
  // later clicks while Set is enabled leave it. While Set is enabled, ShowSettings does not
  // overwrite the typed address.
  connect(d, &SetupDialog::AddressBoxClicked, this, [this] {
    if (!dialog_->url_set->isEnabled()) address_before_ = ctx_.settings->UpdateUrl();
    dialog_->url_set->setEnabled(true);
  });
  connect(d->url_set, &QPushButton::clicked, this, &SetupHandler::AddressSet);
  for (QLineEdit* box : {d->dump_hour, d->stop_hour}) {
    connect(box, &QLineEdit::textEdited, this,
            [this, box](const QString& t) { TimeEdited(box, t, true); });
  }
  for (QLineEdit* box : {d->dump_minute, d->stop_minute}) {
    connect(box, &QLineEdit::textEdited, this,
            [this, box](const QString& t) { TimeEdited(box, t, false); });
  }
  // Clearing in code does not emit textEdited, so schedule_'s dump time changes only when Set is
  // pressed.
  connect(d->dump_clear, &QPushButton::clicked, this, [this] {
    dialog_->dump_hour->clear();
    dialog_->dump_minute->clear();
  });
  connect(d->stop_set, &QPushButton::clicked, this, &SetupHandler::StopSet);
  connect(d->stop_reset, &QPushButton::clicked, this, &SetupHandler::StopReset);
  connect(d->turn_off_pc, &QCheckBox::toggled, this, [this](bool ticked) {
    // Turn Off PC needs a stop time in both boxes; ticking without one is undone with the box's
    // signals blocked, so this lambda does not run again for the untick and Reset is left as it
    // was.
    if (ticked &&
        (dialog_->stop_hour->text().isEmpty() || dialog_->stop_minute->text().isEmpty())) {
      const QSignalBlocker quiet(dialog_->turn_off_pc);
      dialog_->turn_off_pc->setChecked(false);
      return;
    }
    schedule_.turn_off_pc = ticked ? 1 : 0;
    if (!ticked) dialog_->stop_reset->setEnabled(true);
  });
  connect(d->profiles, &QPushButton::clicked, this, [this] {
    dialog_->hide();
    emit ProfilesRequested(false);
  });
  connect(d->ok, &QPushButton::clicked, this, &SetupHandler::OkPressed);
  connect(d->save, &QPushButton::clicked, this, &SetupHandler::Save);
  connect(d->event, &QPushButton::clicked, this, &SetupHandler::EventRequested);
  connect(d->about, &QPushButton::clicked, this, &SetupHandler::AboutRequested);
  connect(d->tweet, &QPushButton::clicked, this, &SetupHandler::TwitterAddressRequested);
}

// OpeningSteps comes first, so the window shows fresh values when it appears; raise brings it
// forward when it was already open behind others.
void SetupHandler::Open() {
  OpeningSteps();
  ui::CentreOver(dialog_, main_window_);
  dialog_->show();
  dialog_->raise();
}

void SetupHandler::OpeningSteps() {
  SettingsStore& s = ctx_.settings;
  // Values 5 to 10, 15 and 18 to 28 as the file has them: another window may have written
  // them since the start.
  const Settings file = s.OnDisk();
  // Only values the file has are copied; missing ones keep what the store holds, and quoting stays
  // as on disk.
  for (int i : {5, 6, 7, 8, 9, 10, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}) {
    if (file.Value(i).present) s.Set(i, file.Value(i).text, file.Value(i).quoted);
  }
  // An automatic limit unset or below 1 starts over at 1 Hz.
  const SettingValue& automatic = s->Value(Settings::kDopplerAuto);
  // IntOr gives -1 for text that is not a number, so such text also resets. Both values are set in
  // memory only; no Rewrite is called here.
  if (!automatic.present || automatic.text.empty() || s->IntOr(Settings::kDopplerAuto, -1) < 1) {
    s.SetNumber(Settings::kDopplerLimit, 10);
    s.SetNumber(Settings::kDopplerAuto, 1);
  }
  // The main window's unit follows the stored one, and PanelChanged lets it show so.
  panel_.distance_unit = s->UsesMiles() ? DistanceUnit::kMiles : DistanceUnit::kKilometre;
  emit PanelChanged();
  dialog_->url_set->setEnabled(false);  // an address typed and not Set is forgotten
  // Called after Set is disabled, so ShowSettings also refreshes the address box.
  ShowSettings();
  // The time zone box shown afresh (ShowSettings leaves a box that agrees with the setting).
  const QString zone = QString::number(s->TimeZone());
  dialog_->time_zone->setMaxLength(TimeZoneBoxLength(zone.toStdString()));
  dialog_->time_zone->setText(zone);
}

void SetupHandler::ShowSettings() {
  SetupDialog* d = dialog_;
  // One blocker per child object for the whole method; they unblock when the vector is destroyed
  // at return. Without them each setChecked would run the connected actions and write the shown
  // value back to the file.
  std::vector<QSignalBlocker> quiet;
  for (QObject* o : d->findChildren<QObject*>()) quiet.emplace_back(o);
  const Settings& s = ctx_.settings.Get();
  (s.UsesMiles() ? d->miles : d->kilometer)->setChecked(true);
  (s.ScreenshotAlerts() == 1 ? d->alerts_yes : d->alerts_no)->setChecked(true);
  (s.WarnOnExit() == 1 ? d->warn_yes : d->warn_no)->setChecked(true);
  (s.MultipleSitesAlert() == 1 ? d->sites_alert_yes : d->sites_alert_no)->setChecked(true);
  (s.AudioAmplitude() == 2 ? d->double_amplitude : d->classic)->setChecked(true);
  (plot_.audio.PlotBothAudio == 1 ? d->both_audio : d->only_decoded)->setChecked(true);
  d->always_thin->setChecked(s.AudioAlwaysThin() == 1);
  const int publish = s.PublishTarget();
  (publish == 1   ? d->forum_only
   : publish == 2 ? d->twitter_only
                  : d->forum_and_twitter)
      ->setChecked(true);
  d->twitter_alerts_off->setChecked(s.TwitterAlertsOff() == 1);
  (s.ScreenshotMode() == 1 ? d->full_screen : d->cropped)->setChecked(true);
  (s.SMeterInput() == 1 ? d->g33ddc : d->manual_input)->setChecked(true);
  (s.ForumStartPage() == 1 ? d->forum_search : d->forum_main)->setChecked(true);
  // The box is shown again only when it disagrees with the setting: a "-" being typed stays.
  if (d->time_zone->text().toLongLong() != s.TimeZone()) {
    // For example, a setting of -5 with "-3" in the box puts back "-5".
    const QString zone = QString::number(s.TimeZone());
    d->time_zone->setMaxLength(TimeZoneBoxLength(zone.toStdString()));
    d->time_zone->setText(zone);
  }
  // 9 marks a fixed limit, as DopplerAutoToggled writes it; any other value, 1 included, means
  // Auto. The limit options can be used only without Auto, and each is checked when its stored
  // value matches.
  const bool automatic = s.DopplerAuto() != 9;
  d->doppler_auto->setChecked(automatic);
  for (int i = 0; i < 4; ++i) {
    d->doppler_limit[i]->setEnabled(!automatic);
    d->doppler_limit[i]->setChecked(kDopplerLimits[i] == s.DopplerLimit());
  }
  // The source option is picked from the stored log source and receiver variant together.
  const SourceItem item = SourceItemOf(s.LogSource(), s.ReceiverVariant());
  d->source[static_cast<int>(item)]->setChecked(true);
  const bool dream_type = IsDreamType(item);
  // Double amplitude and both audio are offered only for Dream-type sources.
  d->double_amplitude->setEnabled(dream_type);
  d->both_audio->setEnabled(dream_type);
  (s.PlotBackground() == 255 ? d->white : d->black)->setChecked(true);
  d->nickname->setText(DisplayText(s.Nickname()));
  d->position->Show({s.RxLatDeg(), TwoDigitMinutes(s.RxLatMin()), s.RxLatHemi(), s.RxLongDeg(),
                     TwoDigitMinutes(s.RxLongMin()), s.RxLongHemi()});
  // A typed address waiting for Set stays in the box.
  if (!d->url_set->isEnabled()) d->url->setText(DisplayText(s.UpdateUrl()));
  ShowStopState();
}

void SetupHandler::ShowStopState() {
  SetupDialog* d = dialog_;
  d->turn_off_pc->setChecked(schedule_.turn_off_pc == 1);
  // Stop boxes, Reset and Turn Off PC are usable only while auto plot runs; disabled boxes are
  // painted grey.
  const bool running = plot_.auto_plot_running;
  for (QLineEdit* box : {d->stop_hour, d->stop_minute}) {
    box->setEnabled(running);
    SetBoxColour(box, running);
  }
  d->stop_reset->setEnabled(running);
  d->turn_off_pc->setEnabled(running);
  d->stop_frame->setToolTip(running
                                ? "Enter time when Dream should be Shut Down"
                                : "Automatically Shut Down Dream is only possible when AutoPlot "
                                  "is running");
  const std::string& stop = schedule_.DreamStopTime;
  // A stop time is kept as "HH:MM:SS": "21:30:02" shows 21 and 30. Shorter text leaves the boxes
  // as they were.
  if (stop.size() >= 5) {
    d->stop_hour->setText(QString::fromStdString(stop.substr(0, 2)));
    d->stop_minute->setText(QString::fromStdString(stop.substr(3, 2)));
  }
  const std::string& dump = schedule_.dump_time;
  // A dump time "HH:MM" gives its first and last two characters: "07:15" shows 07 and 15.
  if (dump.size() >= 4) {
    d->dump_hour->setText(QString::fromStdString(dump.substr(0, 2)));
    d->dump_minute->setText(QString::fromStdString(dump.substr(dump.size() - 2)));
  }
  ShowStopButtons();
}

// Each write rewrites the file, so a choice is kept even if the window is closed without OK.
void SetupHandler::Write(int position, long long value) {
  ctx_.settings.SetNumber(position, value);
  Rewrite();
}

void SetupHandler::WriteText(int position, const std::string& text) {
  ctx_.settings.Set(position, text, true);
  Rewrite();
}

// On failure the store keeps the new value and the user is warned for each failed write; the
// result tells the caller whether the file was written.
bool SetupHandler::Rewrite() {
  if (ctx_.settings.RewritePartial()) return true;
  ctx_.ui.MessageBox("The settings could not be saved in\r\n" +
                         ctx_.folder.Path(file_names::kSettings).string() +
                         "\r\nThe change holds until Kestrin ends.",
                     "  Settings not saved", MsgButtons::kOk, MsgIcon::kWarning);
  return false;
}

void SetupHandler::DistanceChosen(DistanceUnit unit) {
  // Each choice acts only on a change of the unit the main window shows.
  if (panel_.distance_unit == unit) return;
  WriteText(Settings::kDistanceUnit, unit == DistanceUnit::kMiles ? "miles" : "kilometer");
  // "dist" stands for no distance shown and is left as it is; any other shown distance is
  // converted into the new unit.
  if (panel_.distance != "dist") panel_.distance = ConvertShownDistance(panel_.distance, unit);
  panel_.distance_unit = unit;
  // Back to kilometres, OpeningSteps reloads values from the file and shows all controls again,
  // and a distance that comes out as "0" is shown empty.
  if (unit == DistanceUnit::kKilometre) {
    OpeningSteps();
    if (panel_.distance == "0") panel_.distance.clear();
  }
  emit PanelChanged();
}

void SetupHandler::DopplerAutoToggled(bool automatic) {
  // Ticking Auto sets the limit back to 10 in memory first, so the Write of Auto 1 stores both in
  // one rewrite and the plot is redrawn; unticking stores 9 without a redraw.
  if (automatic) ctx_.settings.SetNumber(Settings::kDopplerLimit, 10);
  Write(Settings::kDopplerAuto, automatic ? 1 : 9);
  if (automatic) emit RedrawRequested();
}

void SetupHandler::DopplerLimitChosen(int index) {
  // Index 0 to 3 stores 10, 12, 13 or 15.
  Write(Settings::kDopplerLimit, kDopplerLimits[index]);
  emit RedrawRequested();
}

void SetupHandler::SourceChosen(SourceItem item) {
  SettingsStore& s = ctx_.settings;
  const SourceItem before = SourceItemOf(s->LogSource(), s->ReceiverVariant());
  const bool auto_plot = plot_.auto_plot_running;
  // Leaving Dream while auto plot runs needs the user's yes: No puts the previous option back
  // through ShowSettings, whose blocked signals keep this method from running again; Yes stops
  // auto plot and disables its command.
  if (!IsDreamType(item) && auto_plot) {
    if (ctx_.ui.MessageBox(LeaveAutoPlotQuestion(item), "  Dream is using AutoPlot",
                           MsgButtons::kYesNo, MsgIcon::kQuestion) == MsgAnswer::kNo) {
      ShowSettings();  // "Dream " again
      return;
    }
    emit AutoPlotStopRequested();
    commands_.Disable(Command::kAutoPlot);
  }
  // The summary follows the choice.
  commands_.Enable(Command::kSummary, IsDreamType(item) || item == SourceItem::kSoDiRa);
  if (IsDreamType(item)) {
    panel_.audio_sframes_shown = false;
    emit PanelChanged();
    // Choosing the Dream option already stored, with auto plot off, stores nothing more.
    if (!auto_plot && before == item) return;
  } else {
    // Other sources get decoded audio only, and a double amplitude falls back to classic; that
    // change reaches the file with the Rewrite below.
    emit BothAudioChosen(false);
    if (s->AudioAmplitude() == 2) s.SetNumber(Settings::kAudioAmplitude, 1);
  }
  // Each option maps to a receiver variant and a log source, which are stored together in one
  // rewrite.
  const SourceSettings chosen = SettingsOf(item);
  s.SetNumber(Settings::kReceiverVariant, static_cast<int>(chosen.variant));
  s.SetNumber(Settings::kLogSource, static_cast<int>(chosen.source));
  Rewrite();
  commands_.Disable({Command::kShowLogs, Command::kPrintPlot});
  // The log and print commands are disabled, and SourceChanged tells whether the source differs
  // from the one before.
  emit SourceChanged(before != item);
}

void SetupHandler::AddressSet() {
  const std::string typed = Text(dialog_->url);
  // A refused address is replaced in the box by the one remembered when editing began; the stored
  // address is unchanged.
  if (UpdateAddressAccepted(typed)) {
    WriteText(Settings::kUpdateUrl, typed);
  } else {
    ctx_.ui.MessageBox("The Web Address is invalid. Your changes will be undone",
                       "  Invalid Web Address", MsgButtons::kOk, MsgIcon::kInformation);
    dialog_->url->setText(DisplayText(address_before_));
  }
  // Set is disabled before ShowSettings, so the box is then refreshed from the store.
  dialog_->url_set->setEnabled(false);
  ShowSettings();
}

void SetupHandler::HemisphereSwitched(bool latitude) {
  QLineEdit* box =
      dialog_->position->Field(latitude ? PositionField::kLatHemi : PositionField::kLonHemi);
  // Any text other than "N" becomes "N", and any other than "E" becomes "E", so an empty box
  // starts at N or E.
  if (latitude) {
    box->setText(box->text() == "N" ? "S" : "N");
  } else {
    box->setText(box->text() == "E" ? "W" : "E");
  }
  // The boxes can only change this way here: the switch is saved at once.
  Save();
}

// Fills the six read-only boxes from the given texts, each shaped by CoordinateBoxText for its
// field, then saves them as Save does for the hemisphere labels.
void SetupHandler::SaveLocation(const PositionTexts& p) {
  const std::pair<PositionField, const std::string*> boxes[6] = {
      {PositionField::kLatDeg, &p.lat_deg},   {PositionField::kLatMin, &p.lat_min},
      {PositionField::kLatHemi, &p.lat_hemi}, {PositionField::kLonDeg, &p.lon_deg},
      {PositionField::kLonMin, &p.lon_min},   {PositionField::kLonHemi, &p.lon_hemi}};
  for (const auto& [field, text] : boxes) {
    dialog_->position->Field(field)->setText(DisplayText(CoordinateBoxText(field, *text)));
  }
  Save();
}

void SetupHandler::Save() {
  QLineEdit* lat = dialog_->position->Field(PositionField::kLatDeg);
  const PositionTexts boxes = dialog_->position->Texts();
  // When the boxes cannot be saved, nothing is stored: the latitude degree box shows a bold "!" in
  // place of its text, and the program beeps.
  if (!CoordinatesSavable(boxes)) {
    QFont bold = lat->font();
    bold.setBold(true);
    lat->setFont(bold);
    lat->setText("!");
    ctx_.ui.Beep();
    return;
  }
  // A save that passes undoes the bold left by an earlier refusal.
  QFont normal = lat->font();
  normal.setBold(false);
  lat->setFont(normal);
  SettingsStore& s = ctx_.settings;
  const std::pair<int, const std::string*> values[6] = {
      {Settings::kRxLatDeg, &boxes.lat_deg},   {Settings::kRxLatMin, &boxes.lat_min},
      {Settings::kRxLatHemi, &boxes.lat_hemi}, {Settings::kRxLongDeg, &boxes.lon_deg},
      {Settings::kRxLongMin, &boxes.lon_min},  {Settings::kRxLongHemi, &boxes.lon_hemi}};
  // All six are stored as quoted text and written in one Rewrite, then PositionSaved is emitted.
  for (const auto& [position, text] : values) s.Set(position, *text, true);
  Rewrite();
  emit PositionSaved();
}

void SetupHandler::TimeEdited(QObject* sender, const QString& typed, bool hour) {
  // The constructor passes one of the four time boxes here.
  auto* box = static_cast<QLineEdit*>(sender);
  const std::string kept =
      hour ? HourBoxText(typed.toStdString()) : MinuteBoxText(typed.toStdString());
  // Only a changed text is put back; setText does not emit textEdited, so this does not run again.
  if (kept != typed.toStdString()) box->setText(QString::fromStdString(kept));
  SetupDialog* d = dialog_;
  // A complete hour moves focus to the minute box beside it, for example after typing "21" in the
  // stop hour.
  if (hour && kept.size() == 2) (box == d->stop_hour ? d->stop_minute : d->dump_minute)->setFocus();
  // The dump boxes do not affect the buttons.
  if (box == d->stop_hour || box == d->stop_minute) ShowStopButtons();
}

void SetupHandler::ShowStopButtons() {
  SetupDialog* d = dialog_;
  const bool four = d->stop_hour->text().size() == 2 && d->stop_minute->text().size() == 2;
  const bool none = d->stop_hour->text().isEmpty() && d->stop_minute->text().isEmpty();
  // "Set" takes a whole time, or none to clear it.
  d->stop_set->setEnabled(four || (none && !schedule_.DreamStopTime.empty()));
  // Two hour digits: the time is left by "Set" or "Reset", not by "OK".
  d->ok->setEnabled(d->stop_hour->text().size() != 2);
  // A shut-down time typed here belongs to a Dream already running: no scheduled start then.
  const SettingsStore& s = ctx_.settings;
  const bool dream_type = IsDreamType(SourceItemOf(s->LogSource(), s->ReceiverVariant()));
  // With part of a time, say hour "21" and minute "3", neither branch runs and Event keeps its
  // state; Set stays off because the time is neither whole nor empty, and OK is off because the
  // hour has two digits.
  if (four || !dream_type) {
    d->event->setEnabled(false);
  } else if (none) {
    d->event->setEnabled(true);
  }
}

// Reports the Event button's state as ShowStopButtons last left it.
bool SetupHandler::EventEnabled() const { return dialog_->event->isEnabled(); }

void SetupHandler::TakeEventStop(const std::string& hour, const std::string& minute,
                                 bool turn_off) {
  SetupDialog* d = dialog_;
  // setText does not emit textEdited, so the buttons are refreshed by the ShowStopButtons call
  // below.
  d->stop_hour->setText(QString::fromStdString(hour));
  d->stop_minute->setText(QString::fromStdString(minute));
  {
    // Blocked so the toggled lambda neither undoes the tick nor enables Reset; schedule_ is set
    // directly instead.
    const QSignalBlocker quiet(d->turn_off_pc);
    d->turn_off_pc->setChecked(turn_off);
  }
  schedule_.turn_off_pc = turn_off ? 1 : 0;
  ShowStopButtons();
}

void SetupHandler::EnableStopReset() { dialog_->stop_reset->setEnabled(true); }

void SetupHandler::StopSet() {
  SetupDialog* d = dialog_;
  const std::string hh = Text(d->stop_hour), mm = Text(d->stop_minute);
  const bool whole = hh.size() == 2 && mm.size() == 2;
  if (!whole && !(hh.empty() && mm.empty())) {
    ctx_.ui.Beep();  // half a time is no time to stop at
    return;
  }
  // Seconds ":02" are added to a whole time: boxes "21" and "30" give "21:30:02", shown as
  // "21:30". Two empty boxes clear the stop time, and substr on the empty text gives empty.
  schedule_.DreamStopTime = whole ? hh + ":" + mm + ":02" : "";
  const std::string shown = schedule_.DreamStopTime.substr(0, 5);
  // The panel caption names a PC shutdown when Turn Off PC is ticked, a log shutdown otherwise,
  // and goes away with no stop time.
  if (!schedule_.DreamStopTime.empty() && schedule_.turn_off_pc == 1) {
    panel_.shutdown_caption = "PC Shutdown: " + shown;
    panel_.shutdown_tooltip = "Dream is set to Shutdown the PC at Local Time shown";
  } else if (!schedule_.DreamStopTime.empty()) {
    panel_.shutdown_caption = "Log Shutdown: " + shown;
    panel_.shutdown_tooltip = "Dream is set to Auto Shutdown at Local Time shown";
  } else {
    panel_.shutdown_caption.reset();
    panel_.shutdown_tooltip.clear();
  }
  const std::string dh = Text(d->dump_hour), dm = Text(d->dump_minute);
  // The dump time takes only two full boxes, as "HH:MM"; anything else clears it.
  schedule_.dump_time = dh.size() == 2 && dm.size() == 2 ? dh + ":" + dm : "";
  emit PanelChanged();
  emit LocationsHideRequested();
  if (ctx_.settings->LogSource() == LogSource::kDrmCalc) commands_.Disable(Command::kLogList);
  // Setting a scheduled start stays disabled until StopReset enables it again.
  commands_.Disable(Command::kSetEvent);
  d->hide();
}

void SetupHandler::StopReset() {
  SetupDialog* d = dialog_;
  d->stop_hour->clear();
  d->stop_minute->clear();
  schedule_.DreamStopTime.clear();
  // Reset also drops a pending automatic start of auto plot.
  schedule_.start_auto_plot = false;
  panel_.shutdown_caption.reset();
  panel_.shutdown_tooltip.clear();
  emit PanelChanged();
  // ShowStopButtons below agrees, since both boxes are empty and no stop time remains.
  d->stop_set->setEnabled(false);
  {
    const QSignalBlocker quiet(d->turn_off_pc);
    d->turn_off_pc->setChecked(false);
  }
  schedule_.turn_off_pc = 0;
  ShowStopButtons();
  // The cursor is put in the hour box, ready for a new time.
  d->stop_hour->setFocus();
  commands_.Enable(Command::kSetEvent);
}

void SetupHandler::OkPressed() {
  SetupDialog* d = dialog_;
  emit LocationsHideRequested();
  if (ctx_.settings->LogSource() == LogSource::kDrmCalc) commands_.Disable(Command::kLogList);
  // OK is disabled while the stop hour has two digits, so text here is a part time, such as hour
  // "2" or minutes only; the user must confirm losing it, and No keeps the window open. Yes clears
  // only the boxes; a stop time already Set stays in schedule_.
  if (!d->stop_hour->text().isEmpty() || !d->stop_minute->text().isEmpty()) {
    if (ctx_.ui.MessageBox(
            "Dream Shutdown will be lost if you exit this window.\r\nDo you really want to quit "
            "Dream Shutdown?",
            "  Switch off Dream", MsgButtons::kYesNo, MsgIcon::kWarning) == MsgAnswer::kNo) {
      return;
    }
    d->stop_hour->clear();
    d->stop_minute->clear();
    ShowStopButtons();
  }
  d->hide();
}

}  // namespace kestrin
