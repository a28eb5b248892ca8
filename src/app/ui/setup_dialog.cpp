/*
 * Builds the setup window's controls once, in three columns of frames with a row of buttons along
 * the bottom, and keeps a pointer to each control in a public member so SetupHandler can fill and
 * wire them; the window itself holds no settings. Every position and size goes through PlaceTw in
 * one unit, and the window's fixed size goes through ui::Px in the same numbers. Its one behaviour
 * of its own is eventFilter, which turns mouse releases on the two hemisphere labels and the
 * address box into the signals HemisphereLabelClicked and AddressBoxClicked, since QLabel and
 * QLineEdit give no click signal.
 */
#include "app/ui/setup_dialog.h"

#include <QEvent>

#include "base/ui/controls.h"
#include "base/ui/position_fields.h"

namespace kestrin {

using ui::MakeButton;
using ui::MakeCheck;
using ui::MakeLabel;
using ui::MakeOption;
using ui::PlaceTw;

namespace {

// Height of one row of text inside a frame; rows are stacked at 240 plus multiples of it, so the
// second row starts at 495 and the fourth at 1005.
constexpr double kRow = 255;

// Makes a captioned frame and places it in one call; the optional tip goes to ui::MakeFrame and is
// empty by default.
QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, double left, double top,
                 double width, double height, const char* tip = "") {
  QGroupBox* f = ui::MakeFrame(parent, name, caption, tip);
  PlaceTw(f, left, top, width, height);
  return f;
}

// Two choices side by side in a frame of one row.
void Pair(QGroupBox* f, QRadioButton** a, const char* a_name, const char* a_caption,
          QRadioButton** b, const char* b_name, const char* b_caption, double split = 1350) {
  *a = MakeOption(f, a_name, a_caption);
  // The left choice starts 120 in and stops 150 short of split: with the default split of 1350 it
  // is 1200 wide, with 1650 it is 1500 wide. Both options have the frame as parent, so Qt lets
  // only one of them be checked.
  PlaceTw(*a, 120, 240, split - 150, kRow);
  *b = MakeOption(f, b_name, b_caption);
  // The right choice runs from split to 120 short of 2790, the first column's frame width: at
  // split 1350 it is 1320 wide and ends at 2670.
  PlaceTw(*b, split, 240, 2790 - split - 120, kRow);
}

}  // namespace

