/*
 * Resolves names inside the application folder and writes files there through the file_util
 * helpers, always going through Path so a file kept in another letter case is used.
 * IsKestrinFileName matches a name against the file_names constants with the same case-blind
 * comparison. FileHasFirstValue reads the head of a library file with FieldListReader.
 */
#include "base/app_folder.h"

#include <cstdio>
#include <system_error>

#include "base/field_list.h"
#include "base/file_util.h"

namespace kestrin {

namespace fs = std::filesystem;

namespace {
// Changes ASCII capitals only, independent of locale, so bytes of UTF-8 names pass through
// unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool IsKestrinFileName(std::string_view name) {
  namespace fn = file_names;
  static const char* const kFiles[] = {
      fn::kSettings,      fn::kSettingsScratch, fn::kInstanceLock,  fn::kLogHeaders,
      fn::kCompress,      fn::kBitrateLog,      fn::kRadline,       fn::kLibraryCommit,
      fn::kCompressTail,  fn::kDrmPlot,         fn::kDrmCompare,    fn::kDrmPlotCopy,
      fn::kDrmPlotTrim,   fn::kRuntime,         fn::kRuntimeTmp,    fn::kScrollTime,
      fn::kZoomTime,      fn::kMainLabels,      fn::kCompareLabels, fn::kAudioWork,
      fn::kSnrWork,       fn::kSyncWork,        fn::kDreamCalc,     fn::kMultipleSites,
      fn::kSites,         fn::kSitesScratch,    fn::kSitesBackup,   fn::kSitemanAz,
      fn::kLocation,      fn::kMyLocations,     fn::kRxLevel,       fn::kSodiraTextPos,
      fn::kProfiles,      fn::kTwitterAddress,  fn::kClickSound,    fn::kDreamSettings,
      fn::kWinradio,      fn::kViewSettings,    fn::kAboutPicture,  fn::kXhePercentRecord,
      fn::kSitesDownload, fn::kCustomTweet,     fn::kCompressIndex};
  for (const char* f : kFiles) {
    // A linear scan of the list; "KESTRIN.INI" matches kSettings.
    if (SameNameIgnoringCase(name, f)) return true;
  }
  return false;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  // Names of different lengths never match, so no accent or multibyte folding happens.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

AppFolder::AppFolder(fs::path root) : root_(std::move(root)) {}

// The exact path wins when it exists. Otherwise the directory the name points into is scanned for
// a case-blind match of the last component, and the first entry in directory order is taken. For
// example, DreamLogHeaders.txt finds an existing Dreamlogheaders.txt. With no match, or an
// unreadable folder, the exact path comes back so callers can create the file.
fs::path AppFolder::Path(std::string_view name) const {
  fs::path exact = root_ / fs::path(name);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  // Look for the same name in another letter case, in the folder the name points into.
  fs::path dir = exact.parent_path();
  std::string leaf = exact.filename().string();
  // The error_code forms end the scan on an unreadable folder instead of throwing.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (SameNameIgnoringCase(candidate, leaf)) return it->path();
  }
  return exact;
}

bool AppFolder::Exists(std::string_view name) const {
  std::error_code ec;
  // Going through Path means a case variant on disk also counts as existing.
  return fs::exists(Path(name), ec);
}

bool AppFolder::WriteWhole(std::string_view name, std::string_view content) const {
  return WriteFileAtomic(Path(name), content);
}

bool AppFolder::WriteWhole(std::string_view name, std::string_view content,
                           std::string_view scratch_name) const {
  return WriteFileAtomic(Path(name), content, Path(scratch_name));
}

bool AppFolder::WriteRun(std::string_view name, std::string_view content) const {
  fs::path scratch = Path(name);
  scratch += ".new";
  return WriteRunFile(Path(name), content, scratch);
}

bool AppFolder::WriteHandOver(std::string_view name, std::string_view content) const {
  if (WriteRun(name, content)) return true;
  // Removing the old file on failure means a later step finds no file rather than stale values.
  RemoveFileIfPresent(Path(name));
  return false;
}

bool FileHasFirstValue(const AppFolder& folder, const char* name) {
  // The library can be hundreds of megabytes: the start of the file tells whether its first
  // value is empty.
  std::FILE* f = std::fopen(folder.Path(name).c_str(), "rb");
  if (!f) return false;
  // Only the first 64 KiB is read, and a shorter file shrinks the buffer to what fread returned. A
  // missing file, an empty first value (a leading comma or "") or an empty file all give false.
  std::string start(64 * 1024, '\0');
  start.resize(std::fread(start.data(), 1, start.size(), f));
  std::fclose(f);
  FieldListReader r(start);
  std::string_view v;
  return r.Next(&v) && !v.empty();
}

}  // namespace kestrin
