/*
 * Moves S-meter readings between the window, the shared SmeterState, rxlevel.txt and the plot.
 * PlotReadings copies the fields into the readings, sets drawing and emits PlotRequested. During
 * that redraw, DrawPass records the axis captions as tick times and draws the readings only when
 * DrawsOnThisPlot holds; AfterPlot then shows the values and scale from state_.drawn. Readings
 * with a value are saved and disable zooming, while DeleteValues empties the file and enables
 * zooming again. Without SetSelectedEntry, DrawsOnThisPlot is false and LogSelected returns at
 * once.
 */
#include "annotate/ui/smeter_levels_handler.h"

#include <algorithm>

#include "annotate/ui/rf_level_labels.h"
#include "annotate/ui/smeter_hint_windows.h"
#include "annotate/ui/smeter_levels_window.h"
#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui_services.h"
#include "logs/selection_state.h"
#include "plot/plot_pipeline.h"
#include "plot/plot_state.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;

SmeterLevelsHandler::SmeterLevelsHandler(const AppContext& ctx, SmeterState& state,
                                         const SelectionState& selection, const PlotState& plot,
                                         CommandStates& commands, QWidget* plot_surface,
                                         QWidget* main_window)
    : QObject(main_window),
      ctx_(ctx),
      state_(state),
      selection_(selection),
      plot_(plot),
      commands_(commands),
      window_(new SmeterLevelsWindow(main_window)),
      labels_(new RfLevelLabels(plot_surface)),
      caution_(new ZoomCautionWindow(window_)),
      valid_s_levels_(new ValidSLevelsWindow(window_)) {
  SmeterLevelsWindow* w = window_;
  connect(w->plot, &QPushButton::clicked, this, &SmeterLevelsHandler::PlotReadings);
  connect(w->delete_trace, &QPushButton::clicked, this, &SmeterLevelsHandler::DeleteTrace);
  connect(w->delete_values, &QPushButton::clicked, this, &SmeterLevelsHandler::DeleteValues);
  // Each unit button acts only when it turns on, so one switch runs UnitChosen once and not also
  // for the button turning off.
  for (QRadioButton* unit : {w->dbuv, w->dbm, w->s_units}) {
    connect(unit, &QRadioButton::toggled, this, [this](bool on) {
      if (on) UnitChosen();
    });
  }
  // Switching between dots and line redraws the levels in the new style.
  for (QRadioButton* mode : {w->dots, w->line}) {
    connect(mode, &QRadioButton::toggled, this, [this](bool on) {
      if (on) PlotReadings();
    });
  }
  // Either state of the box redraws, so values appear or vanish at once.
  connect(w->no_values, &QCheckBox::toggled, this, [this] { PlotReadings(); });
  // textEdited fires only for typing, so fields filled by window_->Show are not filtered.
  for (int k = 0; k < kLevelTicks; ++k) {
    connect(w->fields[static_cast<size_t>(k)], &QLineEdit::textEdited, this,
            [this, k] { FieldEdited(k); });
  }
  connect(w->go_to, &QPushButton::clicked, this, [this] {
    emit WinradioRequested();
    // Closing this window emits Closing, so Closed also runs and sets the scale and zoom tool tip.
    window_->close();
  });
  connect(w, &SmeterLevelsWindow::Closing, this, &SmeterLevelsHandler::Closed);
}

bool SmeterLevelsHandler::DrawsOnThisPlot() const {
  // Levels belong to their log: another log, a comparison or auto plot draws none of them.
  return state_.drawing && !selection_.compare_mode && !plot_.auto_plot_running &&
         selected_entry_ && selected_entry_() == state_.readings.entry;
}

void SmeterLevelsHandler::Open() {
  // When the settings' S-meter input is 1, the receiver's window is asked for and this window is
  // not opened.
  if (ctx_.settings->SMeterInput() == 1) {
    emit WinradioRequested();
    return;
  }
  // The scale is shown before the window opens, so its captions are there even when no reading is
  // drawn yet.
  ShowScale(state_.drawn && state_.drawn->any_reading ? state_.drawn->baseline : 5900);
  LoadReadings();
  if (!window_->isVisible()) ui::CentreOver(window_, window_->parentWidget());
  window_->show();
  window_->raise();
  // Zoom times typed but not applied yet: the levels would be placed on the wrong span.
  if (plot_.RememberToZoomFirst) caution_->ShowBeside(window_);
}

