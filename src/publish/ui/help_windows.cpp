/*
 * Builds the three dialogs declared beside it: the help viewer, whose text browser fills the
 * window above a bar of two labels and three buttons that is laid out again on every resize, the
 * fixed-size About window, and the fixed-size credits window. Each constructor only creates and
 * places controls; connecting the buttons, loading pages and filling the labels are done by
 * whoever owns the windows.
 */
#include "publish/ui/help_windows.h"

#include <QResizeEvent>

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeButton;
using ui::MakeLabel;
using ui::PlaceTw;

HelpWindow::HelpWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("KestrinHelp");
  setWindowTitle("  Kestrin Help");
  // Adds a maximise button, which a QDialog does not have by default; resizeEvent lays the
  // controls out again for whatever size the user gives the window.
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(ui::Px(13200), ui::Px(10800));
  setMinimumSize(ui::Px(6000), ui::Px(4000));
  brwWebBrowser = new QTextBrowser(this);
  brwWebBrowser->setObjectName("brwWebBrowser");
  // Links are followed by the viewer's owner: pages on the web go to the user's browser.
  brwWebBrowser->setOpenLinks(false);
  // With both off, the browser never changes page by itself on a click, local or web; the click
  // only comes out as the browser's anchorClicked signal.
  brwWebBrowser->setOpenExternalLinks(false);
  cboAddress = new QComboBox(this);
  cboAddress->setObjectName("cboAddress");
  // Hidden from the start and never placed by resizeEvent, so it takes no room in the layout.
  cboAddress->hide();
  Label1 = MakeLabel(this, "Label1", "");
  Label2 = MakeLabel(this, "Label2", "");
  local_help =
      MakeButton(this, "Command2", "Local Help", "Show the guide kept in Kestrin's folder");
  online_help =
      MakeButton(this, "Command3", "Online Help", "Open the guide on the web in your own browser");
  close_button = MakeButton(this, "Command1", "&Close");
}

// The browser gets everything above a bottom bar of height bar. The two labels start at the left
// and at the middle of that bar. The buttons are packed against the right edge, each in a slot of
// bw plus a gap, so Close is rightmost, Online Help is left of it and Local Help is left of that.
void HelpWindow::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, so the dialog treats the resize as usual before the children are
  // moved.
  QDialog::resizeEvent(event);
  const int w = width(), h = height();
  const int bar = ui::Px(600);
  brwWebBrowser->setGeometry(0, 0, w, h - bar);
  const int y = h - bar + ui::Px(90);
  const int bh = ui::Px(420), bw = ui::Px(1500);
  Label1->setGeometry(ui::Px(120), y, w / 2, bh);
  Label2->setGeometry(w / 2, y, ui::Px(1200), bh);
  // Slot n, counted from the right, starts at w minus n times (bw plus gap); here n is 3.
  local_help->setGeometry(w - 3 * (bw + ui::Px(120)), y, bw, bh);
  online_help->setGeometry(w - 2 * (bw + ui::Px(120)), y, bw, bh);
  close_button->setGeometry(w - (bw + ui::Px(120)), y, bw, bh);
}

AboutWindow::AboutWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("frmAbout");
  // A line taller than the description asks, for the application folder in use.
  setFixedSize(ui::Px(7800), ui::Px(6900));
  Image1 = MakeLabel(this, "Image1", "");
  PlaceTw(Image1, 240, 240, 7200, 3000);
  Image1->setAlignment(Qt::AlignCenter);
  lblTitle = MakeLabel(this, "lblTitle", "Kestrin");
  QFont big = lblTitle->font();
  // pointSizeF() is -1 for a font that is sized in pixels, so the title is scaled in whichever
  // unit the font uses. 8 / 5 is the same factor of 1.6 in whole pixels: 15 px becomes 24.
  if (big.pointSizeF() > 0) {
    big.setPointSizeF(big.pointSizeF() * 1.6);
  } else {
    big.setPixelSize(big.pixelSize() * 8 / 5);
  }
  big.setBold(true);
  lblTitle->setFont(big);
  PlaceTw(lblTitle, 240, 3300, 3600, 480);
  LblVersion = MakeLabel(this, "LblVersion", "");
  PlaceTw(LblVersion, 3960, 3380, 3480, 285);
  lblDescription = MakeLabel(this, "lblDescription", "");
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(lblDescription, 240, 3900, 7320, 1440);
  lblFolder = MakeLabel(this, "lblFolder", "");
  // Selectable, so the folder path can be copied from the window.
  lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  PlaceTw(lblFolder, 240, 5400, 7320, 285);
  Label2 = MakeLabel(this, "Label2", "");
  Label2->setWordWrap(true);
  PlaceTw(Label2, 240, 5700, 4800, 540);
  Label1 = MakeLabel(this, "Label1", "");
  PlaceTw(Label1, 240, 6360, 3600, 285);
  thanks = MakeButton(this, "Command2", "Thanks To");
  ok = MakeButton(this, "Command1", "OK");
  PlaceTw(thanks, 4200, 6240, 1500, 420);
  PlaceTw(ok, 5880, 6240, 1500, 420);
  // Enter in the window presses OK.
  ok->setDefault(true);
}

ThanksWindow::ThanksWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("frmThanks");
  setWindowTitle("  Thanks to:");
  setFixedSize(ui::Px(5400), ui::Px(4200));
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  // Read-only: the credits can be selected and scrolled but not changed.
  Text1->setReadOnly(true);
  PlaceTw(Text1, 120, 120, 5160, 3960);
}

}  // namespace kestrin
