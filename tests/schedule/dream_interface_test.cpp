/*
 * Exercises the Dream.ini text rewrite and its file-level wrapper, the backup and restore pair,
 * the Dream settings file, and starting and stopping Dream through ScriptedUi. The tests set its
 * windows, window_owners and next_pid fields and read back its starts and quit_requests. The
 * StopDream cases show which window owners count as the Dream that Kestrin started or configured.
 */
#include "schedule/dream_interface.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/app_folder.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;

// Only startlog, startlogging and delay, matched exactly and by case, get the value 0, with spaces
// around the equals sign dropped. Each line keeps its own ending, whether CR LF, LF or a lone CR,
// and a missing final line end stays missing. changed stays false when every matched key already
// reads 0.
TEST(DreamIni, OnlyTheLoggingKeysChangeAndEveryOtherLineStaysWhole) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
    bool changed;
  } cases[] = {
      {"keys set to 0, CR LF kept",
       "[Logfile]\r\nstartlog=1\r\ndelay=15\r\nlatitude=\"52, 31\"\r\n",
       "[Logfile]\r\nstartlog=0\r\ndelay=0\r\nlatitude=\"52, 31\"\r\n", true},
      {"LF and no final line end", "a=1,2\nstartlogging = 1\nb=\"x\"",
       "a=1,2\nstartlogging=0\nb=\"x\"", true},
      {"already off", "startlog=0\r\ndelay=0\r\n", "startlog=0\r\ndelay=0\r\n", false},
      {"other keys untouched", "Delay=5\r\nmydelay=5\r\n", "Delay=5\r\nmydelay=5\r\n", false},
      {"CR alone ends lines too: the keys after startlog stay",
       "startlog=1\rmode=drm\rdelay=9\rx=1\r\ny=2\n\r",
       "startlog=0\rmode=drm\rdelay=0\rx=1\r\ny=2\n\r", true},
  };
  for (const Case& c : cases) {
    bool changed = false;
    EXPECT_EQ(FixDreamIniText(c.in, &changed), c.out) << c.name;
    EXPECT_EQ(changed, c.changed) << c.name;
  }
}

// The single "1" becomes "0", so the rewritten file keeps the input's size, and no dream.tmp is
// left behind.
TEST(DreamIni, FixRewritesLargeFilesWholeAndLeavesUnchangedOnesAlone) {
  testing::TempFolder dir;
  std::string big;
  for (int i = 0; i < 12000; ++i) big += "key" + std::to_string(i) + "=a,b,c\r\n";
  big += "startlog=1\r\n";
  dir.Write("Dream.ini", big);
  EXPECT_EQ(FixDreamIni(dir.path()), DreamIniFix::kRewritten);
  std::string fixed = dir.Read("Dream.ini");
  EXPECT_EQ(fixed.size(), big.size());
  EXPECT_EQ(fixed.substr(fixed.size() - 12), "startlog=0\r\n");
  EXPECT_FALSE(fs::exists(dir / "dream.tmp"));

  // A second run finds nothing to change: it gives kUnchanged, the write time stays, and an
  // existing dream.tmp is left as it was.
  auto before = fs::last_write_time(dir / "Dream.ini");
  dir.Write("dream.tmp", "backup of a scheduled run");
  EXPECT_EQ(FixDreamIni(dir.path()), DreamIniFix::kUnchanged);
  EXPECT_EQ(fs::last_write_time(dir / "Dream.ini"), before);
  EXPECT_EQ(dir.Read("dream.tmp"), "backup of a scheduled run");

  EXPECT_EQ(FixDreamIni(""), DreamIniFix::kSkipped);
  EXPECT_EQ(FixDreamIni(dir / "nowhere"), DreamIniFix::kSkipped);
}

TEST(DreamIni, BackupAndRestore) {
  testing::TempFolder dir;
  dir.Write("Dream.ini", "startlog=1\r\n");
  EXPECT_FALSE(RestoreDreamIni(dir.path()));  // no backup: nothing to put back
  EXPECT_EQ(dir.Read("Dream.ini"), "startlog=1\r\n");
  // After BackupDreamIni, RestoreDreamIni brings Dream.ini back to its content at backup time,
  // whatever was written in between.
  ASSERT_TRUE(BackupDreamIni(dir.path()));
  dir.Write("Dream.ini", "changed during the run\r\n");
  ASSERT_TRUE(RestoreDreamIni(dir.path()));
  EXPECT_EQ(dir.Read("Dream.ini"), "startlog=1\r\n");
}