// Parented to the main window but flagged as a dialog with only a title and a close button, so it
// stands as its own window above the main window and Qt deletes it with its parent.
SetupDialog::SetupDialog(QWidget* main_window)
    : QWidget(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
  setObjectName("SetUpParam");
  setWindowTitle("  Basic Setup Parameters");
  // Nothing here is laid out by Qt; every control sits at the place given below, so the size stays
  // fixed to hold them.
  setFixedSize(ui::Px(9720), ui::Px(6840));

  // First column: choices of two.
  const double c1 = 120, w1 = 2790;
  double y = 90;
  // Each call places a 600-high frame at the current y and moves y down by 660, leaving 60 between
  // frames: Frame1 sits at 90, Frame2 at 750, Frame9 at 5370 and Frame14 at 6030, ending at 6630
  // inside the 6840-high window. The order of the calls is the order from top to bottom.
  auto pair_frame = [&](const char* name, const char* caption) {
    QGroupBox* f = Frame(this, name, caption, c1, y, w1, 600);
    y += 660;
    return f;
  };
  Pair(pair_frame("Frame1", "Select Distance"), &kilometer, "OptionKilometer", "Kilometer", &miles,
       "OptionMiles", "Miles");
  Pair(pair_frame("Frame2", "Screenshot Alerts"), &alerts_yes, "OptionAlertsYes", "Yes", &alerts_no,
       "OptionAlertsNo", "No");
  Pair(pair_frame("Frame3", "Warn on Exit for Comments"), &warn_yes, "OptionWarnYes", "Yes",
       &warn_no, "OptionWarnNo", "No");
  Pair(pair_frame("Frame4", "Multiple Sites Alert"), &sites_alert_yes, "OptionSitesAlertYes", "Yes",
       &sites_alert_no, "OptionSitesAlertNo", "No");
  Pair(pair_frame("Frame5", "Plot Audio Amplitude"), &classic, "OptionClassic", "Classic",
       &double_amplitude, "OptionDouble", "Double");
  // Hidden but kept: SetupHandler still checks it when the stored amplitude is 2 and enables it
  // only for Dream-type sources.
  double_amplitude->hide();
  // Split at 1650 instead of 1350, so "Only Decoded" gets 1500 and "Both" 1020.
  Pair(pair_frame("Frame6", "Plot Audio and Decoded Audio"), &only_decoded, "OptionOnlyDecoded",
       "Only Decoded", &both_audio, "OptionBoth", "Both", 1650);
  QGroupBox* thickness = pair_frame("Frame7", "Default Audio Plot Thickness");
  always_thin = MakeCheck(thickness, "CheckAlwaysThin", "Always Plot Audio Thin ");
  PlaceTw(always_thin, 120, 240, 2600, kRow);
  Pair(pair_frame("Frame8", "Forum Start Page"), &forum_main, "OptionForumMain", "Main",
       &forum_search, "OptionForumSearch", "Search");
  QGroupBox* zone = pair_frame("Frame9", "Time Zone");
  // The plus-minus sign is written as an escape, hence fromUtf8.
  PlaceTw(MakeLabel(zone, "LabelTimeZone", QString::fromUtf8("My Time Zone (\u00B1UTC)")), 120, 255,
          1900, kRow);
  // SetupHandler keeps only a sign and digits in this box and resets its length limit from each
  // value it shows or the user types.
  time_zone = ui::MakeTextBox(zone, "TextTimeZone", 2);
  PlaceTw(time_zone, 2040, 210, 600, 300);
  // The white field is the one way to Print Plot, so the choice stands where the user finds it,
  // below the first column, left of the buttons.
  background_frame = pair_frame("Frame14", "Plot Field Background");
  Pair(background_frame, &black, "OptionBlack", "Black", &white, "OptionWhite", "White");

  // Second column.
  const double c2 = 3000, w2 = 3450;
  // Second-column frames are placed by hand at tops 90, 1470, 2130, 3030, 3930 and 4590, each 60
  // below the bottom of the one above.
  QGroupBox* publish = Frame(this, "Frame10", "Publishing Options", c2, 90, w2, 1320);
  // The three options share this frame as parent and so exclude each other; the check box placed
  // with them is independent.
  forum_and_twitter = MakeOption(publish, "OptionForumAndTwitter", "DRM Forum and Twitter");
  forum_only = MakeOption(publish, "OptionForumOnly", "DRM Forum only");
  twitter_only = MakeOption(publish, "OptionTwitterOnly", "Twitter only");
  twitter_alerts_off = MakeCheck(publish, "CheckTwitterAlertsOff", "Deactivate Alerts in Twitter ");
  QWidget* publish_rows[4] = {forum_and_twitter, forum_only, twitter_only, twitter_alerts_off};
  // Four rows, one row height apart: tops 240, 495, 750 and 1005, each 240 narrower than the frame
  // so they clear both sides by 120.
  for (int i = 0; i < 4; ++i) PlaceTw(publish_rows[i], 120, 240 + i * kRow, w2 - 240, kRow);
  QGroupBox* shots = Frame(this, "Frame11", "Screenshot options", c2, 1470, w2, 600);
  full_screen =
      MakeOption(shots, "OptionFullScreen", "Full screen", "Show the full API with all controls");
  PlaceTw(full_screen, 120, 240, 1350, kRow);
  cropped = MakeOption(shots, "OptionCropped", "Cropped",
                       "Hide all controls on the right side of the API");
  PlaceTw(cropped, 1500, 240, 1380, kRow);
  QGroupBox* smeter = Frame(this, "Frame12", "S-Meter Levels Input Options", c2, 2130, w2, 840);
  manual_input = MakeOption(smeter, "OptionManualInput", "Manual Input");
  PlaceTw(manual_input, 120, 240, w2 - 240, kRow);
  g33ddc = MakeOption(smeter, "OptionG33DDC", "WinRadio G33DDC / RFSPACE SDR-IQ");
  PlaceTw(g33ddc, 120, 240 + kRow, w2 - 150, kRow);
  QGroupBox* doppler = Frame(this, "Frame13", "Doppler Plot Limit (Hz)", c2, 3030, w2, 840);
  doppler_auto = MakeCheck(doppler, "CheckDopplerAuto", "Auto");
  PlaceTw(doppler_auto, 120, 240, 900, kRow);
  const char* const limits[4] = {"1", "2", "3", "5"};
  // Four limit options on the second row, 700 apart: lefts 120, 820, 1520 and 2220. Index i
  // matches SetupHandler's table of stored limit values; the Auto check box is not part of their
  // group.
  for (int i = 0; i < 4; ++i) {
    doppler_limit[i] = MakeOption(doppler, ui::ArrayName("OptionDoppler", i), limits[i]);
    PlaceTw(doppler_limit[i], 120 + i * 700, 240 + kRow, 650, kRow);
  }
  QGroupBox* nick = Frame(this, "Frame15", "Nickname", c2, 3930, w2, 600);
  nickname = MakeLabel(nick, "LabelNickname", QString());
  PlaceTw(nickname, 120, 255, 1700, kRow);
  nickname_change = MakeButton(nick, "CommandNickname", "Change");
  PlaceTw(nickname_change, 1950, 195, 900, 330);
  QGroupBox* coords = Frame(this, "Frame16", "Receiver  Coordinates", c2, 4590, w2, 1080);
  PositionLayout layout;
  layout.names = {"TextLatDeg",  "TextLatMin",  "TextLatHemi",
                  "TextLongDeg", "TextLongMin", "TextLongHemi"};
  layout.left = {120, 720, 1320};
  layout.width = {540, 540, 420};
  layout.top = {240, 600};
  layout.hemisphere_click = false;
  // PositionFields builds the six coordinate boxes inside this frame from the names and positions
  // in the layout.
  position = new PositionFields(coords, layout);
  // Read only: coordinates change here only through the Change button or the hemisphere labels.
  // The loop takes the PositionField values 0 to 5 as the six boxes.
  for (int i = 0; i < 6; ++i) {
    position->Field(static_cast<PositionField>(i))->setReadOnly(true);
  }
  ns_label = MakeLabel(coords, "LabelNS", "N/S", "Click to switch between North and South");
  PlaceTw(ns_label, 1800, 270, 450, kRow);
  ew_label = MakeLabel(coords, "LabelEW", "E/W", "Click to switch between East and West");
  PlaceTw(ew_label, 1800, 630, 450, kRow);
  // Labels have no click signal, so the window filters their events; see eventFilter.
  for (QLabel* l : {ns_label, ew_label}) l->installEventFilter(this);
  coordinates_change = MakeButton(coords, "CommandCoordinates", "Change");
  PlaceTw(coordinates_change, 2340, 420, 840, 330);

  // Third column.
  const double c3 = 6540, w3 = 3060;
  QGroupBox* sources = Frame(this, "Frame17", "Get Software Log Files for", c3, 90, w3, 1860);
  const char* const source_names[6] = {"OptionDream",  "OptionDr111",      "OptionGr216",
                                       "OptionSoDiRa", "OptionDrmSwRadio", "OptionDrmCalc"};
  const char* const source_captions[6] = {"Dream ", "Newstar DR111",      "Gospell GR-216",
                                          "SoDiRa", "DRM Software Radio", "DRMCalc Emulation"};
  // The index of source[i] is what SetupHandler casts to and from SourceItem, so the order of
  // these parallel name and caption arrays must match it.
  for (int i = 0; i < 6; ++i) {
    source[i] = MakeOption(sources, source_names[i], source_captions[i]);
    PlaceTw(source[i], 120, 240 + i * kRow, w3 - 240, kRow);
  }
  source[0]->setToolTip("Plot files from Dream");
  source[3]->setToolTip("Use Interval \"30 sFrames\" Log for best Plot Results");
  QGroupBox* address = Frame(this, "Frame18", "URL for Updates and Help", c3, 2010, w3, 1320,
                             "Please refer to the Kestrin Webpage for the relevant address for the "
                             "link to the TX Sites updates");
  url = ui::MakeTextBox(address, "TextUrl");
  PlaceTw(url, 120, 240, w3 - 240, 300);
  // Filtered too: a click in the address box marks the start of an edit.
  url->installEventFilter(this);
  PlaceTw(MakeLabel(address, "LabelUrlPath", "/kestrin/drmtransmittersites.txt"), 120, 600, 2200,
          kRow);
  url_set = MakeButton(address, "CommandSetUrl", "Set");
  PlaceTw(url_set, w3 - 900, 870, 780, 330);
  // Off until the address box is clicked; SetupHandler enables it then, and disables it after Set
  // and on each opening.
  url_set->setEnabled(false);
  dump_frame = Frame(this, "Frame19", "Dump Screen at:  (Local Time)", c3, 3390, w3, 660,
                     "Dump the Dream window at a Pre-Set Time (Auto Plot must be active)");
  dump_hour = ui::MakeTextBox(dump_frame, "TextDumpHour", 2);
  PlaceTw(dump_hour, 120, 240, 480, 300);
  dump_minute = ui::MakeTextBox(dump_frame, "TextDumpMinute", 2);
  PlaceTw(dump_minute, 660, 240, 480, 300);
  dump_clear = MakeButton(dump_frame, "CommandClearDump", "Clear");
  PlaceTw(dump_clear, 1260, 225, 780, 330);
  stop_frame = Frame(this, "Frame20", "Shut down Dream at:  (Local Time)", c3, 4110, w3, 1200);
  stop_hour = ui::MakeTextBox(stop_frame, "TextStopHour", 2);
  PlaceTw(stop_hour, 120, 240, 480, 300);
  stop_minute = ui::MakeTextBox(stop_frame, "TextStopMinute", 2);
  PlaceTw(stop_minute, 660, 240, 480, 300);
  stop_set = MakeButton(stop_frame, "CommandSetStop", "Set");
  PlaceTw(stop_set, 1260, 225, 780, 330);
  stop_reset = MakeButton(stop_frame, "CommandResetStop", "Reset");
  PlaceTw(stop_reset, 2160, 225, 780, 330);
  turn_off_pc = MakeCheck(stop_frame, "CheckTurnOffPc", "Turn Off PC",
                          "This option will shut down your PC at the end of an AutoPlot!");
  PlaceTw(turn_off_pc, 120, 690, 2400, kRow);

  // Along the bottom.
  const char* const names[5] = {"CommandAbout", "CommandTweet", "CommandEvent", "CommandProfiles",
                                "CommandOK"};
  const char* const captions[5] = {"About", "Tweet", "Event", "Profiles", "OK"};
  const char* const tips[5] = {"", "Set up the web address to your Twitter Account",
                               "Start Dream at a Pre-Set Time (Scheduled Event)",
                               "Your Receiver and your Nickname", ""};
  QPushButton* bottom[5];
  // Five buttons 1350 apart from 3000: lefts 3000, 4350, 5700, 7050 and 8400. The last ends at
  // 9630, inside the 9720-wide window.
  for (int i = 0; i < 5; ++i) {
    bottom[i] = MakeButton(this, names[i], captions[i], tips[i]);
    PlaceTw(bottom[i], 3000 + i * 1350, 6240, 1230, 420);
  }
  about = bottom[0];
  tweet = bottom[1];
  event = bottom[2];
  profiles = bottom[3];
  ok = bottom[4];
  // Never placed, since it is never shown; a hidden button still answers clicks sent to it in
  // code.
  save = MakeButton(this, "CommandSave", "Save", "Save the Receiver Location to the SetUp file");
  save->hide();
}

// Reacts on the release, not the press, of the mouse; ns_label gives true (latitude), ew_label
// false. The base result, false, lets the event go on to the label or box, so the address box
// still takes focus and places the cursor.
bool SetupDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    if (watched == ns_label || watched == ew_label)
      emit HemisphereLabelClicked(watched == ns_label);
    if (watched == url) emit AddressBoxClicked();
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace kestrin
