/*
 * Lists the PNG files of the screenshots folder sorted without regard to case, counts Dream dumps
 * apart from log screenshots, words the captions, and moves or deletes files. A move copies into
 * the "history" sub-folder, compares the copy byte for byte and only then removes the original;
 * each file not moved or deleted is named in FileMoves.failed. File-system errors are read from
 * error codes, not exceptions.
 */
#include "publish/screenshot_folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "base/sign_text.h"

namespace kestrin {

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Only `s` is lowered, so `ending` must be given in lower case, as ".png" and ".bmp" are; the same
// holds for StartsWithNoCase.
bool EndsWithNoCase(std::string_view s, std::string_view ending) {
  if (s.size() < ending.size()) return false;
  for (size_t i = 0; i < ending.size(); ++i) {
    if (Lower(s[s.size() - ending.size() + i]) != ending[i]) return false;
  }
  return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view start) {
  if (s.size() < start.size()) return false;
  for (size_t i = 0; i < start.size(); ++i) {
    if (Lower(s[i]) != start[i]) return false;
  }
  return true;
}

bool IsPng(std::string_view name) { return EndsWithNoCase(name, ".png"); }

// Both files hold the same bytes.
bool SameContent(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const auto size = fs::file_size(a, ec);
  // Sizes are compared first; an error reading either size counts as a difference.
  if (ec || fs::file_size(b, ec) != size || ec) return false;
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  char ba[1 << 15], bb[1 << 15];
  // Both files are read in step in 32 KiB blocks; a short or unequal block ends the check as
  // different.
  while (fa && fb) {
    fa.read(ba, sizeof ba);
    fb.read(bb, sizeof bb);
    if (fa.gcount() != fb.gcount() || !std::equal(ba, ba + fa.gcount(), bb)) {
      return false;
    }
  }
  // Both streams must reach end of file together, so a read error partway through is not taken as
  // equal.
  return fa.eof() && fb.eof();
}

}  // namespace

bool IsDreamDump(std::string_view name) { return name.substr(0, 9) == "DreamDump"; }

ScreenshotListing ListScreenshots(const fs::path& folder) {
  ScreenshotListing out;
  std::error_code ec;
  // An error opening or advancing the folder ends the listing with what was found so far; entries
  // that are not regular files are skipped.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (IsPng(name)) out.names.push_back(name);
  }
  // Case is ignored, so "a.png" sorts before "B.png", which a plain byte comparison would reverse.
  std::sort(out.names.begin(), out.names.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
  });
  for (const std::string& n : out.names) (IsDreamDump(n) ? out.dumps : out.shots)++;
  return out;
}

std::string ScreenshotCountText(int shots, int dumps) {
  const int total = shots + dumps;
  if (total == 0) return SignText(0) + "  Files";
  std::string t = SignText(total) + " ";
  // The singular follows the total: 1 shot gives " Log Screenshot", while 3 shots and 2 dumps give
  // " Log Screenshots and Screendumps".
  if (shots > 0) t += total == 1 ? " Log Screenshot" : " Log Screenshots";
  if (shots > 0 && dumps > 0) t += " and";
  if (dumps > 0) t += total == 1 ? " Screendump" : " Screendumps";
  return t;
}

std::string MoveAllQuestion(int count) {
  if (count == 1) return "Do you want to move the file to the 'History' Folder in Screenshots?";
  if (count == 2) return "Do you want to move the 2 files to the 'History' Folder in Screenshots?";
  return "Do you want to  move all " + std::to_string(count) +
         " files to the 'History' Folder in Screenshots?";
}

FileMoves MoveToHistory(const fs::path& folder, const std::vector<std::string>& names) {
  FileMoves out;
  const fs::path history = folder / "history";
  std::error_code ec;
  fs::create_directories(history, ec);
  for (const std::string& name : names) {
    const fs::path from = folder / name;
    const fs::path to = history / name;
    std::error_code copy_ec;
    const bool copied =
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, copy_ec) && !copy_ec;
    // The original goes only once its copy is known to be whole.
    std::error_code remove_ec;
    // Removal runs only after copy and comparison succeed; if removal then fails, the name is
    // reported as failed although its copy already sits in history.
    if (copied && SameContent(from, to) && fs::remove(from, remove_ec)) {
      ++out.done;
    } else {
      out.failed.push_back(name);
    }
  }
  return out;
}

FileMoves DeleteScreenshots(const fs::path& folder, bool (*match)(std::string_view name)) {
  FileMoves out;
  // Paths are gathered before any removal, since whether a directory iterator sees entries removed
  // during iteration is unspecified.
  std::vector<fs::path> doomed;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (match(it->path().filename().string())) doomed.push_back(it->path());
  }
  for (const fs::path& p : doomed) {
    std::error_code remove_ec;
    if (fs::remove(p, remove_ec)) {
      ++out.done;
    } else {
      out.failed.push_back(p.filename().string());
    }
  }
  return out;
}

bool IsPicture(std::string_view name) { return IsPng(name) || EndsWithNoCase(name, ".bmp"); }
bool IsDreamDumpPng(std::string_view name) { return IsDreamDump(name) && IsPng(name); }
bool IsAnyDreamPng(std::string_view name) { return StartsWithNoCase(name, "dream") && IsPng(name); }

}  // namespace kestrin
