/*
 * Builds a fixed-size tool window whose frame caption and three value labels (mode, MSC,
 * protection level) describe one entry of the modes list. Show fills them from a ModeDetails, then
 * centres the window on its parent, shows it and brings it to the front. The Close button only
 * hides the window, so the same object is reused for the next entry.
 */
#include "stats/ui/mode_details_window.h"

#include <QPushButton>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

ModeDetailsWindow::ModeDetailsWindow(QWidget* main_window) : QWidget(main_window, Qt::Tool) {
  setObjectName("frmMSCPL");
  setWindowTitle("  MSC and Protection Level");
  setFixedSize(ui::Px(3300), ui::Px(1950));
  // A placeholder caption; Show replaces it with the entry's own.
  Frame1 = ui::MakeFrame(this, "Frame1", "Configuration from ");
  PlaceTw(Frame1, 120, 60, 3060, 1290);
  const char* const captions[3] = {"Mode:", "MSC:", "Protection Level:"};
  QLabel* values[3];
  for (int i = 0; i < 3; ++i) {
    // The rows sit 300 apart starting at 300: Mode at 300, MSC at 600, Protection Level at 900.
    PlaceTw(MakeLabel(Frame1, ui::ArrayName("Label1", i), captions[i]), 180, 300 + 300 * i, 1500,
            240);
    values[i] = MakeLabel(Frame1, ui::ArrayName("Label2", i), QString());
    PlaceTw(values[i], 1740, 300 + 300 * i, 1200, 240);
  }
  // The value labels were made in caption order; here they are tied to their named members.
  mode = values[0];
  msc = values[1];
  protection = values[2];
  QPushButton* close = ui::MakeButton(this, "Command1", "&Close");
  PlaceTw(close, 2040, 1440, 1140, 360);
  // Hiding keeps the window and its labels alive for the next Show.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

void ModeDetailsWindow::Show(const ModeDetails& d) {
  Frame1->setTitle(DisplayText(d.frame_caption));
  mode->setText(DisplayText(d.mode));
  msc->setText(DisplayText(d.msc));
  protection->setText(DisplayText(d.protection));
  // The window is centred before it is shown, so it first appears over the main window.
  ui::CentreOver(this, parentWidget());
  show();
  raise();
}

}  // namespace kestrin
