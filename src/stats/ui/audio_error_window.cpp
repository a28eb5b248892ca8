/*
 * Builds a tool window over the main window that shows how many rows the audio-error analysis
 * counted and which rows count. Show fills the labels and the time list and sets the window to its
 * compact size. A mouse release on the frame or a label goes through eventFilter to Expand, which
 * grows the window and shows the list, but only when the list has times.
 */
#include "stats/ui/audio_error_window.h"

#include <QEvent>

#include "base/ui/controls.h"
#include "stats/ui/time_list.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

namespace {
// One width serves both the window and its frame: the frame sits 120 in from the left and is
// kWidth - 240 wide, leaving equal margins.
constexpr double kWidth = 3120;
constexpr double kListWidth = 900;
}  // namespace

AudioErrorWindow::AudioErrorWindow(QWidget* main_window) : QWidget(main_window, Qt::Tool) {
  setObjectName("CheckAUDIOfail");
  setWindowTitle("   Audio Errors");
  Frame1 = ui::MakeFrame(this, "Frame1", QString(), "Click to see the times of the errors");
  QLabel* caption = MakeLabel(Frame1, "Label1", "Errors in the Decoded Audio ");
  PlaceTw(caption, 180, 240, 2500, 240);
  count = MakeLabel(Frame1, "Label2", "0");
  QFont bold = count->font();
  bold.setBold(true);
  count->setFont(bold);
  PlaceTw(count, 180, 510, 2500, 240);
  threshold = MakeLabel(Frame1, "Label3", QString());
  PlaceTw(threshold, 180, 780, 2700, 240);
  List1 = ui::MakeList(Frame1, "List1");
  PlaceTw(List1, 180, 1200, kListWidth, 2280);
  // The list stays hidden until Expand, so the compact window shows only the count and the
  // threshold.
  List1->hide();
  // Each of these widgets reports its events here, so a click almost anywhere in the window
  // reaches Expand.
  for (QWidget* w :
       {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(caption), static_cast<QWidget*>(count),
        static_cast<QWidget*>(threshold), static_cast<QWidget*>(List1)}) {
    w->installEventFilter(this);
  }
  // Starts at the same compact size that Show restores.
  SizeTo(1650, 1250);
}

// Window size and frame height are set together, so every layout the window takes has a frame that
// matches it.
void AudioErrorWindow::SizeTo(double height, double frame_height) {
  setFixedSize(ui::Px(kWidth), ui::Px(height));
  PlaceTw(Frame1, 120, 60, kWidth - 240, frame_height);
}

void AudioErrorWindow::Show(const AudioErrors& errors) {
  // One entry in times for each row below the threshold, so the count is the list's length.
  count->setText(QString::number(errors.times.size()));
  threshold->setText(
      QStringLiteral("(rows with fewer than %1 frames decoded)").arg(errors.threshold));
  ShowTimeList(List1, errors.times);
  expanded_ = false;
  SizeTo(1650, 1250);
  ui::CentreOver(this, parentWidget());
}

void AudioErrorWindow::Expand() {
  // With no times there is nothing to list, so a click leaves the window compact.
  if (List1->count() == 0) return;
  expanded_ = true;
  // The list's bottom edge at 1200 + 2280 = 3480 fits inside the 3700-high frame.
  SizeTo(4125, 3700);
  List1->show();
  ui::CentreOver(this, parentWidget());
}

bool AudioErrorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched != List1->viewport()) Expand();
  return QWidget::eventFilter(watched, event);
}

}  // namespace kestrin
