#include "logs/sample_files.h"

#include "base/app_folder.h"
#include "base/file_util.h"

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

const std::vector<SampleRow>* SampleFiles::Rows(SampleFile which) {
  Cache& c = CacheOf(which);
  if (Current(which)) return &c.rows;
  c.valid = false;
  // Read into the rows kept from before: reading the same log again allocates nothing.
  if (!ReadSampleFile(PathOf(which), &c.rows)) return nullptr;
  Stamp(which);
  return &c.rows;
}

RowCopy SampleFiles::CopyFromLibrary(SampleFile which, int list_position, int all_logs,
                                     const std::function<void(std::uint64_t)>& progress) {
  Cache& c = CacheOf(which);
  c.valid = false;
  RowCopy copy = CopyLogRows(folder_.Path(fn::kCompress), PathOf(which), list_position, all_logs,
                             progress, &c.rows);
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
  Cache& c = CacheOf(which);
  c.valid = false;
  RowCopy copy = CopyNewestLogRows(compress, heading_offset, PathOf(which), progress, &c.rows);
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
  auto text = ReadWholeFile(PathOf(SampleFile::kMain));
  if (!text || !WriteFileAtomic(folder_.Path(fn::kDrmPlotCopy), *text)) return false;
  // The copy's rows are the main log's: a restore takes them without parsing the file.
  if (Current(SampleFile::kMain)) {
    copy_.rows = main_.rows;
    Stamp(SampleFile::kMainCopy);
  }
  return true;
}

bool SampleFiles::ReplaceMain(const std::vector<SampleRow>& rows, const char* scratch_name) {
  main_.valid = false;
  std::string text;
  text.reserve(rows.size() * 80);
  for (const SampleRow& r : rows) AppendSampleRow(&text, r);
  const bool written = scratch_name ? folder_.WriteWhole(fn::kDrmPlot, text, scratch_name)
                                    : folder_.WriteWhole(fn::kDrmPlot, text);
  if (!written) return false;
  main_.rows = rows;
  Stamp(SampleFile::kMain);
  return true;
}

bool SampleFiles::RestoreMain() {
  main_.valid = false;
  auto whole = ReadWholeFile(PathOf(SampleFile::kMainCopy));
  if (!whole || !WriteFileAtomic(PathOf(SampleFile::kMain), *whole)) return false;
  if (Current(SampleFile::kMainCopy)) {
    main_.rows = copy_.rows;
    Stamp(SampleFile::kMain);
  }
  return true;
}

}  // namespace kestrin
