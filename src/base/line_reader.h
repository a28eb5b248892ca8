#pragma once
// Reads a text file of any size line by line through a fixed buffer, so memory does not grow
// with the file. Line ends are LF, CR LF or a lone CR; a missing final line end reads the same.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrin {

// Where a line surely begins after the first, or the last, line end of `text` (a piece of a
// larger text): after an LF, or after a CR that no LF follows. A CR that ends the piece ends no
// line for certain, as an LF may follow beyond it. npos when the piece holds no such line end.
// A text cut there is never cut inside a line or between a CR and its LF.
size_t AfterFirstLineEnd(std::string_view text);
size_t AfterLastLineEnd(std::string_view text);

// The lines of a text held whole in memory, split by the same rule as ChunkedLineReader's:
// LF, CR LF or a lone CR ends a line, and a last line without a line end reads the same.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view text) : text_(text) {}
  // The next line without its line end; false at the end of the text.
  bool Next(std::string_view* line);

 private:
  static constexpr size_t kUnknown = static_cast<size_t>(-1);
  size_t NextOf(char c, size_t* known);

  std::string_view text_;
  size_t pos_ = 0;
  size_t next_lf_ = kUnknown;
  size_t next_cr_ = kUnknown;
};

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

  // Bytes consumed so far (for progress displays, and where the next line starts).
  unsigned long long BytesConsumed() const { return consumed_; }

  // Starts the reading at `offset` instead of the file's beginning; only before the first
  // line is read. False when the file is shorter or cannot be positioned.
  bool StartAt(unsigned long long offset);

  // Passes over whole lines until the first line that holds `needle`, which Next then reads;
  // the lines passed over are consumed unread, and found by a search of the buffer rather than
  // line by line. False when no line to the end of the file holds it (the read position is then
  // at the file's last line). A CR LF that the pass splits may read as an empty line.
  bool SkipToLineContaining(std::string_view needle);

  // Whether the line read last was the file's end without a line end that settles it (none,
  // or a CR whose LF may still come): a writer may still be adding to it.
  bool LastLineOpen() const { return last_open_; }

 private:
  bool Refill();
  // The line of `len` bytes at the read position, and its line end of `line_end` bytes.
  void Take(size_t len, size_t line_end, std::string_view* line);
  // Where the next `c` at or after the read position is (end_ when the buffer holds none).
  // The answer is kept until the read position passes it or the buffer is refilled, so a file
  // that uses only one of LF and CR is not searched to its end for the other at every line.
  size_t NextOf(char c, size_t* known);
  void Skip(size_t bytes) {
    pos_ += bytes;
    consumed_ += bytes;
  }

  static constexpr size_t kUnknown = static_cast<size_t>(-1);

  std::FILE* file_ = nullptr;
  std::string buf_;
  size_t chunk_;
  size_t pos_ = 0;
  size_t end_ = 0;
  size_t next_lf_ = kUnknown;
  size_t next_cr_ = kUnknown;
  bool eof_ = false;
  bool failed_ = false;
  bool last_open_ = false;
  unsigned long long consumed_ = 0;
};

}  // namespace kestrin