void SmeterLevelsHandler::LogSelected() {
  // Readings drawn in this run come back through the levels pass. rxlevel.txt goes at a normal
  // exit, so what it holds here was left by a run that ended without one, or by a trace deleted
  // while its readings were kept.
  if (state_.drawing || plot_.auto_plot_running || selection_.compare_mode || !selected_entry_) {
    return;
  }
  auto text = ReadWholeFile(ctx_.folder.Path(fn::kRxLevel));
  std::optional<SmeterReadings> stored = text ? ReadRxLevel(*text) : std::nullopt;
  // A file of another log, or one whose readings are all empty, leaves the window as it is.
  if (!stored || stored->entry != selected_entry_() || !stored->AnyReading()) return;
  LoadReadings();
}

void SmeterLevelsHandler::LoadReadings() {
  // The tick times from the last pass are shown first, so they appear even when rxlevel.txt cannot
  // be read.
  window_->ShowTimes(state_.tick_times);
  auto text = ReadWholeFile(ctx_.folder.Path(fn::kRxLevel));
  std::optional<SmeterReadings> stored = text ? ReadRxLevel(*text) : std::nullopt;
  // With no readable file, the fields keep what they hold.
  if (!stored) return;
  state_.readings = *stored;
  // stored_loaded stops UnitChosen from showing the valid-levels note over readings that came from
  // the file.
  state_.stored_loaded = true;
  window_->Show(state_.readings);
  // The unit stays locked while stored readings are loaded; DeleteValues unlocks it.
  window_->LockUnit(true);
  const std::string selected = selected_entry_ ? selected_entry_() : std::string();
  // Another log's readings stay in the fields, undrawn, until Plot is pressed.
  if (stored->entry == selected && stored->AnyReading()) {
    PlotReadings();
    valid_s_levels_->hide();
  }
}

void SmeterLevelsHandler::PlotReadings() {
  window_->Take(&state_.readings);
  // The readings are stamped with the selected entry so that DrawsOnThisPlot matches them during
  // the redraw just below.
  if (selected_entry_) state_.readings.entry = selected_entry_();
  state_.drawing = true;
  state_.drawn.reset();
  emit PlotRequested();
  AfterPlot();
  // When no pass drew (for example in a comparison or during auto plot), there are no messages,
  // nothing is saved and Delete Trace stays as it was.
  if (!state_.drawn) return;
  const SmeterPlot& drawn = *state_.drawn;
  if (!drawn.s9_plus_ticks.empty()) {
    ctx_.ui.MessageBox(
        "Valid S-Meter levels are:\r\n1 ...9\r\n+5, +10, +20,\r\n+30, +40, +50\r\nand +60 dB",
        "Kestrin", MsgButtons::kOk, MsgIcon::kNone);
  }
  if (!drawn.unreadable_ticks.empty()) {
    std::string at;
    for (int k : drawn.unreadable_ticks) {
      // A tick is named by its axis caption, or by its field number when the caption is empty; for
      // example, tick 0 with no caption and "abc" typed gives field 1: "abc".
      const std::string& time = state_.tick_times[static_cast<size_t>(k)];
      at += "\r\n  " + (time.empty() ? "field " + std::to_string(k + 1) : time) + ":  \"" +
            state_.readings.fields[static_cast<size_t>(k)] + "\"";
    }
    ctx_.ui.MessageBox("These levels are not numbers and are left out of the plot:" + at +
                           "\r\nType a whole number with its sign, such as 34, -73 or +20.",
                       "  Signal Level", MsgButtons::kOk, MsgIcon::kInformation);
  }
  // A plot with no readable value leaves rxlevel.txt and the zoom commands untouched.
  if (drawn.any_reading) {
    state_.readings_present = true;
    commands_.Disable({Command::kZoomStart, Command::kZoomStop});
    SaveReadings();
  }
  window_->delete_trace->setEnabled(true);
}

void SmeterLevelsHandler::SaveReadings() {
  // rxlevel.txt holds one log's readings: those of the plotted log replace any other's.
  if (!ctx_.folder.WriteWhole(fn::kRxLevel, RxLevelRecord(state_.readings))) {
    ctx_.ui.MessageBox(
        "The S-Meter levels could not be saved in rxlevel.txt.\r\nThey stay on the plot and in "
        "the window; the file is as it was.",
        "  Signal Level", MsgButtons::kOk, MsgIcon::kWarning);
  }
}

void SmeterLevelsHandler::DrawPass(PlotFrame& frame) {
  // Tick times are recorded on every pass, even for plots without levels, so the window and
  // messages use the current axis captions.
  for (int k = 0; k < kLevelTicks; ++k) {
    state_.tick_times[static_cast<size_t>(k)] =
        frame.result.axis.labels[static_cast<size_t>(k)].caption;
  }
  if (!DrawsOnThisPlot()) {
    // Resetting drawn makes AfterPlot hide every value label and show the default or SNR scale.
    state_.drawn.reset();
    return;
  }
  state_.drawn = DrawSmeterLevels(frame.canvas, state_.readings);
}

