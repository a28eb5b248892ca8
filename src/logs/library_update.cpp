#include "logs/library_update.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "base/field_list.h"
#include "base/file_util.h"
#include "base/text_util.h"
#include "logs/library_index.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;
using text::StartsWith;

bool LibraryUpdate::StageHeaders(const HeaderExtraction& headers, const std::string& bitrate_log) {
  if (LibraryCommitPending(folder_)) return false;  // it would overwrite the record's files
  headers_staged_ =
      WriteFileDurably(folder_.Root() / (std::string(fn::kLogHeaders) + ".new"),
                       headers.library_text) &&
      WriteFileDurably(folder_.Root() / (std::string(fn::kBitrateLog) + ".new"), bitrate_log);
  return headers_staged_;
}

HeaderStaging LibraryUpdate::StageHeaderFile(const fs::path& header_file) {
  if (LibraryCommitPending(folder_)) {
    HeaderStaging refused;
    refused.write_failed = true;  // it would overwrite the record's files
    return refused;
  }
  HeaderStaging staged =
      WriteHeaderLibraryFiles(header_file, folder_.Root() / (std::string(fn::kLogHeaders) + ".new"),
                              folder_.Root() / (std::string(fn::kBitrateLog) + ".new"));
  headers_staged_ = static_cast<bool>(staged);
  return staged;
}

LongLogImport LibraryUpdate::Stage(const std::function<LongLogImport(const fs::path&)>& import,
                                   const fs::path& out) {
  if (LibraryCommitPending(folder_)) {
    LongLogImport refused;
    refused.opened = true;
    refused.write_failed = true;  // it would overwrite the record's files
    return refused;
  }
  LongLogImport r = import(out);
  bool good = r.opened && !r.read_failed && !r.write_failed && !r.cancelled;
  if (good) {
    std::string radline;
    FieldListWriter w(&radline);
    w.Integer(r.row_counter);
    w.EndRecord();
    // Only the progress bar of the next selection is paced by it: it goes to the disk with the
    // folder's sync after the record, and a power cut that empties it only paces that bar by
    // the default row count.
    const fs::path staged = folder_.Root() / (std::string(fn::kRadline) + ".new");
    good = WriteRunFile(staged, radline, staged);
    if (!good) r.write_failed = true;
  }
  long_log_staged_ = good;
  if (!good) {
    std::error_code ec;
    fs::remove(out, ec);
  }
  return r;
}

LongLogImport LibraryUpdate::StageLongLog(const fs::path& long_log,
                                          const ImportProgress& progress) {
  return StageLongLogNoting(long_log, nullptr, progress);
}

LongLogImport LibraryUpdate::StageLongLogNoting(const fs::path& long_log,
                                                LongLogCheckpoint* checkpoint,
                                                const ImportProgress& progress) {
  append_at_.reset();
  if (checkpoint) checkpoint->valid = false;
  return Stage(
      [&](const fs::path& out) { return ImportLongLog(long_log, out, progress, checkpoint); },
      folder_.Root() / (std::string(fn::kCompress) + ".new"));
}

std::optional<LongLogImport> LibraryUpdate::StageLongLogAppend(const LongLogCheckpoint& from,
                                                               LongLogCheckpoint* next,
                                                               const ImportProgress& progress) {
  next->valid = false;
  // compress.txt must still be the one this checkpoint's import left, and the long log the
  // file it read, only longer.
  FileIdentity library = IdentityOf(folder_.Path(fn::kCompress));
  if (!from.valid || !library.ok || library.size != from.library_bytes ||
      from.rows.written_bytes > from.library_bytes || !LongLogOnlyGrew(from, from.source)) {
    return std::nullopt;
  }
  LongLogImport r =
      Stage([&](const fs::path& out) { return ImportLongLogFrom(from, out, next, progress); },
            folder_.Root() / (std::string(fn::kCompressTail) + ".new"));
  if (long_log_staged_) append_at_ = from.rows.written_bytes;
  return r;
}

