/*
 * Checks the command-line parser, the text of the list command, the choice of the data folder, and
 * the copying of bundled files out of a system install. ParseCommandLine takes the arguments
 * without the program name and returns a CommandLine whose action, options and error the tests
 * compare field by field; an empty error means the line was accepted. ListText reads
 * DreamLogHeaders.txt from a folder and reports a missing library through its out parameter.
 * ChooseAppFolder depends only on its arguments, so each precedence rule is checked with literal
 * paths.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "base/field_list.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, TheWindowByDefaultHelpVersionAndAFolder) {
  EXPECT_EQ(ParseCommandLine({}).action, Action::kWindow);
  EXPECT_TRUE(ParseCommandLine({}).error.empty());
  EXPECT_EQ(ParseCommandLine({"--help"}).action, Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"-h"}).action, Action::kHelp);
  // Options may come before the action word, and --folder is kept alongside --version.
  const CommandLine v = ParseCommandLine({"--folder", "/tmp/k", "--version"});
  EXPECT_EQ(v.action, Action::kVersion);
  EXPECT_EQ(v.folder, "/tmp/k");
  EXPECT_TRUE(v.error.empty());
  // Only the prefix of the usage text is fixed, so the rest of its wording can change.
  EXPECT_EQ(UsageText().substr(0, 7), "usage: ");
  const CommandLine list = ParseCommandLine({"--folder", "/srv/radio", "list"});
  EXPECT_EQ(list.action, Action::kList);
  EXPECT_EQ(list.folder, "/srv/radio");
}

TEST(CommandLine, ListPrintsTheLibrarysLogsNewestFirstOrSaysWhyNot) {
  testing::TempFolder dir;
  std::string problem;
  // An empty folder gives empty output and a problem naming the folder that lacks a library.
  EXPECT_EQ(ListText(dir.path(), &problem), "");
  EXPECT_NE(problem.find("no log library in"), std::string::npos);
  problem.clear();
  std::string headers;
  // FieldListWriter writes each line in the field-list format that ListText reads back.
  FieldListWriter h(&headers);
  // Two logs, as the update writes their header blocks.
  for (const char* l :
       {">>>>", "Dream", "Version 2.1", "Starttime (UTC)  2026-03-01 18:00:00",
        "Frequency        7440 kHz", "MINUTE", ">>>>", "Dream", "Version 2.1",
        "Starttime (UTC)  2026-03-02 06:30:00", "Frequency        26060 kHz", "MINUTE"}) {
    h.TextLine(l);
  }
  dir.Write("DreamLogHeaders.txt", headers);
  // The block that started later is listed first. Each row holds the frequency, then the date,
  // then the start time without seconds.
  EXPECT_EQ(ListText(dir.path(), &problem),
            "26060 kHz  2026-03-02   06:30\n7440 kHz    2026-03-01   18:00\n");
  EXPECT_TRUE(problem.empty());
}

TEST(CommandLine, BadArgumentsAreRefusedWithWhy) {
  // Each case pairs an argument list with the exact error text shown to the user.
  struct Case {
    std::vector<std::string> args;
    const char* why;
  } cases[] = {
      {{"--folder"}, "--folder needs a folder"},
      {{"--folder", ""}, "--folder needs a folder"},
      {{"--folder", "--help", "list"}, "--folder needs a folder"},
      {{"render", "--png", "--newest"}, "--png needs the picture's file"},
      {{"--folder", "a", "--folder", "b"}, "--folder is given twice"},
      {{"--help", "--version"}, "--help and --version exclude each other"},
      {{"--frobnicate"}, "unknown argument: --frobnicate"},
      {{"render"}, "render needs --png FILE"},
      {{"render", "--png"}, "--png needs the picture's file"},
      {{"render", "--png", "a", "--png", "b"}, "--png is given twice"},
      {{"render", "--size", "1600", "--png", "a"},
       "--size needs the window's size in pixels, WxH, at most 8192x8192: 1600"},
      {{"render", "--size", "0x900", "--png", "a"},
       "--size needs the window's size in pixels, WxH, at most 8192x8192: 0x900"},
      {{"render", "--size", "9000x900", "--png", "a"},
       "--size needs the window's size in pixels, WxH, at most 8192x8192: 9000x900"},
      {{"render", "--zoom", "25:00-26:00", "--png", "a"},
       "--zoom needs two UTC times, HH:MM-HH:MM: 25:00-26:00"},
      {{"render", "--zoom", "1:00-2:00", "--png", "a"},
       "--zoom needs two UTC times, HH:MM-HH:MM: 1:00-2:00"},
      {{"summary", "--log", "0"},
       "--log needs the log's number as list shows it (1 the newest): 0"},
      {{"summary", "--log", "-2"}, "--log needs the log's number (1 the newest)"},
      {{"summary", "--newest", "--log", "2"}, "--newest and --log name one log together"},
      {{"summary", "--zoom", "10:00-11:00"}, "unknown argument: --zoom"},
      {{"list", "--newest"}, "unknown argument: --newest"},
      {{"update", "DreamLog.txt"}, "update needs the header file and the long log"},
      {{"render", "list", "--png", "a"}, "unknown argument: list"},
      {{"list", "list"}, "unknown argument: list"},
      {{"--help", "list"}, "unknown argument: list"},
  };
  // The first problem found decides the message. In "--folder --help list", an option word is not
  // taken as the folder, so the folder is reported missing. --size needs WxH with both sides from
  // 1 to 8192, so "1600" lacks the x, "0x900" has zero width and "9000x900" is too wide. --zoom
  // needs two-digit hours in range.
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.why) << c.why;
}

// The arguments by position are: the --folder value, the program's folder, whether that folder is
// writable, whether it is a system install, the value of XDG_DATA_HOME, and the home folder.
TEST(CommandLine, TheFolderIsTheOptionsThenTheProgramsWhenWritableThenTheUsersData) {
  // --folder wins over all.
  EXPECT_EQ(ChooseAppFolder("/srv/radio", "/opt/kestrin", true, false, "/x", "/home/l"),
            "/srv/radio");
  EXPECT_EQ(ChooseAppFolder("/srv/radio", "/usr/bin", false, true, "/x", "/home/l"), "/srv/radio");
  // A portable install keeps its own folder.
  EXPECT_EQ(ChooseAppFolder(std::nullopt, "/home/l/Kestrin", true, false, "", "/home/l"),
            "/home/l/Kestrin");
  // Not writable, or installed for the system even where root can write it: the user's data
  // folder, by XDG_DATA_HOME or its default; a relative XDG_DATA_HOME is no setting.
  EXPECT_EQ(ChooseAppFolder(std::nullopt, "/opt/k", false, false, "/data", "/home/l"),
            "/data/Kestrin");
  // Root can write /usr/bin, yet the system-install flag still sends it to the home default.
  EXPECT_EQ(ChooseAppFolder(std::nullopt, "/usr/bin", true, true, "", "/root"),
            "/root/.local/share/Kestrin");
  // "rel" is a relative path, so it is ignored and the home default is used.
  EXPECT_EQ(ChooseAppFolder(std::nullopt, "/usr/bin", false, true, "rel", "/home/l"),
            "/home/l/.local/share/Kestrin");
}

TEST(CommandLine, AnInstallForTheSystemFillsTheUsersFolderWithItsFilesOnce) {
  testing::TempFolder dir;
  // Before anything exists under usr/share/kestrin, the lookup from usr/bin finds no bundle.
  EXPECT_FALSE(BundledFilesFolder(dir / "usr" / "bin", "../share/kestrin"));
  dir.Write("usr/share/kestrin/kestrin_about.png", "picture");
  dir.Write("usr/share/kestrin/help/drmhelp.html", "help");
  dir.Write("usr/share/kestrin/kestrin.ini", "not the program's to hand out");
  // From opt/bin the same relative path leads to opt/share/kestrin, which does not exist.
  EXPECT_FALSE(BundledFilesFolder(dir / "opt" / "bin", "../share/kestrin"));  // no install of ours
  const auto bundle = BundledFilesFolder(dir / "usr" / "bin", "../share/kestrin");
  ASSERT_TRUE(bundle);
  // The user's own copy of a file stays; the missing ones come, sub-folders and all.
  dir.Write("home/Kestrin/kestrin_about.png", "the user's");
  std::string problem;
  // On failure the call returns false and leaves a reason in problem, which is printed with the
  // assertion.
  ASSERT_TRUE(CopyMissingBundledFiles(*bundle, dir / "home" / "Kestrin", &problem)) << problem;
  EXPECT_EQ(dir.Read("home/Kestrin/kestrin_about.png"), "the user's");
  EXPECT_EQ(dir.Read("home/Kestrin/help/drmhelp.html"), "help");
  // No file with the .part suffix may remain once the call returns.
  EXPECT_FALSE(std::filesystem::exists(dir / "home/Kestrin/help/drmhelp.html.part"));
  // The bundle's kestrin.ini is not copied, so the user's settings file is never seeded from the
  // install.
  EXPECT_FALSE(std::filesystem::exists(dir / "home/Kestrin/kestrin.ini"));
}

TEST(CommandLine, TheCommandsAndTheirOptions) {
  const CommandLine u = ParseCommandLine({"update", "DreamLog.txt", "DreamLogLong.csv"});
  EXPECT_EQ(u.action, Action::kUpdate);
  EXPECT_EQ(u.header, "DreamLog.txt");
  EXPECT_EQ(u.long_log, "DreamLogLong.csv");
  const CommandLine r = ParseCommandLine({"--folder", "/srv", "render", "--log", "3", "--zoom",
                                          "23:10-01:05", "--size", "1600x900", "--png", "out.png"});
  EXPECT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.action, Action::kRender);
  EXPECT_EQ(r.log_number, 3);
  EXPECT_EQ(r.zoom_start, "23:10");
  EXPECT_EQ(r.zoom_stop, "01:05");
  EXPECT_EQ(r.width, 1600);
  EXPECT_EQ(r.height, 900);
  EXPECT_EQ(r.png, "out.png");
  const CommandLine s = ParseCommandLine({"summary", "--newest"});
  EXPECT_EQ(s.action, Action::kSummary);
  // --newest leaves log_number empty, and that empty optional is how the newest log is chosen.
  EXPECT_FALSE(s.log_number);
}

}  // namespace
}  // namespace kestrin
