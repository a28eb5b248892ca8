#pragma once

#include <filesystem>
#include <string_view>

namespace kestrin {

// Writes a file that lives for one run (a sample file, made again at every selection) over
// what it held rather than emptying it first: the system then reuses the pages of the last
// content instead of freeing them and taking new ones, which cost more than the writing of a
// day's rows itself. Close cuts the file to what was written. A failed write leaves the file
// empty, never the rows of two logs in one file.
class RunFileRewriter {
 public:
  explicit RunFileRewriter(const std::filesystem::path& path);
  ~RunFileRewriter() { Close(); }
  RunFileRewriter(const RunFileRewriter&) = delete;
  RunFileRewriter& operator=(const RunFileRewriter&) = delete;

  bool ok() const { return fd_ >= 0 && !failed_; }
  void Write(std::string_view bytes);
  // Writes what the file at `path` holds (the copy of another run file).
  void WriteCopyOf(const std::filesystem::path& path);
  // False when the file could not be opened or any write failed.
  bool Close();

 private:
  int fd_ = -1;
  bool opened_ = false;
  bool failed_ = false;
  unsigned long long written_ = 0;
};

}  // namespace kestrin
