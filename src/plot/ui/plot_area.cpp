#include "plot/ui/plot_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlacePu;

namespace {

QLabel* PlotLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                  double top, QColor colour) {
  QLabel* l = MakeLabel(parent, name, caption);
  l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  ui::SetForeColour(l, colour);
  l->adjustSize();
  PlacePu(l, left, top);
  return l;
}

}  // namespace

PlotArea::PlotArea(QWidget* parent) : QWidget(parent) {
  setObjectName("PlotCanvas");
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QColor snr(255, 0, 0), delay(153, 102, 0), audio(55, 46, 239), doppler(0, 128, 0);

  PlotLabel(this, "Label1", "SNR (dB)", 0, 1122, snr);
  const char* const snr_names[] = {"Label116", "Label33", "Label117", "Label32",
                                   "Label118", "Label31", "Label119"};
  const char* const snr_captions[] = {"45", "40", "35", "30", "25", "20", "15"};
  const double snr_left[] = {70, 0, 0, 0, 0, 0, -120};
  const double snr_top[] = {1326, 1836, 2325, 2800, 3320, 3825, 4283};
  for (size_t i = 0; i < 7; ++i) {
    snr_labels[i] = PlotLabel(this, snr_names[i], snr_captions[i], snr_left[i], snr_top[i], snr);
    // The numbers stand right-aligned against the scale whatever their width.
    snr_labels[i]->setFixedWidth(ui::PxX(360 - snr_left[i]));
    snr_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
  }
  const char* const delay_captions[] = {"0", "5", "ms", "10"};
  const double delay_left[] = {120, 120, 60, 75};
  const double delay_top[] = {5813, 5303, 4997, 4793};
  for (int i = 0; i < 4; ++i) {
    delay_labels[static_cast<size_t>(i)] = PlotLabel(
        this, ui::ArrayName("Label29", i), delay_captions[i], delay_left[i], delay_top[i], delay);
  }
  PlotLabel(this, "Label56", "Frames", 13110, 1122, audio);
  audio_full = PlotLabel(this, "Label114", "1500", 13365, 1326, audio);
  audio_half = PlotLabel(this, "Label57", "750", 13365, 1815, audio);
  audio_zero = PlotLabel(this, "Label58", "0", 13365, 2325, audio);
  audio_zero_double = PlotLabel(this, "Label35", "0", 13480, 3320, audio);
  audio_zero_double->hide();

  for (int i = 0; i < 19; ++i) {
    doppler_labels[static_cast<size_t>(i)] =
        PlotLabel(this, ui::ArrayName("Label34", i), kDopplerLabelCaptions[static_cast<size_t>(i)],
                  13350, 5820, doppler);
  }

  for (int i = 0; i < 18; ++i) {
    QString caption = i == 0 ? "t(s)" : i == 16 ? "t(e)" : i == 17 ? "t(17)" : QString();
    double left = i == 0 ? 210 : i == 16 ? 12960 : i == 17 ? 13440 : 400 + 800 * i;
    QLabel* l = PlotLabel(this, ui::ArrayName("Label6", i), caption, left, 6017, QColor(0, 0, 0));
    l->setMinimumWidth(ui::PxX(600));
    time_labels[static_cast<size_t>(i)] = l;
  }
  time_labels[17]->hide();

  nickname_bar =
      MakeLabel(this, "Label105", QString(),
                "Your Nickname and  Receiver Information. Click to select a new profile.");
  nickname_bar->setAlignment(Qt::AlignCenter);
  nickname_bar->setGeometry(ui::PxX(1500), ui::PxY(1030), ui::PxX(11700), ui::PxY(330));

  loading = MakeLabel(this, "Label115", "Loading file . . . ");
  loading->setAlignment(Qt::AlignCenter);
  loading->setGeometry(ui::PxX(5400), ui::PxY(3400), ui::PxX(2400), ui::PxY(300));
  loading->hide();
  progress_text = MakeLabel(this, "Label134", QString());
  progress_text->setAlignment(Qt::AlignCenter);
  progress_text->setGeometry(ui::PxX(5400), ui::PxY(3700), ui::PxX(2400), ui::PxY(300));
  progress_text->hide();
  QFont mono("Courier New");
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(11);
  main_legend = MakeLabel(this, "Label25", QString());
  compare_legend = MakeLabel(this, "Label147", QString());
  for (QLabel* l : {main_legend, compare_legend}) {
    l->setFont(mono);
    l->hide();
  }
  MakeLabel(this, "Label156", "Changing Background Colour. . .")->hide();
  MakeLabel(this, "Label38", QString())->hide();
}

void PlotArea::EnsureCanvas() {
  qreal dpr = devicePixelRatioF();
  int w = ui::PxX(kClientWidthPu), h = ui::PxY(kClientHeightPu);
  if (!canvas_ || canvas_->image().devicePixelRatio() != dpr) {
    QColor face = palette().color(QPalette::Window);
    canvas_ = std::make_unique<ImageCanvas>(w, h, dpr, face);
  }
}

void PlotArea::PrepareBackground(const BackgroundSettings& s) {
  EnsureCanvas();
  PreparePlotterBackground(*canvas_, s);
  PlaceDopplerLabels(s.doppler_limit);
  update();
}

void PlotArea::PlaceDopplerLabels(int limit) {
  BackgroundResult r = DopplerLabelPlaces(limit);
  for (size_t i = 0; i < doppler_labels.size(); ++i) {
    if (r.doppler_labels[i].placed) {
      PlacePu(doppler_labels[i], r.doppler_labels[i].left, r.doppler_labels[i].top);
    }
  }
  ShowDopplerLabels(limit);
}

void PlotArea::ShowDopplerLabels(int limit) {
  for (int i = 0; i < 19; ++i) {
    // 1 Hz (10) hides 11 to 14; 2 Hz (12) shows 11 and 12; 3 Hz (13) adds 13; 5 Hz (15) adds
    // 14. "0.6" to ".9" (6 to 9) and "5" and above (15 to 18) never show.
    bool shown = i <= 5 || i == 10 || (i >= 11 && i <= 14 && i <= limit);
    doppler_labels[static_cast<size_t>(i)]->setVisible(shown);
  }
}

void PlotArea::SetAudioAmplitudeLabels(int audio_amplitude) {
  if (audio_amplitude == 2) {
    audio_full->setText("1500");
    audio_half->setText("1125");
    audio_zero->setText("750");
    audio_zero_double->show();
    EnsureCanvas();
    canvas_->SetPenWidth(2);
    canvas_->DrawSegment(13250, 2900, 13295, 2900, Rgb{51, 51, 255});
    canvas_->DrawSegment(13250, 3400, 13295, 3400, Rgb{51, 51, 255});
    canvas_->SetPenWidth(1);
  } else {
    audio_full->setText("1500");
    audio_half->setText("750");
    audio_zero->setText("0");
    audio_zero_double->hide();
  }
  for (QLabel* l : {audio_full, audio_half, audio_zero}) l->adjustSize();
  update();
}

void PlotArea::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (canvas_) {
    p.drawImage(event->rect(), canvas_->image(),
                QRectF(event->rect().topLeft() * canvas_->image().devicePixelRatio(),
                       event->rect().size() * canvas_->image().devicePixelRatio()));
  } else {
    p.fillRect(event->rect(), palette().color(QPalette::Window));
  }
}

void PlotArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EnsureCanvas();
}

}  // namespace kestrin
