#include "logs/sample_files.h"

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/run_file_rewriter.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;

SampleFiles::SampleFiles(const AppFolder& folder) : folder_(folder) {}

fs::path SampleFiles::PathOf(SampleFile which) const {
  switch (which) {
    case SampleFile::kMain:
      return folder_.Path(fn::kDrmPlot);
    case SampleFile::kCompare:
      return folder_.Path(fn::kDrmCompare);
    case SampleFile::kMainCopy:
      break;
  }
  return folder_.Path(fn::kDrmPlotCopy);
}

fs::path SampleFiles::Scratch(SampleFile which) const {
  fs::path scratch = PathOf(which);
  scratch += ".new";
  return scratch;
}

void SampleFiles::Stamp(SampleFile which) {
  Cache& c = CacheOf(which);
  std::error_code ec;
  fs::path path = PathOf(which);
  c.size = fs::file_size(path, ec);
  c.written = ec ? fs::file_time_type{} : fs::last_write_time(path, ec);
  c.valid = !ec;
}

bool SampleFiles::Current(SampleFile which) {
  Cache& c = CacheOf(which);
  if (!c.valid) return false;
  std::error_code ec;
  fs::path path = PathOf(which);
  std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size != c.size) return false;
  fs::file_time_type written = fs::last_write_time(path, ec);
  return !ec && written == c.written;
}

const LibraryIndex* SampleFiles::Index() {
  auto stamp = StampOf(folder_.Path(fn::kCompress));
  if (!stamp) return nullptr;
  if (!index_ || index_->library != *stamp) index_ = CurrentLibraryIndex(folder_);
  return index_ && index_->library == *stamp ? &*index_ : nullptr;
}

void SampleFiles::Reselecting(SampleFile which) {
  // A new main log: drmplot.tmp is to be made its copy, so the rows it shares with the log
  // before are the main log's alone again and are parsed into, not made anew.
  if (which == SampleFile::kMain && copy_.rows == main_.rows) {
    copy_.rows.reset();
    copy_.valid = false;
  }
}

std::vector<SampleRow>* SampleFiles::Writable(Cache& c) {
  // Rows another file shares (drmplot.tmp holds the main log's own) stay as they are for it.
  if (!c.rows || c.rows.use_count() > 1) c.rows = std::make_shared<std::vector<SampleRow>>();
  return c.rows.get();
}

const std::vector<SampleRow>* SampleFiles::Rows(SampleFile which) {
  Cache& c = CacheOf(which);
  if (Current(which)) return c.rows.get();
  c.valid = false;
  // Read into the rows kept from before: reading the same log again allocates nothing.
  std::vector<SampleRow>* rows = Writable(c);
  if (!ReadSampleFile(PathOf(which), rows)) return nullptr;
  Stamp(which);
  return rows;
}

RowCopy SampleFiles::CopyFromLibrary(SampleFile which, int list_position, int all_logs,
                                     const std::function<void(std::uint64_t)>& progress) {
  Reselecting(which);
  Cache& c = CacheOf(which);
  c.valid = false;
  // The log is found by the library's index: nothing before it is read.
  const long long heading = static_cast<long long>(all_logs) - list_position;
  if (const LibraryIndex* index = Index();
      index && list_position >= 1 && heading >= 0 &&
      heading < static_cast<long long>(index->headings.size())) {
    const size_t h = static_cast<size_t>(heading);
    const std::uint64_t end =
        h + 1 < index->headings.size() ? index->headings[h + 1] : index->library.size;
    bool found = false;
    RowCopy copy = CopyLogRowsAt(folder_.Path(fn::kCompress), index->headings[h], end,
                                 PathOf(which), progress, Writable(c), &found);
    if (found) {
      if (copy.opened && !copy.write_failed) Stamp(which);
      return copy;
    }
    // No heading where the index said: it is made again, and this log found from the top.
    index_ = WriteLibraryIndex(folder_);
  }
  RowCopy copy = CopyLogRows(folder_.Path(fn::kCompress), PathOf(which), list_position, all_logs,
                             progress, Writable(c));
  if (copy.opened && !copy.write_failed) Stamp(which);
  return copy;
}

RowCopy SampleFiles::CopyNewestFromLibrary(SampleFile which, std::uint64_t heading_offset,
                                           int all_logs,
                                           const std::function<void(std::uint64_t)>& progress) {
  const fs::path compress = folder_.Path(fn::kCompress);
  if (!StartsNewestLog(compress, heading_offset)) {
    return CopyFromLibrary(which, 1, all_logs, progress);
  }
  Reselecting(which);
  Cache& c = CacheOf(which);
  c.valid = false;
  RowCopy copy = CopyNewestLogRows(compress, heading_offset, PathOf(which), progress, Writable(c));
  if (copy.opened && !copy.write_failed) Stamp(which);
  return copy;
}

void SampleFiles::EmptyCompare() {
  compare_.valid = false;
  RemoveFileIfPresent(PathOf(SampleFile::kCompare));
  TouchFile(PathOf(SampleFile::kCompare));
}

void SampleFiles::Delete(SampleFile which) {
  CacheOf(which).valid = false;
  RemoveFileIfPresent(PathOf(which));
}

bool SampleFiles::KeepMainCopy() {
  copy_.valid = false;
  // Written over its last content, as the selection's copy writes drmplot.txt.
  RunFileRewriter out(PathOf(SampleFile::kMainCopy));
  out.WriteCopyOf(PathOf(SampleFile::kMain));
  if (!out.Close()) return false;
  // The copy's rows are the main log's: a restore takes them without parsing the file.
  if (Current(SampleFile::kMain)) {
    copy_.rows = main_.rows;
    Stamp(SampleFile::kMainCopy);
  }
  return true;
}

bool SampleFiles::ReplaceMain(std::vector<SampleRow> rows, const char* scratch_name) {
  main_.valid = false;
  std::string text;
  text.reserve(rows.size() * 80);
  for (const SampleRow& r : rows) AppendSampleRow(&text, r);
  const fs::path scratch = scratch_name ? folder_.Path(scratch_name) : Scratch(SampleFile::kMain);
  if (!WriteRunFile(PathOf(SampleFile::kMain), text, scratch)) return false;
  main_.rows = std::make_shared<std::vector<SampleRow>>(std::move(rows));
  Stamp(SampleFile::kMain);
  return true;
}

bool SampleFiles::RestoreMain() {
  main_.valid = false;
  auto whole = ReadWholeFile(PathOf(SampleFile::kMainCopy));
  if (!whole || !WriteRunFile(PathOf(SampleFile::kMain), *whole, Scratch(SampleFile::kMain))) {
    return false;
  }
  if (Current(SampleFile::kMainCopy)) {
    main_.rows = copy_.rows;
    Stamp(SampleFile::kMain);
  }
  return true;
}

}  // namespace kestrin
