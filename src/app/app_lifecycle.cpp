/*
 * Provides free functions for the start and end of a run over the application folder. They rename
 * old .dat files, create folders and default files, prepare and delete per-run scratch files,
 * probe whether the folder can be written, and build start-up texts and the close question. Each
 * works only through AppFolder paths and the file helpers and keeps no state of its own.
 * File-system errors from renames and folder creation go into std::error_code and are otherwise
 * ignored, so one failing step does not stop the rest.
 */
#include "app/app_lifecycle.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/ui_services.h"
#include "schedule/dream_interface.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;

void MoveOldDatFiles(const AppFolder& folder) {
  static const char* const kOld[] = {
      "bitrate_log",     "profiles",       "MyLocations", "drmtransmittersites",
      "DreamLogHeaders", "dream_settings", "compress"};
  for (const char* base : kOld) {
    fs::path dat = folder.Path(std::string(base) + ".dat");
    if (!FExists(dat)) continue;
    fs::path txt = folder.Path(std::string(base) + ".txt");
    // Never move an old file over a current one: that would throw away the user's library.
    if (FExists(txt)) continue;
    std::error_code ec;
    // A failed rename is left in ec and ignored; the next name is still tried.
    fs::rename(dat, txt, ec);
  }
}

bool CreateAppFolders(const AppFolder& folder) {
  std::error_code ec;
  const char* const dirs[] = {fn::kScreenshotsDir, fn::kScreenshotHistoryDir, fn::kHelpDir,
                              fn::kLogFilesDir, fn::kTweetsDir};
  for (const char* d : dirs) {
    // Existence is checked through folder.Path, but creation uses folder.Root(); creation errors
    // are left in ec.
    if (!DirExists(folder.Path(d))) fs::create_directories(folder.Root() / d, ec);
  }
  // The result is true only when the summary folder did not exist before this call.
  if (DirExists(folder.Path(fn::kSummaryFilesDir))) return false;
  fs::create_directories(folder.Root() / fn::kSummaryFilesDir, ec);
  return true;
}

void PrepareRunFiles(const AppFolder& folder) {
  const char* const appended[] = {
      fn::kMultipleSites, fn::kRuntimeTmp, fn::kScrollTime, fn::kZoomTime, fn::kCompareLabels,
      fn::kDrmCompare,    fn::kRxLevel,    fn::kRadline,    fn::kDrmPlot,  fn::kRuntime};
  for (const char* name : appended) TouchFile(folder.Path(name));
  std::string labels;
  FieldListWriter w(&labels);
  // The main labels hand-over file starts as 32 empty text lines.
  for (int i = 0; i < 32; ++i) w.TextLine("");
  folder.WriteHandOver(fn::kMainLabels, labels);
}

void CreateMissingFiles(const AppFolder& folder, const std::string& home) {
  auto create = [&](const char* name, const std::string& content) {
    // An existing file is never replaced, so the user's settings and libraries survive.
    if (FExists(folder.Path(name))) return;
    // An empty file needs no scratch copy, and must not have one: name.new of a library file
    // may be an unfinished update's, waiting to be put in place.
    if (content.empty()) {
      TouchFile(folder.Path(name));
    } else {
      folder.WriteWhole(name, content);
    }
  };
  // The default dream settings are built from the home path passed in.
  create(fn::kDreamSettings, DreamSettingsText(DefaultDreamSettings(home)));
  for (const char* empty : {fn::kProfiles, fn::kSites, fn::kLogHeaders, fn::kCompress,
                            fn::kMyLocations, fn::kBitrateLog}) {
    create(empty, "");
  }
  std::string twitter;
  FieldListWriter(&twitter).TextLine("Write preferred Twitter Address");
  create(fn::kTwitterAddress, twitter);
  std::string winradio;
  FieldListWriter w(&winradio);
  // Seven integers are written in this order, each closed as its own record.
  for (int v : {1, 2, 5, 10, 20, 8, 16}) {
    w.Integer(v);
    w.EndRecord();
  }
  create(fn::kWinradio, winradio);
}

