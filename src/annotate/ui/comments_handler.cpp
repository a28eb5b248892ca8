/*
 * Connects the text-comments window to the comment state and to the plot. Most edits in the window
 * update state_ and call Refresh, which reads the current plot's axis and SNR maximum, erases the
 * old marker lines, runs PlaceComments, draws the new markers, writes the minute list and shows
 * the labels. The showing_ flag is set while ShowInWindow copies the state into the controls, so
 * the change signals this raises return at once instead of writing back and refreshing. Sources
 * with free comments only are handed to the SoDiRa handler, and opening the window disables the
 * log list until CloseWindow enables it again.
 */
#include "annotate/ui/comments_handler.h"

#include <QApplication>
#include <QSignalBlocker>
#include <algorithm>

#include "annotate/ui/comment_labels.h"
#include "annotate/ui/sodira_comments_handler.h"
#include "annotate/ui/text_comments_window.h"
#include "base/app_folder.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "plot/panel_state.h"
#include "plot/plot_pipeline.h"
#include "plot/plot_state.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

namespace {

std::string Utf8(const QString& s) { return s.toStdString(); }

}  // namespace

CommentsHandler::CommentsHandler(const AppContext& ctx, const PlotState& plot,
                                 const PanelState& panel, CommandStates& commands,
                                 const SourceChoice& sources, PlotArea* area,
                                 QWidget* window_parent, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      plot_(plot),
      panel_(panel),
      commands_(commands),
      sources_(sources),
      area_(area),
      window_(new TextCommentsWindow(window_parent)),
      labels_(std::make_unique<CommentLabels>(area)),
      sodira_(new SoDiRaCommentsHandler(ctx, panel, commands, state_, *labels_, area, window_parent,
                                        this)) {
  TextCommentsWindow* w = window_;
  w->setWindowFlag(Qt::Window);
  connect(sodira_, &SoDiRaCommentsHandler::Changed, this, &CommentsHandler::TellPresence);
  for (int k = 0; k < kTimedComments; ++k) {
    const auto i = static_cast<size_t>(k);
    connect(w->times[i], &QLineEdit::textChanged, this,
            [this, k](const QString& t) { TimeEdited(k, t); });
    connect(w->texts[i], &QLineEdit::textChanged, this,
            [this, k](const QString& t) { TextEdited(k, t); });
    // A change in any one position box rereads all six boxes before placing.
    connect(w->positions[i], &QComboBox::currentIndexChanged, this, [this] {
      if (showing_) return;
      for (size_t j = 0; j < state_.timed.size(); ++j) {
        state_.timed[j].offset = TextCommentsWindow::Offset(window_->positions[j]);
      }
      Refresh();
    });
  }
  connect(w->texts[kTimedComments], &QLineEdit::textChanged, this, &CommentsHandler::FreeEdited);
  for (int k = 0; k < kCommentLabels; ++k) {
    connect(w->erase[static_cast<size_t>(k)], &QPushButton::clicked, this,
            [this, k] { EraseRow(k); });
  }
  connect(w->refresh, &QPushButton::clicked, this, &CommentsHandler::Refresh);
  connect(w->clear_all, &QPushButton::clicked, this, &CommentsHandler::ClearAll);
  connect(w->reset, &QPushButton::clicked, this, &CommentsHandler::ResetPositions);
  connect(w->close_button, &QPushButton::clicked, this, &CommentsHandler::CloseWindow);
  // Escape and the title bar's close button end the window as Close does, so the log list
  // never stays disabled behind a window that is gone.
  connect(w, &QDialog::rejected, this, &CommentsHandler::CloseWindow);
  connect(w->replot, &QPushButton::clicked, this, &CommentsHandler::PlotRequested);
  connect(w->vertical_lines, &QCheckBox::toggled, this, [this](bool on) {
    if (showing_) return;
    state_.show_vertical_lines = on;
    Refresh();
  });
  // Scroll-bar moves are ignored while the free comment is empty, so its offsets stay as they
  // were.
  connect(w->horizontal, &QScrollBar::valueChanged, this, [this](int v) {
    if (showing_ || state_.free.text.empty()) return;
    state_.free.h_offset = v;
    Refresh();
  });
  connect(w->vertical, &QScrollBar::valueChanged, this, [this](int v) {
    if (showing_ || state_.free.text.empty()) return;
    state_.free.v_offset = v;
    Refresh();
  });
}

CommentsHandler::~CommentsHandler() = default;

void CommentsHandler::AddText() {
  commands_.Disable(Command::kLogList);
  // Sources with free comments only open the SoDiRa window instead; the log list is disabled for
  // them as well.
  if (sources_.Current().HasFreeCommentsOnly()) {
    sodira_->Open();
    return;
  }
  ui::CentreOver(window_, window_->parentWidget());
  window_->show();
  window_->raise();
  // The lines are switched on at each opening; Load may switch them off again.
  state_.show_vertical_lines = true;
  Load();
}

void CommentsHandler::Load() {
  span_start_ = plot_.axis_start;
  span_end_ = plot_.axis_end;
  // Comments typed but never placed (no time yet) do not draw lines until asked.
  if (!state_.CommentsRefresh && state_.AnyText()) state_.show_vertical_lines = false;
  ShowInWindow();
  // While an automatic plot run is going, Load only fills the window and places nothing.
  if (!plot_.auto_plot_running) Refresh();
}

void CommentsHandler::ShowInWindow() {
  TextCommentsWindow* w = window_;
  showing_ = true;
  w->vertical_lines->setChecked(state_.show_vertical_lines);
  w->clear_all->setEnabled(state_.AnyText());
  w->span_start->setText(DisplayText(span_start_));
  w->span_end->setText(DisplayText(span_end_));
  for (size_t k = 0; k < state_.timed.size(); ++k) {
    const TimedComment& c = state_.timed[k];
    // A field is set only when its text differs, so an unchanged field keeps its cursor position.
    if (w->times[k]->text() != QString::fromStdString(c.time)) {
      w->times[k]->setText(QString::fromStdString(c.time));
    }
    if (w->texts[k]->text() != DisplayText(c.text)) w->texts[k]->setText(DisplayText(c.text));
    TextCommentsWindow::ShowOffset(w->positions[k], c.offset);
  }
  QLineEdit* free = w->texts[kTimedComments];
  // A free comment made a long one with a trailing "-" keeps its length.
  const std::string& f = state_.free.text;
  const bool long_dash = f.size() > kFreeCommentMax && f.front() == '-' && f.back() == '-';
  // Example: a 100-character free text that starts and ends with "-" keeps the limit of 205;
  // otherwise the limit never drops below 90, and a limit raised earlier stays.
  free->setMaxLength(long_dash ? static_cast<int>(kFreeCommentLongMax)
                               : std::max(free->maxLength(), static_cast<int>(kFreeCommentMax)));
  if (free->text() != DisplayText(f)) free->setText(DisplayText(f));
  w->horizontal->setEnabled(!f.empty());
  w->vertical->setEnabled(!f.empty());
  // These values are set under showing_, so their valueChanged handlers do nothing; a bar clamps a
  // value outside its range.
  w->horizontal->setValue(state_.free.h_offset);
  w->vertical->setValue(state_.free.v_offset);
  showing_ = false;
}

CommentPlotInfo CommentsHandler::CurrentPlot() const {
  CommentPlotInfo info;
  info.axis_start = plot_.axis_start;
  info.axis_end = plot_.axis_end;
  // A plot with no runtime gives 0 minutes, and PlaceComments then leaves the timed labels and a
  // non-empty free label where they were last placed.
  info.runtime_minutes = plot_.runtime_minutes.value_or(0);
  info.snr_max = plot_.MainSnrMax;
  if (!sources_.Current().UsesLibrary()) {
    // Another receiver's plot keeps its SNR maximum on the panel only.
    try {
      // Any panel text that stod rejects gives an SNR maximum of 0.
      info.snr_max = std::stod(panel_.snr_max.value);
    } catch (...) {
      info.snr_max = 0;
    }
  }
  info.frequency = panel_.frequency;
  info.date = panel_.date;
  return info;
}

void CommentsHandler::Place(const CommentPlotInfo& info, PlotCanvas& canvas, bool erase) {
  const int background = ctx_.settings->PlotBackground();
  span_start_ = info.axis_start;
  span_end_ = info.axis_end;
  // erase is true when earlier lines are still on the shown field; otherwise the field was drawn
  // afresh, so the saved picture without lines is dropped and the next DrawMarkers takes a new
  // one.
  if (erase) {
    EraseMarkers();
  } else {
    unmarked_ = QImage();
    drawn_markers_.clear();
  }
  const CommentPlacement p =
      PlaceComments(&state_, info, [this](const std::string& t) { return labels_->Width(t); });
  DrawMarkers(canvas, p.marker_xs);
  WriteCommentMinuteList(ctx_.folder, p.minutes);
  labels_->Show(state_.labels, background);
  // The window is refilled only while it is open, so that the free comment's clamped offsets reach
  // its scroll bars.
  if (window_->isVisible()) ShowInWindow();
  TellPresence();
}

void CommentsHandler::DrawMarkers(PlotCanvas& canvas, const std::vector<double>& xs) {
  // The list is cleared first, so lines drawn on another canvas are never erased from the field
  // later.
  drawn_markers_.clear();
  if (xs.empty()) return;
  ImageCanvas& field = area_->canvas();
  // Lines on another canvas (a picture being made) are never erased from this one.
  if (&canvas == &field && unmarked_.isNull()) unmarked_ = field.image();
  DrawCommentMarkers(canvas, xs, Rgb{128, 128, 128});
  if (&canvas == &field) drawn_markers_ = xs;
}

void CommentsHandler::EraseMarkers() {
  ImageCanvas& field = area_->canvas();
  // Each line's column is copied back from the saved picture, from the field top down to 5930,
  // where DrawCommentMarkers ends the lines.
  for (double x : drawn_markers_) field.RestoreColumn(unmarked_, x, kFieldTop, 5930);
  drawn_markers_.clear();
}

void CommentsHandler::Refresh() {
  Place(CurrentPlot(), area_->canvas(), true);
  area_->update();
}

void CommentsHandler::PlaceOnPlot(PlotFrame& f) {
  const PlotResult& r = f.result;
  CommentPlotInfo info;
  // Captions 0 and 16 give the first and last labels of the time axis.
  info.axis_start = r.axis.labels[0].caption;
  info.axis_end = r.axis.labels[16].caption;
  info.runtime_minutes = r.runtime.total_minutes();
  info.snr_max = r.MainSnrMax;
  info.frequency = r.frequency;
  // A result without a date takes the panel's date, so that it can still match the comments'
  // owner.
  info.date = r.date.empty() ? panel_.date : r.date;
  // The field was drawn afresh: there are no old marker lines to erase.
  Place(info, f.canvas, false);
}

void CommentsHandler::OtherLogPlotted() {
  if (sources_.Current().HasFreeCommentsOnly()) {
    sodira_->ShowOnPlot();
    return;
  }
  Place(CurrentPlot(), area_->canvas(), false);
  area_->update();
}

void CommentsHandler::EnableButtons() {
  const bool any = state_.AnyText();
  window_->refresh->setEnabled(true);
  window_->clear_all->setEnabled(any);
  window_->replot->setEnabled(any);
}

void CommentsHandler::TimeEdited(int k, const QString& text) {
  if (showing_) return;
  TimedComment& c = state_.timed[static_cast<size_t>(k)];
  const std::string t = Utf8(text);
  if (!CommentTimeTyped(t)) {
    // Only digits and ":" make a time: the field starts over.
    ctx_.ui.Beep();
    showing_ = true;
    window_->times[static_cast<size_t>(k)]->clear();
    showing_ = false;
    c.time.clear();
    Refresh();
    return;
  }
  c.time = t;
  // The buttons are enabled once more than three characters are typed, as with "1230"; an emptied
  // field refreshes so its label goes away, while other keystrokes place nothing until Refresh.
  if (t.size() > 3) EnableButtons();
  if (t.empty()) Refresh();
}

void CommentsHandler::TextEdited(int k, const QString& text) {
  if (showing_) return;
  state_.timed[static_cast<size_t>(k)].text = Utf8(text);
  EnableButtons();
  Refresh();
}

void CommentsHandler::FreeEdited(const QString& text) {
  if (showing_) return;
  FreeComment& f = state_.free;
  f.text = Utf8(text);
  EnableButtons();
  if (f.text.empty()) {
    f.anchor_time.clear();
  } else if (f.anchor_time.empty()) {
    // The free comment is tied to the plot's last axis caption when its first character is typed,
    // and PlaceComments shows it only while that minute is in the plot's minute list.
    f.anchor_time = plot_.axis_end;
  }
  window_->horizontal->setEnabled(!f.text.empty());
  window_->vertical->setEnabled(!f.text.empty());
  QLineEdit* box = window_->texts[kTimedComments];
  // A text of more than 20 characters ending in "-" raises the field's limit to 205; ShowInWindow
  // keeps that limit while the text is longer than 90 and starts and ends with "-".
  if (f.text.size() > 20 && f.text.back() == '-') {
    box->setMaxLength(static_cast<int>(kFreeCommentLongMax));
  }
  // A text wider than 12400 plot units only beeps and is kept; placing sets it against the field's
  // left edge.
  if (labels_->Width(f.text) > 12400) ctx_.ui.Beep();
  Refresh();
}

void CommentsHandler::EraseRow(int k) {
  if (k < kTimedComments) {
    state_.timed[static_cast<size_t>(k)] = {};
  } else {
    state_.free = {};
  }
  state_.labels[static_cast<size_t>(k)] = {};
  ShowInWindow();
  Refresh();
  emit PlotRequested();
}

void CommentsHandler::ClearAll() {
  if (ctx_.ui.MessageBox("Really Delete all Comments?", "DELETE ALL?", MsgButtons::kYesNo,
                         MsgIcon::kWarning) != MsgAnswer::kYes) {
    return;
  }
  // ClearAll does not call Refresh, so the lines are erased here while drawn_markers_ still lists
  // them, and the labels are then shown from the emptied state.
  EraseMarkers();
  const bool lines = state_.show_vertical_lines;
  state_ = {};
  state_.show_vertical_lines = lines;
  window_->horizontal->setSingleStep(50);
  window_->vertical->setSingleStep(50);
  ShowInWindow();
  labels_->Show(state_.labels, ctx_.settings->PlotBackground());
  area_->update();
  // The S-meter readings are asked to be cleared as well.
  emit SMeterValuesClearRequested();
  TellPresence();
}

void CommentsHandler::ResetPositions() {
  for (TimedComment& c : state_.timed) c.offset = 0;
  state_.free.h_offset = state_.free.v_offset = 0;
  ShowInWindow();
  Refresh();
}

void CommentsHandler::TellPresence() {
  // Comments count as present when there is a free text or a timed comment whose time holds ":",
  // or when any SoDiRa comment has text; a timed comment with text but no time does not count.
  emit CommentsPresent(state_.CommentsRefresh || sodira_->comments().AnyText());
}

void CommentsHandler::CloseWindow() {
  commands_.Enable(Command::kLogList);
  window_->hide();
}

}  // namespace kestrin
