/*
 * Builds the controls of the five publishing dialogs, each of fixed size and parented to the main
 * window. Each constructor only creates and places widgets, and keeps in public members the ones
 * that are answered elsewhere. No signal is connected here, so the handlers must connect those
 * members after construction. Every control is placed with PlaceTw as left, top, width and height,
 * in the same numbers throughout.
 */
#include "publish/ui/publish_windows.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeButton;
using ui::MakeLabel;
using ui::PlaceTw;

PublishWindow::PublishWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("Publish");
  setWindowTitle("  Publish Logs and Summaries");
  setFixedSize(ui::Px(6600), ui::Px(5160));
  // The three Go rows share one layout: labels at 240, Enter options at 4800 and buttons at 5280,
  // with each row 480 lower than the one before (button tops 180, 660, 1140).
  PlaceTw(MakeLabel(this, "Label1", "Compose a Custom Log Tweet :"), 240, 240, 3600, 285);
  compose = MakeButton(this, "Command3", "Go");
  PlaceTw(compose, 5280, 180, 960, 375);
  PlaceTw(MakeLabel(this, "Label2", "Upload a log to Twitter :"), 240, 720, 3600, 285);
  to_twitter = ui::MakeOption(this, "Option2", QString(), "Just press ENTER to got to Twitter");
  PlaceTw(to_twitter, 4800, 720, 300, 285);
  upload = MakeButton(this, "Command2", "Go");
  PlaceTw(upload, 5280, 660, 960, 375);
  PlaceTw(MakeLabel(this, "Label3", "Goto DRM Software Radio Forum :"), 240, 1200, 3600, 285);
  to_forum = ui::MakeOption(this, "Option1", QString(), "Just press ENTER to Go to the DRM Forum");
  PlaceTw(to_forum, 4800, 1200, 300, 285);
  forum = MakeButton(this, "Command1", "Go");
  PlaceTw(forum, 5280, 1140, 960, 375);

  // Controls inside the group box are placed relative to the box, not to the dialog.
  QGroupBox* search = ui::MakeFrame(this, "Frame1", "Search in Twitter for Hashtags for :");
  PlaceTw(search, 120, 1740, 6360, 2040);
  drmlog = MakeButton(search, "Command4", "#drmlog", "Search Twitter for #drmlog");
  dr111 = MakeButton(search, "Command5", "#DR111", "Search Twitter for #DR111");
  PlaceTw(drmlog, 120, 300, 1920, 375);
  PlaceTw(dr111, 2160, 300, 1920, 375);
  const char* const names[6] = {"Command6",  "Command7",  "Command10",
                                "Command11", "Command12", "Command13"};
  // The six free-tag buttons form two rows of three under the two fixed hashtags. Column k % 3
  // steps 2040 to the right and row k / 3 steps 480 down, so k = 4 lands at left 2160, top 1260.
  for (int k = 0; k < 6; ++k) {
    free_tags[static_cast<size_t>(k)] = MakeButton(search, names[k], "Free");
    PlaceTw(free_tags[static_cast<size_t>(k)], 120 + 2040 * (k % 3), 780 + 480 * (k / 3), 1920,
            375);
  }
  PlaceTw(MakeLabel(this, "Label4", "Edit Custom Hashtags :"), 240, 3960, 3600, 285);
  edit = MakeButton(this, "Command8", "Edit", "Edit the custom keywords");
  PlaceTw(edit, 5280, 3900, 960, 375);
  close_button = MakeButton(this, "Command9", "Close");
  PlaceTw(close_button, 5280, 4500, 960, 375);
}

