/*
 * Creates the overlay labels on the plot surface, all hidden, so nothing shows until a plot asks
 * for it. ShowValues places the labels named by the tags' ticks and hides the rest; ShowCaption
 * toggles the scale caption.
 */
#include "annotate/ui/rf_level_labels.h"

#include "base/ui/controls.h"

namespace kestrin {

namespace {

// Each overlay label starts empty, in grey on a transparent back, and hidden until ShowValues or a
// caller places it.
QLabel* OverlayLabel(QWidget* parent, const QString& name) {
  QLabel* l = ui::MakeLabel(parent, name, QString());
  ui::SetForeColour(l, QColor(128, 128, 128));
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->hide();
  return l;
}

}  // namespace

RfLevelLabels::RfLevelLabels(QWidget* plot_surface) : QObject(plot_surface) {
  // The labels are named Label129 with indexes 0 to 17, one per tick.
  for (int i = 0; i < static_cast<int>(values_.size()); ++i) {
    values_[static_cast<size_t>(i)] = OverlayLabel(plot_surface, ui::ArrayName("Label129", i));
  }
  max_marker_ = OverlayLabel(plot_surface, "Label37");
  caption_ = OverlayLabel(plot_surface, "LabelRfLevel");
  caption_->setText(QString::fromUtf8("RF Level (dBµV)"));
  // The caption's darker grey is set after OverlayLabel's colour so that it wins.
  ui::SetForeColour(caption_, QColor(64, 64, 64));
  caption_->adjustSize();
  // Beside "SNR (dB)", in the room the nickname bar leaves when it moves right.
  ui::PlacePu(caption_, 780, 1122);
}

void RfLevelLabels::ShowValues(const std::vector<LevelTag>& tags) {
  std::array<bool, 18> shown{};
  for (const LevelTag& t : tags) {
    // Ticks outside 0..17, such as -1 or 18, are skipped. A tick given twice keeps the text and
    // position of the later tag.
    if (t.tick < 0 || t.tick >= static_cast<int>(values_.size())) continue;
    QLabel* l = values_[static_cast<size_t>(t.tick)];
    l->setText(QString::fromStdString(t.text));
    l->adjustSize();
    ui::PlacePu(l, t.left, t.top);
    l->show();
    l->raise();
    shown[static_cast<size_t>(t.tick)] = true;
  }
  // Every label not named in this call is emptied and hidden, so an empty list clears them all.
  for (size_t i = 0; i < values_.size(); ++i) {
    if (shown[i]) continue;
    values_[i]->clear();
    values_[i]->hide();
  }
}

void RfLevelLabels::ShowCaption(bool shown) {
  caption_->setVisible(shown);
  // raise keeps the caption above sibling labels shown after it.
  if (shown) caption_->raise();
}

}  // namespace kestrin
