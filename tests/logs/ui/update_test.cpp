/*
 * Checks the Update button, which imports a receiver header file and its long log into the log
 * library kept in a temporary folder. A ScriptedUi answers each file dialog in turn and records
 * every message, and the harness exposes the window's controls and import state. Before each test
 * the three library files get a known text, so a test can compare Library() with OldLibrary() to
 * prove whether an Update replaced them. The cases cover a good import, mismatched or cancelled
 * input, a commit that cannot finish, unreadable input, a very large header file and the
 * coordinate warning setting.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "base/file_util.h"
#include "logs/header_extraction.h"
#include "logs/import_state.h"
#include "logs/long_log_import.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

const fs::path kReceiver = fs::path(KESTRIN_FIXTURES) / "receiver";
// The library files that Library() and OldLibrary() compare; radline.txt is not among them and is
// checked on its own.
const char* const kLibrary[] = {"DreamLogHeaders.txt", "bitrate_log.txt", "compress.txt"};

class UpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    // Each file's text is "old " plus its name, which OldLibrary() rebuilds without reading the
    // disk.
    for (const char* f : kLibrary) dir.Write(f, std::string("old ") + f);
  }
  void PressUpdate() { h->Control<QPushButton>("Command12")->click(); }
  // The messages but the note on rows left out, which the receiver fixture's row cut off in
  // the middle of a write brings.
  std::vector<std::string> OtherMessages() {
    std::vector<std::string> out;
    // Any message holding "were left out" is dropped, so tests on other faults are not upset by
    // the fixture's cut-off row.
    for (const auto& m : ui.messages) {
      if (m.text.find("were left out") == std::string::npos) out.push_back(m.text);
    }
    return out;
  }
  ImportState& import() { return h->parts().import; }
  // Compared as a map, so a failed expectation shows which file differs.
  std::map<std::string, std::string> Library() {
    std::map<std::string, std::string> out;
    for (const char* f : kLibrary) out[f] = dir.Read(f);
    return out;
  }
  std::map<std::string, std::string> OldLibrary() {
    std::map<std::string, std::string> out;
    for (const char* f : kLibrary) out[f] = std::string("old ") + f;
    return out;
  }

  TempFolder dir;
  TempFolder receiver;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(UpdateTest, ImportsAReceiverPairIntoTheLibrary) {
  // The answers are used in order: the header file dialog first, then the long log dialog, as the
  // file_dialogs check below confirms.
  ui.file_answers = {(kReceiver / "DreamLog.txt").string(),
                     (kReceiver / "DreamLogLong.csv").string()};
  PressUpdate();
  // The fixture's row cut off in the middle of a write is left out, and said so.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Some lines of the long log are no rows Kestrin can read and were left out:\r\n1 "
            "with too few values (cut off while the receiver wrote them)\r\nAll other rows are "
            "in your log library.");
  ASSERT_EQ(ui.file_dialogs.size(), 2u);
  // Each dialog's filter string starts with a description ended by "|".
  EXPECT_EQ(ui.file_dialogs[0].first.substr(0, 20), "DreamLog Text Files|");
  EXPECT_EQ(ui.file_dialogs[1].first.substr(0, 19), "DreamLogLong Files|");

  // The expected library text comes from running the core import functions on the same input, so
  // this test checks the wiring of the Update and not the file formats.
  std::string header = *ReadWholeFile(kReceiver / "DreamLog.txt");
  EXPECT_EQ(dir.Read("DreamLogHeaders.txt"), ExtractHeaders(header).library_text);
  EXPECT_EQ(dir.Read("bitrate_log.txt"), BuildBitrateLog(header));
  TempFolder expected;
  ImportLongLog(kReceiver / "DreamLogLong.csv", expected / "compress.txt");
  EXPECT_EQ(dir.Read("compress.txt"), expected.Read("compress.txt"));
  EXPECT_EQ(dir.Read("radline.txt"), "23\r\n");

  EXPECT_EQ(import().headers_lamp, Lamp::kGreen);
  EXPECT_EQ(import().loglong_lamp, Lamp::kGreen);
  // The green lamps show as a label with the window colour (0, 192, 0).
  EXPECT_EQ(h->Label("Label84")->palette().color(QPalette::Window), QColor(0, 192, 0));
  EXPECT_EQ(h->Text("LabelLogsCount"), "3");
  EXPECT_TRUE(h->Control<QPushButton>("Command12")->isEnabled());
  EXPECT_FALSE(h->Control<QPushButton>("Command11")->isEnabled());
  EXPECT_TRUE(h->Control<QPushButton>("Command3")->isEnabled());
  EXPECT_EQ(import().CsvPathAndName, (kReceiver / "DreamLogLong.csv").string());
  EXPECT_EQ(import().AutoPlotItem, "26060 kHz 2026-03-02 06:30:00");
  // For a look at the window as a user sees it after an update.
  if (const char* shots = std::getenv("KESTRIN_SCREENSHOT_DIR")) {
    h->window().show();
    h->window().grab().save(QString::fromUtf8(shots) + "/after_update.png");
  }
}

TEST_F(UpdateTest, ALongLogWithOneLogFewerIsImportedAndReported) {
  std::string csv = *ReadWholeFile(kReceiver / "DreamLogLong.csv");
  // rfind finds the last "FREQ/MODE" heading, so cutting there drops the final log's block and
  // leaves the long log one log short of the header file.
  receiver.Write("DreamLogLong.csv", csv.substr(0, csv.rfind("FREQ/MODE")));
  ui.file_answers = {(kReceiver / "DreamLog.txt").string(),
                     (receiver / "DreamLogLong.csv").string()};
  PressUpdate();
  ASSERT_EQ(OtherMessages().size(), 1u);
  EXPECT_EQ(OtherMessages()[0],
            "The number of entries in the DreamLog.txt and the DreamLogLong.csv do not "
            "correspond!\r\nPlease run another Update or check the files for errors!");
  // The mismatch is reported, yet the library is still replaced.
  EXPECT_NE(Library(), OldLibrary());
}

TEST_F(UpdateTest, CancellingTheLongLogKeepsTheWholeOldLibrary) {
  // An empty answer is a cancelled long log dialog.
  ui.file_answers = {(kReceiver / "DreamLog.txt").string(), ""};
  PressUpdate();
  EXPECT_EQ(Library(), OldLibrary());
  EXPECT_NE(import().headers_lamp, Lamp::kGreen);
  EXPECT_TRUE(h->Control<QPushButton>("Command12")->isEnabled());
  EXPECT_FALSE(h->Control<QPushButton>("Command11")->isEnabled());
  // Staged ".new" files must not be left behind after a cancel.
  for (auto& e : fs::directory_iterator(dir.path())) {
    EXPECT_NE(e.path().extension(), ".new") << e.path();
  }
}

TEST_F(UpdateTest, AnUnfinishedCommitIsToldAndFinishedBeforeTheNextUpdate) {
  // A directory that holds a file now stands where compress.txt goes, so putting the staged file
  // in place fails.
  fs::remove(dir / "compress.txt");
  fs::create_directories(dir / "compress.txt" / "in the way");
  ui.file_answers = {(kReceiver / "DreamLog.txt").string(),
                     (kReceiver / "DreamLogLong.csv").string()};
  PressUpdate();
  ASSERT_EQ(OtherMessages().size(), 1u);
  EXPECT_EQ(OtherMessages()[0].rfind("Kestrin could not put every file of the new log library "
                                     "in place in",
                                     0),
            0u);
  EXPECT_TRUE(fs::exists(dir / "compress.txt.new"));  // kept for the next try

  // Still in the way: the next Update says so and stages nothing.
  ui.messages.clear();
  // Only the header answer is given; the single message shows the Update stops at the unfinished
  // commit.
  ui.file_answers = {(kReceiver / "DreamLog.txt").string()};
  PressUpdate();
  ASSERT_EQ(OtherMessages().size(), 1u);
  EXPECT_EQ(OtherMessages()[0].rfind("The last update of your log library is not finished", 0), 0u);
  EXPECT_TRUE(h->Control<QPushButton>("Command12")->isEnabled());

  // Once the way is free, the next Update finishes the last one first and then runs.
  fs::remove_all(dir / "compress.txt");
  ui.messages.clear();
  ui.file_answers = {(kReceiver / "DreamLog.txt").string(),
                     (kReceiver / "DreamLogLong.csv").string()};
  PressUpdate();
  EXPECT_TRUE(OtherMessages().empty());
  EXPECT_EQ(import().loglong_lamp, Lamp::kGreen);
  // No library.commit is left once the earlier commit is finished.
  EXPECT_FALSE(fs::exists(dir / "library.commit"));
}

TEST_F(UpdateTest, BadFilesGetAMessageAndLeaveTheLibraryAsItWas) {
  // The explicit length keeps the zero bytes, which a plain C string would end at.
  receiver.Write("binary.txt", std::string("\x00\x01\x02\xff\xfe MINUTx\r\n\x00", 15));
  receiver.Write("empty.txt", "");
  // A CSV with no "FREQ/MODE" heading at all.
  receiver.Write("DreamLogLong.csv",
                 "just,some\r\ncsv,values,1,2,3,4,5,6,7,8,9\r\nand,more,1,2,3,4,5,6,7,8,9\r\n");
  // Headings and rows with values that are no numbers: nothing of it makes a log.
  const std::string heading =
      "FREQ/MODE/QAM PL:ABH, DATE, TIME, SNR, SYNC, FAC, MSC, AUDIO, AUDIOOK, DOPPLER, DELAY";
  receiver.Write("headings.csv", heading + "\r\n" + heading + "\r\n");
  receiver.Write("unreadable.csv",
                 heading +
                     "\r\n7440/A0010, 2026-03-01, 18:00:05.0, x, 1, 1, 1, 25, 24, 0, 0\r\n"
                     "7440/A0010, 2026-03-01, 18:00:06.0, x, 1, 1, 1, 25, 24, 0, 0\r\n"
                     "7440/A0010, 2026-03-01, 18:00:07.0, x, 1, 1, 1, 25, 24, 0, 0\r\n");
  // A long log of CR line ends used to read as one line and replace the library with nothing;
  // now it imports (and is checked in the core's tests): cut to its heading it holds no rows.
  receiver.Write("cr.csv", heading + "\r" + heading + "\r");
  // Each case gives the dialog answers and a lowercase phrase that the one message must contain.
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    const char* message_part;
  } cases[] = {
      {"binary header file", {(receiver / "binary.txt").string()}, "no receiver logs"},
      {"empty header file", {(receiver / "empty.txt").string()}, "no receiver logs"},
      {"header file gone", {(receiver / "gone.txt").string()}, "could not be read"},
      {"long log without heading",
       {(kReceiver / "DreamLog.txt").string(), (receiver / "DreamLogLong.csv").string()},
       "no long log"},
      {"long log gone",
       {(kReceiver / "DreamLog.txt").string(), (receiver / "vanished.csv").string()},
       "could not be read"},
      {"long log of headings",
       {(kReceiver / "DreamLog.txt").string(), (receiver / "headings.csv").string()},
       "no rows"},
      {"long log of no numbers",
       {(kReceiver / "DreamLog.txt").string(), (receiver / "unreadable.csv").string()},
       "no rows"},
      {"long log with CR line ends",
       {(kReceiver / "DreamLog.txt").string(), (receiver / "cr.csv").string()},
       "no rows"},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    ui.file_answers.assign(c.answers.begin(), c.answers.end());
    PressUpdate();
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    std::string text = ui.messages[0].text;
    // Lowercased so message_part matches whatever the capitals in the message.
    std::transform(text.begin(), text.end(), text.begin(), ::tolower);
    EXPECT_NE(text.find(c.message_part), std::string::npos) << c.name << ": " << text;
    // After each failing input the library must still hold its old text and Update must stay
    // enabled.
    EXPECT_EQ(Library(), OldLibrary()) << c.name;
    EXPECT_TRUE(h->Control<QPushButton>("Command12")->isEnabled()) << c.name;
  }
}

// Years of logging: 7,000 logs make a header file of 133,000 lines, which imports like any.
TEST_F(UpdateTest, AHeaderFileOfYearsImports) {
  std::string header, long_log;
  // Each block below holds 19 line ends, so 7,000 logs give exactly 133,000, as the assertion
  // checks.
  for (int k = 0; k < 7000; ++k) {
    char start[40];
    // Month, day, hour and minute step at different rates of k; for example k = 625 gives
    // 2019-02-02 01:25:05.
    std::snprintf(start, sizeof start, "2019-%02d-%02d %02d:%02d:05", 1 + k / 600 % 12,
                  1 + k / 24 % 25, k % 24, k % 60);
    header += std::string("\r\n>>>>\r\nDream\r\nSoftware Version 2.1.1\r\nStarttime (UTC)  ") +
              start +
              "\r\nFrequency        7440 kHz\r\nLatitude         52\xB0"
              "31'N\r\n"
              "Longitude        13\xB0"
              "24'E\r\nLabel            RRI\r\n"
              "Bitrate          18.56 kbps\r\nMode             A\r\nBandwidth        10 kHz\r\n"
              "\r\nMINUTE  SNR     SYNC    AUDIO     TYPE\r\n"
              "  0000   14      148  1475/10      0\r\n\r\nSNR min:  0.0, max: 20.1\r\nCRC: "
              "\r\n<<<<\r\n";
    long_log +=
        "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, AUDIO, "
        "AUDIOOK, DOPPLER, DELAY\r\n";
    // The first 10 characters are the date and the 8 after the space are the time, so each long
    // log row matches its header block.
    const std::string date(start, 10), time(start + 11, 8);
    // Two rows a log, both stamped with the log's start.
    for (int s = 0; s < 2; ++s) {
      long_log += " 7440/A0010         , " + date + ", " + time +
                  ".0,  15.08,    1,   1,   1,    "
                  "25,      25,    0.00,  0.91\r\n";
    }
    // Blank lines end each log's block in the long log.
    long_log += "\r\n\r\n";
  }
  ASSERT_GE(std::count(header.begin(), header.end(), '\n'), 133000);
  receiver.Write("DreamLog.txt", header);
  receiver.Write("DreamLogLong.csv", long_log);
  ui.file_answers = {(receiver / "DreamLog.txt").string(),
                     (receiver / "DreamLogLong.csv").string()};
  PressUpdate();
  EXPECT_EQ(OtherMessages(), std::vector<std::string>{});
  EXPECT_EQ(h->Text("LabelLogsCount"), "7000");
  EXPECT_EQ(dir.Read("DreamLogHeaders.txt"), ExtractHeaders(header).library_text);
  EXPECT_EQ(dir.Read("bitrate_log.txt"), BuildBitrateLog(header));
  EXPECT_EQ(import().headers_lamp, Lamp::kGreen);
  EXPECT_EQ(import().loglong_lamp, Lamp::kGreen);
}

TEST_F(UpdateTest, CoordinateWarningOnlyWhenSwitchedOn) {
  std::string header = *ReadWholeFile(kReceiver / "DreamLog.txt");
  // 24 characters cover "Latitude", nine spaces, "52", the degree byte and "31'N", leaving the
  // latitude value empty.
  header.replace(header.find("Latitude         52\xB0"
                             "31'N"),
                 24, "Latitude         ");
  receiver.Write("DreamLog.txt", header);
  // Runs first with the warning switched off (1), then on (0).
  for (int off : {1, 0}) {
    ui.messages.clear();
    h->settings().SetNumber(Settings::kLatLongWarningOff, off);
    ui.file_answers = {(receiver / "DreamLog.txt").string(),
                       (kReceiver / "DreamLogLong.csv").string()};
    PressUpdate();
    if (off == 1) {
      EXPECT_TRUE(OtherMessages().empty());
    } else {
      ASSERT_EQ(OtherMessages().size(), 1u);
      EXPECT_EQ(ui.messages[0].title, "Latitude / Longitude problem");
    }
    // In both rounds CoordWarningMuted ends at 1, whether or not the warning was shown.
    EXPECT_EQ(import().CoordWarningMuted, 1);
  }
}

}  // namespace
}  // namespace kestrin
