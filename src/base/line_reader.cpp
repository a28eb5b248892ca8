#include "base/line_reader.h"

#include <cstring>

namespace kestrin {

ChunkedLineReader::ChunkedLineReader(const std::filesystem::path& path, size_t chunk)
    : chunk_(chunk < 16 ? 16 : chunk) {
  file_ = std::fopen(path.c_str(), "rb");
  if (file_) buf_.resize(chunk_);
}

ChunkedLineReader::~ChunkedLineReader() {
  if (file_) std::fclose(file_);
}

bool ChunkedLineReader::Refill() {
  if (eof_ || !file_) return false;
  // Keep the unfinished line at the front of the buffer.
  size_t rest = end_ - pos_;
  if (rest > 0 && pos_ > 0) std::memmove(buf_.data(), buf_.data() + pos_, rest);
  pos_ = 0;
  end_ = rest;
  if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);  // a line longer than the buffer
  size_t n = std::fread(buf_.data() + end_, 1, buf_.size() - end_, file_);
  if (n == 0) {
    if (std::ferror(file_)) failed_ = true;
    eof_ = true;
    return false;
  }
  end_ += n;
  return true;
}

bool ChunkedLineReader::Next(std::string_view* line) {
  if (!file_) return false;
  // Lines end in LF, CR LF or a lone CR (older Mac writers).
  for (;;) {
    const char* start = buf_.data() + pos_;
    const size_t avail = end_ - pos_;
    const char* cr = static_cast<const char*>(std::memchr(start, '\r', avail));
    const size_t before_cr = cr ? static_cast<size_t>(cr - start) : avail;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', before_cr));
    if (nl) {
      size_t len = static_cast<size_t>(nl - start);
      Take(len, 1, line);
      return true;
    }
    if (cr && before_cr + 1 < avail) {
      Take(before_cr, cr[1] == '\n' ? 2 : 1, line);
      return true;
    }
    // No line end in the buffer, or a CR as its last byte whose partner may follow.
    if (!Refill()) {
      if (pos_ >= end_) return false;
      // The last line, without a line end (or with a CR alone).
      start = buf_.data() + pos_;
      size_t len = end_ - pos_;
      bool ends_in_cr = start[len - 1] == '\r';
      Take(ends_in_cr ? len - 1 : len, ends_in_cr ? 1 : 0, line);
      return true;
    }
  }
}

void ChunkedLineReader::Take(size_t len, size_t line_end, std::string_view* line) {
  *line = std::string_view(buf_.data() + pos_, len);
  pos_ += len + line_end;
  consumed_ += len + line_end;
}

}  // namespace kestrin
