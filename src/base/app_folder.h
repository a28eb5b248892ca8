#pragma once
// The application folder: where everything the program keeps lives (the executable's folder
// in the program, a temporary folder in tests). This is the one place where the names of
// those files are spelled.

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrin {

namespace file_names {
inline constexpr char kSettings[] = "kestrin.ini";
inline constexpr char kSettingsScratch[] = "kestrin.tmp";
inline constexpr char kInstanceLock[] = "kestrin.lock";
inline constexpr char kLogHeaders[] = "DreamLogHeaders.txt";
inline constexpr char kCompress[] = "compress.txt";
inline constexpr char kBitrateLog[] = "bitrate_log.txt";
inline constexpr char kRadline[] = "radline.txt";
inline constexpr char kLibraryCommit[] = "library.commit";
// The records an auto plot's refresh adds to compress.txt, staged as compress.tail.new.
inline constexpr char kCompressTail[] = "compress.tail";
inline constexpr char kCompressIndex[] = "compress.idx";
inline constexpr char kDrmPlot[] = "drmplot.txt";
inline constexpr char kDrmCompare[] = "drmcompare.txt";
inline constexpr char kDrmPlotCopy[] = "drmplot.tmp";
inline constexpr char kDrmPlotTrim[] = "drmplot.trim";
inline constexpr char kRuntime[] = "runtime.txt";
inline constexpr char kRuntimeTmp[] = "runtime.tmp";
inline constexpr char kScrollTime[] = "scrolltime.tmp";
inline constexpr char kZoomTime[] = "zoomtime.tmp";
inline constexpr char kMainLabels[] = "_mainlbl.tmp";
inline constexpr char kCompareLabels[] = "_complbl.tmp";
inline constexpr char kAudioWork[] = "_audio.tmp";
inline constexpr char kSnrWork[] = "_snr.tmp";
inline constexpr char kSyncWork[] = "_sync.tmp";
inline constexpr char kDreamCalc[] = "dreamcalc.txt";
inline constexpr char kMultipleSites[] = "multiplesites.txt";
inline constexpr char kSites[] = "drmtransmittersites.txt";
inline constexpr char kSitesScratch[] = "drmtransmittersites.tmp";
inline constexpr char kSitesBackup[] = "drmtransmittersites.bak";
inline constexpr char kSitemanAz[] = "siteman_az.txt";
inline constexpr char kLocation[] = "location.txt";
inline constexpr char kMyLocations[] = "MyLocations.txt";
inline constexpr char kRxLevel[] = "rxlevel.txt";
inline constexpr char kSodiraTextPos[] = "sodiratextpos.txt";
inline constexpr char kProfiles[] = "profiles.txt";
inline constexpr char kProfilesScratch[] = "profiles.tmp";
inline constexpr char kTwitterAddress[] = "twitteraddress.txt";
inline constexpr char kCustomTweet[] = "customtweet.txt";
inline constexpr char kClickSound[] = "click.wav";
inline constexpr char kDreamSettings[] = "dream_settings.txt";
inline constexpr char kWinradio[] = "winradio.txt";
inline constexpr char kViewSettings[] = "view.txt";
inline constexpr char kAboutPicture[] = "kestrin_about.png";
inline constexpr char kXhePercentRecord[] = "record-xHE-AACpercent.txt";
inline constexpr char kSitesDownload[] = "_neues.tmp";

inline constexpr char kScreenshotsDir[] = "screenshots";
inline constexpr char kScreenshotHistoryDir[] = "screenshots/history";
inline constexpr char kHelpDir[] = "help";
inline constexpr char kLogFilesDir[] = "logfiles";
inline constexpr char kSummaryFilesDir[] = "summaryfiles";
inline constexpr char kTweetsDir[] = "Tweets";
}  // namespace file_names

class AppFolder {
 public:
  explicit AppFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The path of `name` in the folder. When a file of that name exists in another letter case
  // (older installs wrote DreamLogHeaders.txt as Dreamlogheaders.txt) that file is meant.
  std::filesystem::path Path(std::string_view name) const;

  bool Exists(std::string_view name) const;

  // Rewrites a whole file through a scratch file (see WriteFileAtomic).
  bool WriteWhole(std::string_view name, std::string_view content) const;
  bool WriteWhole(std::string_view name, std::string_view content,
                  std::string_view scratch_name) const;
  // Rewrites a file that lives for one run through a scratch file and the rename, without the
  // flush to the disk: readers never see half a file, and no later run reads what it held (see
  // WriteRunFile).
  bool WriteRun(std::string_view name, std::string_view content) const;
  // Rewrites a file that hands values from one step to the next, as WriteRun does. When that
  // fails the old file goes too, so no later step reads what an earlier log or site left there
  // as if it were new.
  bool WriteHandOver(std::string_view name, std::string_view content) const;

 private:
  std::filesystem::path root_;
};

// Whether a library file holds a first value (the update lamps turn yellow then).
bool FileHasFirstValue(const AppFolder& folder, const char* name);

// Whether `name` is the name of a file Kestrin keeps in its folder (any letter case).
bool IsKestrinFileName(std::string_view name);

// Letter-case-blind comparison of two names (ASCII letters only, as file systems do).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kestrin