namespace {

// The last line of a whole commit record.
constexpr char kRecordEnd[] = "end of the library's commit";
// The record's entry for records added to compress.txt: "compress.tail at <bytes kept>".
constexpr char kAppendEntry[] = "compress.tail at ";

constexpr const char* kLibraryFiles[] = {fn::kLogHeaders, fn::kBitrateLog, fn::kCompress,
                                         fn::kRadline, fn::kCompressTail};

fs::path Scratch(const AppFolder& folder, std::string_view name) {
  return folder.Root() / (std::string(name) + ".new");
}

// A refresh's rows up to this size go to the disk inside the record, with its one flush; a
// longer tail (an update of a log that grew by much) is flushed as its own file.
constexpr std::uint64_t kCarriedTailMax = std::uint64_t{4} << 20;
// The entry's rest when the record carries the rows: " with <bytes> bytes check <hash>".
constexpr char kCarriedWith[] = " with ";
constexpr char kCarriedCheck[] = " bytes check ";

// FNV-1a: tells a carried tail that reached the disk whole from one that did not.
std::uint64_t TailCheck(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// An append entry: the bytes of compress.txt it keeps, and how long the carried rows are and
// their check when the record carries them.
struct AppendEntry {
  std::uint64_t keep = 0;
  std::optional<std::uint64_t> carried_bytes;
  std::uint64_t check = 0;
};

std::optional<std::uint64_t> ParseCount(std::string_view text) {
  std::uint64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
  return v;
}

std::optional<AppendEntry> ParseAppendEntry(std::string_view entry) {
  if (!StartsWith(entry, kAppendEntry)) return std::nullopt;
  std::string_view rest = entry.substr(sizeof(kAppendEntry) - 1);
  AppendEntry e;
  const size_t with = rest.find(kCarriedWith);
  auto keep = ParseCount(rest.substr(0, with));
  if (!keep) return std::nullopt;
  e.keep = *keep;
  if (with == std::string_view::npos) return e;
  rest.remove_prefix(with + sizeof(kCarriedWith) - 1);
  const size_t check = rest.find(kCarriedCheck);
  if (check == std::string_view::npos) return std::nullopt;
  auto bytes = ParseCount(rest.substr(0, check));
  auto hash = ParseCount(rest.substr(check + sizeof(kCarriedCheck) - 1));
  if (!bytes || !hash) return std::nullopt;
  e.carried_bytes = *bytes;
  e.check = *hash;
  return e;
}

// A whole commit record: the names it lists and the rows it carries after its end line.
struct CommitRecord {
  std::vector<std::string> names;
  std::string carried;
};

// The whole commit record; nothing when it is missing, was cut off, or the rows it carries
// are not the ones it was written with.
std::optional<CommitRecord> ReadCommitRecord(const AppFolder& folder) {
  auto text = ReadWholeFile(folder.Path(fn::kLibraryCommit));
  if (!text) return std::nullopt;
  CommitRecord record;
  FieldListReader r(*text);
  std::string_view v;
  while (r.Next(&v)) {
    if (v != kRecordEnd) {
      record.names.emplace_back(v);
      continue;
    }
    std::string_view after = std::string_view(*text).substr(r.Position());
    for (const std::string& name : record.names) {
      std::optional<AppendEntry> e = ParseAppendEntry(name);
      if (!e || !e->carried_bytes) continue;
      if (after.size() != *e->carried_bytes || TailCheck(after) != e->check) return std::nullopt;
      record.carried.assign(after);
    }
    return record;
  }
  return std::nullopt;
}

// What the system said about the last failed call.
std::string SystemError() { return std::error_code(errno, std::generic_category()).message(); }

bool IsLibraryFile(std::string_view name) {
  for (const char* f : kLibraryFiles) {
    if (name == f) return true;
  }
  return false;
}

// compress.txt cut back to `keep` bytes and the staged records added after them. Cutting
// first makes it safe to do again after a crash half way. "" when done, else what failed.
std::string AppendTail(const AppFolder& folder, const AppendEntry& entry,
                       const std::string& carried) {
  const fs::path tail = Scratch(folder, fn::kCompressTail);
  std::optional<std::string> staged;
  const std::string* records = &carried;
  if (!entry.carried_bytes) {
    // The rows were flushed as a file of their own, which goes once they are added.
    if (!FExists(tail)) return {};  // added before
    staged = ReadWholeFile(tail);
    if (!staged) return std::string(fn::kCompressTail) + ": " + SystemError();
    records = &*staged;
  }
  // Rows the record carries are added again whenever it is finished: the same bytes after
  // the same cut give the same library.
  const fs::path compress = folder.Path(fn::kCompress);
  std::error_code ec;
  std::uint64_t size = fs::file_size(compress, ec);
  if (ec) return std::string(fn::kCompress) + ": " + ec.message();
  // Shorter than what it kept is no library this record was made for: nothing is padded.
  if (size < entry.keep) return std::string(fn::kCompress) + ": shorter than the update expects";
  fs::resize_file(compress, entry.keep, ec);
  if (ec) return std::string(fn::kCompress) + ": " + ec.message();
  if (!AppendToFile(compress, *records)) return std::string(fn::kCompress) + ": " + SystemError();
  RemoveFileIfPresent(tail);
  return {};
}

// One entry of a whole commit record put in place; "" when done (or done before).
std::string PutInPlace(const AppFolder& folder, const std::string& entry,
                       const std::string& carried) {
  if (StartsWith(entry, kAppendEntry)) {
    std::optional<AppendEntry> e = ParseAppendEntry(entry);
    if (!e) return {};  // a record of no update of ours
    return AppendTail(folder, *e, carried);
  }
  if (!IsLibraryFile(entry)) return {};             // a record of no update of ours
  if (!FExists(Scratch(folder, entry))) return {};  // put in place before
  std::error_code ec;
  fs::rename(Scratch(folder, entry), folder.Path(entry), ec);
  if (ec) return entry + ": " + ec.message();
  return {};
}

// Flushes a file written earlier to the disk.
bool SyncPath(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = SyncFile(f);
  return (std::fclose(f) == 0) && ok;
}

}  // namespace

LibraryCommit LibraryUpdate::Commit() {
  std::vector<std::string> entries;
  if (headers_staged_) {
    entries.emplace_back(fn::kLogHeaders);
    entries.emplace_back(fn::kBitrateLog);
  }
  // The rows a refresh adds, when the record carries them.
  std::string carried;
  if (long_log_staged_) {
    if (append_at_) {
      std::string entry = kAppendEntry + std::to_string(*append_at_);
      const fs::path tail = Scratch(folder_, fn::kCompressTail);
      std::error_code ec;
      const std::uint64_t bytes = fs::file_size(tail, ec);
      std::optional<std::string> rows;
      if (!ec && bytes <= kCarriedTailMax) rows = ReadWholeFile(tail);
      if (rows) {
        entry += kCarriedWith + std::to_string(rows->size()) + kCarriedCheck +
                 std::to_string(TailCheck(*rows));
        carried = std::move(*rows);
      } else if (!SyncPath(tail)) {
        const std::string reason = SystemError();
        Discard();
        return {CommitOutcome::kNothingChanged, reason};
      }
      entries.push_back(std::move(entry));
    } else {
      entries.emplace_back(fn::kCompress);
    }
    entries.emplace_back(fn::kRadline);
  }
  const bool long_log = long_log_staged_;
  const bool appended = long_log && append_at_ && !headers_staged_;
  // Rows added to a library whose index stands: only the added rows are read for theirs.
  std::optional<LibraryIndex> kept;
  if (append_at_) {
    kept = CurrentLibraryIndex(folder_);
    if (kept) {
      std::erase_if(kept->headings, [at = *append_at_](std::uint64_t h) { return h >= at; });
      kept->library.size = *append_at_;
    }
  }
  headers_staged_ = long_log_staged_ = false;
  append_at_.reset();
  if (entries.empty()) return {};
  // The staged files are on the disk already; the record says they make the new library.
  std::string record;
  FieldListWriter w(&record);
  for (const std::string& entry : entries) w.TextLine(entry);
  w.TextLine(kRecordEnd);
  record += carried;
  if (!WriteFileDurably(folder_.Path(fn::kLibraryCommit), record) || !SyncFolder(folder_.Root())) {
    std::string reason = SystemError();
    RemoveFileIfPresent(folder_.Path(fn::kLibraryCommit));
    Discard();
    return {CommitOutcome::kNothingChanged, reason};
  }
  Step("record");
  std::string reason;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string failed = PutInPlace(folder_, entries[i], carried);
    // The others still go in place: each brings the library nearer the new one.
    if (!failed.empty() && reason.empty()) reason = failed;
    Step("rename " + std::to_string(i + 1));
  }
  // An auto plot's refresh renames only radline.txt (which paces a progress bar): the rows it
  // added to compress.txt are on the disk already, and no folder sync is waited for.
  const bool synced = appended || SyncFolder(folder_.Root());
  // What could not be put in place stays with its record for the next try.
  if (!reason.empty()) return {CommitOutcome::kUnfinished, reason};
  // Unless the renames are known to be on the disk, the record stays too: finishing it again
  // finds nothing left to rename and only removes it. For the same reason its removal need
  // not wait for the disk.
  if (synced) RemoveFileIfPresent(folder_.Path(fn::kLibraryCommit));
  // The index of the new library, so that no selection has to look for its logs.
  if (long_log) WriteLibraryIndex(folder_, kept ? &*kept : nullptr);
  Step("done");
  return {};
}

