#include "logs/library_index.h"

#include <sys/stat.h>

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/line_reader.h"
#include "base/text_util.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;

namespace {

constexpr std::string_view kIndexTitle = "compress.txt index";

}  // namespace

bool IsHeadingLine(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == ',')) line.remove_prefix(1);
  return text::StartsWith(line, "\"FREQ") || text::StartsWith(line, "FREQ");
}

std::optional<FileStamp> StampOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::optional<std::vector<std::uint64_t>> ScanHeadings(const fs::path& compress,
                                                       std::uint64_t from) {
  ChunkedLineReader in(compress);
  if (!in.IsOpen() || (from > 0 && !in.StartAt(from))) return std::nullopt;
  std::vector<std::uint64_t> headings;
  std::string_view line;
  // Only lines that hold FREQ can be headings: the rows between are passed over by a search.
  while (in.SkipToLineContaining("FREQ")) {
    const std::uint64_t at = in.BytesConsumed();
    if (!in.Next(&line)) break;
    if (IsHeadingLine(line)) headings.push_back(at);
  }
  if (in.Failed()) return std::nullopt;
  return headings;
}

std::string LibraryIndexText(const LibraryIndex& index) {
  std::string out;
  FieldListWriter w(&out);
  w.Text(kIndexTitle);
  w.Integer(static_cast<long long>(index.library.size));
  w.Integer(index.library.written_ns);
  w.Integer(static_cast<long long>(index.headings.size()));
  w.EndRecord();
  for (std::uint64_t h : index.headings) {
    w.Integer(static_cast<long long>(h));
    w.EndRecord();
  }
  return out;
}

std::optional<LibraryIndex> ParseLibraryIndex(std::string_view text) {
  FieldListReader r(text);
  std::string_view v;
  LibraryIndex index;
  long long size = 0, written = 0, count = 0;
  if (!r.Next(&v) || v != kIndexTitle || !r.Next(&v) || !ParseInteger(v, &size) || size < 0 ||
      !r.Next(&v) || !ParseInteger(v, &written) || !r.Next(&v) || !ParseInteger(v, &count) ||
      count < 0) {
    return std::nullopt;
  }
  index.library = {static_cast<std::uint64_t>(size), written};
  // A count larger than the file could hold is no index (and no reason to reserve for it).
  if (static_cast<unsigned long long>(count) > text.size()) return std::nullopt;
  index.headings.reserve(static_cast<size_t>(count));
  long long previous = -1;
  while (r.Next(&v)) {
    long long h = 0;
    // Offsets rise through the file and stand inside it.
    if (!ParseInteger(v, &h) || h <= previous || h >= size) return std::nullopt;
    index.headings.push_back(static_cast<std::uint64_t>(h));
    previous = h;
  }
  if (index.headings.size() != static_cast<size_t>(count)) return std::nullopt;
  return index;
}

std::optional<LibraryIndex> WriteLibraryIndex(const AppFolder& folder, const LibraryIndex* kept) {
  const fs::path compress = folder.Path(fn::kCompress);
  LibraryIndex index;
  auto before = StampOf(compress);
  if (!before) return std::nullopt;
  const bool extend = kept && kept->library.size <= before->size;
  auto found = ScanHeadings(compress, extend ? kept->library.size : 0);
  // The library changed while it was read: whatever was found stands for neither file.
  if (!found || StampOf(compress) != before) return std::nullopt;
  if (extend) index.headings = kept->headings;
  index.headings.insert(index.headings.end(), found->begin(), found->end());
  index.library = *before;
  // Made again from compress.txt whenever it is missing or stale, so it needs no flush: a
  // crash leaves at worst an index whose stamp is not the library's.
  folder.WriteRun(fn::kCompressIndex, LibraryIndexText(index));
  return index;
}

std::optional<LibraryIndex> CurrentLibraryIndex(const AppFolder& folder) {
  auto stamp = StampOf(folder.Path(fn::kCompress));
  if (!stamp) return std::nullopt;
  if (auto text = ReadWholeFile(folder.Path(fn::kCompressIndex))) {
    auto index = ParseLibraryIndex(*text);
    if (index && index->library == *stamp) return index;
  }
  return WriteLibraryIndex(folder);
}

}  // namespace kestrin
