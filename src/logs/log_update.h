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
#include "logs/header_extraction.h"

namespace kestrin {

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
  std::uint64_t newest_log_offset = 0;  // where the newest log's heading begins in compress.txt
  std::uint64_t library_bytes = 0;      // compress.txt's size
  std::string AutoPlotItem;  // frequency " kHz " date " " time of the row after the last heading
};

// Called every 101 rows with the rows read and the bytes consumed; returning false cancels.
using ImportProgress = std::function<bool(std::uint64_t rows, std::uint64_t bytes)>;

// What the import carries from one line to the next besides its figures.
struct LongLogRowsState {
  // The row waiting to be written: it is left out when it turns out to be the file's last.
  std::string pending;
  bool pending_is_heading = false;
  bool previous_time_was_heading = false;
  std::uint64_t written_bytes = 0;       // bytes of records handed out so far
  std::uint64_t newest_log_offset = 0;   // where the last heading record written begins
  bool any_heading_written = false;
};

// The lines of a long log turned into library records one at a time: the import's rules
// without its files.
class LongLogRows {
 public:
  // `general_only`: every line through the general field-list reader and writer, never the
  // fast path for plain rows (the two must write the same bytes; tests hold them to it).
  explicit LongLogRows(LongLogImport* result, LongLogRowsState state = {},
                       bool general_only = false);
  // Takes one line (without its line end) and appends to `out` what is now known to be
  // written. True when the line was a row of the long log (a heading or a sample).
  bool Add(std::string_view line, std::string* out);
  const LongLogRowsState& state() const { return s_; }
  bool general_only() const { return general_only_; }

  // Lines can be taken in two pieces at once: `later` takes the lines that follow this one's
  // last, from a fresh start (its own LongLogImport, a default state), while this one takes
  // the lines before. Join then makes this one what it would be had it taken `later`'s lines
  // itself: it appends to `out` what it would have written before `later`'s first record, and
  // the caller writes `later`'s records after it. The two starts differ only when this one's
  // last line leaves the row after a heading still to come: CanJoin is false then, and the
  // caller has this one take the later lines itself.
  bool CanJoin() const { return !s_.previous_time_was_heading; }
  void Join(const LongLogRows& later, std::string* out);

 private:
  static constexpr size_t kMaxValues = 16;
  // Writes the row held back: a later row shows it was not the file's last.
  void WritePending(std::string* out);

  LongLogImport& r_;
  LongLogRowsState s_;
  bool general_only_;
  std::uint64_t rows_seen_ = 0;  // lines that were rows of the long log (not too short)
  // The values of the line in hand: kept here, so that a row costs no clearing of them.
  std::string_view values_[kMaxValues];
};

// Where an import of a long log stood after the last line the receiver had finished: an auto
// plot's refresh takes the import up there when the receiver has only appended to the file
// since. The line the receiver may still be writing is read again.
struct LongLogCheckpoint {
  std::string source;                // the long log's path
  std::uint64_t device = 0;          // the file itself, not another one put in its place
  std::uint64_t inode = 0;
  std::uint64_t offset = 0;          // bytes of the long log taken in
  std::string last_block;            // the bytes before `offset` (up to 4 KB) as they were read
  LongLogImport import;              // the figures at `offset`
  LongLogRowsState rows;             // the rows' state at `offset`
  std::uint64_t library_bytes = 0;   // compress.txt's size as the import left it
  std::uint64_t newest_log_offset = 0;  // where compress.txt's newest log begins (its heading)
  bool valid = false;
};

// Whether the long log is still the file the checkpoint read, only longer: the same file,
// at least `offset` bytes, and its last block taken in reads the same.
bool LongLogOnlyGrew(const LongLogCheckpoint& c, const std::filesystem::path& long_log);

// Rewrites the long log as SampleRow records in `compress_out`. Reads the file once, line by
// line; rows with extra columns (signal level, position) keep their first eleven values, rows
// with date and time in one value are split. The row directly after each column-heading row
// and the last row of the file are left out (the receiver may still be writing it).
// With `checkpoint`, it also notes where the import stood after the receiver's last finished
// line.
// How the lines are read; every way writes the same bytes (tests hold them to it).
struct ImportWays {
  bool general_only = false;  // every line through the general reader (see LongLogRows)
  // The file is read in windows whose two halves two threads take at once (see
  // LongLogRows::Join); the last window's worth is read line by line. 0: all line by line.
  size_t half_window = size_t{1} << 19;
};
LongLogImport ImportLongLog(const std::filesystem::path& long_log,
                            const std::filesystem::path& compress_out,
                            const ImportProgress& progress = {},
                            LongLogCheckpoint* checkpoint = nullptr, const ImportWays& ways = {});

// The import taken up at `from`: the records that follow `from.rows.written_bytes` of
// compress.txt are written to `tail_out`, and `next` notes where it stands now. The figures
// are the whole file's, as ImportLongLog gives them. The caller has checked LongLogOnlyGrew.
LongLogImport ImportLongLogFrom(const LongLogCheckpoint& from,
                                const std::filesystem::path& tail_out, LongLogCheckpoint* next,
                                const ImportProgress& progress = {});

// The update of the library as one transaction: the new files are written beside the old ones
// (name.new) and flushed; a commit record naming them is written and flushed; then each is
// renamed into place and the record removed. An auto plot's refresh stages only the records
// the receiver added (compress.tail.new); the record then names where compress.txt is cut
// before they are added, so finishing it twice gives the same file. A crash before the record leaves the old library,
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
  // Steps A and B straight from the receiver's header file, read a piece at a time.
  HeaderStaging StageHeaderFile(const std::filesystem::path& header_file);
  // Step C: the new compress.txt and radline.txt, beside the old ones.
  LongLogImport StageLongLog(const std::filesystem::path& long_log,
                             const ImportProgress& progress = {});
  // Step C for a long log that only grew since `from`: only the new records are staged, to be
  // added to compress.txt (cut back to `from`'s records first), with the new radline.txt.
  // `next` notes where the import stands after it.
  // Nothing when it cannot follow: compress.txt is no longer what `from`'s import left, or the
  // long log did not only grow; the full import is the way then.
  std::optional<LongLogImport> StageLongLogAppend(const LongLogCheckpoint& from,
                                                  LongLogCheckpoint* next,
                                                  const ImportProgress& progress = {});
  // Step C as StageLongLog, noting in `checkpoint` where a later refresh can take it up.
  LongLogImport StageLongLogNoting(const std::filesystem::path& long_log,
                                   LongLogCheckpoint* checkpoint,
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

  LongLogImport Stage(const std::function<LongLogImport(const std::filesystem::path&)>& import,
                      const std::filesystem::path& out);

  AppFolder folder_;
  bool headers_staged_ = false;
  bool long_log_staged_ = false;
  // With an append staged: compress.txt keeps this many bytes and the staged tail follows.
  std::optional<std::uint64_t> append_at_;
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
// The entry of one recording: the frequency (the last ten characters of the field after the
// "Starttime" field, leading blanks dropped), a blank, and the start's date and time (the last
// 19 characters of the "Starttime" field). The plots find the selected recording by it.
std::string StarttimeListEntry(std::string_view starttime_field, std::string_view next_field);

}  // namespace kestrin
