/*
 * Drives the SoDiRa comment window: it creates the window, wires each control to its own slots,
 * and keeps the comment rows, their labels, the selected row and the plot they belong to in
 * comments_. Edits, row choices and scroll bar moves write into comments_ and end in Refresh,
 * which places the selected row's label, redraws the plot area through the shared comment labels
 * and emits Changed. Whenever the handler fills the controls itself it sets showing_, so the
 * signals that raises are ignored instead of written back. Closing stores the positions in a
 * hand-over file and enables the log list command.
 */
#include "annotate/ui/sodira_comments_handler.h"

#include "annotate/ui/comment_labels.h"
#include "annotate/ui/sodira_comments_window.h"
#include "base/app_folder.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "plot/panel_state.h"
#include "plot/ui/plot_area.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

SoDiRaCommentsHandler::SoDiRaCommentsHandler(const AppContext& ctx, const PanelState& panel,
                                             CommandStates& commands, CommentsState& shared,
                                             CommentLabels& labels, PlotArea* area,
                                             QWidget* window_parent, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      panel_(panel),
      commands_(commands),
      shared_(shared),
      labels_(labels),
      area_(area),
      window_(new SoDiRaCommentsWindow(window_parent)) {
  SoDiRaCommentsWindow* w = window_;
  // This makes the dialog a top-level window even though it has a parent.
  w->setWindowFlag(Qt::Window);
  for (int k = 0; k < kCommentLabels; ++k) {
    const auto i = static_cast<size_t>(k);
    // toggled also fires for the row losing its check; only the row gaining it is acted on, and
    // not while the handler sets the check itself.
    connect(w->rows[i], &QRadioButton::toggled, this, [this, k](bool on) {
      if (on && !showing_) SelectRow(k);
    });
    connect(w->texts[i], &QLineEdit::textChanged, this,
            [this, k](const QString& t) { Edited(k, t); });
    connect(w->erase[i], &QPushButton::clicked, this, [this, k] { EraseRow(k); });
  }
  connect(w->refresh, &QPushButton::clicked, this, &SoDiRaCommentsHandler::Refresh);
  connect(w->clear_all, &QPushButton::clicked, this, &SoDiRaCommentsHandler::ClearAll);
  connect(w->reset, &QPushButton::clicked, this, &SoDiRaCommentsHandler::ResetPositions);
  connect(w->close_button, &QPushButton::clicked, this, &SoDiRaCommentsHandler::CloseWindow);
  // Escape and the title bar's close button end the window as Close does.
  connect(w, &QDialog::rejected, this, &SoDiRaCommentsHandler::CloseWindow);
  connect(w->vertical_lines, &QCheckBox::toggled, this, [this](bool on) {
    if (showing_) return;
    shared_.show_vertical_lines = on;
    Refresh();
  });
  // An offset goes to whichever row is selected at the moment the bar moves.
  connect(w->horizontal, &QScrollBar::valueChanged, this, [this](int v) {
    if (showing_) return;
    comments_.rows[static_cast<size_t>(comments_.selected)].h_offset = v;
    Refresh();
  });
  connect(w->vertical, &QScrollBar::valueChanged, this, [this](int v) {
    if (showing_) return;
    comments_.rows[static_cast<size_t>(comments_.selected)].v_offset = v;
    Refresh();
  });
}

void SoDiRaCommentsHandler::Open() {
  ui::CentreOver(window_, window_->parentWidget());
  // Added to this plot, the comments belong to it from now on.
  comments_.owner_frequency = panel_.frequency;
  comments_.owner_date = panel_.date;
  // The controls are filled before the window appears, and Refresh runs afterwards so the selected
  // row's label is placed at once.
  ShowInWindow();
  window_->show();
  window_->raise();
  Refresh();
}

void SoDiRaCommentsHandler::ShowInWindow() {
  SoDiRaCommentsWindow* w = window_;
  showing_ = true;
  w->vertical_lines->setChecked(shared_.show_vertical_lines);
  // Clear All stays off while every row is empty.
  w->clear_all->setEnabled(comments_.AnyText());
  for (size_t k = 0; k < comments_.rows.size(); ++k) {
    const QString text = DisplayText(comments_.rows[k].text);
    // Writing only a changed text leaves a field's cursor and undo history alone when nothing
    // differs.
    if (w->texts[k]->text() != text) w->texts[k]->setText(text);
    w->texts[k]->setEnabled(static_cast<int>(k) == comments_.selected);
  }
  // This raises toggled, which the showing_ guard keeps from reaching SelectRow.
  w->rows[static_cast<size_t>(comments_.selected)]->setChecked(true);
  const SoDiRaCommentRow& row = comments_.rows[static_cast<size_t>(comments_.selected)];
  // A row with no stored offset shows its bars at 0.
  w->horizontal->setValue(row.h_offset.value_or(0));
  w->vertical->setValue(row.v_offset.value_or(0));
  showing_ = false;
}

bool SoDiRaCommentsHandler::OnOwnerPlot() const {
  return panel_.frequency == comments_.owner_frequency && panel_.date == comments_.owner_date;
}

void SoDiRaCommentsHandler::Show() {
  // This is a copy, so comments_.labels keep their visible flags and show again once the owner
  // plot is back.
  std::array<CommentLabel, kCommentLabels> shown = comments_.labels;
  if (!OnOwnerPlot()) {
    for (CommentLabel& l : shown) l.visible = false;
  }
  labels_.Show(shown, ctx_.settings->PlotBackground());
  area_->update();
}

void SoDiRaCommentsHandler::Refresh() {
  const auto k = static_cast<size_t>(comments_.selected);
  // The selected row is placed using its text's width as the labels measure it.
  PlaceSoDiRaComment(&comments_, labels_.Width(comments_.rows[k].text));
  // A comment set against an edge moves its scroll bar with it.
  showing_ = true;
  // Only the horizontal bar is synced here; placement is not followed on the vertical bar.
  window_->horizontal->setValue(comments_.rows[k].h_offset.value_or(0));
  showing_ = false;
  Show();
  // Changed is emitted on each refresh, even when no text stands.
  emit Changed();
}

void SoDiRaCommentsHandler::ShowOnPlot() {
  if (comments_.AnyText()) Show();
}

void SoDiRaCommentsHandler::SelectRow(int k) {
  comments_.selected = k;
  for (size_t i = 0; i < comments_.rows.size(); ++i) {
    window_->texts[i]->setEnabled(static_cast<int>(i) == k);
  }
  SoDiRaCommentRow& row = comments_.rows[static_cast<size_t>(k)];
  // Row 0 and any empty row take the keyboard focus so typing can start at once.
  if (k == 0 || row.text.empty()) window_->texts[static_cast<size_t>(k)]->setFocus();
  // The row comes back to the centre of the field, and the bars with it.
  if (row.h_offset || row.v_offset) row.h_offset = row.v_offset = 0;
  showing_ = true;
  window_->horizontal->setValue(0);
  window_->vertical->setValue(0);
  showing_ = false;
  // An empty row is not refreshed; its bars are already back at 0.
  if (!row.text.empty()) Refresh();
}

void SoDiRaCommentsHandler::Edited(int k, const QString& text) {
  if (showing_) return;
  SoDiRaCommentRow& row = comments_.rows[static_cast<size_t>(k)];
  row.text = text.toStdString();
  // Emptying a row does not switch these buttons off again.
  if (!row.text.empty()) {
    window_->refresh->setEnabled(true);
    window_->clear_all->setEnabled(true);
  }
  // An emptied row takes its label away with it.
  Refresh();
}

void SoDiRaCommentsHandler::EraseRow(int k) {
  const auto i = static_cast<size_t>(k);
  comments_.rows[i].text.clear();
  // The label returns to its default, so no old position stays behind.
  comments_.labels[i] = {};
  showing_ = true;
  // With showing_ set, the textChanged this raises is ignored by Edited, and Refresh runs only
  // once, below.
  window_->texts[i]->clear();
  showing_ = false;
  Refresh();
}

void SoDiRaCommentsHandler::ClearAll() {
  if (ctx_.ui.MessageBox("Really Delete all Comments?", "DELETE ALL?", MsgButtons::kYesNo,
                         MsgIcon::kWarning) != MsgAnswer::kYes) {
    return;
  }
  const int selected = comments_.selected;
  // Every field of comments_, the owner plot included, returns to its default, then the selection
  // is kept so the checked row still matches it.
  comments_ = {};
  comments_.selected = selected;
  ShowInWindow();
  Show();
  emit Changed();
}

void SoDiRaCommentsHandler::ResetPositions() {
  // The timed comments' offsets in the shared state are cleared as well as this window's row.
  for (TimedComment& c : shared_.timed) c.offset = 0;
  SoDiRaCommentRow& row = comments_.rows[static_cast<size_t>(comments_.selected)];
  row.h_offset = row.v_offset = 0;
  ShowInWindow();
  Refresh();
}

void SoDiRaCommentsHandler::CloseWindow() {
  // kSodiraTextPos is also one of the files DeleteRunFiles removes.
  ctx_.folder.WriteHandOver(file_names::kSodiraTextPos, SoDiRaTextPositions(comments_));
  commands_.Enable(Command::kLogList);
  window_->hide();
}

}  // namespace kestrin
