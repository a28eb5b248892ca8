/*
 * Drives the MyLocations window through a MainWindowHarness over a temporary folder and a scripted
 * UI. The tests check that choosing a stored location writes its coordinates into kestrin.ini,
 * into the main window's labels and into the geo part. They check that location.txt records or
 * forgets the chosen name, and that a failure to write or remove that file is reported. They also
 * check that locators are converted or refused, and that adds and removes land in MyLocations.txt.
 * The fixture seeds a one-entry list and loads and shows the window before each test; the
 * fresh-install test starts with no list.
 */
#include "geo/ui/my_locations.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "support/field_text.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

class MyLocationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is written before the harness exists, so the window opens with exactly the one
    // entry the first test asserts.
    dir.Write("MyLocations.txt",
              LocationsText({MakeLocation("Stockholm", "59", "20", "N", "18", "4", "E")}));
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    h->window().show();
    m = h->parts().my_locations;
    QTest::mouseClick(h->Label("Label76"), Qt::LeftButton);  // opens the window
  }
  QString Text(const char* name) { return h->Text(name); }
  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
  MyLocations* m = nullptr;
};

TEST_F(MyLocationsTest, ChoosingALocationMakesItTheReceiverPosition) {
  ASSERT_TRUE(m->isVisible());
  ASSERT_EQ(m->List1->count(), 1);
  m->List1->setCurrentRow(0);
  // Pick fills the edit boxes from the current row; the minute 4 comes back padded to two digits,
  // the form the settings and labels then carry.
  m->Pick();
  EXPECT_EQ(m->Text6->text(), "04");
  m->Select();
  std::vector<std::string> values = testing::FieldValues(dir.Read("kestrin.ini"));
  ASSERT_GE(values.size(), 10u);
  // Fields 4 to 9 of kestrin.ini hold the receiver latitude and longitude as degrees, minutes and
  // hemisphere, in that order.
  EXPECT_EQ(std::vector<std::string>(values.begin() + 4, values.begin() + 10),
            (std::vector<std::string>{"59", "20", "N", "18", "04", "E"}));
  EXPECT_EQ(Text("Label76"), QString::fromUtf8("59°20'N"));
  EXPECT_EQ(Text("Label78"), QString::fromUtf8("18°04'E"));
  EXPECT_NEAR(h->parts().geo.rrlat, 59 + 20 / 60.0, 1e-9);
  EXPECT_EQ(Text("Label70"), "Location: Stockholm");
  EXPECT_EQ(dir.Read("location.txt"), "\"Stockholm\"\r\n");

  // A location the set-up's boxes refuse (0 degrees) is still what the settings hold, and the
  // window shows it rather than the old one.
  std::string added =
      "\r\n" + LocationRecord(MakeLocation("Quito", "0", "13", "S", "78", "31", "W"));
  // Appending to the file and calling LoadLocations makes the new entry selectable without
  // reopening the window.
  dir.Write("MyLocations.txt", dir.Read("MyLocations.txt") + added);
  m->LoadLocations();
  m->List1->setCurrentItem(m->List1->findItems("Quito", Qt::MatchExactly).front());
  m->Select();
  EXPECT_EQ(Text("Label76"), QString::fromUtf8("00°13'S"));
  EXPECT_EQ(h->settings().OnDisk().Value(Settings::kRxLatDeg).text, "00");

  // A double click on the location asks, then forgets it.
  QTest::mouseDClick(h->Label("Label70"), Qt::LeftButton);
  // Once the location is forgotten, Label70 falls back to its bare caption.
  EXPECT_EQ(Text("Label70"), "Logging location:");
  EXPECT_FALSE(std::filesystem::exists(dir / "location.txt"));
}

