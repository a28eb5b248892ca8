/*
 * Builds the fixed layout of the timed comment dialog and converts between position offsets and
 * the entries of the position lists. Rows below kTimedComments each get a time box, a text box, a
 * position list and an erase button; the remaining row is the free comment, with a caption and a
 * wider text box shifted down. Both scroll bars start disabled, and the hidden Rfrsh old button
 * sits in Refresh's place. Offset and ShowOffset are static, so the handler can read and set any
 * position list through them.
 */
#include "annotate/ui/text_comments_window.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeButton;
using ui::MakeLabel;
using ui::MakeTextBox;
using ui::PlaceTw;

namespace {
// There are nine positions from +4 down to -4; index 4 is "0".
const char* const kPositions[] = {"+4", "+3", "+2", "+1", "0", "-1", "-2", "-3", "-4"};
}  // namespace

TextCommentsWindow::TextCommentsWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAddComments");
  setWindowTitle("  Add Comments");
  setFixedSize(ui::Px(9600), ui::Px(5640));

  PlaceTw(MakeLabel(this, "Label5", "Time"), 240, 120, 700, 255);
  PlaceTw(MakeLabel(this, "Label6", "Comments  (Max. 40 Characters)"), 1080, 120, 4000, 255);
  PlaceTw(MakeLabel(this, "Label7", "Position"), 6480, 120, 900, 255);
  for (int k = 0; k < kCommentLabels; ++k) {
    const double top = 420 + 420 * k;
    const auto i = static_cast<size_t>(k);
    // Timed rows take the same 420 step; the free row below reuses top with its own shifts.
    if (k < kTimedComments) {
      times[i] = MakeTextBox(this, ui::ArrayName("Text1", k), kCommentTimeMax);
      PlaceTw(times[i], 240, top, 720, 315);
      texts[i] = MakeTextBox(this, ui::ArrayName("Text2", k), kCommentTextMax);
      PlaceTw(texts[i], 1080, top, 5280, 315);
      positions[i] = new QComboBox(this);
      positions[i]->setObjectName(ui::ArrayName("Combo1", k));
      for (const char* p : kPositions) positions[i]->addItem(p);
      // Each list starts at index 4, the "0" entry.
      positions[i]->setCurrentIndex(4);
      PlaceTw(positions[i], 6480, top, 900, 315);
      if (k == 0) positions[i]->setToolTip("Change position (+3 ... -3 rows) to avoid collisions");
      erase[i] =
          MakeButton(this, QStringLiteral("Command%1").arg(4 + k), "X", "Erases This Comment");
      PlaceTw(erase[i], 7500, top, 400, 315);
    } else {
      PlaceTw(
          MakeLabel(this, "Label8", "(Max. 90 Characters)", "Text 7 displays without time stamp"),
          1080, top - 20, 4000, 255);
      texts[i] = MakeTextBox(this, ui::ArrayName("Text2", k), kFreeCommentMax,
                             "Text 7 displays without time stamp");
      // For k = 6, top is 2940, so the caption sits at 2920 and the box at 3200, under the
      // caption.
      PlaceTw(texts[i], 240, top + 260, 7140, 315);
      erase[i] = MakeButton(this, "Command11", "X", "Erases This Comment");
      PlaceTw(erase[i], 7500, top + 260, 400, 315);
    }
  }
  horizontal = new QScrollBar(Qt::Horizontal, this);
  horizontal->setObjectName("HScroll1");
  horizontal->setRange(-kFreeHorizontalRange, kFreeHorizontalRange);
  horizontal->setSingleStep(100);
  // A click in the track moves the comment a visible way, not a pixel.
  horizontal->setPageStep(1000);
  PlaceTw(horizontal, 240, 3780, 7140, 255);
  vertical = new QScrollBar(Qt::Vertical, this);
  vertical->setObjectName("VScroll1");
  vertical->setRange(-kFreeVerticalRange, kFreeVerticalRange);
  vertical->setSingleStep(75);
  vertical->setPageStep(500);
  PlaceTw(vertical, 8100, 420, 255, 3600);
  // The bars stay off until the handler enables them.
  horizontal->setEnabled(false);
  vertical->setEnabled(false);

  PlaceTw(MakeLabel(this, "Label1", "Time span:"), 240, 4200, 1000, 255);
  span_start = MakeLabel(this, "Label2", "");
  PlaceTw(span_start, 1300, 4200, 700, 255);
  PlaceTw(MakeLabel(this, "Label3", "until"), 2050, 4200, 500, 255);
  span_end = MakeLabel(this, "Label4", "");
  PlaceTw(span_end, 2600, 4200, 700, 255);
  vertical_lines = ui::MakeCheck(this, "Check1", "Show Vertical Lines");
  vertical_lines->setChecked(true);
  PlaceTw(vertical_lines, 4200, 4200, 2600, 255);

  refresh = MakeButton(this, "Command2", "Refresh", "Add these Comments");
  clear_all = MakeButton(this, "Command3", "Clear All", "Erases All Comments");
  reset = MakeButton(this, "Command12", "Reset 0");
  close_button = MakeButton(this, "Command1", "Close", "Closes the Add Comments Window");
  replot = MakeButton(this, "Command10", "Rfrsh old",
                      "Refreshes the Text and the Vertical lines after edits");
  replot->hide();
  PlaceTw(refresh, 240, 4800, 1600, 420);
  PlaceTw(clear_all, 2040, 4800, 1600, 420);
  PlaceTw(reset, 3840, 4800, 1600, 420);
  PlaceTw(close_button, 6240, 4800, 1600, 420);
  // While hidden, this button shares Refresh's place.
  PlaceTw(replot, 240, 4800, 1600, 420);
}

// QString::toInt reads the sign, so "+2" gives 2 and "-3" gives -3; text that is not a number
// gives 0.
int TextCommentsWindow::Offset(const QComboBox* box) { return box->currentText().toInt(); }

void TextCommentsWindow::ShowOffset(QComboBox* box, int offset) {
  // This builds the list's spelling: 3 becomes "+3" (index 1), -2 becomes "-2" (index 6), and 0
  // becomes "0" (index 4).
  const QString text = offset > 0 ? QStringLiteral("+%1").arg(offset) : QString::number(offset);
  const int i = box->findText(text);
  // An offset not in the list, such as 7 ("+7"), falls back to index 4, "0".
  box->setCurrentIndex(i < 0 ? 4 : i);
}

}  // namespace kestrin