TEST(DreamProgram, SettingsFileFindStartAndStop) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  // DefaultDreamSettings("/home/l") gives the folder "/home/l/Dream/" and the program "dream", and
  // both must survive DreamSettingsText and ReadDreamSettings.
  dir.Write("dream_settings.txt", DreamSettingsText(DefaultDreamSettings("/home/l")));
  DreamSettings s = ReadDreamSettings(folder);
  EXPECT_EQ(s.DreamFolder, "/home/l/Dream/");
  EXPECT_EQ(s.program, "dream");

  testing::ScriptedUi ui;
  EXPECT_FALSE(DreamIsRunning(ui));
  EXPECT_EQ(StopDream(ui, s, 0), DreamStop::kNoWindow);
  ui.windows = {"Dream"};
  EXPECT_TRUE(DreamIsRunning(ui));

  // The program found in Dream's folder is started by its full path, in that folder.
  s.DreamFolder = dir.path().string() + "/";
  dir.Write("dream", "");
  ui.next_pid = 777;
  EXPECT_EQ(StartDream(ui, s, DreamArguments("7440", true)), 777);
  ASSERT_EQ(ui.starts.size(), 1u);
  EXPECT_EQ(ui.starts[0].program, (dir / "dream").string());
  // The true flag adds "-g 1" after "-r <frequency> -l 15"; compare the false call below.
  EXPECT_EQ(ui.starts[0].arguments,
            (std::vector<std::string>{"-r", "7440", "-l", "15", "-g", "1"}));
  EXPECT_EQ(ui.starts[0].folder, s.DreamFolder);

  // A frequency is digits only: nothing else reaches Dream's command line.
  EXPECT_TRUE(DreamArguments("7440; rm -rf ~", false).empty());
  EXPECT_EQ(DreamArguments("26060", false), (std::vector<std::string>{"-r", "26060", "-l", "15"}));
}

// Kestrin closes a "Dream" window only when it is the Dream it started or the configured
// program; any other program that calls its window "Dream" is left alone.
TEST(DreamProgram, OnlyOurDreamIsAskedToClose) {
  testing::TempFolder dir;
  dir.Write("dream", "");
  const std::string in_folder = (dir / "dream").string();
  // found has a file named dream in its DreamFolder, while bare points at a folder that does not
  // exist, so only the program name is left to compare.
  DreamSettings found{"", "", dir.path().string() + "/", "dream"};  // a file in DreamFolder
  DreamSettings bare{"", "", "/no/such/folder/", "dream"};          // found by name only
  struct Case {
    const char* name;
    DreamSettings settings;
    WindowOwner owner;
    std::int64_t started;
    DreamStop expected;
  };
  // Across the cases, an owner whose pid equals the started pid is asked whatever its path.
  // Otherwise, when the configured file exists, only an owner path that leads to that file counts,
  // so /usr/bin/dream is refused. When it does not exist, a file name equal to the program name
  // counts. A pid of 0 is never ours.
  const Case cases[] = {
      {"the process Kestrin started", bare, {4242, "/opt/other/wrapper"}, 4242, DreamStop::kAsked},
      {"the configured file", found, {17, in_folder}, 0, DreamStop::kAsked},
      {"the configured file by another way",
       found,
       {17, dir.path().string() + "/./dream"},
       0,
       DreamStop::kAsked},
      {"a program of that name elsewhere", found, {17, "/usr/bin/dream"}, 0, DreamStop::kNotOurs},
      {"the configured name", bare, {17, "/usr/bin/dream"}, 0, DreamStop::kAsked},
      {"another program", bare, {17, "/usr/bin/xterm"}, 4242, DreamStop::kNotOurs},
      {"an owner the platform cannot name", bare, {0, ""}, 0, DreamStop::kNotOurs},
      {"no process started: pid 0 matches nothing",
       bare,
       {0, "/usr/bin/xterm"},
       0,
       DreamStop::kNotOurs},
  };
  for (const Case& c : cases) {
    testing::ScriptedUi ui;
    ui.windows = {"Dream"};
    ui.window_owners["Dream"] = c.owner;
    EXPECT_EQ(StopDream(ui, c.settings, c.started), c.expected) << c.name;
    // A quit request goes out only for kAsked, and then exactly once.
    EXPECT_EQ(ui.quit_requests.size(), c.expected == DreamStop::kAsked ? 1u : 0u) << c.name;
  }
}

}  // namespace
}  // namespace kestrin
