/*
 * Checks the start-up and exit helpers that work on the program's data folder. A first start
 * creates the folders, the per-run files and the library files. Files that are missing are added
 * without overwriting ones already there, old .dat files are renamed to .txt, and exit removes the
 * per-run files while the library stays. Each folder test builds an AppFolder over a fresh
 * TempFolder and compares either the whole tree or exact file contents, so any extra or missing
 * file fails. It also checks the splash counter arithmetic, the caption built from location.txt,
 * and which close question ConfirmClose asks through a ScriptedUi that supplies a scripted answer.
 */
#include "app/app_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/app_folder.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;

// Builds the set of every path under root, relative and with forward slashes, with a trailing
// slash marking a directory; for example the folder screenshots/history becomes
// "screenshots/history/". Because it is a set, the order of iteration does not matter and a whole
// tree can be compared with one expectation.
std::set<std::string> Listing(const fs::path& root) {
  std::set<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(root)) {
    out.insert(fs::relative(e.path(), root).generic_string() + (e.is_directory() ? "/" : ""));
  }
  return out;
}

TEST(AppLifecycle, FirstStartCreatesTheFoldersAndFilesWithTheirContents) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  // CreateAppFolders returns true only when it had to make the folders, so the repeated call below
  // must return false.
  EXPECT_TRUE(CreateAppFolders(folder));
  // The calls follow a start: folders first, then per-run files, then library files. The home path
  // given to CreateMissingFiles feeds the default paths in dream_settings.txt.
  PrepareRunFiles(folder);
  CreateMissingFiles(folder, "/home/listener");
  EXPECT_FALSE(CreateAppFolders(folder));  // the second start is no first run

  // An exact set comparison: the tree must hold these six directories and these files and nothing
  // else.
  EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"screenshots/",
                                                        "screenshots/history/",
                                                        "help/",
                                                        "logfiles/",
                                                        "summaryfiles/",
                                                        "Tweets/",
                                                        "multiplesites.txt",
                                                        "runtime.tmp",
                                                        "scrolltime.tmp",
                                                        "zoomtime.tmp",
                                                        "_complbl.tmp",
                                                        "drmcompare.txt",
                                                        "rxlevel.txt",
                                                        "radline.txt",
                                                        "drmplot.txt",
                                                        "runtime.txt",
                                                        "_mainlbl.tmp",
                                                        "dream_settings.txt",
                                                        "profiles.txt",
                                                        "drmtransmittersites.txt",
                                                        "DreamLogHeaders.txt",
                                                        "compress.txt",
                                                        "MyLocations.txt",
                                                        "bitrate_log.txt",
                                                        "twitteraddress.txt",
                                                        "winradio.txt"}));
  // _mainlbl.tmp starts as 32 empty quoted fields, each a pair of quotes followed by CRLF.
  std::string labels;
  for (int i = 0; i < 32; ++i) labels += "\"\"\r\n";
  EXPECT_EQ(dir.Read("_mainlbl.tmp"), labels);
  EXPECT_EQ(dir.Read("twitteraddress.txt"), "\"Write preferred Twitter Address\"\r\n");
  EXPECT_EQ(dir.Read("winradio.txt"), "1\r\n2\r\n5\r\n10\r\n20\r\n8\r\n16\r\n");
  // All three paths come from the home directory passed to CreateMissingFiles, and the folder path
  // keeps its trailing slash.
  EXPECT_EQ(dir.Read("dream_settings.txt"),
            "\"/home/listener/Dream/DreamLog.txt\"\r\n\"/home/listener/Dream/DreamLogLong.csv\"\r\n"
            "\"/home/listener/Dream/\"\r\n\"dream\"\r\n");
  // compress.txt is created empty, which lets the next test tell a kept file with rows from a
  // newly created one.
  EXPECT_EQ(dir.Read("compress.txt"), "");
}

TEST(AppLifecycle, MissingFilesAreCreatedButPresentOnesKept) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  dir.Write("compress.txt", "\"FREQ/MODE/QAM PL:ABH\"\r\n");
  // The check below that the exactly cased name is absent assumes a case-sensitive file system,
  // where the two spellings are different files.
  dir.Write("Dreamlogheaders.txt", "\">>>>\"\r\n");  // another letter case is the same file
  CreateMissingFiles(folder, "/home/x");
  EXPECT_EQ(dir.Read("compress.txt"), "\"FREQ/MODE/QAM PL:ABH\"\r\n");
  EXPECT_FALSE(fs::exists(dir / "DreamLogHeaders.txt"));
  EXPECT_EQ(dir.Read("Dreamlogheaders.txt"), "\">>>>\"\r\n");
}

// A .dat file becomes its .txt name only when that .txt is absent. An existing .txt wins and its
// .dat stays in place, and an unrelated .dat is left alone.
TEST(AppLifecycle, OldDatFilesMoveToTxtWithoutReplacingCurrentOnes) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  dir.Write("compress.dat", "old rows");
  dir.Write("profiles.dat", "old profiles");
  dir.Write("profiles.txt", "current profiles");
  dir.Write("other.dat", "not ours");
  MoveOldDatFiles(folder);
  EXPECT_EQ(dir.Read("compress.txt"), "old rows");
  EXPECT_FALSE(fs::exists(dir / "compress.dat"));
  EXPECT_EQ(dir.Read("profiles.txt"), "current profiles");
  EXPECT_TRUE(fs::exists(dir / "profiles.dat"));
  EXPECT_TRUE(fs::exists(dir / "other.dat"));
}

