/*
 * A base tool window whose "don't show" box, once ticked, hides the note and makes ShowBeside do
 * nothing for as long as the window object lives. The two subclasses only lay out their text and
 * the box.
 */
#include "annotate/ui/smeter_hint_windows.h"

#include <QLabel>

#include "base/ui/controls.h"

namespace kestrin {

using ui::PlaceTw;

HintWindow::HintWindow(QWidget* parent, const char* name, const char* title)
    : QWidget(parent, Qt::Tool) {
  setObjectName(name);
  setWindowTitle(title);
  dont_show_ = ui::MakeCheck(this, "Check1", "Don't show me this again");
  // Ticked, the note goes at once and stays away until the program starts again.
  connect(dont_show_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) hide();
  });
}

void HintWindow::ShowBeside(const QWidget* near) {
  // The box is checked first, so a declined note never comes back, even when the user asks for it
  // again.
  if (Declined()) return;
  // Only a hidden note is moved: one already open stays where the user put it. It goes 8 pixels
  // right of the other window's frame, top-aligned; with no window given, it keeps its last
  // position.
  if (!isVisible() && near) {
    const QRect r = near->frameGeometry();
    move(r.right() + 8, r.top());
  }
  show();
  raise();
}

ZoomCautionWindow::ZoomCautionWindow(QWidget* parent)
    : HintWindow(parent, "frmCaution", "  Caution") {
  setFixedSize(ui::Px(4800), ui::Px(2760));
  QLabel* text = ui::MakeLabel(
      this, "Label1",
      "IMPORTANT: In case you would like to use the ZOOM in your log, please  finish the zoom "
      "first, THEN add the S Meter Levels, otherwise the values will be messed up.");
  text->setWordWrap(true);
  PlaceTw(text, 240, 180, 4320, 1500);
  dont_show_->setToolTip("Don't show me this again during this session of the Kestrin");
  PlaceTw(dont_show_, 240, 1800, 3000, 300);
  ok = ui::MakeButton(this, "Command1", "OK");
  PlaceTw(ok, 3480, 1800, 1080, 420);
  // OK only hides the note, so the box's state is kept for the next ShowBeside.
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

ValidSLevelsWindow::ValidSLevelsWindow(QWidget* parent)
    : HintWindow(parent, "frmValidSLevels", "  S-Meter") {
  setFixedSize(ui::Px(4200), ui::Px(1860));
  PlaceTw(ui::MakeLabel(this, "Label1", "Valid S-Meter levels are:"), 240, 180, 3800, 270);
  PlaceTw(ui::MakeLabel(this, "Label2", "1 ... 9"), 240, 480, 3800, 270);
  PlaceTw(ui::MakeLabel(this, "Label3", "+1, +2 ... +66  (max. allowed: S9 +66 dB)"), 240, 780,
          3800, 270);
  // This note has no button; it goes away when the box is ticked, the window is closed, or the
  // handler hides it.
  PlaceTw(dont_show_, 240, 1260, 3000, 300);
}

}  // namespace kestrin
