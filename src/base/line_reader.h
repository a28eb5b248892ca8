#pragma once
// Reads a text file of any size line by line through a fixed buffer, so memory does not grow
// with the file. Line ends are LF, CR LF or a lone CR; a missing final line end reads the same.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrin {

class ChunkedLineReader {
 public:
  static constexpr size_t kDefaultChunk = size_t{1} << 20;

  explicit ChunkedLineReader(const std::filesystem::path& path, size_t chunk = kDefaultChunk);
  ~ChunkedLineReader();
  ChunkedLineReader(const ChunkedLineReader&) = delete;
  ChunkedLineReader& operator=(const ChunkedLineReader&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  bool Failed() const { return failed_; }

  // The next line without its line end; valid until the next call. False at the end.
  bool Next(std::string_view* line);

  // Bytes consumed so far (for progress displays).
  unsigned long long BytesConsumed() const { return consumed_; }

 private:
  bool Refill();
  // The line of `len` bytes at the read position, and its line end of `line_end` bytes.
  void Take(size_t len, size_t line_end, std::string_view* line);

  std::FILE* file_ = nullptr;
  std::string buf_;
  size_t chunk_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
  bool failed_ = false;
  unsigned long long consumed_ = 0;
};

}  // namespace kestrin