void SmeterLevelsHandler::AfterPlot() {
  const SmeterPlot* drawn = state_.drawn ? &*state_.drawn : nullptr;
  labels_->ShowValues(drawn ? drawn->values : std::vector<LevelTag>{});
  if (drawn && drawn->any_reading) {
    ShowScale(drawn->baseline);
  } else if (window_->isVisible()) {
    ShowScale(5900);
  } else {
    ShowScale(std::nullopt);
  }
}

void SmeterLevelsHandler::ShowScale(std::optional<int> baseline) {
  if (!baseline) {
    emit ScaleShown(std::nullopt);
    labels_->ShowCaption(false);
    return;
  }
  // LevelScaleCaptions turns the baseline into the four captions that replace the SNR labels.
  const std::array<std::string, 4> captions = LevelScaleCaptions(*baseline);
  std::array<QString, 4> shown;
  for (size_t i = 0; i < 4; ++i) shown[i] = QString::fromStdString(captions[i]);
  emit ScaleShown(shown);
  labels_->ShowCaption(true);
}

void SmeterLevelsHandler::DeleteTrace() {
  // Only drawing is cleared: the readings stay in state and in rxlevel.txt, so Plot can draw them
  // again.
  state_.drawing = false;
  emit PlotRequested();
  AfterPlot();
  labels_->ClearValues();
  window_->delete_trace->setEnabled(false);
  emit AudioZeroLineRequested();
}

void SmeterLevelsHandler::DeleteValues() {
  // Any answer other than OK leaves the readings and the file untouched.
  if (ctx_.ui.MessageBox("Really Delete all Levels in the List?", "DELETE ALL?",
                         MsgButtons::kOkCancel, MsgIcon::kNone) != MsgAnswer::kOk) {
    return;
  }
  state_.readings = SmeterReadings{};
  window_->Show(state_.readings);
  window_->LockUnit(false);
  // Writing an empty file gives up the stored readings of every log, not only the selected one.
  if (!ctx_.folder.WriteWhole(fn::kRxLevel, "")) {
    ctx_.ui.MessageBox("rxlevel.txt could not be emptied; its levels are given up all the same.",
                       "  Signal Level", MsgButtons::kOk, MsgIcon::kWarning);
  }
  state_.readings_present = false;
  state_.stored_loaded = false;
  // The redraw with empty readings draws no value, so nothing is saved and zoom stays enabled by
  // the next line.
  PlotReadings();
  commands_.Enable({Command::kZoomStart, Command::kZoomStop});
  labels_->ClearValues();
}

void SmeterLevelsHandler::ClearValueTexts() { labels_->ClearValues(); }

void SmeterLevelsHandler::UnitChosen() {
  SmeterReadings chosen;
  window_->Take(&chosen);
  // A shorter field never cuts what was typed: the readings are the user's.
  int longest = MaxFieldLength(chosen.unit);
  for (const std::string& f : chosen.fields)
    longest = std::max(longest, static_cast<int>(f.size()));
  for (QLineEdit* f : window_->fields) f->setMaxLength(longest);
  labels_->ClearValues();
  // dBµV and dBm redraw at once. S units only show the valid-levels note, and not when the
  // readings came from the file.
  if (chosen.unit != LevelUnit::kSUnits) {
    PlotReadings();
  } else if (!state_.stored_loaded) {
    valid_s_levels_->ShowBeside(window_);
  }
}

void SmeterLevelsHandler::FieldEdited(int tick) {
  QLineEdit* field = window_->fields[static_cast<size_t>(tick)];
  // A field that fails FieldKeeps is emptied entirely, not trimmed back to its last valid text.
  if (!FieldKeeps(field->text().toStdString())) field->clear();
}

void SmeterLevelsHandler::Closed() {
  valid_s_levels_->hide();
  caution_->hide();
  // While readings are present, zooming stays blocked, and the level scale stays visible after the
  // window is closed.
  if (state_.readings_present) {
    emit ZoomToolTipChanged("You cannot zoom with S-Meter values");
    ShowScale(state_.drawn && state_.drawn->any_reading ? state_.drawn->baseline : 5900);
  } else {
    ShowScale(std::nullopt);
    emit ZoomToolTipChanged("Zoom In or Out");
  }
}

}  // namespace kestrin
