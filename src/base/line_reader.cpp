#include "base/line_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kestrin {

ChunkedLineReader::ChunkedLineReader(const std::filesystem::path& path, size_t chunk)
    : chunk_(chunk < 16 ? 16 : chunk) {
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) return;
  // A small file (a sample file of a short log, a settings file) takes a buffer of its size
  // with room to grow, not a whole chunk cleared at every opening.
  struct stat st {};
  size_t size = chunk_;
  if (::fstat(::fileno(file_), &st) == 0 && st.st_size >= 0 &&
      static_cast<std::uint64_t>(st.st_size) + 4096 < chunk_) {
    size = static_cast<size_t>(st.st_size) + 4096;
  }
  buf_.resize(size);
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
  next_lf_ = next_cr_ = kUnknown;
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
    const size_t lf = NextOf('\n', &next_lf_);
    const size_t cr = NextOf('\r', &next_cr_);
    if (cr < lf && cr + 1 < end_) {
      Take(cr - pos_, buf_[cr + 1] == '\n' ? 2 : 1, line);
      return true;
    }
    if (lf < cr) {
      Take(lf - pos_, 1, line);
      return true;
    }
    // No line end in the buffer, or a CR as its last byte whose partner may follow.
    if (!Refill()) {
      if (pos_ >= end_) return false;
      // The last line, without a line end (or with a CR alone).
      const char* start = buf_.data() + pos_;
      size_t len = end_ - pos_;
      bool ends_in_cr = start[len - 1] == '\r';
      Take(ends_in_cr ? len - 1 : len, ends_in_cr ? 1 : 0, line);
      last_open_ = true;
      return true;
    }
  }
}

bool ChunkedLineReader::SkipToLineContaining(std::string_view needle) {
  if (!file_ || needle.empty()) return false;
  auto line_start = [](const char* from, const char* at) {
    while (at > from && at[-1] != '\n' && at[-1] != '\r') --at;
    return at;
  };
  for (;;) {
    const char* from = buf_.data() + pos_;
    const char* end = buf_.data() + end_;
    // Its first byte by memchr, the rest compared there: quicker than a general search when
    // that byte is rare in the file, as "F" is in a library's rows.
    const char* hit = nullptr;
    for (const char* at = from; at < end;) {
      at = static_cast<const char*>(std::memchr(at, needle.front(), static_cast<size_t>(end - at)));
      if (!at) break;
      if (static_cast<size_t>(end - at) < needle.size()) break;
      if (std::memcmp(at, needle.data(), needle.size()) == 0) {
        hit = at;
        break;
      }
      ++at;
    }
    if (hit) {
      Skip(static_cast<size_t>(line_start(from, hit) - from));
      return true;
    }
    // None in the buffer: only its last line, which may go on in the next chunk, is kept.
    Skip(static_cast<size_t>(line_start(from, end) - from));
    if (!Refill()) return false;
  }
}

bool ChunkedLineReader::StartAt(unsigned long long offset) {
  if (!file_ || consumed_ != 0 || end_ != 0) return false;
  if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
  // Positioning past the end succeeds; a file that got shorter is no file to go on with.
  struct stat st {};
  if (fstat(fileno(file_), &st) != 0 || static_cast<unsigned long long>(st.st_size) < offset) {
    return false;
  }
  consumed_ = offset;
  return true;
}

size_t ChunkedLineReader::NextOf(char c, size_t* known) {
  if (*known != kUnknown && *known >= pos_) return *known;
  const void* at = std::memchr(buf_.data() + pos_, c, end_ - pos_);
  *known = at ? static_cast<size_t>(static_cast<const char*>(at) - buf_.data()) : end_;
  return *known;
}

void ChunkedLineReader::Take(size_t len, size_t line_end, std::string_view* line) {
  *line = std::string_view(buf_.data() + pos_, len);
  pos_ += len + line_end;
  consumed_ += len + line_end;
}

// Both look at the text a few kilobytes at a time: a line end lies near, and a search for the
// kind of line end a file never holds would otherwise pass over the whole piece.
constexpr size_t kLineEndLook = 4096;

size_t AfterFirstLineEnd(std::string_view text) {
  const char* d = text.data();
  for (size_t from = 0; from < text.size(); from += kLineEndLook) {
    const size_t len = std::min(kLineEndLook, text.size() - from);
    const void* lf = std::memchr(d + from, '\n', len);
    const size_t lf_len = lf ? static_cast<size_t>(static_cast<const char*>(lf) - (d + from)) : len;
    const void* cr = std::memchr(d + from, '\r', lf_len);
    if (cr) {
      const size_t p = static_cast<size_t>(static_cast<const char*>(cr) - d);
      if (p + 1 == text.size()) return std::string_view::npos;
      return text[p + 1] == '\n' ? p + 2 : p + 1;
    }
    if (lf) return static_cast<size_t>(static_cast<const char*>(lf) - d) + 1;
  }
  return std::string_view::npos;
}

size_t AfterLastLineEnd(std::string_view text) {
  const char* d = text.data();
  for (size_t end = text.size(); end > 0;) {
    const size_t from = end > kLineEndLook ? end - kLineEndLook : 0;
    const void* lf = memrchr(d + from, '\n', end - from);
    const size_t after_lf = lf ? static_cast<size_t>(static_cast<const char*>(lf) - d) + 1 : from;
    // A CR after the last LF ends a line unless it ends the text (no LF after it here, or the
    // LF would be the last).
    size_t cr_end = end;
    if (cr_end == text.size() && cr_end > after_lf && text[cr_end - 1] == '\r') --cr_end;
    const void* cr = cr_end > after_lf ? memrchr(d + after_lf, '\r', cr_end - after_lf) : nullptr;
    if (cr) return static_cast<size_t>(static_cast<const char*>(cr) - d) + 1;
    if (lf) return after_lf;
    end = from;
  }
  return std::string_view::npos;
}

size_t LineSplitter::NextOf(char c, size_t* known) {
  if (*known != kUnknown && *known >= pos_) return *known;
  const void* at = std::memchr(text_.data() + pos_, c, text_.size() - pos_);
  *known = at ? static_cast<size_t>(static_cast<const char*>(at) - text_.data()) : text_.size();
  return *known;
}

bool LineSplitter::Next(std::string_view* line) {
  const size_t end = text_.size();
  if (pos_ >= end) return false;
  const size_t lf = NextOf('\n', &next_lf_);
  const size_t cr = NextOf('\r', &next_cr_);
  const size_t stop = std::min(lf, cr);
  *line = text_.substr(pos_, stop - pos_);
  pos_ = stop + (cr < lf && cr + 1 < end && text_[cr + 1] == '\n' ? 2 : 1);
  return true;
}

}  // namespace kestrin
