#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/ui/main_window_parts.h"
#include "logs/sample_row.h"
#include "logs/ui/saved_log_handler.h"
#include "state/commands.h"
#include "stats/ui/error_log.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/started_window.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

class SavedLogTest : public testing::StartedWindow {
 protected:
  void SetUp() override {
    Start([](const TempFolder& d) { testing::WriteErrorLogs(d); });
  }
  void Press(const char* name) { h->Control<QPushButton>(name)->click(); }
  std::vector<fs::path> Saved(const char* extension) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir / "logfiles")) {
      if (e.path().extension() == extension) found.push_back(e.path());
    }
    return found;
  }
  size_t PlottedRows() {
    std::vector<SampleRow> rows;
    ReadSampleFile(dir / "drmplot.txt", &rows);
    return rows.size();
  }
};

TEST_F(SavedLogTest, AZoomedPartIsSavedAndLoadsBackWithItsPanel) {
  QLineEdit* start = h->Control<QLineEdit>("Text2");
  QLineEdit* stop = h->Control<QLineEdit>("Text3");
  QTest::keyClicks(start, "1810");
  QTest::keyClicks(stop, "1830");
  Press("Command7");
  const size_t zoomed = PlottedRows();
  ASSERT_LT(zoomed, 3900u);
  Press("Command5");  // Sa&ve Log
  // No site known: the azimuth question, then the zoomed part's.
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "Do you really want to save this Screen Shot without Azimuth?");
  EXPECT_EQ(ui.messages[1].text, "Do you want to save the zoomed part?");
  const std::string name = "7440_2026-03-01_1810_1830UTC_RRI_No Record_18.56 kbps.log";
  EXPECT_EQ(ui.messages[2].text,
            "The file was saved in logfiles/  under the following file name:\r\n" + name);
  ASSERT_EQ(Saved(".log").size(), 1u);
  ASSERT_EQ(Saved(".dat").size(), 1u);
  EXPECT_EQ(Saved(".log")[0].filename().string(), name);

  // Another log is shown; the saved one comes back as the zoomed part, with its panel.
  h->Control<QListWidget>("List1")->setCurrentRow(1);
  ui.file_answers = {Saved(".log")[0].string()};
  Press("Command6");  // &Load Log
  EXPECT_EQ(PlottedRows(), zoomed);
  EXPECT_EQ(h->Text("Label59"), "RRI");
  EXPECT_EQ(h->Text("Label67"), "18.56 kbps");
  EXPECT_EQ(h->Text("Label72"), "A / 10 kHz");
  QListWidget* list = h->Control<QListWidget>("List1");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text().toStdString(), name);
  EXPECT_FALSE(list->isEnabled());
  EXPECT_EQ(h->Control<QListWidget>("List2")->item(0)->text(), "No Record");
  h->window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/loaded_log.png"));
}

TEST_F(SavedLogTest, ANameWithTheZeroInFrontStillFindsItsInformation) {
  fs::create_directories(dir / "logfiles");
  const std::string name = "_2026-03-01_1800_1904UTC___.log";  // 31 characters
  ASSERT_EQ(name.size(), 31u);
  dir.Write("logfiles/0" + name, dir.Read("drmplot.txt"));
  dir.Write(
      "logfiles/_2026-03-01_1800_1904UTC___.dat",
      "\"&F&END\"\r\n\"Somewhere\"\r\n\"B / 20 kHz\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
      "\"Station\"\r\n\"11.6 kbps\"\r\n\"65\"\r\n\"\"\r\n\"\"\r\n1\r\n\"Logging location:\"\r\n");
  ui.file_answers = {(dir / "logfiles" / ("0" + name)).string()};
  Press("Command6");
  EXPECT_EQ(h->Text("Label72"), "B / 20 kHz");
  EXPECT_EQ(h->Text("Label60"), "Somewhere");
}

// A saved log without rows is told as such: the library is not the one that lacks them.
TEST_F(SavedLogTest, ASavedLogWithoutRowsSaysSo) {
  fs::create_directories(dir / "logfiles");
  const std::string name = "7440_2026-03-01_1800_1904UTC_RRI_No Record_18.56 kbps.log";
  for (const char* rows : {"", "\r\n\r\n"}) {
    dir.Write("logfiles/" + name, rows);
    // Every plot greys Load Log; a selection or an update offers it again.
    h->parts().commands.Enable(Command::kLoadLog);
    ui.messages.clear();
    ui.file_answers = {(dir / "logfiles" / name).string()};
    Press("Command6");
    // (After an empty one, the restore that a load begins with says it of the last one too.)
    ASSERT_FALSE(ui.messages.empty());
    for (const auto& m : ui.messages) {
      EXPECT_EQ(m.text,
                "The saved log\r\n" + name + "\r\nholds no rows: there is nothing in it to plot.");
      EXPECT_EQ(m.title, " Found no Data");
    }
  }
}

TEST_F(SavedLogTest, CancellingTheLoadListsTheLibraryAgain) {
  ui.file_answers = {""};
  Press("Command6");
  EXPECT_EQ(h->Control<QListWidget>("List1")->count(), 2);
  // Nothing saved is said to be saved: a folder in the way of the file.
  fs::create_directories(dir / "logfiles" /
                         "7440_2026-03-01_1800_1904UTC_RRI_No Record_18.56 kbps.log");
  h->Control<QListWidget>("List1")->setCurrentRow(0);
  ui.messages.clear();
  ui.message_answers = {MsgAnswer::kYes, MsgAnswer::kYes};
  Press("Command5");
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text.rfind("The log could not be saved in", 0), 0u);
}

}  // namespace
}  // namespace kestrin
