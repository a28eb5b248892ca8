#pragma once
// Importing the receiver's files into the log library: the header file (DreamLog.txt) becomes
// DreamLogHeaders.txt and bitrate_log.txt, the long log (DreamLogLong.csv) becomes compress.txt
// and radline.txt. The new files are built beside the old ones and put in place together, so
// the three library files always describe the same logs.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_folder.h"

namespace kestrin {

inline constexpr int kMaxHeaderLines = 99999;

struct HeaderExtraction {
  std::string library_text;          // the new DreamLogHeaders.txt
  int minute_lines = 0;              // one "MINUTE" line per log: the "Logs:" count
  bool missing_coordinates = false;  // a Latitude or Longitude line without a value
  bool too_many_lines = false;       // more lines than a header file holds
};

// Keeps the header lines of every log (first ">>>>", the header block, the "MINUTE" line),
// leaves out the per-minute rows, and writes the four filler lines before a "MINUTE" line
// whose block has no Label line.
HeaderExtraction ExtractHeaders(std::string_view header_file);

// The new bitrate_log.txt: start date, start time and audio-frames code of every log.
std::string BuildBitrateLog(std::string_view header_file);

// The audio-frames code of a block: the largest count in columns 28 and 29 of its rows when
// that is "00", "05" or "10", otherwise decided by the bitrate (up to 12 kbps "05", above
// "10", "10" when the bitrate is no number).
std::string FramesCode(int largest_count, std::string_view bitrate_text);

struct LongLogImport {
  bool opened = false;
  bool read_failed = false;
  bool write_failed = false;
  bool cancelled = false;
  long long row_counter = -1;  // values read as a row's first value, less one: radline.txt
  int logs_found = 0;          // column-heading rows written to compress.txt
  int heading_rows = 0;        // column-heading rows met
  std::uint64_t rows_written = 0;
  std::uint64_t rows_skipped = 0;     // lines that are no row of the long log: too few values
  std::uint64_t rows_unreadable = 0;  // rows with a value that is no number a receiver writes
  std::uint64_t bytes = 0;
  std::string AutoPlotItem;  // frequency " kHz " date " " time of the row after the last heading
};

// Called every 101 rows with the rows read and the bytes consumed; returning false cancels.
using ImportProgress = std::function<bool(std::uint64_t rows, std::uint64_t bytes)>;

// The lines of a long log turned into library records one at a time: the import's rules
// without its files.
class LongLogRows {
 public:
  explicit LongLogRows(LongLogImport* result);
  // Takes one line (without its line end) and appends to `out` what is now known to be
  // written. True when the line was a row of the long log (a heading or a sample).
  bool Add(std::string_view line, std::string* out);

 private:
  LongLogImport& r_;
  // The row waiting to be written: it is left out when it turns out to be the file's last.
  std::string pending_;
  bool pending_is_heading_ = false;
  bool previous_time_was_heading_ = false;
};

// Rewrites the long log as SampleRow records in `compress_out`. Reads the file once, line by
// line; rows with extra columns (signal level, position) keep their first eleven values, rows
// with date and time in one value are split. The row directly after each column-heading row
// and the last row of the file are left out (the receiver may still be writing it).
LongLogImport ImportLongLog(const std::filesystem::path& long_log,
                            const std::filesystem::path& compress_out,
                            const ImportProgress& progress = {});

// The update of the library as one transaction: the new files are written beside the old ones
// (name.new) and flushed; a commit record naming them is written and flushed; then each is
// renamed into place and the record removed. A crash before the record leaves the old library,
// one after it the new: RecoverLibrary at the next start finishes or undoes what was begun.
enum class CommitOutcome {
  kDone,
  kNothingChanged,  // the record could not be written: the old library stands
  kUnfinished,      // a file could not be put in place: the record stands for the next try
};
struct LibraryCommit {
  CommitOutcome outcome = CommitOutcome::kDone;
  std::string reason;  // what the system said, for the user
  explicit operator bool() const { return outcome == CommitOutcome::kDone; }
};

class LibraryUpdate {
 public:
  explicit LibraryUpdate(const AppFolder& folder) : folder_(folder) {}
  ~LibraryUpdate() { Discard(); }
  LibraryUpdate(const LibraryUpdate&) = delete;
  LibraryUpdate& operator=(const LibraryUpdate&) = delete;

  // Steps A and B: the new DreamLogHeaders.txt and bitrate_log.txt, beside the old ones.
  bool StageHeaders(const HeaderExtraction& headers, const std::string& bitrate_log);
  // Step C: the new compress.txt and radline.txt, beside the old ones.
  LongLogImport StageLongLog(const std::filesystem::path& long_log,
                             const ImportProgress& progress = {});
  // Puts every staged file in place.
  LibraryCommit Commit();
  // Called at each step of the commit ("record", "rename N", "done"); tests end the process
  // there to see what a crash at that moment leaves.
  void SetStepHook(std::function<void(const std::string& step)> hook) { hook_ = std::move(hook); }
  // Forgets the staged files; the library stays as it was. Once a commit record stands, the
  // staged files belong to it and stay for RecoverLibrary.
  void Discard();

  bool headers_staged() const { return headers_staged_; }
  bool long_log_staged() const { return long_log_staged_; }

 private:
  void Step(const std::string& step) {
    if (hook_) hook_(step);
  }

  AppFolder folder_;
  bool headers_staged_ = false;
  bool long_log_staged_ = false;
  std::function<void(const std::string&)> hook_;
};

enum class LibraryRecovery { kNothing, kRolledForward, kRolledBack, kUnfinished };

// Whether a commit record stands: an update was begun and not finished. Nothing may be staged
// then, since the staged files are the ones the record puts in place.
bool LibraryCommitPending(const AppFolder& folder);

// Finishes an update whose commit record is whole and undoes one whose record was cut off.
// kUnfinished when a file still cannot be put in place (`problem` says why): the record and
// its files stay for the next try.
LibraryRecovery FinishLibraryCommit(const AppFolder& folder, std::string* problem = nullptr);

// At start: FinishLibraryCommit, then the scratch files (name.new) of the library and of the
// other files Kestrin rewrites are removed, except those an unfinished record still needs.
LibraryRecovery RecoverLibrary(const AppFolder& folder, std::string* problem = nullptr);

// "104859 kb", or "<  1 MB" below one megabyte.
std::string LongLogSizeText(std::uint64_t bytes);
// "104,859,080"
std::string GroupedNumber(std::uint64_t value);

// The import's progress display: the bar advances every 101 rows by 2 divided by a factor
// chosen from the file's size; the remaining megabytes count down by 0.009804.
class ImportProgressDisplay {
 public:
  static constexpr double kFullWidth = 2680;
  explicit ImportProgressDisplay(std::uint64_t file_bytes);
  void Advance101Rows();
  void Finish() { bar_ = kFullWidth; }
  double bar() const { return bar_; }
  double remaining_mb() const { return remaining_mb_; }

 private:
  double step_;
  double bar_ = 0;
  double remaining_mb_;
};

// Log-list entries of the other receivers' files.
// A SoDiRa detailed log, from its file name: "7325 kHz 2026-03-01 18:00".
std::string SoDiRaListEntry(std::string_view path);
// DRM Software Radio and DRM Calc files: one entry per "Starttime" field, the newest first.
std::vector<std::string> StarttimeListEntries(std::string_view file_text);

}  // namespace kestrin
