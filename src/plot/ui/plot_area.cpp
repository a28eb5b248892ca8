/*
 * Renders the plot window's client area. A cached ImageCanvas holds the background and traces, and
 * labels laid over it carry the scales, legend, notices, mode tags and a pointer readout.
 * EnsureCanvas rebuilds the canvas whenever the geometry, pixel ratio or pixel size no longer
 * match; paintEvent only copies it out and draws the readout line on top. Pointer moves over the
 * widget or over any of its direct child labels go through PointerAt, which reports positions in
 * plot units. Presses and releases become drag, double-click and label-click signals. Positions
 * are kept in plot units and converted through the current PlotGeometry.
 */
#include "plot/ui/plot_area.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>
#include <algorithm>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/version.h"
#include "plot/audio_trace.h"
#include "plot/plot_state.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlacePu;

namespace {

// Gives the label mouse events explicitly, colours its text, sizes it to its caption and puts its
// top left corner at (left, top) in plot units.
QLabel* PlotLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                  double top, QColor colour) {
  QLabel* l = MakeLabel(parent, name, caption);
  l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  ui::SetForeColour(l, colour);
  l->adjustSize();
  PlacePu(l, left, top);
  return l;
}

// Where the SNR scale's numbers stand (plot units): right-aligned against the scale at 360.
constexpr double kSnrLabelLeft[] = {70, 0, 0, 0, 0, 0, -120};
// Entry i of each array belongs to SNR label i, from 45 at the top down to 15. The first and last
// labels have their own left offsets; the others start at 0.
constexpr double kSnrLabelTop[] = {1326, 1836, 2325, 2800, 3320, 3825, 4283};
constexpr double kSnrLabelRight = 360;

// A scale number in its place; one wider than its place (the RF scale's "+100") reaches
// further left, and where the window's edge stops it, as far right as it must to show whole.
void SetScaleText(QLabel* l, double design_left, double top, const QString& text) {
  // For example, with design_left 0 the room is PxX(360) - PxX(0) pixels. A text wider than that
  // moves left to right minus its width. If that goes below 0, the label starts at 0 and its right
  // edge is pushed out to the text's width.
  l->setText(text);
  int right = ui::PxX(kSnrLabelRight);
  int left = ui::PxX(design_left);
  const int needed = l->fontMetrics().horizontalAdvance(text);
  if (right - left < needed) {
    left = right - needed;
    if (left < 0) {
      left = 0;
      right = needed;
    }
  }
  // Left of the field a pixel is 15 plot units at every size of the window.
  ui::PlacePu(l, left * 15.0, top);
  // The width is set from the final left and right so the right-aligned text ends at right.
  l->resize(right - left, l->height());
}

}  // namespace