// The location the user chose to show is kept in location.txt; when it cannot be, or cannot
// be removed, the user hears of it.
TEST_F(MyLocationsTest, ALocationThatCannotBeKeptIsTold) {
  dir.Write("location.txt", "\"Elsewhere\"\r\n");
  // A folder at location.txt.new makes the save fail, so location.txt must keep its old content
  // while Label70 still shows the choice.
  std::filesystem::create_directories(dir / "location.txt.new");
  ui.messages.clear();
  m->List1->setCurrentRow(0);
  m->Pick();
  m->Select();
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().title, "  Logging Location");
  EXPECT_EQ(ui.messages.back().text.rfind("The logging location could not be saved in", 0), 0u);
  EXPECT_EQ(Text("Label70"), "Location: Stockholm");         // shown for this run
  EXPECT_EQ(dir.Read("location.txt"), "\"Elsewhere\"\r\n");  // as the message says

  // A location.txt that cannot be removed (a folder of that name) stays shown, and is told.
  std::filesystem::remove(dir / "location.txt.new");
  m->Select();
  ASSERT_EQ(dir.Read("location.txt"), "\"Stockholm\"\r\n");
  std::filesystem::remove(dir / "location.txt");
  // A non-empty folder where location.txt stood cannot be removed by a plain delete, so forgetting
  // the location fails.
  std::filesystem::create_directories(dir / "location.txt" / "in the way");
  ui.messages.clear();
  ui.message_answers = {MsgAnswer::kOk};
  QTest::mouseDClick(h->Label("Label70"), Qt::LeftButton);
  // The double click first asks, then reports the failed removal, which gives exactly two
  // messages.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text.rfind("The logging location could not be removed from", 0), 0u);
  EXPECT_EQ(Text("Label70"), "Location: Stockholm");
}

TEST_F(MyLocationsTest, LocatorsAreConvertedAndAddedOrRefused) {
  // Each of these has a wrong length or a letter outside the locator grid's ranges; Convert
  // empties Text1 instead of filling coordinates.
  for (const char* bad : {"JO89x", "JO89xia", "SO89xi", "JO89yi"}) {
    m->Text1->setText(bad);
    m->Convert();
    EXPECT_EQ(m->Text1->text(), "") << bad;
  }
  m->Text1->setText("jo89XI");
  m->Convert();
  EXPECT_EQ(m->Text1->text(), "JO89xi");
  // The converted position is split over degree, minute and hemisphere boxes, and the locator is
  // rewritten with upper-case field letters and lower-case subsquare letters.
  EXPECT_EQ(m->Text2->text() + m->Text3->text() + m->Text4->text(), "5921N");
  EXPECT_EQ(m->Text5->text() + m->Text6->text() + m->Text7->text(), "1757E");
  m->Add();
  EXPECT_EQ(m->List1->count(), 2);
  std::vector<Location> saved = ReadLocations(dir.Read("MyLocations.txt"));
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1], MakeLocation("JO89xi", "59", "21", "N", "17", "57", "E"));

  m->List1->setCurrentItem(m->List1->findItems("Stockholm", Qt::MatchExactly).front());
  m->Remove();  // answered Yes
  EXPECT_EQ(ReadLocations(dir.Read("MyLocations.txt")).size(), 1u);
  EXPECT_EQ(m->List1->count(), 1);
}

// Starts with no MyLocations.txt: both adds must end up in the file, and the hemisphere boxes keep
// their N and E defaults across the adds.
TEST(MyLocationsFresh, TwoAddsOnAFreshInstallKeepBoth) {
  TempFolder dir;
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  ASSERT_TRUE(h.window().Load());
  h.window().show();
  MyLocations* m = h.parts().my_locations;
  QTest::mouseClick(h.Label("Label76"), Qt::LeftButton);
  EXPECT_EQ(m->Text4->text(), "N");
  EXPECT_EQ(m->Text7->text(), "E");
  for (const char* name : {"Foxtrot", "Golf"}) {
    QTest::mouseClick(m->Text1, Qt::LeftButton);  // empties "Write a new location"
    QTest::keyClicks(m->Text1, name);
    m->Text2->setText("5");
    m->Text3->setText("7");
    m->Text5->setText("12");
    m->Text6->setText("3");
    m->Add();
  }
  std::vector<Location> saved = ReadLocations(dir.Read("MyLocations.txt"));
  ASSERT_EQ(saved.size(), 2u);
  // Single-digit degrees and minutes are saved zero-padded.
  EXPECT_EQ(saved[0], MakeLocation("Foxtrot", "05", "07", "N", "12", "03", "E"));
  EXPECT_EQ(saved[1].name, "Golf");
  EXPECT_EQ(m->List1->count(), 2);
  EXPECT_EQ(m->Text4->text(), "N");
}

}  // namespace
}  // namespace kestrin
