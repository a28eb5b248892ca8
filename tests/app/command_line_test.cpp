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
  const CommandLine v = ParseCommandLine({"--folder", "/tmp/k", "--version"});
  EXPECT_EQ(v.action, Action::kVersion);
  EXPECT_EQ(v.folder, "/tmp/k");
  EXPECT_TRUE(v.error.empty());
  EXPECT_EQ(UsageText().substr(0, 7), "usage: ");
  const CommandLine list = ParseCommandLine({"--folder", "/srv/radio", "list"});
  EXPECT_EQ(list.action, Action::kList);
  EXPECT_EQ(list.folder, "/srv/radio");
}

TEST(CommandLine, ListPrintsTheLibrarysLogsNewestFirstOrSaysWhyNot) {
  testing::TempFolder dir;
  std::string problem;
  EXPECT_EQ(ListText(dir.path(), &problem), "");
  EXPECT_NE(problem.find("no log library in"), std::string::npos);
  problem.clear();
  std::string headers;
  FieldListWriter h(&headers);
  // Two logs, as the update writes their header blocks.
  for (const char* l :
       {">>>>", "Dream", "Version 2.1", "Starttime (UTC)  2026-03-01 18:00:00",
        "Frequency        7440 kHz", "MINUTE", ">>>>", "Dream", "Version 2.1",
        "Starttime (UTC)  2026-03-02 06:30:00", "Frequency        26060 kHz", "MINUTE"}) {
    h.TextLine(l);
  }
  dir.Write("DreamLogHeaders.txt", headers);
  EXPECT_EQ(ListText(dir.path(), &problem),
            "26060 kHz  2026-03-02   06:30\n7440 kHz    2026-03-01   18:00\n");
  EXPECT_TRUE(problem.empty());
}

TEST(CommandLine, BadArgumentsAreRefusedWithWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* why;
  } cases[] = {
      {{"--folder"}, "--folder needs a folder"},
      {{"--folder", ""}, "--folder needs a folder"},
      {{"--folder", "a", "--folder", "b"}, "--folder is given twice"},
      {{"--help", "--version"}, "--help and --version exclude each other"},
      {{"--frobnicate"}, "unknown argument: --frobnicate"},
      {{"render"}, "unknown argument: render"},
      {{"list", "list"}, "unknown argument: list"},
      {{"--help", "list"}, "unknown argument: list"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.why) << c.why;
}

TEST(CommandLine, TheFolderIsTheOptionsThenTheProgramsWhenWritableThenTheUsersData) {
  // --folder wins over both.
  EXPECT_EQ(ChooseAppFolder("/srv/radio", "/opt/kestrin", true, "/x", "/home/l"), "/srv/radio");
  // A portable install keeps its own folder.
  EXPECT_EQ(ChooseAppFolder(std::nullopt, "/home/l/Kestrin", true, "", "/home/l"),
            "/home/l/Kestrin");
  // Installed under /usr: the user's data folder, by XDG_DATA_HOME or its default; a relative
  // XDG_DATA_HOME is no setting.
  EXPECT_EQ(ChooseAppFolder(std::nullopt, "/usr/bin", false, "/data", "/home/l"), "/data/Kestrin");
  EXPECT_EQ(ChooseAppFolder(std::nullopt, "/usr/bin", false, "", "/home/l"),
            "/home/l/.local/share/Kestrin");
  EXPECT_EQ(ChooseAppFolder(std::nullopt, "/usr/bin", false, "rel", "/home/l"),
            "/home/l/.local/share/Kestrin");
}

}  // namespace
}  // namespace kestrin
