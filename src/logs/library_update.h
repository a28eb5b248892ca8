#pragma once
// The library changed as one transaction: staged files, a commit record, the renames, and the
// recovery at the next start of an update a crash cut short.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/app_folder.h"
#include "logs/header_extraction.h"
#include "logs/long_log_import.h"

namespace kestrin {

// The update of the library as one transaction: the new files are written beside the old ones
// (name.new) and flushed; a commit record naming them is written and flushed; then each is
// renamed into place and the record removed. An auto plot's refresh stages only the records
// the receiver added (compress.tail.new); the record then names where compress.txt is cut
// before they are added, so finishing it twice gives the same file. A crash before the record
// leaves the old library, one after it the new: RecoverLibrary at the next start finishes or undoes
// what was begun.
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

}  // namespace kestrin
