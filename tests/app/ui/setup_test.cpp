/*
 * Drives the setup dialog end to end through a MainWindowHarness built over a temporary folder and
 * a ScriptedUi that counts beeps, records message boxes and hands out scripted answers. The
 * fixture loads and shows the main window, then opens the dialog with its set-up button, so every
 * test starts with the dialog visible. Most checks read kestrin.ini back from the disk through
 * OnDisk, so a choice counts only if it is written the moment it is made, not when the dialog
 * closes. Other checks find main-window controls by object name to see that they follow the dialog
 * at once.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/ui/setup_dialog.h"
#include "app/ui/setup_handler.h"
#include "base/ui/position_fields.h"
#include "geo/ui/my_locations.h"
#include "plot/ui/trace_options.h"
#include "state/settings_store.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

// dir and ui are declared before h, so they are built first and destroyed after it; the harness
// never outlives the folder or the scripted UI it was given.
class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<MainWindowHarness>(dir, ui);
    // An ASSERT inside SetUp ends the test there, so no test runs against a window that failed to
    // load.
    ASSERT_TRUE(h->window().Load());
    h->window().show();
    // Opening the dialog as a user would also checks, in every test, that the set-up button is
    // wired to it.
    h->Control<QPushButton>("CommandSetUp")->click();
    ASSERT_TRUE(d().isVisible());
  }
  // Valid only after SetUp has built h; the dialog is reached through the setup handler inside the
  // harness.
  SetupDialog& d() { return *h->parts().setup->dialog(); }
  // The value at a position of kestrin.ini as it is on the disk now.
  std::string OnDisk(int position) { return h->settings().OnDisk().Value(position).text; }
  // Typing key by key, unlike setText, sends each character through the box's own checks, which
  // the refused letters and beeps below depend on.
  void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
  }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(SetupTest, EachChoiceIsWrittenAtOnceAndTheWindowFollows) {
  EXPECT_EQ(d().windowTitle(), "  Basic Setup Parameters");
  struct Case {
    QAbstractButton* control;
    int position;
    const char* value;
  };
  // Each row is a control, the kestrin.ini position it must write, and the text expected there
  // right after a single click.
  const Case cases[] = {
      {d().alerts_no, Settings::kScreenshotAlerts, "0"},
      {d().warn_no, Settings::kWarnOnExit, "0"},
      {d().sites_alert_no, Settings::kMultipleSitesAlert, "0"},
      {d().forum_only, Settings::kPublishTarget, "1"},
      {d().twitter_alerts_off, Settings::kTwitterAlertsOff, "0"},
      {d().cropped, Settings::kScreenshotMode, "0"},
      {d().g33ddc, Settings::kSMeterInput, "1"},
      {d().forum_search, Settings::kForumStartPage, "1"},
      {d().always_thin, Settings::kAudioAlwaysThin, "1"},
      {d().doppler_auto, Settings::kDopplerAuto, "9"},
      {d().doppler_limit[2], Settings::kDopplerLimit, "13"},
      {d().white, Settings::kPlotBackground, "255"},
  };
  for (const Case& c : cases) {
    // No OK or Apply comes between the click and the read, so the value must already be on the
    // disk.
    c.control->click();
    EXPECT_EQ(OnDisk(c.position), c.value) << c.control->objectName().toStdString();
  }
  // The main window took them at once.
  EXPECT_EQ(h->Control<QPushButton>("Command22")->text(), "&Forum");
  // The tooltip now speaks of a cropped screenshot, following the cropped choice clicked in the
  // table.
  EXPECT_EQ(h->Control<QPushButton>("Command16")->toolTip(),
            "Create a cropped Screen Shot of this Log");
  EXPECT_FALSE(h->Label("Label181")->isVisibleTo(&h->window()));
  EXPECT_TRUE(h->Control<QPushButton>("Command28")->isEnabled());  // Print Plot on white
  // Switching to the other publish target renames the same button again, so the main window
  // follows each change, not only the first.
  d().twitter_only->click();
  EXPECT_EQ(h->Control<QPushButton>("Command22")->text(), "Tweet");
  // Automatic again: the limits are greyed and 1 Hz is back.
  d().doppler_auto->click();
  // Going back to automatic rewrites the limit on the disk as well, not only the automatic flag.
  EXPECT_EQ(OnDisk(Settings::kDopplerAuto), "1");
  EXPECT_EQ(OnDisk(Settings::kDopplerLimit), "10");
  EXPECT_FALSE(d().doppler_limit[0]->isEnabled());

  // Letters in the time zone are taken back; a minus sign allows three characters.
  d().time_zone->clear();
  Type(d().time_zone, "x");
  // The box was cleared first, so an empty text proves the letter never got in, and the refusal is
  // heard as a beep.
  EXPECT_EQ(d().time_zone->text(), "");
  EXPECT_GE(ui.beeps, 1);
  Type(d().time_zone, "-11");
  // Accepted text is written on the keystrokes themselves, before OK is pressed.
  EXPECT_EQ(OnDisk(Settings::kTimeZone), "-11");
  // OK only closes the dialog; every value was saved already.
  d().ok->click();
  EXPECT_FALSE(d().isVisible());
}

// Clicking miles converts the distance already shown rather than only relabelling it: 500 km is
// 500 / 1.609344 ≈ 310.7, shown as 311.
TEST_F(SetupTest, MilesAndBackConvertTheDistanceShown) {
  PanelState& panel = h->parts().panel;
  panel.distance = "500";
  d().miles->click();
  EXPECT_EQ(h->Text("Label92"), "311");
  EXPECT_EQ(h->Text("Label91"), "miles");
  EXPECT_EQ(OnDisk(Settings::kDistanceUnit), "miles");
  d().kilometer->click();
  // 501, not 500: the way back starts from the shown 311, and 311 × 1.609344 ≈ 500.5 rounds up, so
  // a round trip can drift by one.
  EXPECT_EQ(h->Text("Label92"), "501");
  EXPECT_EQ(h->Text("Label91"), "km");
  EXPECT_EQ(OnDisk(Settings::kDistanceUnit), "kilometer");
}

TEST_F(SetupTest, OnlyAWebAddressIsSetAndAShortOneIsUndone) {
  // Whatever the setting held when the test began is what each refused address must leave behind.
  const std::string before = OnDisk(Settings::kUpdateUrl);
  QTest::mouseClick(d().url, Qt::LeftButton);
  // Clicking into the box is what enables Set; the assert stops the test if it did not.
  ASSERT_TRUE(d().url_set->isEnabled());
  d().url->setText("http://a.b");  // 10 characters
  d().url_set->click();
  // The count is exact, so the short address raises one message and no other.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The Web Address is invalid. Your changes will be undone");
  EXPECT_EQ(ui.messages[0].title, "  Invalid Web Address");
  // Undoing puts back both the text in the box and the value on the disk.
  EXPECT_EQ(d().url->text().toStdString(), before);
  EXPECT_EQ(OnDisk(Settings::kUpdateUrl), before);
  // Addresses with a scheme other than a web one are refused and leave the disk as it was.
  for (const char* refused : {"ftp://example.com/sites", "file:///etc/passwd"}) {
    QTest::mouseClick(d().url, Qt::LeftButton);
    d().url->setText(refused);
    d().url_set->click();
    EXPECT_EQ(OnDisk(Settings::kUpdateUrl), before) << refused;
  }
  QTest::mouseClick(d().url, Qt::LeftButton);
  // An https address is taken and written at once.
  d().url->setText("https://radio.example.org/drm");
  d().url_set->click();
  EXPECT_EQ(OnDisk(Settings::kUpdateUrl), "https://radio.example.org/drm");
}

TEST_F(SetupTest, TheLocationsWindowSavesThroughTheBoxes) {
  SetupHandler& setup = *h->parts().setup;
  // Saving goes through the dialog's position boxes; the lowercase hemisphere letters are stored
  // in uppercase.
  setup.SaveLocation({"52", "31", "n", "13", "24", "e"});
  EXPECT_EQ(OnDisk(Settings::kRxLatDeg), "52");
  EXPECT_EQ(OnDisk(Settings::kRxLatHemi), "N");
  // The label's degree sign is compared as its UTF-8 bytes.
  EXPECT_EQ(h->Text("Label76").toStdString(),
            "52\xC2\xB0"
            "31'N");
  // 90 degrees are cleared, so nothing is saved; 0 is taken by the box but refused by Save.
  ui.beeps = 0;
  // 90 degrees clears the boxes, so the stored 52 stays.
  setup.SaveLocation({"90", "00", "N", "13", "24", "E"});
  EXPECT_EQ(OnDisk(Settings::kRxLatDeg), "52");
  setup.SaveLocation({"0", "10", "N", "13", "24", "E"});
  // A refused 0 leaves a bold "!" in the degrees box as the visible mark of the error.
  EXPECT_EQ(d().position->Field(PositionField::kLatDeg)->text(), "!");
  EXPECT_TRUE(d().position->Field(PositionField::kLatDeg)->font().bold());
  // Counted from the reset above, so the two refused saves beep exactly twice between them.
  EXPECT_EQ(ui.beeps, 2);
  EXPECT_EQ(OnDisk(Settings::kRxLatDeg), "52");
  QTest::mouseClick(d().ns_label, Qt::LeftButton);  // the "!" is no latitude to save
  EXPECT_EQ(OnDisk(Settings::kRxLatDeg), "52");
  // The "N/S" label switches the hemisphere and saves it.
  setup.SaveLocation({"52", "31", "N", "13", "24", "E"});
  QTest::mouseClick(d().ns_label, Qt::LeftButton);
  // N becomes S both on disk and in the label, with no save button pressed.
  EXPECT_EQ(OnDisk(Settings::kRxLatHemi), "S");
  EXPECT_EQ(h->Text("Label76").toStdString(),
            "52\xC2\xB0"
            "31'S");
  // "Change" opens the locations over a hidden dialog.
  d().coordinates_change->click();
  EXPECT_FALSE(d().isVisible());
  EXPECT_TRUE(h->parts().my_locations->isVisible());
}

TEST_F(SetupTest, LeavingDreamWhileAutoPlotRunsIsAskedFirst) {
  // Marking auto plot as running is enough for the dialog to ask before leaving the first source.
  h->parts().plot.auto_plot_running = true;
  // The scripted UI answers the coming question with No.
  ui.message_answers = {MsgAnswer::kNo};
  d().source[3]->click();  // SoDiRa
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Do you really want to switch to SoDiRa when Dream is AutoPlotting?");
  // Declined: the first source button is checked again, and the stored source and the running auto
  // plot are untouched.
  EXPECT_TRUE(d().source[0]->isChecked());
  EXPECT_EQ(h->settings()->LogSource(), LogSource::kDream);
  EXPECT_TRUE(h->parts().plot.auto_plot_running);

  ui.message_answers = {MsgAnswer::kYes};
  // With Yes the switch goes through: auto plot stops, the new source is written, the window title
  // changes and both_audio is greyed.
  d().source[4]->click();  // DRM Software Radio
  EXPECT_FALSE(h->parts().plot.auto_plot_running);
  EXPECT_EQ(OnDisk(Settings::kLogSource), "2");
  EXPECT_EQ(h->window().windowTitle().toStdString(), "   Kestrin    DRM Software Radio Log Files");
  EXPECT_FALSE(d().both_audio->isEnabled());
  // This source writes two positions, the source number and the receiver variant, and the title
  // names it.
  d().source[2]->click();  // GR-216
  EXPECT_EQ(OnDisk(Settings::kLogSource), "0");
  EXPECT_EQ(OnDisk(Settings::kReceiverVariant), "216");
  EXPECT_NE(h->window().windowTitle().indexOf("GR-216"), -1);
}

TEST_F(SetupTest, ShutDownTimesAndTheirCaption) {
  // The dialog is closed and reopened after auto plot is marked running, and the assert below
  // expects the stop-time boxes enabled then.
  h->parts().plot.auto_plot_running = true;
  d().hide();
  h->Control<QPushButton>("CommandSetUp")->click();
  ASSERT_TRUE(d().stop_hour->isEnabled());
  Type(d().stop_hour, "27");  // no hour begins with 2 and 7
  EXPECT_EQ(d().stop_hour->text(), "");
  Type(d().stop_hour, "2");
  EXPECT_FALSE(d().stop_set->isEnabled());  // half a time cannot be set
  Type(d().stop_hour, "1");
  // With 21 in the hour box and no minute yet, OK is greyed as well as Set.
  EXPECT_FALSE(d().ok->isEnabled());
  Type(d().stop_minute, "3x");
  // The whole "3x" is gone, not only the letter.
  EXPECT_EQ(d().stop_minute->text(), "");
  Type(d().stop_minute, "30");
  ASSERT_TRUE(d().stop_set->isEnabled());
  d().stop_set->click();
  // Set stores the time with seconds, "21:30:02", while the caption shows only hours and minutes,
  // and the dialog closes.
  EXPECT_EQ(h->parts().schedule.DreamStopTime, "21:30:02");
  EXPECT_EQ(h->Text("Label30"), "Log Shutdown: 21:30");
  EXPECT_FALSE(d().isVisible());
  // The caption opens the dialog again, where Reset takes the time away.
  QTest::mouseClick(h->Label("Label30"), Qt::LeftButton);
  EXPECT_TRUE(d().isVisible());
  d().stop_reset->click();
  EXPECT_TRUE(d().ok->isEnabled());  // nothing half typed is left to lose
  EXPECT_FALSE(d().stop_set->isEnabled());
  // Reset clears the stored time and hides the caption.
  EXPECT_EQ(h->parts().schedule.DreamStopTime, "");
  EXPECT_FALSE(h->Label("Label30")->isVisibleTo(&h->window()));
}

// Every frame is there to be used: shown, inside the dialog, and over no other frame or button.
TEST_F(SetupTest, EveryFrameIsShownWhereItCanBeClicked) {
  // Child geometry is relative to its parent, so the dialog's own rectangle at the origin is the
  // area every child must stay inside.
  const QRect inside(QPoint(0, 0), d().size());
  std::vector<QWidget*> placed;
  // Direct children only: widgets inside a frame have geometry in that frame's coordinates, which
  // would not compare with the dialog's.
  for (QGroupBox* f : d().findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    placed.push_back(f);
  }
  // Hidden buttons are left out, while every frame is kept, so a hidden frame fails the visibility
  // check below.
  for (QPushButton* b : d().findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (b->isVisibleTo(&d())) placed.push_back(b);
  }
  for (QWidget* w : placed) {
    const std::string name = w->objectName().toStdString();
    EXPECT_TRUE(w->isVisibleTo(&d())) << name;
    EXPECT_TRUE(inside.contains(w->geometry())) << name;
    // Every pair is compared both ways, so an overlap is reported from each side.
    for (QWidget* other : placed) {
      if (other != w) {
        EXPECT_FALSE(w->geometry().intersects(other->geometry()))
            << name << " / " << other->objectName().toStdString();
      }
    }
  }
  // The two background choices must be visible as well, wherever in the dialog they sit.
  EXPECT_TRUE(d().white->isVisibleTo(&d()));
  EXPECT_TRUE(d().black->isVisibleTo(&d()));
}

TEST_F(SetupTest, TheUnitLabelAndTheProfilesButtonLeadOn) {
  d().hide();
  h->Control<QPushButton>("Command30")->click();  // "&B", which other windows press
  EXPECT_TRUE(d().isVisible());
  d().hide();
  // The unit label on the main window opens the dialog too.
  QTest::mouseClick(h->Label("Label91"), Qt::LeftButton);
  EXPECT_TRUE(d().isVisible());
  // Profiles hides the dialog and shows the RX_Config window.
  d().profiles->click();
  EXPECT_FALSE(d().isVisible());
  EXPECT_TRUE(h->window().findChild<QWidget*>("RX_Config")->isVisible());
  // The picture of the dialog is saved under the test output folder; nothing in this test reads it
  // back.
  d().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/setup_dialog.png"));
}

}  // namespace
}  // namespace kestrin