LogTweetWindow::LogTweetWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("Tweet_11");
  setWindowTitle("  Tweet");
  setFixedSize(ui::Px(7800), ui::Px(4800));
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setPlainText("Wait . . . ");
  PlaceTw(Text1, 120, 120, 7560, 2160);
  PlaceTw(MakeLabel(this, "Label1", "Tweet character count: "), 120, 2400, 2400, 285);
  Label3 = MakeLabel(this, "Label3", "0");
  PlaceTw(Label3, 2520, 2400, 600, 285);
  PlaceTw(MakeLabel(this, "Label4", "of  280"), 3120, 2400, 1200, 285);
  QGroupBox* q = ui::MakeFrame(this, "Frame1", "Overall quality:");
  PlaceTw(q, 120, 2820, 7560, 720);
  const char* const words[5] = {"Excellent", "Good", "Fair", "Poor", "No Comment"};
  // The options step 1480 across the frame and are 1440 wide, so the last one, No Comment, runs
  // from 6040 to 7480 inside the 7560-wide frame.
  for (int k = 0; k < 5; ++k) {
    quality[static_cast<size_t>(k)] =
        ui::MakeOption(q, QStringLiteral("Option%1").arg(k + 1), words[k]);
    PlaceTw(quality[static_cast<size_t>(k)], 120 + 1480 * k, 300, 1440, 300);
  }
  // No Comment is checked from the start, so a quality is chosen before the user picks one.
  quality[4]->setChecked(true);
  tweet = MakeButton(this, "Command1", "&Tweet");
  reset = MakeButton(this, "Command2", "&Reset");
  close_button = MakeButton(this, "Command3", "&Close");
  PlaceTw(tweet, 120, 3840, 1800, 420);
  PlaceTw(reset, 2160, 3840, 1800, 420);
  PlaceTw(close_button, 5880, 3840, 1800, 420);
  // As the default button, Tweet is pressed by Enter from any control that does not take Enter
  // itself.
  tweet->setDefault(true);
}

ComposeTweetWindow::ComposeTweetWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("ManualTweet");
  setWindowTitle("  Compose Tweet");
  setFixedSize(ui::Px(9000), ui::Px(8400));
  struct Row {
    const char* caption;
    const char* after;
    int width;
  };
  const Row rows[11] = {{"Date (YYYY-MM-DD) :", "", 1500},
                        {"Start time in UTC (HHMM) :", "Z", 900},
                        {"Length of the log :", "hours", 600},
                        {"", "minutes", 600},
                        {"Receiver location :", "(i.e. 59N/18E)", 1300},
                        {"", "kHz", 1000},
                        {"Station Name or Label :", "_DRM", 2400},
                        {"Receiver type :", "", 2400},
                        {"Average SNR (i.e. 23.5) :", "dB Avg SNR", 900},
                        {"Percent Decoded Audio (i.e.97.6) :", "% audio  #drmlog", 900},
                        {"Additional comments :", "", 5400}};
  const double left = 3480;
  for (int k = 0; k < 11; ++k) {
    const auto i = static_cast<size_t>(k);
    double top = 180 + 400 * k;
    double x = left;
    // The minutes of the log's length stand beside its hours; the frequency has no caption of
    // its own but "kHz" after it.
    if (k == 3) {
      top = 180 + 400 * 2;
      x = left + 1500;
    }
    // From k = 4 on, each row sits one step higher than its index. So the location row (k = 4) is
    // at 180 + 400 * 3 = 1380 and the comments row (k = 10) is at 3780, which leaves 4180 for the
    // quality list.
    if (k > 3) top = 180 + 400 * (k - 1);
    // Only the empty caption of k = 5 gets a label here; the minutes box (k = 3) stays without
    // one.
    if (rows[k].caption[0]) {
      PlaceTw(MakeLabel(this, QStringLiteral("LabelF%1").arg(k + 1), rows[k].caption), 120,
              top + 30, 3300, 285);
    } else if (k == 5) {
      PlaceTw(MakeLabel(this, "LabelF6", "Frequency :"), 120, top + 30, 3300, 285);
    }
    // The boxes are named Text1 to Text11 in row order, so fields[i] holds Text(i + 1).
    fields[i] = ui::MakeTextBox(this, QStringLiteral("Text%1").arg(k + 1));
    PlaceTw(fields[i], x, top, rows[k].width, 315);
    // The word after a box starts 90 beyond the box's right edge; for the station row that is 3480
    // + 2400 + 90 = 5970.
    if (rows[k].after[0]) {
      PlaceTw(MakeLabel(this, QStringLiteral("LabelA%1").arg(k + 1), rows[k].after),
              x + rows[k].width + 90, top + 30, 1700, 285);
    }
  }
  // The quality list takes the line after the last text row, 180 + 400 * 10 = 4180, and the
  // character count beside it uses that same top.
  PlaceTw(MakeLabel(this, "LabelQ", "Reception Quality :"), 120, 180 + 400 * 10 + 30, 3300, 285);
  List1 = ui::MakeList(this, "List1");
  PlaceTw(List1, left, 180 + 400 * 10, 1800, 1140);
  Label14 = MakeLabel(this, "Label14", "");
  PlaceTw(Label14, 5520, 4180, 600, 285);
  PlaceTw(MakeLabel(this, "Label13", "characters left of max.280", "140 less fixed items"), 6120,
          4180, 2760, 285);
  Label23 = MakeLabel(this, "Label23", "");
  // The preview wraps and starts at the top left of a framed panel, so a long tweet fills the box
  // from its first line.
  Label23->setWordWrap(true);
  Label23->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label23->setFrameShape(QFrame::StyledPanel);
  PlaceTw(Label23, 120, 5700, 8760, 1500);
  tweet = MakeButton(this, "Command1", "Tweet");
  clear = MakeButton(this, "Command2", "Clear");
  close_button = MakeButton(this, "Command3", "Close");
  PlaceTw(tweet, 120, 7500, 1800, 420);
  PlaceTw(clear, 2160, 7500, 1800, 420);
  PlaceTw(close_button, 7080, 7500, 1800, 420);
}