void DeleteRunFiles(const AppFolder& folder) {
  const char* const names[] = {
      fn::kDrmPlotCopy, fn::kRxLevel,    fn::kDrmPlot,       fn::kRuntimeTmp,    fn::kCompareLabels,
      fn::kMainLabels,  fn::kDrmCompare, fn::kMultipleSites, fn::kRuntime,       fn::kScrollTime,
      fn::kRadline,     fn::kZoomTime,   fn::kDrmPlotTrim,   fn::kSodiraTextPos, fn::kDreamCalc,
      fn::kAudioWork,   fn::kSnrWork,    fn::kSyncWork,      fn::kSitesScratch};
  for (const char* name : names) RemoveFileIfPresent(folder.Path(name));
}

bool FolderIsWritable(const AppFolder& folder) { return FolderWriteProblem(folder).empty(); }

std::string FolderWriteProblem(const AppFolder& folder) {
  fs::path probe = folder.Root() / ".kestrin-write-test";
  // The lambda reads errno when it is called, so it reports whichever call failed last.
  auto reason = [] { return std::generic_category().message(errno); };
  // errno is cleared so a value left from earlier calls is not reported.
  errno = 0;
  std::FILE* f = std::fopen(probe.c_str(), "wb");
  if (!f) return reason();
  const std::string block(8192, 'k');
  // A short write or a failed SyncFile both count as a failure.
  bool ok = std::fwrite(block.data(), 1, block.size(), f) == block.size() && SyncFile(f);
  std::string problem = ok ? std::string() : reason();
  // A close error is reported only when nothing failed before it; the first problem found is the
  // one returned.
  if (std::fclose(f) != 0 && problem.empty()) problem = reason();
  std::error_code ec;
  fs::remove(probe, ec);
  // A failed removal of the probe likewise counts only when all else succeeded; an empty result
  // means the folder is writable.
  if (problem.empty() && ec) problem = ec.message();
  return problem;
}

int SplashCounterAtStart(int counter) {
  // Non-negative counters come back unchanged; a negative one drops by one, and below -30 it
  // restarts at 8: -5 gives -6, -30 gives -31 and then 8.
  if (counter < 0) {
    --counter;
    if (counter < -30) counter = 8;
  }
  return counter;
}

std::string LoggingLocationCaption(const AppFolder& folder) {
  auto text = ReadWholeFile(folder.Path(fn::kLocation));
  std::string_view v;
  if (text) {
    FieldListReader r(*text);
    // Only the first field of the location file counts; a missing file, a missing field or an
    // empty field gives the generic caption.
    if (r.Next(&v) && !v.empty()) return "Location: " + std::string(v);
  }
  return "Logging location:";
}

bool ConfirmClose(UiServices& ui, const CloseState& s) {
  // A running scheduled event is asked about first, even when warn_on_exit is 0.
  if (s.scheduled_event_running) {
    return ui.MessageBox("A Scheduled Event is running   \r\nClose Kestrin anyway?   ",
                         "  Quit Kestrin?", MsgButtons::kOkCancel,
                         MsgIcon::kWarning) == MsgAnswer::kOk;
  }
  if (s.warn_on_exit == 0) return true;
  const char* text = nullptr;
  if (s.text_comments && s.smeter_values) {
    text =
        "Kestrin found Text Comments in Add Text   \r\nand there are S-Meter Values in S "
        "Levels\r\nClose Kestrin anyway?";
  } else if (s.text_comments) {
    text = "Kestrin found Text Comments in Add Text   \r\nClose Kestrin anyway?";
  } else if (s.smeter_values) {
    text = "Kestrin found S-Meter Values in S Levels   \r\nClose Kestrin anyway?";
  }
  // With no comments and no S-meter values, no question is asked and closing goes ahead.
  if (!text) return true;
  return ui.MessageBox(text, "  End Kestrin", MsgButtons::kOkCancel, MsgIcon::kQuestion) ==
         MsgAnswer::kOk;
}

}  // namespace kestrin
