#pragma once
// The screenshots folder as the screenshot manager sees it: log screenshots and Dream's mode
// dumps (their names begin with "DreamDump"), the count caption, and the moves into the history
// folder and the deletions. A move copies, checks the copy and only then deletes the original,
// so a file is never lost on the way.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

struct ScreenshotListing {
  std::vector<std::string> names;  // *.png, sorted as a listing shows them (letter case aside)
  int shots = 0;                   // log screenshots
  int dumps = 0;                   // Dream dumps
  int total() const { return shots + dumps; }
};

bool IsDreamDump(std::string_view name);
ScreenshotListing ListScreenshots(const std::filesystem::path& folder);

// " 5  Log Screenshots and Screendumps", " 1  Screendump", " 0  Files".
std::string ScreenshotCountText(int shots, int dumps);
// The question before Move All, by the number of files.
std::string MoveAllQuestion(int count);

struct FileMoves {
  int done = 0;
  std::vector<std::string> failed;  // the names left where they were
};
// Moves the files into `folder`/history, replacing files of the same name there. Each file is
// copied, the copy compared with it byte for byte, and only then the original deleted.
FileMoves MoveToHistory(const std::filesystem::path& folder, const std::vector<std::string>& names);
// Deletes the files of `folder` whose names pass `match` (no sub-folders).
FileMoves DeleteScreenshots(const std::filesystem::path& folder,
                            bool (*match)(std::string_view name));

// Name tests for the deletions: PNG or BMP pictures; Dream dumps as the manager lists them;
// anything beginning with "dream" in any letter case (the main window's purge).
bool IsPicture(std::string_view name);
bool IsDreamDumpPng(std::string_view name);
bool IsAnyDreamPng(std::string_view name);

}  // namespace kestrin
