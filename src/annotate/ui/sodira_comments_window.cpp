/*
 * Builds the SoDiRa comment dialog's fixed layout: seven rows of option button, text box and erase
 * button, then the two scroll bars, the vertical-lines check and the command buttons. Only row 0's
 * text starts enabled, to match the checked first option. The handler fills these controls and
 * reacts to them.
 */
#include "annotate/ui/sodira_comments_window.h"

#include "annotate/sodira_comments.h"
#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeButton;
using ui::MakeLabel;
using ui::PlaceTw;

SoDiRaCommentsWindow::SoDiRaCommentsWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAddSoDiRaComments");
  setWindowTitle("  Add SoDiRa SoDiRaComments");
  setFixedSize(ui::Px(8760), ui::Px(5400));

  PlaceTw(MakeLabel(this, "Label6", "Comments  (Max. 40 Characters)"), 720, 120, 4000, 255);
  for (int k = 0; k < kCommentLabels; ++k) {
    const auto i = static_cast<size_t>(k);
    const bool free_row = k == kCommentLabels - 1;
    // The last row sits 260 lower to leave room for its caption; for k = 6, top = 420 + 2520 + 260
    // = 3200, and its caption is at 2920.
    const double top = 420 + 420 * k + (free_row ? 260 : 0);
    if (free_row) {
      PlaceTw(
          MakeLabel(this, "Label8", "(Max. 90 Characters)", "Text 7 displays without time stamp"),
          720, top - 280, 4000, 255);
    }
    rows[i] = ui::MakeOption(this, ui::ArrayName("Option1", k), QString::number(k + 1));
    PlaceTw(rows[i], 120, top, 560, 315);
    // The free row gets the longer kFreeCommentMax limit.
    texts[i] = ui::MakeTextBox(this, ui::ArrayName("Text2", k),
                               free_row ? kFreeCommentMax : kSoDiRaCommentMax,
                               free_row ? "Text 7 displays without time stamp" : QString());
    PlaceTw(texts[i], 720, top, 6660, 315);
    texts[i]->setEnabled(k == 0);
    erase[i] = MakeButton(
        this, free_row ? QStringLiteral("Command11") : QStringLiteral("Command%1").arg(4 + k), "X",
        "Erases This Comment");
    PlaceTw(erase[i], 7500, top, 400, 315);
  }
  rows[0]->setChecked(true);

  horizontal = new QScrollBar(Qt::Horizontal, this);
  horizontal->setObjectName("HScroll1");
  // The range is symmetric, so 0 lies in the middle and means no horizontal shift.
  horizontal->setRange(-kFreeHorizontalRange, kFreeHorizontalRange);
  horizontal->setSingleStep(100);
  // A click in the track moves the comment a visible way, not a pixel.
  horizontal->setPageStep(1000);
  PlaceTw(horizontal, 720, 3720, 6660, 255);
  vertical = new QScrollBar(Qt::Vertical, this);
  vertical->setObjectName("VScroll1");
  vertical->setRange(kSoDiRaVerticalLow, kSoDiRaVerticalHigh);
  vertical->setSingleStep(50);
  vertical->setPageStep(500);
  PlaceTw(vertical, 8100, 420, 255, 3500);

  vertical_lines = ui::MakeCheck(this, "Check1", "Show Vertical Lines");
  // This is only the initial state; the handler sets it from the shared flag each time it fills
  // the window.
  vertical_lines->setChecked(true);
  PlaceTw(vertical_lines, 720, 4140, 2600, 255);

  refresh = MakeButton(this, "Command2", "Refresh", "Add these Comments");
  clear_all = MakeButton(this, "Command3", "Clear All", "Erases All Comments");
  reset = MakeButton(this, "Command12", "Reset 0");
  close_button = MakeButton(this, "Command1", "Close", "Closes the Add SoDiRaComments Window");
  PlaceTw(refresh, 240, 4680, 1600, 420);
  PlaceTw(clear_all, 2040, 4680, 1600, 420);
  PlaceTw(reset, 3840, 4680, 1600, 420);
  PlaceTw(close_button, 6240, 4680, 1600, 420);
}

}  // namespace kestrin
