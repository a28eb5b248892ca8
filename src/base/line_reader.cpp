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
  for (;;) {
    const char* start = buf_.data() + pos_;
    const void* nl = std::memchr(start, '\n', end_ - pos_);
    if (nl) {
      const char* stop = static_cast<const char*>(nl);
      size_t len = static_cast<size_t>(stop - start);
      consumed_ += len + 1;
      pos_ += len + 1;
      if (len > 0 && start[len - 1] == '\r') --len;
      *line = std::string_view(start, len);
      return true;
    }
    if (!Refill()) {
      if (pos_ >= end_) return false;
      // The last line, without a line end.
      const char* s = buf_.data() + pos_;
      size_t len = end_ - pos_;
      consumed_ += len;
      pos_ = end_;
      if (len > 0 && s[len - 1] == '\r') --len;
      *line = std::string_view(s, len);
      return true;
    }
  }
}

}  // namespace kestrin