bool LibraryCommitPending(const AppFolder& folder) {
  return FExists(folder.Path(fn::kLibraryCommit));
}

LibraryRecovery FinishLibraryCommit(const AppFolder& folder, std::string* problem) {
  std::optional<CommitRecord> record = ReadCommitRecord(folder);
  if (!record) {
    if (!LibraryCommitPending(folder)) return LibraryRecovery::kNothing;
    // Cut off while it was written: the old library stands; its staged files go with it.
    RemoveFileIfPresent(folder.Path(fn::kLibraryCommit));
    for (const char* name : kLibraryFiles) RemoveFileIfPresent(Scratch(folder, name));
    return LibraryRecovery::kRolledBack;
  }
  std::string reason;
  for (const std::string& name : record->names) {
    std::string failed = PutInPlace(folder, name, record->carried);
    if (!failed.empty() && reason.empty()) reason = failed;
  }
  const bool synced = SyncFolder(folder.Root());
  if (!reason.empty()) {
    if (problem) *problem = reason;
    return LibraryRecovery::kUnfinished;
  }
  if (synced) {
    RemoveFileIfPresent(folder.Path(fn::kLibraryCommit));
    SyncFolder(folder.Root());
  }
  return LibraryRecovery::kRolledForward;
}

LibraryRecovery RecoverLibrary(const AppFolder& folder, std::string* problem) {
  LibraryRecovery done = FinishLibraryCommit(folder, problem);
  // What is left of scratch files belongs to no whole update, nor to a whole rewrite of any
  // other file of the folder; an unfinished update keeps its own.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder.Root(), ec)) {
    const fs::path& p = e.path();
    if (p.extension() != ".new" || !e.is_regular_file(ec)) continue;
    if (!IsKestrinFileName(p.stem().string())) continue;
    if (IsLibraryFile(p.stem().string())) {
      if (done == LibraryRecovery::kUnfinished) continue;
      if (done == LibraryRecovery::kNothing) done = LibraryRecovery::kRolledBack;
    }
    RemoveFileIfPresent(p);
  }
  return done;
}

void LibraryUpdate::Discard() {
  if (LibraryCommitPending(folder_)) {
    headers_staged_ = long_log_staged_ = false;
    append_at_.reset();
    return;
  }
  for (const char* name : kLibraryFiles) RemoveFileIfPresent(Scratch(folder_, name));
  headers_staged_ = long_log_staged_ = false;
  append_at_.reset();
}

}  // namespace kestrin
