/*
 * Builds a tool window with three columns (SYNC, FAC, MSC), each holding a count, a
 * correctly-decoded share and a hidden list of times. Show fills all three columns from one
 * analysis and sets the window to its compact size. A mouse release on the frame or a label goes
 * through eventFilter to Expand, which shows the lists. A click on a FAC time is re-emitted as
 * FacTimeChosen.
 */
#include "stats/ui/bit_error_window.h"

#include <QEvent>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "stats/ui/time_list.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

namespace {
constexpr double kWidth = 3990;
// Left edges of the three columns, 1200 apart. Each column's labels are 1100 wide, so neighbouring
// columns do not touch.
constexpr double kColumn[3] = {240, 1440, 2640};
constexpr double kListWidth = 900;
}  // namespace

BitErrorWindow::BitErrorWindow(QWidget* main_window) : QWidget(main_window, Qt::Tool) {
  setObjectName("CheckSYNCusw");
  setWindowTitle("  Bit Errors");
  Frame1 = ui::MakeFrame(this, "Frame1", QString(), "Click to see the times of the errors");
  const char* const heads[3] = {"SYNC", "FAC", "MSC"};
  for (int i = 0; i < 3; ++i) {
    const double x = kColumn[i];
    // ArrayName gives each column its own object name under the shared base name.
    QLabel* head = MakeLabel(Frame1, ui::ArrayName("Label1", i), heads[i]);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    PlaceTw(head, x, 240, 1100, 240);
    counts[i] = MakeLabel(Frame1, ui::ArrayName("Label2", i), "0");
    PlaceTw(counts[i], x, 510, 1100, 240);
    percents[i] = MakeLabel(Frame1, ui::ArrayName("Label3", i), QString());
    PlaceTw(percents[i], x, 1080, 1100, 240);
    lists[i] = ui::MakeList(Frame1, ui::ArrayName("List1", i));
    PlaceTw(lists[i], x, 1680, kListWidth, 2280);
    lists[i]->hide();
    // The lists themselves are not given this filter; only the heads, counts and shares are.
    for (QWidget* w : {static_cast<QWidget*>(head), static_cast<QWidget*>(counts[i]),
                       static_cast<QWidget*>(percents[i])}) {
      w->installEventFilter(this);
    }
  }
  // A single caption placed between the counts row (510) and the shares row (1080) serves all
  // three columns.
  QLabel* decoded = MakeLabel(Frame1, "Label4", "Correctly Decoded:");
  PlaceTw(decoded, 240, 810, 2500, 240);
  decoded->installEventFilter(this);
  // Only the FAC list sends its times on; the SYNC and MSC lists are there to be read.
  lists[1]->setToolTip("Click on a time to set a Marker in the Log");
  connect(lists[1], &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit FacTimeChosen(item->text().toStdString()); });
  Frame1->installEventFilter(this);
  SizeTo(2115, 1680);
}

void BitErrorWindow::SizeTo(double height, double frame_height) {
  setFixedSize(ui::Px(kWidth), ui::Px(height));
  PlaceTw(Frame1, 120, 60, kWidth - 240, frame_height);
}

void BitErrorWindow::Show(const BitErrors& errors, const std::array<std::string, 3>& shown) {
  // Same order as the heads, so column i shows the matching list.
  const std::vector<std::string>* found[3] = {&errors.sync, &errors.fac, &errors.msc};
  for (size_t i = 0; i < 3; ++i) {
    counts[i]->setText(QString::number(found[i]->size()));
    // The shares are shown as the caller passes them and are not worked out from the counts.
    percents[i]->setText(DisplayText(shown[i]));
    ShowTimeList(lists[i], *found[i]);
  }
  // SYNC errors alone do not make the window expandable. For example, 3 SYNC times with empty FAC
  // and MSC lists leave it compact.
  expandable_ = !errors.fac.empty() || !errors.msc.empty();
  expanded_ = false;
  SizeTo(2115, 1680);
  ui::CentreOver(this, parentWidget());
}

void BitErrorWindow::Expand() {
  if (!expandable_) return;
  expanded_ = true;
  // The lists run from 1680 down to 3960, inside the 4095-high frame.
  SizeTo(4525, 4095);
  for (QListWidget* l : lists) l->show();
  ui::CentreOver(this, parentWidget());
}

bool BitErrorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched != lists[1]) Expand();
  return QWidget::eventFilter(watched, event);
}

}  // namespace kestrin