HashtagsWindow::HashtagsWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("CustomTweetSearch");
  setWindowTitle("Add Search key for Twitter");
  setFixedSize(ui::Px(5400), ui::Px(4680));
  PlaceTw(MakeLabel(this, "Label1", "( Format: #BBCWorld )"), 240, 120, 3000, 285);
  // The six editable tag rows step 420 down from 480, so the last is at 2580. Each row has its own
  // Add and Clear button, and the two fixed tags follow at 3060 and 3480.
  for (int k = 0; k < 6; ++k) {
    const auto i = static_cast<size_t>(k);
    const double top = 480 + 420 * k;
    tags[i] = ui::MakeTextBox(this, ui::ArrayName("Text1", k), 30);
    PlaceTw(tags[i], 240, top, 2640, 315);
    add[i] = MakeButton(this, ui::ArrayName("Command1", k), "Add");
    PlaceTw(add[i], 3000, top, 960, 315);
    clear[i] = MakeButton(this, ui::ArrayName("Command2", k), "Clear");
    PlaceTw(clear[i], 4080, top, 960, 315);
  }
  // The two fixed hashtags are shown but disabled so they cannot be edited, and no member keeps
  // them.
  for (int k = 0; k < 2; ++k) {
    QLineEdit* fixed =
        ui::MakeTextBox(this, k == 0 ? QStringLiteral("Text2") : QStringLiteral("Text3"));
    fixed->setText(k == 0 ? "#drmlog" : "#DR111");
    fixed->setEnabled(false);
    PlaceTw(fixed, 240, 3060 + 420 * k, 2640, 315);
  }
  done = MakeButton(this, "Command3", "Done");
  PlaceTw(done, 4080, 3960, 960, 420);
}

TwitterAddressWindow::TwitterAddressWindow(QWidget* main_window) : QDialog(main_window) {
  setObjectName("TwitterAddress");
  setWindowTitle("  Twitter Address");
  setFixedSize(ui::Px(6600), ui::Px(1620));
  Text1 = ui::MakeTextBox(this, "Text1");
  PlaceTw(Text1, 240, 240, 6120, 315);
  save = MakeButton(this, "Command1", "Save");
  quit = MakeButton(this, "Command2", "Quit");
  PlaceTw(save, 3240, 840, 1440, 420);
  PlaceTw(quit, 4920, 840, 1440, 420);
}

}  // namespace kestrin
