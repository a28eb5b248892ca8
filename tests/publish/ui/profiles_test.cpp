/*
 * Drives the profile windows through a full main window built on a temporary folder. ProfilesTest
 * writes profiles.txt and starts a MainWindowHarness over it. The harness uses a ScriptedUi that
 * records messages and beeps and hands out queued answers. The handler's editor and selector are
 * reached through the harness parts. Each test acts by clicks and key presses, then checks what
 * landed in profiles.txt and kestrin.ini, so the order of the lines on disk is the main thing
 * verified.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/ui/setup_dialog.h"
#include "app/ui/setup_handler.h"
#include "plot/ui/plot_area.h"
#include "publish/ui/profile_windows.h"
#include "publish/ui/profiles_handler.h"
#include "state/settings_store.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

// Start must run before handler(), editor(), selector() or OnDisk(), since each of them
// dereferences the harness that Start creates.
class ProfilesTest : public ::testing::Test {
 protected:
  // The file is written before Load, so the window reads these profiles when it starts.
  void Start(const std::string& profiles) {
    dir.Write("profiles.txt", profiles);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    h->window().show();
  }
  ProfilesHandler& handler() { return *h->parts().profiles; }
  ProfileEditor& editor() { return *handler().editor(); }
  ProfileSelector& selector() { return *handler().selector(); }
  // The click and then the double click land at the centre of the row's rectangle, in viewport
  // coordinates. This is the event sequence a real double click produces.
  void DoubleClick(QListWidget* list, int row) {
    QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Reads the value at a settings position as it stands in the file, not the one held in memory.
  std::string OnDisk(int position) { return h->settings().OnDisk().Value(position).text; }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

// The profiles.txt format is one quoted profile per CRLF line.
const char kFive[] = "\"one\"\r\n\"two\"\r\n\"three\"\r\n\"four\"\r\n\"five\"\r\n";

TEST_F(ProfilesTest, TheBarOpensTheSelectorAndTheChosenProfileStaysOnTop) {
  Start(kFive);
  QTest::mouseClick(h->Label("Label105"), Qt::LeftButton);
  ASSERT_TRUE(selector().isVisible());
  EXPECT_EQ(selector().windowTitle(), "  Quick Profile Selector");
  ASSERT_EQ(selector().List1->count(), 5);
  // Choosing row 2 moves "three" to the top; the others keep their order below it.
  DoubleClick(selector().List1, 2);
  EXPECT_FALSE(selector().isVisible());
  EXPECT_EQ(dir.Read("profiles.txt"),
            "\"three\"\r\n\"one\"\r\n\"two\"\r\n\"four\"\r\n\"five\"\r\n");
  EXPECT_EQ(h->Text("Label105"), "three");
  EXPECT_EQ(OnDisk(Settings::kReceiverInfo), "three");
  // The profile writer leaves one empty value after the 28 settings.
  EXPECT_NE(dir.Read("kestrin.ini").find("\r\n\"\"\r\n"), std::string::npos);

  // After a restart the chosen profile is still the one in use, and first.
  h.reset();
  // Resetting first destroys the old window before a new one reads the same folder. The fresh
  // ScriptedUi keeps earlier messages out of the second run.
  ScriptedUi next_run;
  h = std::make_unique<MainWindowHarness>(dir, next_run);
  ASSERT_TRUE(h->window().Load());
  EXPECT_EQ(h->Text("Label105"), "three");
  QTest::mouseClick(h->Label("Label105"), Qt::LeftButton);
  EXPECT_EQ(selector().List1->item(0)->text(), "three");
}

TEST_F(ProfilesTest, WithoutProfilesTheBarOpensTheEditor) {
  // With an empty file the bar opens the editor instead of the selector.
  Start("");
  QTest::mouseClick(h->Label("Label105"), Qt::LeftButton);
  EXPECT_FALSE(selector().isVisible());
  ASSERT_TRUE(editor().isVisible());
  EXPECT_EQ(editor().Label2->text(), "0 Entries");
  // Two characters are no profile; three are.
  QTest::keyClicks(editor().Text1, "ab");
  EXPECT_FALSE(editor().add->isEnabled());
  QTest::keyClicks(editor().Text1, "c \"long\" wire");
  ASSERT_TRUE(editor().add->isEnabled());
  editor().add->click();
  // Double quotes typed into a profile are saved as single quotes, because double quotes delimit
  // each line of the file.
  EXPECT_EQ(dir.Read("profiles.txt"), "\"abc 'long' wire\"\r\n");
  EXPECT_EQ(editor().Label2->text(), "1 Entry");
  // The box takes 95 characters and beeps at the 96th.
  editor().Text1->clear();
  QTest::keyClicks(editor().Text1, QString(200, 'x'));
  EXPECT_EQ(editor().Text1->text().size(), 95);
  EXPECT_GE(ui.beeps, 1);
  editor().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/profile_editor.png"));
}

TEST_F(ProfilesTest, EditSameModifiedRemoveAndRemoveAll) {
  // "old" appears twice, at rows 1 and 3, so the "same" button has two copies to replace.
  Start("\"a\"\r\n\"old\"\r\n\"b\"\r\n\"old\"\r\n");
  handler().OpenEditor(false);
  QListWidget* list = editor().List1;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  EXPECT_TRUE(editor().edit->isEnabled());
  // While a row is selected, Add stays off and only Edit is offered.
  EXPECT_FALSE(editor().add->isEnabled());
  editor().edit->click();
  EXPECT_EQ(editor().Text1->text(), "old");
  EXPECT_TRUE(editor().same->isEnabled());
  editor().Text1->setText("new");
  editor().same->click();  // both copies go, the edit is added once
  // The replacement goes to the end, after the profiles that were kept.
  EXPECT_EQ(dir.Read("profiles.txt"), "\"a\"\r\n\"b\"\r\n\"new\"\r\n");

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  editor().edit->click();
  editor().Text1->setText("a2");
  editor().modified->click();  // a new profile; the former stays
  EXPECT_EQ(dir.Read("profiles.txt"), "\"a\"\r\n\"b\"\r\n\"new\"\r\n\"a2\"\r\n");
  EXPECT_TRUE(editor().remove->isEnabled());

  auto pick = [list](int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  };
  pick(1);
  // Answers are used in order: Cancel for the first Remove, which changes nothing, then Ok for the
  // second.
  ui.message_answers = {MsgAnswer::kCancel, MsgAnswer::kOk};
  editor().remove->click();
  EXPECT_EQ(ui.messages.back().text, "Are you sure?  Delete b ...");
  EXPECT_EQ(dir.Read("profiles.txt"), "\"a\"\r\n\"b\"\r\n\"new\"\r\n\"a2\"\r\n");
  pick(1);
  editor().remove->click();
  EXPECT_EQ(dir.Read("profiles.txt"), "\"a\"\r\n\"new\"\r\n\"a2\"\r\n");

  pick(0);
  ui.message_answers = {MsgAnswer::kOk};
  editor().remove_all->click();
  EXPECT_EQ(ui.messages.back().title, "  Delete All Profiles?");
  // Remove All empties the file completely, leaving no empty quoted line behind.
  EXPECT_EQ(dir.Read("profiles.txt"), "");
}

TEST_F(ProfilesTest, TheNicknameIsCheckedAndSaved) {
  Start(kFive);
  h->Control<QPushButton>("CommandSetUp")->click();
  h->parts().setup->dialog()->findChild<QPushButton*>("CommandNickname")->click();
  ASSERT_TRUE(editor().isVisible());
  EXPECT_EQ(editor().Text2->text(), "");  // "Nickname" is no nickname to keep
  const std::string before = dir.Read("kestrin.ini");
  // A space typed and then cleared leaves an empty box. Saving it is refused with one message, and
  // kestrin.ini stays byte for byte the same.
  QTest::keyClicks(editor().Text2, " ");
  editor().Text2->clear();
  editor().nickname_ok->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Your Nickname is invalid!");
  EXPECT_EQ(dir.Read("kestrin.ini"), before);
  QTest::keyClicks(editor().Text2, "DL1ABC-Portable");  // ten characters at most
  editor().nickname_ok->click();
  // Only the first ten characters of "DL1ABC-Portable" are kept.
  EXPECT_EQ(OnDisk(Settings::kNickname), "DL1ABC-Por");
  EXPECT_EQ(ui.messages.back().text, "Your Nickname was saved as:\r\nDL1ABC-Por");
  // The open set-up dialog shows it at once.
  EXPECT_EQ(h->parts().setup->dialog()->findChild<QLabel*>("LabelNickname")->text(), "DL1ABC-Por");
}

// The file has 501 lines, one of them holding raw non-text bytes. The selector lists only the
// first 100. Choosing the hundredth moves "p99" to the top and rewrites the file without dropping
// the other 400 lines or the bytes.
TEST_F(ProfilesTest, AFileOfFiveHundredLinesAndBinaryBytesLosesNothing) {
  std::string many;
  for (int i = 0; i < 500; ++i) many += "\"p" + std::to_string(i) + "\"\r\n";
  many += "\"\x01\xFF bytes\"\r\n";
  Start(many);
  QTest::mouseClick(h->Label("Label105"), Qt::LeftButton);
  ASSERT_EQ(selector().List1->count(), 100);
  DoubleClick(selector().List1, 99);
  const std::string after = dir.Read("profiles.txt");
  EXPECT_EQ(after.substr(0, 7), "\"p99\"\r\n");
  EXPECT_NE(after.find("\"p499\"\r\n"), std::string::npos);
  EXPECT_NE(after.find("\x01\xFF bytes"), std::string::npos);
}

}  // namespace
}  // namespace kestrin
