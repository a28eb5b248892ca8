/*
 * Lays out the Auto Plot group box: the button, three caption and value label pairs, a lamp, and a
 * hidden starter button. Show switches the button text, the lamp colour, and whether interval and
 * countdown are shown, between running and stopped. The handler fills in the label texts.
 */
#include "plot/ui/auto_plot_frame.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

AutoPlotFrame::AutoPlotFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame15");
  setTitle("Auto Plot");
  button = ui::MakeButton(this, "Command23", "Auto Plot", "Refresh and Scroll Options");
  PlaceTw(button, 30, 210, 885, 300);
  PlaceTw(MakeLabel(this, "Label65", "Interval:"), 45, 540, 585, 200);
  interval = MakeLabel(this, "Label73", QString());
  PlaceTw(interval, 630, 540, 330, 200);
  PlaceTw(MakeLabel(this, "Label146", "Refresh:"), 45, 740, 585, 200);
  countdown = MakeLabel(this, "Label145", QString());
  PlaceTw(countdown, 630, 740, 330, 200);
  PlaceTw(MakeLabel(this, "Label141", "Scroll:"), 45, 940, 585, 200);
  scroll = MakeLabel(this, "Label148", QString());
  PlaceTw(scroll, 630, 940, 330, 200);
  // The frame is as narrow as the button strip: its texts take a smaller font, so that " 30 min"
  // fits beside "Scroll:".
  for (QLabel* l : findChildren<QLabel*>()) {
    QFont f = l->font();
    f.setPixelSize(10);
    l->setFont(f);
  }
  // Once the font is smaller, the three value labels move left to 560 and widen to 420, keeping
  // their rows.
  for (QLabel* l : {interval, countdown, scroll})
    l->setGeometry(ui::Px(560), l->y(), ui::Px(420), l->height());
  lamp = MakeLabel(this, "Label142", QString());
  PlaceTw(lamp, 45, 1170, 870, 90);
  // Starts in the stopped look: grey lamp, with interval and countdown hidden.
  Show(false);

  // Hidden starter that arms the auto-plot timer.
  starter =
      ui::MakeButton(this, "Command21", "Auto Plot", "Auto Plot possible when Dream is logging");
  starter->hide();
}

void AutoPlotFrame::Show(bool running) {
  button->setText(running ? "Stop" : "Auto Plot");
  // Green while running and grey when stopped; the scroll label stays visible either way, and the
  // handler sets it to "Off" when stopped.
  ui::SetBackColour(lamp, running ? QColor(0, 192, 0) : QColor(128, 128, 128));
  interval->setVisible(running);
  countdown->setVisible(running);
}

}  // namespace kestrin
