/*
 * Checks the screenshot folder helpers: caption and question wording, listing pictures of both
 * kinds, moving files into the history folder, and deleting by kind.
 */
#include "publish/screenshot_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(ScreenshotFolder, TheCountCaption) {
  const struct {
    int shots, dumps;
    const char* text;
  } cases[] = {{3, 2, " 5  Log Screenshots and Screendumps"},
               {0, 1, " 1  Screendump"},
               {1, 0, " 1  Log Screenshot"},
               {0, 3, " 3  Screendumps"},
               {0, 0, " 0  Files"}};
  // Wording changes with the counts: both kinds, a single one, one kind alone, and "Files" when
  // there are none.
  for (const auto& c : cases) EXPECT_EQ(ScreenshotCountText(c.shots, c.dumps), c.text);
  EXPECT_EQ(MoveAllQuestion(1),
            "Do you want to move the file to the 'History' Folder in Screenshots?");
  EXPECT_EQ(MoveAllQuestion(2),
            "Do you want to move the 2 files to the 'History' Folder in Screenshots?");
  EXPECT_EQ(MoveAllQuestion(7),
            "Do you want to  move all 7 files to the 'History' Folder in Screenshots?");
}

TEST(ScreenshotFolder, ListsThePicturesOfBothKinds) {
  TempFolder dir;
  for (const char* n :
       {"b-shot.png", "DreamDump 7440 kHz.png", "A shot & more.PNG", "notes.txt", "temp.bmp"}) {
    dir.Write(n, "x");
  }
  fs::create_directories(dir / "history");
  dir.Write("history/old.png", "x");
  // Only files with a png extension in either case are listed, in letter order regardless of case;
  // the bmp, the text file and the file inside history are left out.
  const ScreenshotListing l = ListScreenshots(dir.path());
  EXPECT_EQ(l.names, (std::vector<std::string>{"A shot & more.PNG", "b-shot.png",
                                               "DreamDump 7440 kHz.png"}));
  EXPECT_EQ(l.shots, 2);
  EXPECT_EQ(l.dumps, 1);
  // A folder that does not exist gives an empty listing instead of an error.
  EXPECT_EQ(ListScreenshots(dir / "missing").total(), 0);
}

TEST(ScreenshotFolder, AMoveCopiesChecksAndOnlyThenDeletes) {
  TempFolder dir;
  // The name carries quotes, an ampersand and a dollar sign with parentheses, so a move must pass
  // it through unchanged.
  const std::string odd = "7440 \"RRI\" & 'more' $(x).png";
  dir.Write(odd, "picture bytes");
  dir.Write("second.png", "other bytes");
  fs::create_directories(dir / "history");
  dir.Write("history/second.png", "an older copy");
  // The missing file is reported in failed while the other two still count as done; the older
  // history copy of second.png is replaced.
  const FileMoves m = MoveToHistory(dir.path(), {odd, "second.png", "gone.png"});
  EXPECT_EQ(m.done, 2);
  EXPECT_EQ(m.failed, std::vector<std::string>{"gone.png"});
  EXPECT_FALSE(fs::exists(dir / odd));
  EXPECT_EQ(dir.Read("history/" + odd), "picture bytes");
  EXPECT_EQ(dir.Read("history/second.png"), "other bytes");
}

TEST(ScreenshotFolder, AHistoryThatCannotBeWrittenLosesNothing) {
  TempFolder dir;
  dir.Write("shot.png", "picture bytes");
  // A file where the history folder should be: nothing can be written into it.
  dir.Write("history", "not a folder");
  // A plain file named history blocks the copy, so the source file must stay with its bytes
  // intact.
  const FileMoves m = MoveToHistory(dir.path(), {"shot.png"});
  EXPECT_EQ(m.done, 0);
  EXPECT_EQ(m.failed, std::vector<std::string>{"shot.png"});
  EXPECT_EQ(dir.Read("shot.png"), "picture bytes");
}

TEST(ScreenshotFolder, DeletionsTakeOnlyTheirKind) {
  TempFolder dir;
  for (const char* n : {"shot.png", "DreamDump 1.png", "dream-old.PNG", "temp.bmp", "keep.txt"}) {
    dir.Write(n, "x");
  }
  // Each deletion runs on what the previous one left: the dump goes first, then the remaining
  // dream picture, then the two other pictures, while the text file stays.
  EXPECT_EQ(DeleteScreenshots(dir.path(), &IsDreamDumpPng).done, 1);
  EXPECT_TRUE(fs::exists(dir / "dream-old.PNG"));
  EXPECT_EQ(DeleteScreenshots(dir.path(), &IsAnyDreamPng).done, 1);
  EXPECT_EQ(DeleteScreenshots(dir.path(), &IsPicture).done, 2);
  EXPECT_TRUE(fs::exists(dir / "keep.txt"));
}

}  // namespace
}  // namespace kestrin
