#pragma once
// The sample files: drmplot.txt (the rows of the main log, or of its zoomed part),
// drmcompare.txt (the second log of a comparison) and drmplot.tmp (the main log as it was
// selected, for Restore). They are read and written here only. The rows a selection copies
// stay in memory, so the plot and the site lookup take them without reading the file again; a
// file that changed since (another step, another program) is read anew.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "logs/library_index.h"
#include "logs/log_list.h"
#include "logs/sample_row.h"

namespace kestrin {

class AppFolder;

// drmplot.txt, drmcompare.txt, and drmplot.tmp (the whole main log while drmplot.txt holds a
// zoomed or trimmed part of it).
enum class SampleFile { kMain, kCompare, kMainCopy };

class SampleFiles {
 public:
  explicit SampleFiles(const AppFolder& folder);

  // The rows of a sample file, in file order; nothing when the file is missing or cannot be
  // read. Valid until the next call that changes that file.
  const std::vector<SampleRow>* Rows(SampleFile which);

  // Copies the log at list position `list_position` of `all_logs` from the library into the
  // sample file, byte for byte, and keeps its rows.
  RowCopy CopyFromLibrary(SampleFile which, int list_position, int all_logs,
                          const std::function<void(std::uint64_t rows_read)>& progress = {});

  // The same for the newest log, read from its heading at `heading_offset` of compress.txt
  // when one begins there (where the import said it does), else from the top.
  RowCopy CopyNewestFromLibrary(SampleFile which, std::uint64_t heading_offset, int all_logs,
                                const std::function<void(std::uint64_t rows_read)>& progress = {});

  // drmcompare.txt emptied: in main mode nothing is compared.
  void EmptyCompare();
  // A sample file deleted (a new run starts without a plotted log).
  void Delete(SampleFile which);
  // drmplot.tmp made a copy of drmplot.txt.
  bool KeepMainCopy();
  // drmplot.txt rewritten with these rows (a zoom or a trim), through `scratch_name` when given.
  bool ReplaceMain(std::vector<SampleRow> rows, const char* scratch_name = nullptr);
  // drmplot.txt made the whole log again from drmplot.tmp. False when there is none.
  bool RestoreMain();

  std::filesystem::path PathOf(SampleFile which) const;
  std::filesystem::path Scratch(SampleFile which) const;  // name.new

 private:
  struct Cache {
    // Shared when two files hold the same rows (drmplot.tmp keeps the main log's): the copy
    // costs nothing, and a file that changes gets rows of its own.
    std::shared_ptr<std::vector<SampleRow>> rows;
    bool valid = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
  };
  Cache& CacheOf(SampleFile which) {
    return which == SampleFile::kMain ? main_ : which == SampleFile::kCompare ? compare_ : copy_;
  }
  // The file's rows, to be filled anew: its own, not shared with another file.
  static std::vector<SampleRow>* Writable(Cache& c);
  // The library's index, kept while compress.txt stays as it was; nothing without a library.
  const LibraryIndex* Index();
  // Before a log is copied into `which`.
  void Reselecting(SampleFile which);
  // Notes the file's size and time as the rows in memory stand for them.
  void Stamp(SampleFile which);
  bool Current(SampleFile which);

  const AppFolder& folder_;
  std::optional<LibraryIndex> index_;
  Cache main_;
  Cache compare_;
  Cache copy_;
};

}  // namespace kestrin
