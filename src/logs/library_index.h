#pragma once
// Where each log of the library begins in compress.txt: the offsets of its heading rows, so a
// selection reads the chosen log and nothing before it, whatever the library's size. The index
// is kept in compress.idx with the size and time compress.txt had when it was made; one whose
// size or time is not compress.txt's is never used, and the next selection makes it anew.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

class AppFolder;

// A line the selection counts as a log's heading row: past its blanks and commas it begins
// with FREQ, quoted or not.
bool IsHeadingLine(std::string_view line);

// The size and modification time (in nanoseconds) of a file; nothing when it has none.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t written_ns = 0;
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

struct LibraryIndex {
  FileStamp library;                    // compress.txt as the index stands for it
  std::vector<std::uint64_t> headings;  // where each heading row begins, in file order
};

// The heading rows of compress.txt from `from` on (a line start), found as the selection finds
// them. Nothing when the file cannot be read.
std::optional<std::vector<std::uint64_t>> ScanHeadings(const std::filesystem::path& compress,
                                                       std::uint64_t from = 0);

std::string LibraryIndexText(const LibraryIndex& index);
std::optional<LibraryIndex> ParseLibraryIndex(std::string_view text);

// compress.idx made anew from compress.txt and written; nothing when compress.txt cannot be
// read. With `kept` (an index of compress.txt's first `kept->library.size` bytes, as an auto
// plot refresh found them before it added rows) only the rows after them are read.
std::optional<LibraryIndex> WriteLibraryIndex(const AppFolder& folder,
                                              const LibraryIndex* kept = nullptr);

// The index of compress.txt as it stands: compress.idx when it is compress.txt's, else made
// anew (and written). Nothing when there is no compress.txt.
std::optional<LibraryIndex> CurrentLibraryIndex(const AppFolder& folder);

}  // namespace kestrin
