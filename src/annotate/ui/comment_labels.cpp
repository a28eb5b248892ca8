/*
 * Creates the seven comment labels over the plot area and shows them as a CommentLabel array lays
 * them out. Width measures text with the first label's font, and the handler passes it to
 * PlaceComments as the width function, so the clamping there uses the same font the labels are
 * drawn in.
 */
#include "annotate/ui/comment_labels.h"

#include <QFontMetrics>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

CommentLabels::CommentLabels(QWidget* plot_area) {
  QFont font("DejaVu Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(9.75);
  for (int k = 0; k < kCommentLabels; ++k) {
    QLabel* l = ui::MakeLabel(plot_area, ui::ArrayName("CommentLabel", k), QString());
    l->setFont(font);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setMargin(0);
    l->hide();
    labels_[static_cast<size_t>(k)] = l;
  }
}

double CommentLabels::Width(const std::string& text) const {
  const QFontMetrics metrics(labels_[0]->font());
  // The advance in pixels is scaled by 15 into plot units: 100 pixels gives 1500.
  return metrics.horizontalAdvance(DisplayText(text)) * 15.0;
}

void CommentLabels::Show(const std::array<CommentLabel, kCommentLabels>& labels,
                         int plot_background) {
  // A background setting of 20 gets white text; every other value gets black.
  const QColor colour = plot_background == 20 ? QColor(255, 255, 255) : QColor(0, 0, 0);
  for (size_t k = 0; k < labels.size(); ++k) {
    QLabel* l = labels_[k];
    const CommentLabel& c = labels[k];
    ui::SetForeColour(l, colour);
    l->setText(DisplayText(c.text));
    // The label is resized to its new text before it is placed, so it is laid out at its new
    // width.
    l->adjustSize();
    ui::PlacePu(l, c.left, c.top);
    // A label with empty text stays hidden even when its state says visible; raise puts each shown
    // label above the other widgets of the plot area.
    l->setVisible(c.visible && !c.text.empty());
    if (l->isVisible()) l->raise();
  }
}

}  // namespace kestrin