PlotArea::PlotArea(QWidget* parent) : QWidget(parent) {
  setObjectName("PlotCanvas");
  // paintEvent covers every pixel it is asked for, with the canvas image or the window colour, so
  // Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QColor snr(255, 0, 0), delay(153, 102, 0), audio(55, 46, 239), doppler(0, 128, 0);

  PlotLabel(this, "Label1", "SNR (dB)", 0, 1122, snr);
  const char* const snr_names[] = {"Label116", "Label33", "Label117", "Label32",
                                   "Label118", "Label31", "Label119"};
  const char* const snr_captions[] = {"45", "40", "35", "30", "25", "20", "15"};
  const double* snr_left = kSnrLabelLeft;
  for (size_t i = 0; i < 7; ++i) {
    snr_labels_[i] =
        PlotLabel(this, snr_names[i], snr_captions[i], snr_left[i], kSnrLabelTop[i], snr);
    // The numbers stand right-aligned against the scale whatever their width.
    snr_labels_[i]->resize(ui::PxX(kSnrLabelRight - snr_left[i]), snr_labels_[i]->height());
    snr_labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
  }
  const char* const delay_captions[] = {"0", "5", "ms", "10"};
  const double delay_left[] = {120, 120, 60, 75};
  const double delay_top[] = {5813, 5303, 4997, 4793};
  for (int i = 0; i < 4; ++i) {
    // Index 2 is the "ms" unit label, which ShowSourceScales shows or hides.
    delay_labels_[static_cast<size_t>(i)] = PlotLabel(
        this, ui::ArrayName("Label29", i), delay_captions[i], delay_left[i], delay_top[i], delay);
  }
  PlotLabel(this, "Label56", "Frames", 13110, 1122, audio);
  audio_full_ = PlotLabel(this, "Label114", "1500", 13365, 1326, audio);
  audio_half_ = PlotLabel(this, "Label57", "750", 13365, 1815, audio);
  audio_zero_ = PlotLabel(this, "Label58", "0", 13365, 2325, audio);
  // This second zero belongs only to the doubled audio scale: SetAudioAmplitudeLabels shows it for
  // amplitude 2, and ShowSourceScales hides it when the delay unit shows.
  audio_zero_double_ = PlotLabel(this, "Label35", "0", 13480, 3320, audio);
  audio_zero_double_->hide();

  // All 19 labels start at one place. PlaceDopplerLabels moves the ones its result places, and
  // ShowDopplerLabels chooses which ones are visible.
  for (int i = 0; i < 19; ++i) {
    doppler_labels_[static_cast<size_t>(i)] =
        PlotLabel(this, ui::ArrayName("Label34", i), kDopplerLabelCaptions[static_cast<size_t>(i)],
                  13350, 5820, doppler);
  }

  // Labels 0, 16 and 17 get fixed captions and lefts, and 17 is hidden. Labels 1 to 15 start blank
  // and stand 800 units apart, from 1200 to 12400; ShowTimeAxis fills them in later.
  for (int i = 0; i < 18; ++i) {
    QString caption = i == 0 ? "t(s)" : i == 16 ? "t(e)" : i == 17 ? "t(17)" : QString();
    double left = i == 0 ? 210 : i == 16 ? 12960 : i == 17 ? 13440 : 400 + 800 * i;
    QLabel* l = PlotLabel(this, ui::ArrayName("Label6", i), caption, left, 6017, QColor(0, 0, 0));
    l->setMinimumWidth(ui::PxX(600));
    time_labels_[static_cast<size_t>(i)] = l;
  }
  time_labels_[17]->hide();

  nickname_bar_ =
      MakeLabel(this, "Label105", QString(),
                "Your Nickname and  Receiver Information. Click to select a new profile.");
  nickname_bar_->setAlignment(Qt::AlignCenter);
  // Releases on the bar are caught in eventFilter and become NicknameBarClicked.
  nickname_bar_->installEventFilter(this);
  ui::PlacePuRect(nickname_bar_, 1500, 1030, 11700, 330);

  loading_ = MakeLabel(this, "Label115", "Loading file . . . ");
  loading_->setAlignment(Qt::AlignCenter);
  ui::PlacePuRect(loading_, 5400, 3400, 2400, 300);
  loading_->hide();
  progress_text_ = MakeLabel(this, "Label134", QString());
  progress_text_->setAlignment(Qt::AlignCenter);
  ui::PlacePuRect(progress_text_, 5400, 3700, 2400, 300);
  progress_text_->hide();
  // A monospaced face at a fixed pixel size keeps characters in the legend lines and mode tags in
  // columns.
  QFont mono("Courier New");
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(11);
  main_legend_ = MakeLabel(this, "Label25", QString());
  compare_legend_ = MakeLabel(this, "Label147", QString());
  // The log lines stand right of the legend, each on the row of its log's names.
  PlacePu(main_legend_, 4500, 5420);
  PlacePu(compare_legend_, 4500, 5620);
  for (QLabel* l : {main_legend_, compare_legend_}) {
    l->setFont(mono);
    l->hide();
  }
  // Names at left 1550 pair with swatches at 1300, and names at 3000 pair with swatches at 2800.
  // Tops 5420 and 5620 put each name on its log's row.
  const char* const names[] = {"Main Audio", "Compare SNR", "Main SNR", "Compare Audio"};
  const double name_left[] = {3000, 1550, 1550, 3000};
  const double name_top[] = {5420, 5620, 5420, 5620};
  for (size_t i = 0; i < legend_names_.size(); ++i) {
    QLabel* l = PlotLabel(this, ui::ArrayName("Label174", static_cast<int>(i)), names[i],
                          name_left[i], name_top[i], QColor(153, 153, 153));
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    l->hide();
    legend_names_[i] = l;
  }
  auto swatch = [this](const char* name, double left, double top, QColor colour) {
    QLabel* l = MakeLabel(this, name, QString());
    ui::SetBackColour(l, colour);
    ui::PlacePuRect(l, left, top, 200, 110);
    l->hide();
    return l;
  };
  // The compare SNR swatch is kept apart from the other three because ShowLegend shows it together
  // with the names, not with the other swatches.
  compare_snr_swatch_ = swatch("Label175", 1300, 5650, QColor(255, 128, 0));
  legend_swatches_ = {swatch("Label176", 1300, 5450, QColor(255, 0, 0)),
                      swatch("Label177", 2800, 5450, QColor(0, 102, 255)),
                      swatch("Label178", 2800, 5650, QColor(251, 255, 255))};
  for (size_t i = 0; i < mode_labels_.size(); ++i) {
    QLabel* l = MakeLabel(this, ui::ArrayName("Label8", static_cast<int>(i)), QString(),
                          "Mode used from this time on");
    ui::SetBackColour(l, palette().color(QPalette::Window));
    l->setFont(mono);
    l->hide();
    mode_labels_[i] = l;
  }
  background_notice_ = MakeLabel(this, "Label156", "Changing Background Colour. . .");
  background_notice_->setAlignment(Qt::AlignCenter);
  ui::PlacePuRect(background_notice_, 5000, 3400, 3200, 300);
  ui::SetForeColour(background_notice_, QColor(255, 0, 0));
  background_notice_->hide();
  // A transparent spot near the field's top left corner that brings the S-meter levels back.
  spot_ = MakeLabel(this, "Label155", QString());
  spot_->setAttribute(Qt::WA_TranslucentBackground);
  PlacePu(spot_, 420, 1420);
  spot_->resize(ui::Px(150), ui::Px(118));
  // Releases on the spot are caught in eventFilter and become SpotClicked.
  spot_->installEventFilter(this);
  // In the field's bottom right corner, where no trace label stands.
  version_label_ = PlotLabel(this, "Label38", QString::fromStdString("V." + VersionText()), 12500,
                             5650, QColor(153, 153, 153));
  version_label_->hide();
  // The readout: not one of the window's own labels, shown only while the pointer is over
  // the field, so the window at rest is as it always was.
  readout_ = MakeLabel(this, "LabelReadout", "");
  readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
  readout_->setStyleSheet(
      "QLabel { background: rgba(255, 255, 224, 230); color: black; padding: 1px 3px; }");
  readout_->hide();
  // The pointer is followed over the labels that lie on the field too (comments, legends,
  // scales): a move over one of them is a move over the field at that place.
  setMouseTracking(true);
  // Only the children that exist at this point are hooked. The rubber band that mousePressEvent
  // creates later is not among them.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child == readout_) continue;
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

// Tags beyond the number of labels are dropped, and labels beyond the number of tags are hidden.
// Each shown label is raised above its siblings.
void PlotArea::ShowModeLabels(const std::vector<PlotTag>& tags) {
  for (size_t i = 0; i < mode_labels_.size(); ++i) {
    QLabel* l = mode_labels_[i];
    if (i >= tags.size()) {
      l->hide();
      continue;
    }
    l->setText(tags[i].text);
    l->adjustSize();
    PlacePu(l, tags[i].left, tags[i].top);
    l->show();
    l->raise();
  }
}

void PlotArea::ShowVersionLabel(bool shown) {
  version_label_->setVisible(shown);
  if (shown) version_label_->raise();
}

void PlotArea::EnsureCanvas() {
  qreal dpr = devicePixelRatioF();
  // The canvas is the client size in pixels plus the geometry's extra width and height.
  const int w = ui::PxX(kClientWidthPu) + qRound(geometry_.extra_width);
  const int h = ui::PxY(kClientHeightPu) + qRound(geometry_.extra_height);
  // The canvas is recreated when it is missing, when the pixel ratio has changed, when its image
  // size differs (1000×600 at ratio 1.5 needs 1500×900), or when its geometry differs. A new
  // canvas starts filled with the window colour, so everything drawn before is gone.
  if (!canvas_ || canvas_->image().devicePixelRatio() != dpr ||
      canvas_->image().size() != QSize(qRound(w * dpr), qRound(h * dpr)) ||
      !(canvas_->geometry() == geometry_)) {
    QColor face = palette().color(QPalette::Window);
    canvas_ = std::make_unique<ImageCanvas>(w, h, dpr, face);
    canvas_->SetGeometry(geometry_);
  }
}

void PlotArea::SetGeometry(const PlotGeometry& geometry) {
  // Equal geometry returns early, so there is no readout reset and no SizeChanged.
  if (geometry == geometry_) return;
  geometry_ = geometry;
  EnsureCanvas();
  ui::SetPlotGeometry(window(), geometry_);
  // Empty text clears the readout line and label, whose positions were worked out for the old
  // geometry.
  ShowReadout(0, QString());
  update();
  emit SizeChanged();
}

void PlotArea::PrepareBackground(const BackgroundSettings& s) {
  // The canvas must exist before the background is drawn into it.
  EnsureCanvas();
  PreparePlotterBackground(*canvas_, s);
  StyleNotices(s.plot_background);
  PlaceDopplerLabels(s.doppler_limit);
  update();
}

void PlotArea::PlaceDopplerLabels(int limit) {
  BackgroundResult r = DopplerLabelPlaces(limit);
  for (size_t i = 0; i < doppler_labels_.size(); ++i) {
    if (r.doppler_labels[i].placed) {
      PlacePu(doppler_labels_[i], r.doppler_labels[i].left, r.doppler_labels[i].top);
    }
  }
  ShowDopplerLabels(limit);
}

void PlotArea::ShowDopplerLabels(int limit) {
  // Labels 0 to 5 and 10 show at every limit.
  for (int i = 0; i < 19; ++i) {
    // 1 Hz (10) hides 11 to 14; 2 Hz (12) shows 11 and 12; 3 Hz (13) adds 13; 5 Hz (15) adds
    // 14. "0.6" to ".9" (6 to 9) and "5" and above (15 to 18) never show.
    bool shown = i <= 5 || i == 10 || (i >= 11 && i <= 14 && i <= limit);
    doppler_labels_[static_cast<size_t>(i)]->setVisible(shown);
  }
}

void PlotArea::SetAudioAmplitudeLabels(int audio_amplitude) {
  // At amplitude 2 the scale reads 1500, 1125 and 750. Two short ticks are drawn into the canvas
  // at 2900 and 3400 with a 2-pixel pen, and the pen returns to width 1 for later drawing. Any
  // other value restores 1500, 750 and 0. The ticks live in the canvas image, not in a label.
  if (audio_amplitude == 2) {
    audio_full_->setText("1500");
    audio_half_->setText("1125");
    audio_zero_->setText("750");
    audio_zero_double_->show();
    EnsureCanvas();
    canvas_->SetPenWidth(2);
    canvas_->DrawSegment(13250, 2900, 13295, 2900, Rgb{51, 51, 255});
    canvas_->DrawSegment(13250, 3400, 13295, 3400, Rgb{51, 51, 255});
    canvas_->SetPenWidth(1);
  } else {
    audio_full_->setText("1500");
    audio_half_->setText("750");
    audio_zero_->setText("0");
    audio_zero_double_->hide();
  }
  for (QLabel* l : {audio_full_, audio_half_, audio_zero_}) l->adjustSize();
  update();
}

void PlotArea::ShowAudioCaptions(const AudioState& a) {
  audio_full_->setText(QString::fromStdString(a.full_scale_caption));
  audio_half_->setText(QString::fromStdString(a.half_scale_caption));
  audio_zero_->setText(QString::fromStdString(a.zero_caption));
  for (QLabel* l : {audio_full_, audio_half_, audio_zero_}) l->adjustSize();
}

void PlotArea::ShowTimeAxis(const TimeAxis& axis) {
  // Entry k drives time_labels_[k] directly, so axis.labels must hold at most 18 entries. A label
  // keeps its old place unless set_left is true, and its old tooltip unless a new one is given.
  for (size_t k = 0; k < axis.labels.size(); ++k) {
    const TimeLabel& l = axis.labels[k];
    QLabel* label = time_labels_[k];
    label->setText(QString::fromStdString(l.caption));
    label->adjustSize();
    if (l.set_left) ui::PlacePu(label, l.left, 6017);
    label->setVisible(l.visible);
    if (l.tooltip) label->setToolTip(QString::fromStdString(*l.tooltip));
  }
}

void PlotArea::ShowSnrScale(bool shifted) {
  static const char* const kPlain[] = {"45", "40", "35", "30", "25", "20", "15"};
  static const char* const kShifted[] = {"55", "50", "45", "40", "35", "30", "25"};
  for (size_t i = 0; i < snr_labels_.size(); ++i) {
    // The shifted scale reads ten dB higher on every label.
    SetScaleText(snr_labels_[i], kSnrLabelLeft[i], kSnrLabelTop[i],
                 shifted ? kShifted[i] : kPlain[i]);
  }
  snr_shifted_ = shifted;
  // An active RF scale is reapplied so the even labels keep their RF captions over the plain texts
  // just set.
  if (rf_scale_) ShowRfScale(rf_scale_);
}

void PlotArea::ShowRfScale(const std::optional<std::array<QString, 4>>& captions) {
  // restore is worked out before rf_scale_ is overwritten. ShowSnrScale calls back here only while
  // rf_scale_ is set, and it is empty by then, so the two calls do not loop.
  const bool restore = rf_scale_ && !captions;
  rf_scale_ = captions;
  for (size_t i = 0; i < snr_labels_.size(); ++i) {
    QLabel* l = snr_labels_[i];
    // With captions, labels 0, 2, 4 and 6 take captions 0 to 3 in dark grey, and the odd labels
    // hide. Without captions, the odd labels show again and the even labels turn red.
    if (i % 2 == 1) {
      l->setVisible(!captions);
    } else if (captions) {
      SetScaleText(l, kSnrLabelLeft[i], kSnrLabelTop[i], (*captions)[i / 2]);
      ui::SetForeColour(l, QColor(64, 64, 64));
    } else {
      ui::SetForeColour(l, QColor(255, 0, 0));
    }
  }
  if (restore) ShowSnrScale(snr_shifted_);
  // The bar keeps its right edge over the field's.
  const double left = captions ? 2040 : 1500;
  // At left 2040 the bar is 11160 units wide; at 1500 it is 11700, so both end at 13200.
  ui::PlacePuRect(nickname_bar_, left, 1030, 13200 - left, 330);
}

void PlotArea::ShowNickname(const QString& text) { nickname_bar_->setText(text); }

bool PlotArea::eventFilter(QObject* watched, QEvent* event) {
  // A move over a direct child is mapped into this widget's coordinates and handled as a move over
  // the field. It is not consumed, so the child still receives it.
  if (event->type() == QEvent::MouseMove && watched != this) {
    if (auto* w = qobject_cast<QWidget*>(watched); w && w->parentWidget() == this) {
      PointerAt(w->mapToParent(static_cast<QMouseEvent*>(event)->position()));
    }
  }
  // Releases on the bar, the spot or a legend name are consumed, so the child never sees them.
  if (watched == nickname_bar_ && event->type() == QEvent::MouseButtonRelease) {
    emit NicknameBarClicked();
    return true;
  }
  if (watched == spot_ && event->type() == QEvent::MouseButtonRelease) {
    emit SpotClicked();
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      std::find(legend_names_.begin(), legend_names_.end(), watched) != legend_names_.end()) {
    emit LegendNameClicked();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void PlotArea::ShowNotice(const QString& text) {
  loading_->setText(text);
  loading_->show();
  loading_->raise();
}

void PlotArea::HideNotices() {
  loading_->hide();
  progress_text_->hide();
}

void PlotArea::ShowBackgroundNotice(bool shown) {
  background_notice_->setVisible(shown);
  if (shown) background_notice_->raise();
}

void PlotArea::StyleNotices(int plot_background) {
  // A plot background of 20 gives the dark field colours; any other value gives the light ones.
  bool black = plot_background == 20;
  const QColor field = black ? QColor(20, 20, 20) : QColor(255, 255, 255);
  ui::SetBackColour(background_notice_, field);
  for (QLabel* l : {loading_, progress_text_}) {
    ui::SetBackColour(l, field);
    ui::SetForeColour(l, black ? QColor(204, 204, 204) : QColor(20, 20, 20));
  }
  // The legend stands on the field: its back is the field's, its names grey on either.
  std::vector<QLabel*> legend(legend_names_.begin(), legend_names_.end());
  legend.push_back(main_legend_);
  legend.push_back(compare_legend_);
  for (QLabel* l : legend) {
    ui::SetBackColour(l, field);
    ui::SetForeColour(l, QColor(153, 153, 153));
  }
}

// The two legend lines, the names and the swatches are shown independently by their three flags.
// The compare SNR swatch follows the names.
void PlotArea::ShowLegend(const CompareLegend& legend) {
  main_legend_->setText(DisplayText(legend.main_line));
  compare_legend_->setText(DisplayText(legend.compare_line));
  for (QLabel* l : {main_legend_, compare_legend_}) {
    l->adjustSize();
    l->setVisible(legend.lines_shown);
    l->raise();
  }
  for (QLabel* l : legend_names_) {
    l->setVisible(legend.names_shown);
    l->raise();
  }
  compare_snr_swatch_->setVisible(legend.names_shown);
  for (QLabel* l : legend_swatches_) l->setVisible(legend.swatches_shown);
}

void PlotArea::ShowSourceScales(bool delay_unit) {
  delay_labels_[2]->setVisible(delay_unit);
  if (delay_unit) audio_zero_double_->hide();
}

void PlotArea::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (canvas_) {
    // Only the exposed rectangle is copied, read from the image scaled by its pixel ratio. For
    // example, a rect at (10,10) of size 50×20 at ratio 2 reads (20,20), 100×40 from the image.
    p.drawImage(event->rect(), canvas_->image(),
                QRectF(event->rect().topLeft() * canvas_->image().devicePixelRatio(),
                       event->rect().size() * canvas_->image().devicePixelRatio()));
  } else {
    p.fillRect(event->rect(), palette().color(QPalette::Window));
  }
  // The readout's line, over the picture and never drawn into it.
  if (cursor_x_) {
    p.setPen(QPen(QColor(160, 160, 160), 1));
    const int x = PixX(*cursor_x_);
    p.drawLine(x, PixY(kFieldTop), x, PixY(kFieldBottom));
  }
}

namespace {

// A drag shorter than this (pixels) is a click.
constexpr double kDragPixels = 4;

}  // namespace

const PlotGeometry& PlotArea::Geometry() const { return geometry_; }

int PlotArea::PixX(double x) const { return qRound(Geometry().XPixels(x)); }
int PlotArea::PixY(double y) const { return qRound(Geometry().YPixels(y)); }
double PlotArea::UnitsX(const QPointF& p) const { return Geometry().XUnits(p.x()); }

// The test is inclusive on all four field edges, in plot units.
bool PlotArea::OverField(const QPointF& p) const {
  const double x = Geometry().XUnits(p.x()), y = Geometry().YUnits(p.y());
  return x >= kFieldLeft && x <= kFieldRight && y >= kFieldTop && y <= kFieldBottom;
}

QRect PlotArea::CursorRect(double x) const {
  // The rect is 3 pixels wide around the line so a repaint covers the 1-pixel line after rounding.
  // The +1 includes the bottom row.
  return QRect(PixX(x) - 1, PixY(kFieldTop), 3, PixY(kFieldBottom) - PixY(kFieldTop) + 1);
}

void PlotArea::ShowReadout(double x, const QString& text) {
  // The old line's area is repainted first so a moved line leaves nothing behind. Empty text is
  // the only way to clear the readout.
  if (cursor_x_) update(CursorRect(*cursor_x_));
  if (text.isEmpty()) {
    cursor_x_.reset();
    readout_->hide();
    return;
  }
  cursor_x_ = x;
  update(CursorRect(x));
  readout_->setText(text);
  readout_->adjustSize();
  // Beside the line, on the side with room, at the field's top.
  int left = PixX(x) + 8;
  // For example, with the line at pixel 500, a readout 120 pixels wide and the field's right edge
  // at 580, 508 + 120 passes 580, so the readout moves to 372. The max below keeps it from
  // starting left of the field.
  if (left + readout_->width() > PixX(kFieldRight)) left = PixX(x) - 8 - readout_->width();
  readout_->move(std::max(PixX(kFieldLeft), left), PixY(kFieldTop) + 4);
  readout_->show();
  readout_->raise();
}

void PlotArea::mouseMoveEvent(QMouseEvent* event) {
  PointerAt(event->position());
  QWidget::mouseMoveEvent(event);
}

void PlotArea::PointerAt(const QPointF& p) {
  // During a drag the band spans from the press position to the pointer, clamped to the field's x
  // range.
  if (drag_from_ && drag_band_) {
    const int a = PixX(*drag_from_);
    const int b = qBound(PixX(kFieldLeft), qRound(p.x()), PixX(kFieldRight));
    drag_band_->setGeometry(
        QRect(QPoint(std::min(a, b), PixY(kFieldTop)), QPoint(std::max(a, b), PixY(kFieldBottom))));
  }
  if (OverField(p)) {
    emit PointerOverField(UnitsX(p));
  } else if (cursor_x_) {
    emit PointerLeftField();
  }
}

void PlotArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OverField(event->position())) {
    // A drag starts only for a left press inside the field. The band is created once and reused
    // for later drags.
    drag_from_ = UnitsX(event->position());
    if (!drag_band_) drag_band_ = new QRubberBand(QRubberBand::Rectangle, this);
    drag_band_->setGeometry(
        QRect(PixX(*drag_from_), PixY(kFieldTop), 1, PixY(kFieldBottom) - PixY(kFieldTop)));
    drag_band_->show();
  }
  QWidget::mousePressEvent(event);
}

void PlotArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && drag_from_) {
    const double from = *drag_from_;
    drag_from_.reset();
    if (drag_band_) drag_band_->hide();
    // The end is clamped to the field. Ends fewer than 4 pixels apart count as a click and emit
    // nothing; 3 pixels apart emits nothing, 4 emits. from may be greater than to when the drag
    // goes leftward.
    const double to = std::clamp(UnitsX(event->position()), kFieldLeft, kFieldRight);
    if (std::abs(Geometry().XPixels(to) - Geometry().XPixels(from)) >= kDragPixels) {
      emit FieldDragged(from, to);
    }
  }
  QWidget::mouseReleaseEvent(event);
}

void PlotArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OverField(event->position())) {
    emit FieldDoubleClicked();
  }
  QWidget::mouseDoubleClickEvent(event);
}

void PlotArea::leaveEvent(QEvent* event) {
  // Leaving the widget clears the readout through the same signal a move off the field uses, but
  // only while a line is shown.
  if (cursor_x_) emit PointerLeftField();
  QWidget::leaveEvent(event);
}

void PlotArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // EnsureCanvas recreates the canvas only if its size, pixel ratio or geometry no longer match.
  EnsureCanvas();
}

}  // namespace kestrin
