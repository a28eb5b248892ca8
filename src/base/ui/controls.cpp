/*
 * Creates named controls and places them in twips or in plot units. Plot-unit places are kept as
 * properties on each widget, and the window's extra size as a property on the window. PlacePu and
 * PlacePuRect place a label at once, and SetPlotGeometry places every such label again from the
 * kept values. PlotGeometryOf reads the geometry back, or the first size's when none was set. The
 * other helpers centre or pair windows on the screen, set palette colours and cut label text to
 * fit.
 */
#include "base/ui/controls.h"

#include <QFontMetrics>
#include <QPalette>
#include <QScreen>
#include <algorithm>

namespace kestrin::ui {

void PlaceTw(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

namespace {

// The properties that keep a window's plot geometry and a label's place in plot units.
constexpr char kGeometryProperty[] = "kestrinPlotGeometry";
// A widget with kRectProperty is sized from both corners, and one with only kPlaceProperty is only
// moved.
constexpr char kPlaceProperty[] = "kestrinPlotPlace";
constexpr char kRectProperty[] = "kestrinPlotRect";

void PlaceBy(QWidget* w, const PlotGeometry& g) {
  const QVariant rect = w->property(kRectProperty);
  if (rect.isValid()) {
    // Sizes from the unrounded corners, so the first size's are those of PxX(width).
    const QRectF r = rect.toRectF();
    // The size is the difference of the mapped corners, rounded once. At the first size, with left
    // 400 and width 1500, the corners map to 26.67 and 126.67, so the width is 100, as PxX(1500)
    // gives.
    w->setGeometry(qRound(g.XPixels(r.left())), qRound(g.YPixels(r.top())),
                   qRound(g.XPixels(r.right()) - g.XPixels(r.left())),
                   qRound(g.YPixels(r.bottom()) - g.YPixels(r.top())));
    return;
  }
  const QPointF at = w->property(kPlaceProperty).toPointF();
  w->move(qRound(g.XPixels(at.x())), qRound(g.YPixels(at.y())));
}

}  // namespace

PlotGeometry PlotGeometryOf(const QWidget* w) {
  const QWidget* window = w ? w->window() : nullptr;
  // With no widget or no window, the first size's geometry applies, with no extra size.
  if (!window) return {};
  const QVariant v = window->property(kGeometryProperty);
  if (!v.isValid()) return {};
  const QSizeF extra = v.toSizeF();
  return PlotGeometry{extra.width(), extra.height()};
}

void PlacePu(QWidget* w, double left, double top) {
  // Clearing the rect makes PlaceBy only move this label, even if PlacePuRect placed it before.
  w->setProperty(kRectProperty, QVariant());
  w->setProperty(kPlaceProperty, QPointF(left, top));
  PlaceBy(w, PlotGeometryOf(w));
}

void PlacePuRect(QWidget* w, double left, double top, double width, double height) {
  // The place is set here too, because SetPlotGeometry picks out plot-placed widgets by that
  // property alone.
  w->setProperty(kPlaceProperty, QPointF(left, top));
  w->setProperty(kRectProperty, QRectF(left, top, width, height));
  PlaceBy(w, PlotGeometryOf(w));
}

void SetPlotGeometry(QWidget* window, const PlotGeometry& g) {
  window->setProperty(kGeometryProperty, QSizeF(g.extra_width, g.extra_height));
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Widgets whose top-level window is another window, such as a child dialog, are skipped.
    if (w->window() == window && w->property(kPlaceProperty).isValid()) PlaceBy(w, g);
  }
}

namespace {
template <typename T>
T* Named(T* w, const QString& name, const QString& tooltip) {
  w->setObjectName(name);
  if (!tooltip.isEmpty()) w->setToolTip(tooltip);
  return w;
}
}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const QString& tooltip) {
  auto* l = Named(new QLabel(caption, parent), name, tooltip);
  // Captions are shown literally: an ampersand in a station label is no accelerator.
  l->setTextFormat(Qt::PlainText);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& tooltip) {
  auto* b = Named(new QPushButton(caption, parent), name, tooltip);
  // Tab can reach the button, but a mouse click gives it no focus.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption,
                     const QString& tooltip) {
  return Named(new QCheckBox(caption, parent), name, tooltip);
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption,
                         const QString& tooltip) {
  return Named(new QRadioButton(caption, parent), name, tooltip);
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QString& tooltip) {
  return Named(new QGroupBox(caption, parent), name, tooltip);
}

QListWidget* MakeList(QWidget* parent, const QString& name, const QString& tooltip) {
  return Named(new QListWidget(parent), name, tooltip);
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, int max_length,
                       const QString& tooltip) {
  auto* e = Named(new QLineEdit(parent), name, tooltip);
  // Zero or less leaves the line edit's default maximum length.
  if (max_length > 0) e->setMaxLength(max_length);
  return e;
}

void CentreOver(QWidget* window, const QWidget* over) {
  if (!over) return;
  QRect m = over->frameGeometry();
  // A 300-pixel-wide window over a 1000-pixel frame at left 100 lands at 100 + 350 = 450.
  int left = m.left() + (m.width() - window->width()) / 2;
  int top = m.top() + (m.height() - window->height()) / 2;
  // A window larger than the one it is centred on stays on the screen, its title bar in reach.
  if (const QScreen* screen = over->screen()) {
    const QRect room = screen->availableGeometry();
    // The clamp to room.left comes last, so a window wider than the screen keeps its left edge on
    // the screen rather than its right.
    left = std::max(room.left(), std::min(left, room.right() - window->width()));
    top = std::max(room.top(), std::min(top, room.bottom() - window->height()));
  }
  window->move(left, top);
}

void PlaceSideBySide(QWidget* left, QWidget* right) {
  const QScreen* screen = left->screen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  // Frames (title bar and borders) as the window system draws them, once the windows are up.
  const int left_frame = left->frameGeometry().width() - left->width();
  const int right_width = right->frameGeometry().width();
  // The width is cut down no further than the minimum width. With a 1920-pixel screen, a 600-pixel
  // right window and 16 pixels of frame, left gets at most 1304.
  const int width = std::max(left->minimumWidth(),
                             std::min(left->width(), room.width() - right_width - left_frame));
  left->resize(width, left->height());
  left->move(room.topLeft());
  const int beside = room.left() + width + left_frame;
  // The right window sits just past the left one's frame, but it is pulled back so that its right
  // edge stays on the screen, and it never goes past the screen's left edge.
  right->move(std::min(beside, std::max(room.left(), room.right() + 1 - right_width)), room.top());
}

void SetForeColour(QWidget* w, QColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  p.setColor(QPalette::Text, c);
  w->setPalette(p);
}

void SetBackColour(QWidget* w, QColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  // Without auto fill, the palette's Window colour would not be painted behind the widget.
  w->setAutoFillBackground(true);
}

void SetFittedText(QLabel* label, const QString& text) {
  // This marks a tool tip that this function set itself, so only that tool tip is cleared when the
  // text fits again.
  static const char kFittedTip[] = "kestrinFittedTip";
  const QFontMetrics metrics(label->font());
  const int room = label->width();
  if (metrics.horizontalAdvance(text) <= room) {
    label->setText(text);
    if (label->property(kFittedTip).toBool()) {
      label->setToolTip(QString());
      label->setProperty(kFittedTip, false);
    }
    return;
  }
  // The text is cut to the label's current width, so a label resized later keeps the old cut until
  // its text is set again.
  label->setText(metrics.elidedText(text, Qt::ElideRight, room));
  label->setToolTip(text);
  label->setProperty(kFittedTip, true);
}

}  // namespace kestrin::ui
