/*
 * Builds the trace panel: four check boxes for the SNR, delay, Doppler and audio traces, all
 * ticked at first, and two separate radio pairs for the audio trace's shape and pen width, with
 * labels for the widths. Nothing is acted on here. Each user click becomes a signal carrying the
 * trace or the choice. A mouse release on the thin width label is caught by the event filter and
 * becomes ThinWidthClicked. ShowTicked and ShowWidths only set the controls from state held
 * elsewhere.
 */
#include "plot/ui/trace_options.h"

#include <QButtonGroup>
#include <QEvent>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "plot/audio_trace.h"

namespace kestrin {

using ui::PlaceTw;

TraceOptions::TraceOptions(QWidget* parent) : QWidget(parent) {
  setObjectName("TraceOptions");
  snr = ui::MakeCheck(this, "Check3", "S&NR");
  delay = ui::MakeCheck(this, "Check1", "Dela&y");
  doppler = ui::MakeCheck(this, "Check2", "&Doppler");
  audio = ui::MakeCheck(this, "Check4", "Audi&o");
  ui::SetForeColour(snr, QColor(255, 0, 0));
  ui::SetForeColour(delay, QColor(192, 64, 0));
  ui::SetForeColour(doppler, QColor(0, 128, 0));
  ui::SetForeColour(audio, QColor(55, 46, 239));
  for (QCheckBox* c : {snr, delay, doppler, audio}) c->setChecked(true);
  PlaceTw(snr, 30, 30, 960, 240);
  PlaceTw(delay, 1020, 30, 960, 240);
  PlaceTw(doppler, 30, 270, 960, 240);
  PlaceTw(audio, 1020, 270, 960, 240);

  // Smooth or rough, and thin or thick, are two separate choices.
  smooth = ui::MakeOption(this, "Option4", "Smoo&th");
  rough = ui::MakeOption(this, "Option3", "Roug&h");
  thin = ui::MakeOption(this, "Option2", "Th&in");
  thick = ui::MakeOption(this, "Option1", "Thic&k");
  // Each pair has its own group, so each pair stays exclusive within itself, and choosing rough
  // leaves thin or thick as it was.
  auto* shape = new QButtonGroup(this);
  shape->addButton(smooth);
  shape->addButton(rough);
  auto* width = new QButtonGroup(this);
  width->addButton(thin);
  width->addButton(thick);
  smooth->setChecked(true);
  thin->setChecked(true);
  PlaceTw(smooth, 30, 570, 960, 240);
  PlaceTw(rough, 1020, 570, 960, 240);
  PlaceTw(thin, 30, 810, 720, 240);
  PlaceTw(thick, 1020, 810, 720, 240);
  // The width labels show 1 and 3 until ShowWidths sets them.
  thin_width = ui::MakeLabel(this, "Label181", "1");
  PlaceTw(thin_width, 780, 840, 180, 200);
  thick_width_ = ui::MakeLabel(this, "Label182", "3");
  PlaceTw(thick_width_, 1770, 840, 180, 200);

  const std::pair<QCheckBox*, Trace> boxes[] = {{snr, Trace::kSnr},
                                                {delay, Trace::kDelay},
                                                {doppler, Trace::kDoppler},
                                                {audio, Trace::kAudio}};
  for (const auto& [box, trace] : boxes) {
    // Each lambda captures its trace by value, so one loop serves all four boxes.
    connect(box, &QCheckBox::clicked, this,
            [this, t = trace](bool on) { emit TraceTicked(t, on); });
  }
  connect(rough, &QRadioButton::clicked, this, [this] { emit ShapeChosen(true); });
  connect(smooth, &QRadioButton::clicked, this, [this] { emit ShapeChosen(false); });
  connect(thick, &QRadioButton::clicked, this, [this] { emit WidthChosen(true); });
  connect(thin, &QRadioButton::clicked, this, [this] { emit WidthChosen(false); });
  thin_width->installEventFilter(this);
}

void TraceOptions::ShowTicked(bool delay_ticked, bool doppler_ticked) {
  // setChecked does not emit clicked, so showing the state raises no TraceTicked.
  delay->setChecked(delay_ticked);
  doppler->setChecked(doppler_ticked);
}

void TraceOptions::ShowWidths(const AudioState& a) {
  // A width of 0 shows as an empty label.
  thin_width->setText(a.thin_width == 0 ? QString() : QString::number(a.thin_width));
  thick_width_->setText(a.thick_width == 0 ? QString() : QString::number(a.thick_width));
}

bool TraceOptions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == thin_width && event->type() == QEvent::MouseButtonRelease) {
    emit ThinWidthClicked();
    // Returning true consumes the release; every other event goes on to QWidget's filter.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kestrin