TEST(AppLifecycle, ExitDeletesRunFilesAndKeepsTheLibrary) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  PrepareRunFiles(folder);
  CreateMissingFiles(folder, "/home/x");
  // Scratch files that a run's features may leave behind; all of them must go as well.
  for (const char* n : {"drmplot.tmp", "drmplot.trim", "sodiratextpos.txt", "dreamcalc.txt",
                        "_audio.tmp", "_snr.tmp", "_sync.tmp", "drmtransmittersites.tmp"}) {
    dir.Write(n, "x");
  }
  DeleteRunFiles(folder);
  // Only the nine library files that CreateMissingFiles wrote survive DeleteRunFiles. No folders
  // appear here because CreateAppFolders is not called.
  EXPECT_EQ(Listing(dir.path()),
            (std::set<std::string>{"dream_settings.txt", "profiles.txt", "drmtransmittersites.txt",
                                   "DreamLogHeaders.txt", "compress.txt", "MyLocations.txt",
                                   "bitrate_log.txt", "twitteraddress.txt", "winradio.txt"}));
}

TEST(AppLifecycle, SplashStaysAwayForTwentyNineStartsAfterTheBoxIsTicked) {
  int counter = -1;  // the box was ticked
  int shown_at = 0;
  // The loop stops at the first start that shows the splash, so shown_at records that start. From
  // -1 the counter drops by one per start; the window test sees -2 after the first start. At the
  // thirtieth start it becomes 8 and the splash shows.
  for (int start = 1; start <= 30 && shown_at == 0; ++start) {
    counter = SplashCounterAtStart(counter);
    if (SplashShows(counter)) shown_at = start;
  }
  EXPECT_EQ(shown_at, 30);
  EXPECT_EQ(counter, 8);
  // 8 is a resting value: a start with 8 leaves it at 8.
  EXPECT_EQ(SplashCounterAtStart(8), 8);
}

TEST(AppLifecycle, LoggingLocationCaption) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  // An absent location.txt and one holding an empty quoted field both give the plain caption. Only
  // a non-empty field is put after "Location: ".
  EXPECT_EQ(LoggingLocationCaption(folder), "Logging location:");
  dir.Write("location.txt", "\"\"\r\n");
  EXPECT_EQ(LoggingLocationCaption(folder), "Logging location:");
  dir.Write("location.txt", "\"Bern, Switzerland\"\r\n");
  EXPECT_EQ(LoggingLocationCaption(folder), "Location: Bern, Switzerland");
}

TEST(AppLifecycle, CloseQuestions) {
  // The four CloseState values are given by position. The cases show that a true first value
  // brings the quit question whatever else is set, and a second value of 0 suppresses every
  // question and closes even on Cancel. A true third or fourth value alone brings the end
  // question.
  struct Case {
    const char* name;
    CloseState state;
    MsgAnswer answer;
    bool closes;
    const char* asked;  // title of the question, or "" for none
  } cases[] = {
      {"nothing to lose", {false, 1, false, false}, MsgAnswer::kOk, true, ""},
      {"scheduled event, OK", {true, 1, true, true}, MsgAnswer::kOk, true, "  Quit Kestrin?"},
      {"scheduled event, Cancel",
       {true, 1, false, false},
       MsgAnswer::kCancel,
       false,
       "  Quit Kestrin?"},
      {"comments", {false, 1, true, false}, MsgAnswer::kCancel, false, "  End Kestrin"},
      {"S-meter values", {false, 1, false, true}, MsgAnswer::kOk, true, "  End Kestrin"},
      {"warning switched off", {false, 0, true, true}, MsgAnswer::kCancel, true, ""},
  };
  // Each case gets a fresh ScriptedUi with one scripted answer. When no question is expected, that
  // answer is never used and cannot affect the result.
  for (const Case& c : cases) {
    testing::ScriptedUi ui;
    ui.message_answers.push_back(c.answer);
    EXPECT_EQ(ConfirmClose(ui, c.state), c.closes) << c.name;
    // An empty title means no message box may appear at all.
    if (*c.asked) {
      ASSERT_EQ(ui.messages.size(), 1u) << c.name;
      EXPECT_EQ(ui.messages[0].title, c.asked) << c.name;
    } else {
      EXPECT_TRUE(ui.messages.empty()) << c.name;
    }
  }
  // With both the third and fourth values set, a single message names both, in that order, and
  // carries the question icon.
  testing::ScriptedUi ui;
  ConfirmClose(ui, {false, 1, true, true});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Kestrin found Text Comments in Add Text   \r\nand there are S-Meter Values in S "
            "Levels\r\nClose Kestrin anyway?");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::kQuestion);
}

}  // namespace
}  // namespace kestrin
