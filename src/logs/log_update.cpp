#include "logs/log_update.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

#include "base/field_list.h"
#include "base/file_util.h"
#include "base/helper_thread.h"
#include "base/line_reader.h"
#include "base/sync_alongside.h"
#include "base/text_util.h"
#include "logs/log_record.h"
#include "logs/sample_row.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;
using text::LastChars;
using text::LeftTrim;
using text::RightTrim;
using text::StartsWith;

namespace {

// A number as the receiver writes it: an optional minus, digits and at most one point, and no
// more whole digits than a receiver's values have (SNR, counts, spreads: below a million).
bool IsPlainNumber(std::string_view v) {
  const char* p = v.data();
  const char* end = p + v.size();
  if (p < end && *p == '-') ++p;
  const char* whole = p;
  while (p < end && static_cast<unsigned char>(*p - '0') < 10) ++p;
  const long whole_digits = p - whole;
  long fraction_digits = 0;
  if (p < end && *p == '.') {
    const char* fraction = ++p;
    while (p < end && static_cast<unsigned char>(*p - '0') < 10) ++p;
    fraction_digits = p - fraction;
  }
  return p == end && whole_digits + fraction_digits > 0 && whole_digits <= 6;
}

constexpr size_t kNotPlain = static_cast<size_t>(-1);

// SplitFieldLine for the receiver's own rows: the same values for a line without quotes or
// line ends, its commas and blanks found sixteen bytes at a time. kNotPlain for any other line
// (a quote, a line end, more commas than a row has, a line longer than a row), which the
// general reader then takes.
size_t SplitPlainLine(std::string_view line, std::string_view* values, size_t max_values) {
  const char* base = line.data();
  const size_t len = line.size();
  constexpr size_t kMaxCommas = 31;
  constexpr size_t kMaxLength = 256;
  if (len > kMaxLength) return kNotPlain;
  std::uint32_t commas[kMaxCommas];
  // One bit a byte: set where the byte is no blank, so a value's ends are found by bit scans.
  // One word more than the line needs: a value's window may reach into it.
  std::uint64_t solid[kMaxLength / 64 + 1] = {0, 0, 0, 0, 0};
  size_t nc = 0;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  // Sixteen bytes from `at`, of which the bytes from `from` on are the line's still to look at.
  auto take = [&](size_t at, size_t from) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
    const unsigned fresh = (0xFFFFu << (from - at)) & 0xFFFFu;
    const __m128i bad = _mm_or_si128(_mm_cmpeq_epi8(c, quote),
                                     _mm_or_si128(_mm_cmpeq_epi8(c, cr), _mm_cmpeq_epi8(c, lf)));
    if ((static_cast<unsigned>(_mm_movemask_epi8(bad)) & fresh) != 0) return false;
    const unsigned blank = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, space), _mm_cmpeq_epi8(c, tab))));
    // Into the bitmap from `from`, a multiple of 16, so the bits never straddle two words.
    solid[from / 64] |= static_cast<std::uint64_t>((~blank & fresh) >> (from - at)) << (from % 64);
    unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, comma))) & fresh;
    while (m != 0) {
      if (nc == kMaxCommas) return false;
      commas[nc++] = static_cast<std::uint32_t>(at + static_cast<size_t>(__builtin_ctz(m)));
      m &= m - 1;
    }
    return true;
  };
  for (; i + 16 <= len; i += 16) {
    if (!take(i, i)) return kNotPlain;
  }
  // The last few bytes: the line's last sixteen, of which the ones already seen are left out.
  if (i < len && len >= 16) {
    if (!take(len - 16, i)) return kNotPlain;
    i = len;
  }
#endif
  for (; i < len; ++i) {
    const char ch = base[i];
    if (ch == '"' || ch == '\r' || ch == '\n') return kNotPlain;
    if (ch != ' ' && ch != '\t') solid[i / 64] |= std::uint64_t{1} << (i % 64);
    if (ch == ',') {
      if (nc == kMaxCommas) return kNotPlain;
      commas[nc++] = static_cast<std::uint32_t>(i);
    }
  }
  // A value's solid bytes as a window of the bitmap from its first byte: receivers' values are
  // short, so one 64-bit window holds the whole value and its ends are two bit scans.
  size_t from = 0;
  for (size_t k = 0; k <= nc; ++k) {
    const size_t stop = k < nc ? commas[k] : len;
    const size_t span = stop - from;
    if (span >= 64) return kNotPlain;
    if (k < max_values) {
      const size_t word = from / 64, shift = from % 64;
      std::uint64_t bits = solid[word] >> shift;
      if (shift != 0) bits |= solid[word + 1] << (64 - shift);
      bits &= (std::uint64_t{1} << span) - 1;
      if (bits == 0) {
        values[k] = std::string_view(base + from, 0);
      } else {
        const size_t first = static_cast<size_t>(__builtin_ctzll(bits));
        const size_t last = 63 - static_cast<size_t>(__builtin_clzll(bits));
        values[k] = std::string_view(base + from + first, last + 1 - first);
      }
    }
    from = stop + 1;
  }
  return nc + 1;
}

}  // namespace

namespace {

// compress.txt is written through a buffer of its own, in large blocks.
class BlockWriter {
 public:
  explicit BlockWriter(const fs::path& path) : f_(std::fopen(path.c_str(), "wb")) {
    buf_.reserve(kBlock + 4096);
  }
  ~BlockWriter() {
    sync_.Finish();  // no flush may be left running on a closed file
    if (f_) std::fclose(f_);
  }
  bool ok() const { return f_ && !failed_; }
  std::string& buffer() { return buf_; }
  void MaybeFlush() {
    if (buf_.size() >= kBlock) Flush();
  }
  void Flush() {
    Write(buf_);
    buf_.clear();
  }
  // Bytes written as they stand, after what the buffer held (which the caller flushed).
  void Write(std::string_view bytes) {
    if (!f_ || bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) failed_ = true;
    unsynced_ += bytes.size();
    // A library of hundreds of megabytes goes to the disk as it is written, not all at the end.
    if (unsynced_ >= kSyncEvery && std::fflush(f_) == 0) {
      sync_.Take();
      unsynced_ = 0;
    }
  }
  bool Close() {
    Flush();
    if (!f_) return false;
    const bool synced_along = std::fflush(f_) == 0 && sync_.Finish();
    bool good = SyncFile(f_) && !failed_ && synced_along;
    good = (std::fclose(f_) == 0) && good;
    f_ = nullptr;
    return good;
  }

 private:
  static constexpr size_t kBlock = size_t{1} << 20;
  static constexpr size_t kSyncEvery = size_t{8} << 20;
  std::FILE* f_;
  std::string buf_;
  bool failed_ = false;
  size_t unsynced_ = 0;
  SyncAlongside sync_{f_};
};

void AppendRecord(std::string* out, std::string_view freq_mode, std::string_view date,
                  std::string_view time, const std::string_view* numbers) {
  FieldListWriter w(out);
  w.Text(freq_mode);
  w.Text(date);
  w.Text(time);
  for (int k = 0; k < 8; ++k) {
    std::string_view v = numbers[k];
    if (!IsPlainNumber(v)) {
      w.Text(v);  // the column names of a heading row
    } else if (k == 6 && v.front() == '-') {
      w.Bare("0");  // a Doppler spread is never negative in the library
    } else {
      w.Bare(v);
    }
  }
  w.EndRecord();
}

// AppendRecord for a row whose texts hold no quote or line end and whose eight values are all
// plain numbers: the same bytes, copied straight into place.
void AppendPlainRecord(std::string* out, std::string_view freq_mode, std::string_view date,
                       std::string_view time, const std::string_view* numbers) {
  size_t need = freq_mode.size() + date.size() + time.size() + 9 + 8 + 2;
  for (int k = 0; k < 8; ++k) need += numbers[k].size();
  const size_t at = out->size();
  out->resize(at + need);
  char* p = out->data() + at;
  // A receiver's values are a few bytes long: two overlapping word copies take any length up
  // to sixteen without a call, and neither reads nor writes past the value.
  auto put = [&p](std::string_view t) {
    const char* s = t.data();
    const size_t n = t.size();
    if (n >= 8 && n <= 16) {
      std::uint64_t a, b;
      std::memcpy(&a, s, 8);
      std::memcpy(&b, s + n - 8, 8);
      std::memcpy(p, &a, 8);
      std::memcpy(p + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
      std::uint32_t a, b;
      std::memcpy(&a, s, 4);
      std::memcpy(&b, s + n - 4, 4);
      std::memcpy(p, &a, 4);
      std::memcpy(p + n - 4, &b, 4);
    } else if (n < 4) {
      for (size_t k = 0; k < n; ++k) p[k] = s[k];
    } else {
      std::memcpy(p, s, n);
    }
    p += n;
  };
  *p++ = '"';
  put(freq_mode);
  *p++ = '"';
  *p++ = ',';
  *p++ = '"';
  put(date);
  *p++ = '"';
  *p++ = ',';
  *p++ = '"';
  put(time);
  *p++ = '"';
  for (int k = 0; k < 8; ++k) {
    *p++ = ',';
    // A Doppler spread is never negative in the library.
    if (k == 6 && numbers[k].front() == '-') {
      *p++ = '0';
    } else {
      put(numbers[k]);
    }
  }
  *p++ = '\r';
  *p++ = '\n';
  out->resize(static_cast<size_t>(p - out->data()));
}

}  // namespace

LongLogRows::LongLogRows(LongLogImport* result, LongLogRowsState state, bool general_only)
    : r_(*result), s_(std::move(state)), general_only_(general_only) {}

bool LongLogRows::Add(std::string_view line, std::string* out) {
  std::string_view* v = values_;
  // A receiver's row holds no quotes: its values are found at its commas and the row is later
  // written straight through. Anything else takes the general reader.
  size_t n = general_only_ ? kNotPlain : SplitPlainLine(line, v, kMaxValues);
  const bool plain = n != kNotPlain;
  if (!plain) n = SplitFieldLine(line, v, kMaxValues);
  n = std::min(n, kMaxValues);
  size_t i = 0;
  while (i < n && v[i].empty()) ++i;
  r_.row_counter += static_cast<long long>(i == n ? n : i + 1);
  if (i == n) return false;  // an empty line
  std::string_view freq_mode = v[i], date, time;
  size_t first_number;
  if (i + 1 < n && v[i + 1].size() > 10) {
    date = v[i + 1].substr(0, 10);
    time = v[i + 1].substr(v[i + 1].size() - 10);
    first_number = i + 2;
  } else if (i + 2 < n) {
    date = v[i + 1];
    time = v[i + 2];
    first_number = i + 3;
  } else {
    first_number = n + 1;
  }
  if (first_number + 8 > n) {
    ++r_.rows_skipped;  // no row of a long log: too few values
    return false;
  }
  bool heading = freq_mode == "FREQ/MODE/QAM PL:ABH";
  bool unreadable = false;
  for (size_t k = 0; k < 8 && !heading && !unreadable; ++k) {
    unreadable = !IsPlainNumber(v[first_number + k]);  // no number a receiver writes
  }
  if (heading) ++r_.heading_rows;
  ++rows_seen_;
  // Any further row means the one waiting was not the file's last.
  WritePending(out);
  if (unreadable) {
    // Left out, but still a row of the run: the row after a heading is the unsettled one
    // whatever it holds, and the row before is not the file's last.
    ++r_.rows_unreadable;
    s_.previous_time_was_heading = RightTrim(LeftTrim(time)) == "TIME";
    return false;
  }
  if (heading) {
    r_.AutoPlotItem.clear();
  } else if (r_.AutoPlotItem.empty()) {
    r_.AutoPlotItem = std::string(FrequencyOf(freq_mode)) + " kHz " + std::string(date) + " " +
                      std::string(time.substr(0, 8));
  }
  // The receiver starts a run with a row logged before it settled: the row directly after a
  // heading row is left out.
  if (!s_.previous_time_was_heading) {
    if (plain && !heading) {
      // Every value is a plain number (the row is not unreadable) and no text holds a quote.
      AppendPlainRecord(&s_.pending, freq_mode, date, time, v + first_number);
    } else {
      AppendRecord(&s_.pending, freq_mode, date, time, v + first_number);
    }
    s_.pending_is_heading = heading;
  }
  s_.previous_time_was_heading = heading || RightTrim(LeftTrim(time)) == "TIME";
  return true;
}

void LongLogRows::WritePending(std::string* out) {
  if (s_.pending.empty()) return;
  if (s_.pending_is_heading) {
    ++r_.logs_found;
    s_.newest_log_offset = s_.written_bytes;
    s_.any_heading_written = true;
  }
  *out += s_.pending;
  s_.written_bytes += s_.pending.size();
  ++r_.rows_written;
  s_.pending.clear();
  s_.pending_is_heading = false;  // nothing waits, so the state reads the same however it came
}

void LongLogRows::Join(const LongLogRows& later, std::string* out) {
  const LongLogImport& l = later.r_;
  const LongLogRowsState& ls = later.s_;
  // From a fresh start `later` had nothing to write at its first row; this one's held-back row
  // goes first.
  if (later.rows_seen_ > 0) WritePending(out);
  if (ls.any_heading_written) {
    s_.newest_log_offset = s_.written_bytes + ls.newest_log_offset;
    s_.any_heading_written = true;
  }
  s_.written_bytes += ls.written_bytes;
  if (later.rows_seen_ > 0) {
    s_.pending = ls.pending;
    s_.pending_is_heading = ls.pending_is_heading;
  }
  s_.previous_time_was_heading = ls.previous_time_was_heading;
  rows_seen_ += later.rows_seen_;
  // A fresh import's row counter starts at -1.
  r_.row_counter += l.row_counter + 1;
  r_.logs_found += l.logs_found;
  r_.heading_rows += l.heading_rows;
  r_.rows_written += l.rows_written;
  r_.rows_skipped += l.rows_skipped;
  r_.rows_unreadable += l.rows_unreadable;
  // The item is the first row after the last heading: `later`'s when it met a heading, else
  // this one's unless it has none yet.
  if (l.heading_rows > 0 || r_.AutoPlotItem.empty()) r_.AutoPlotItem = l.AutoPlotItem;
}

namespace {

constexpr size_t kLastBlock = 4096;

struct FileIdentity {
  std::uint64_t device = 0, inode = 0, size = 0;
  bool ok = false;
};

FileIdentity IdentityOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size), true};
}

// `length` bytes of the file from `offset`; nothing when they cannot all be read.
std::optional<std::string> ReadBlock(const fs::path& path, std::uint64_t offset, size_t length) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string block(length, '\0');
  bool good = fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0 &&
              std::fread(block.data(), 1, length, f) == length;
  std::fclose(f);
  if (!good) return std::nullopt;
  return block;
}

// The import's loop from wherever `in` stands. With `checkpoint`, where it stood before the
// line the receiver may still be writing (or at the end, when every line is finished).
void ImportLines(ChunkedLineReader& in, LongLogRows& rows, LongLogImport& r, BlockWriter& out,
                 const ImportProgress& progress, LongLogCheckpoint* checkpoint,
                 std::uint64_t rows_read = 0) {
  std::string_view line;
  bool noted = false;
  while (!r.cancelled) {
    const std::uint64_t line_start = in.BytesConsumed();
    if (!in.Next(&line)) break;
    if (checkpoint && in.LastLineOpen()) {
      checkpoint->offset = line_start;
      checkpoint->import = r;
      checkpoint->rows = rows.state();
      noted = true;
    }
    if (!rows.Add(line, &out.buffer())) continue;
    out.MaybeFlush();
    if (++rows_read % 101 == 0 && progress && !progress(rows_read, in.BytesConsumed())) {
      r.cancelled = true;
      break;
    }
  }
  r.read_failed = in.Failed();
  r.bytes = in.BytesConsumed();
  r.newest_log_offset = rows.state().newest_log_offset;
  r.library_bytes = rows.state().written_bytes;
  if (!out.Close()) r.write_failed = true;
  if (!checkpoint) return;
  checkpoint->valid = false;
  if (r.cancelled || r.read_failed || r.write_failed) return;
  if (!noted) {
    checkpoint->offset = r.bytes;
    checkpoint->import = r;
    checkpoint->rows = rows.state();
  }
  checkpoint->library_bytes = r.library_bytes;
  checkpoint->newest_log_offset = r.newest_log_offset;
  checkpoint->valid = rows.state().any_heading_written;
}

// Reads `size` bytes at `offset`; false when the file holds fewer there or cannot be read.
bool ReadFully(int fd, char* into, size_t size, std::uint64_t offset) {
  while (size > 0) {
    const ssize_t n = ::pread(fd, into, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    into += n;
    size -= static_cast<size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

// Takes whole lines of text: how many were rows of the long log.
std::uint64_t AddLines(std::string_view text, LongLogRows& rows, std::string* out) {
  LineSplitter lines(text);
  std::string_view line;
  std::uint64_t n = 0;
  while (lines.Next(&line)) n += rows.Add(line, out) ? 1 : 0;
  return n;
}

// The second half of a window, taken on the other thread from a fresh start: its whole lines
// from its first sure line end on to its last (see AfterFirstLineEnd).
struct SecondHalf {
  std::string bytes, out;
  LongLogImport result;
  std::optional<LongLogRows> rows;
  std::string_view head;  // the end of the line the first half ends in
  std::string_view body;  // the lines after it
  std::uint64_t rows_read = 0;
  bool taken = false;
};

void TakeSecondHalf(int fd, std::uint64_t offset, bool general_only, SecondHalf& h) {
  h.result = LongLogImport{};
  h.rows.emplace(&h.result, LongLogRowsState{}, general_only);
  h.out.clear();
  h.rows_read = 0;
  h.taken = false;
  if (!ReadFully(fd, h.bytes.data(), h.bytes.size(), offset)) return;
  const std::string_view bytes(h.bytes);
  const size_t start = AfterFirstLineEnd(bytes);
  if (start == std::string_view::npos) return;
  const size_t end = AfterLastLineEnd(bytes);
  h.head = bytes.substr(0, start);
  h.body = bytes.substr(start, end - start);
  h.rows_read = AddLines(h.body, *h.rows, &h.out);
  h.taken = true;
}

// The import's loop over whole windows of the file while a full one lies ahead. Each window's
// first half is taken here and its second on another thread, from a fresh start, and the two
// are joined; a half is cut after a sure line end (an LF, or a CR no LF follows), so no line
// and no CR LF is split between the threads. The other thread starts on the next window's
// second half while this one joins the last. Returns where the line-by-line reading goes on:
// after the last line taken.
std::uint64_t ImportWindows(const fs::path& long_log, size_t half, LongLogRows& rows,
                            LongLogImport& r, BlockWriter& out, const ImportProgress& progress,
                            std::uint64_t* rows_read) {
  const int fd = ::open(long_log.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  std::string first(half, '\0'), across;
  SecondHalf halves[2];
  for (SecondHalf& h : halves) h.bytes.resize(half);
  const bool general_only = rows.general_only();
  HelperThread helper;
  auto start_second = [&](SecondHalf& h, std::uint64_t window) {
    helper.Start([fd, window, half, general_only, &h] {
      TakeSecondHalf(fd, window + half, general_only, h);
    });
  };
  std::uint64_t at = 0;
  int now = 0;
  start_second(halves[now], at);
  for (;;) {
    const bool first_read = ReadFully(fd, first.data(), half, at);
    const size_t last_end = first_read ? AfterLastLineEnd(first) : std::string::npos;
    const size_t whole = last_end == std::string::npos ? 0 : last_end;
    const std::uint64_t before = *rows_read;
    *rows_read += AddLines(std::string_view(first).substr(0, whole), rows, &out.buffer());
    helper.Wait();
    SecondHalf& h = halves[now];
    if (!first_read || !h.taken) {
      at += whole;
      break;
    }
    const std::uint64_t next = at + half + h.head.size() + h.body.size();
    now ^= 1;
    start_second(halves[now], next);
    across.assign(first, whole, std::string::npos);
    across.append(h.head);
    *rows_read += AddLines(across, rows, &out.buffer());
    if (rows.CanJoin()) {
      rows.Join(*h.rows, &out.buffer());
      out.Flush();
      out.Write(h.out);
      *rows_read += h.rows_read;
    } else {
      *rows_read += AddLines(h.body, rows, &out.buffer());
    }
    out.MaybeFlush();
    at = next;
    for (std::uint64_t k = before / 101 + 1; progress && k * 101 <= *rows_read; ++k) {
      if (!progress(k * 101, at)) {
        r.cancelled = true;
        break;
      }
    }
    if (r.cancelled || !out.ok()) break;
  }
  // The other thread may be reading ahead still: it is done with the file before it closes.
  helper.Wait();
  ::close(fd);
  return at;
}

// The identity and last block of the long log as the checkpoint took it in.
void NoteSource(const fs::path& long_log, LongLogCheckpoint* c) {
  if (!c->valid) return;
  FileIdentity id = IdentityOf(long_log);
  size_t length = static_cast<size_t>(std::min<std::uint64_t>(kLastBlock, c->offset));
  auto block = ReadBlock(long_log, c->offset - length, length);
  if (!id.ok || !block) {
    c->valid = false;
    return;
  }
  c->source = long_log.string();
  c->device = id.device;
  c->inode = id.inode;
  c->last_block = std::move(*block);
}

}  // namespace

LongLogImport ImportLongLog(const fs::path& long_log, const fs::path& compress_out,
                            const ImportProgress& progress, LongLogCheckpoint* checkpoint,
                            const ImportWays& ways) {
  LongLogImport r;
  if (checkpoint) checkpoint->valid = false;
  ChunkedLineReader in(long_log);
  if (!in.IsOpen()) return r;
  r.opened = true;
  BlockWriter out(compress_out);
  if (!out.ok()) {
    r.write_failed = true;
    return r;
  }
  LongLogRows rows(&r, {}, ways.general_only);
  std::uint64_t rows_read = 0;
  if (ways.half_window > 0) {
    const std::uint64_t from =
        ImportWindows(long_log, ways.half_window, rows, r, out, progress, &rows_read);
    // A file cut shorter meanwhile: no reading on from somewhere else.
    if (!in.StartAt(from)) {
      r.read_failed = true;
      return r;
    }
  }
  ImportLines(in, rows, r, out, progress, checkpoint, rows_read);
  if (checkpoint) NoteSource(long_log, checkpoint);
  return r;
}

bool LongLogOnlyGrew(const LongLogCheckpoint& c, const fs::path& long_log) {
  if (!c.valid || long_log.string() != c.source) return false;
  FileIdentity id = IdentityOf(long_log);
  if (!id.ok || id.device != c.device || id.inode != c.inode || id.size < c.offset) return false;
  auto block = ReadBlock(long_log, c.offset - c.last_block.size(), c.last_block.size());
  return block && *block == c.last_block;
}

LongLogImport ImportLongLogFrom(const LongLogCheckpoint& from, const fs::path& tail_out,
                                LongLogCheckpoint* next, const ImportProgress& progress) {
  LongLogImport r = from.import;
  r.opened = false;
  if (next) next->valid = false;
  ChunkedLineReader in(from.source);
  if (!in.IsOpen()) return r;
  r.opened = true;
  if (!in.StartAt(from.offset)) {
    r.read_failed = true;
    return r;
  }
  BlockWriter out(tail_out);
  if (!out.ok()) {
    r.write_failed = true;
    return r;
  }
  LongLogRows rows(&r, from.rows);
  ImportLines(in, rows, r, out, progress, next);
  if (next) NoteSource(from.source, next);
  return r;
}

bool LibraryUpdate::StageHeaders(const HeaderExtraction& headers, const std::string& bitrate_log) {
  if (LibraryCommitPending(folder_)) return false;  // it would overwrite the record's files
  headers_staged_ =
      WriteFileDurably(folder_.Root() / (std::string(fn::kLogHeaders) + ".new"),
                       headers.library_text) &&
      WriteFileDurably(folder_.Root() / (std::string(fn::kBitrateLog) + ".new"), bitrate_log);
  return headers_staged_;
}

HeaderStaging LibraryUpdate::StageHeaderFile(const fs::path& header_file) {
  if (LibraryCommitPending(folder_)) {
    HeaderStaging refused;
    refused.write_failed = true;  // it would overwrite the record's files
    return refused;
  }
  HeaderStaging staged = WriteHeaderLibraryFiles(
      header_file, folder_.Root() / (std::string(fn::kLogHeaders) + ".new"),
      folder_.Root() / (std::string(fn::kBitrateLog) + ".new"));
  headers_staged_ = static_cast<bool>(staged);
  return staged;
}

LongLogImport LibraryUpdate::Stage(
    const std::function<LongLogImport(const fs::path&)>& import, const fs::path& out) {
  if (LibraryCommitPending(folder_)) {
    LongLogImport refused;
    refused.opened = true;
    refused.write_failed = true;  // it would overwrite the record's files
    return refused;
  }
  LongLogImport r = import(out);
  bool good = r.opened && !r.read_failed && !r.write_failed && !r.cancelled;
  if (good) {
    std::string radline;
    FieldListWriter w(&radline);
    w.Integer(r.row_counter);
    w.EndRecord();
    good = WriteFileDurably(folder_.Root() / (std::string(fn::kRadline) + ".new"), radline);
    if (!good) r.write_failed = true;
  }
  long_log_staged_ = good;
  if (!good) {
    std::error_code ec;
    fs::remove(out, ec);
  }
  return r;
}

LongLogImport LibraryUpdate::StageLongLog(const fs::path& long_log,
                                          const ImportProgress& progress) {
  return StageLongLogNoting(long_log, nullptr, progress);
}

LongLogImport LibraryUpdate::StageLongLogNoting(const fs::path& long_log,
                                                LongLogCheckpoint* checkpoint,
                                                const ImportProgress& progress) {
  append_at_.reset();
  if (checkpoint) checkpoint->valid = false;
  return Stage(
      [&](const fs::path& out) { return ImportLongLog(long_log, out, progress, checkpoint); },
      folder_.Root() / (std::string(fn::kCompress) + ".new"));
}

std::optional<LongLogImport> LibraryUpdate::StageLongLogAppend(const LongLogCheckpoint& from,
                                                               LongLogCheckpoint* next,
                                                               const ImportProgress& progress) {
  next->valid = false;
  // compress.txt must still be the one this checkpoint's import left, and the long log the
  // file it read, only longer.
  FileIdentity library = IdentityOf(folder_.Path(fn::kCompress));
  if (!from.valid || !library.ok || library.size != from.library_bytes ||
      from.rows.written_bytes > from.library_bytes || !LongLogOnlyGrew(from, from.source)) {
    return std::nullopt;
  }
  LongLogImport r = Stage(
      [&](const fs::path& out) { return ImportLongLogFrom(from, out, next, progress); },
      folder_.Root() / (std::string(fn::kCompressTail) + ".new"));
  if (long_log_staged_) append_at_ = from.rows.written_bytes;
  return r;
}

namespace {

// The last line of a whole commit record.
constexpr char kRecordEnd[] = "end of the library's commit";
// The record's entry for records added to compress.txt: "compress.tail at <bytes kept>".
constexpr char kAppendEntry[] = "compress.tail at ";

constexpr const char* kLibraryFiles[] = {fn::kLogHeaders, fn::kBitrateLog, fn::kCompress,
                                         fn::kRadline, fn::kCompressTail};

fs::path Scratch(const AppFolder& folder, std::string_view name) {
  return folder.Root() / (std::string(name) + ".new");
}

// The names a whole commit record lists; nothing when it is missing or was cut off.
std::optional<std::vector<std::string>> ReadCommitRecord(const AppFolder& folder) {
  auto text = ReadWholeFile(folder.Path(fn::kLibraryCommit));
  if (!text) return std::nullopt;
  std::vector<std::string> names;
  FieldListReader r(*text);
  std::string_view v;
  while (r.Next(&v)) {
    if (v == kRecordEnd) return names;
    names.emplace_back(v);
  }
  return std::nullopt;
}

// What the system said about the last failed call.
std::string SystemError() { return std::error_code(errno, std::generic_category()).message(); }

bool IsLibraryFile(std::string_view name) {
  for (const char* f : kLibraryFiles) {
    if (name == f) return true;
  }
  return false;
}

// compress.txt cut back to `keep` bytes and the staged records added after them. Cutting
// first makes it safe to do again after a crash half way. "" when done, else what failed.
std::string AppendTail(const AppFolder& folder, std::uint64_t keep) {
  const fs::path tail = Scratch(folder, fn::kCompressTail);
  if (!FExists(tail)) return {};  // added before
  const fs::path compress = folder.Path(fn::kCompress);
  auto records = ReadWholeFile(tail);
  if (!records) return std::string(fn::kCompressTail) + ": " + SystemError();
  std::error_code ec;
  std::uint64_t size = fs::file_size(compress, ec);
  if (ec) return std::string(fn::kCompress) + ": " + ec.message();
  // Shorter than what it kept is no library this record was made for: nothing is padded.
  if (size < keep) return std::string(fn::kCompress) + ": shorter than the update expects";
  fs::resize_file(compress, keep, ec);
  if (ec) return std::string(fn::kCompress) + ": " + ec.message();
  if (!AppendToFile(compress, *records)) return std::string(fn::kCompress) + ": " + SystemError();
  RemoveFileIfPresent(tail);
  return {};
}

// One entry of a whole commit record put in place; "" when done (or done before).
std::string PutInPlace(const AppFolder& folder, const std::string& entry) {
  if (text::StartsWith(entry, kAppendEntry)) {
    long long keep = -1;
    if (!ParseInteger(std::string_view(entry).substr(sizeof(kAppendEntry) - 1), &keep) ||
        keep < 0) {
      return {};  // a record of no update of ours
    }
    return AppendTail(folder, static_cast<std::uint64_t>(keep));
  }
  if (!IsLibraryFile(entry)) return {};                // a record of no update of ours
  if (!FExists(Scratch(folder, entry))) return {};  // put in place before
  std::error_code ec;
  fs::rename(Scratch(folder, entry), folder.Path(entry), ec);
  if (ec) return entry + ": " + ec.message();
  return {};
}

}  // namespace

LibraryCommit LibraryUpdate::Commit() {
  std::vector<std::string> entries;
  if (headers_staged_) {
    entries.emplace_back(fn::kLogHeaders);
    entries.emplace_back(fn::kBitrateLog);
  }
  if (long_log_staged_) {
    if (append_at_) {
      entries.push_back(kAppendEntry + std::to_string(*append_at_));
    } else {
      entries.emplace_back(fn::kCompress);
    }
    entries.emplace_back(fn::kRadline);
  }
  headers_staged_ = long_log_staged_ = false;
  append_at_.reset();
  if (entries.empty()) return {};
  // The staged files are on the disk already; the record says they make the new library.
  std::string record;
  FieldListWriter w(&record);
  for (const std::string& entry : entries) w.TextLine(entry);
  w.TextLine(kRecordEnd);
  if (!WriteFileDurably(folder_.Path(fn::kLibraryCommit), record) || !SyncFolder(folder_.Root())) {
    std::string reason = SystemError();
    RemoveFileIfPresent(folder_.Path(fn::kLibraryCommit));
    Discard();
    return {CommitOutcome::kNothingChanged, reason};
  }
  Step("record");
  std::string reason;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string failed = PutInPlace(folder_, entries[i]);
    // The others still go in place: each brings the library nearer the new one.
    if (!failed.empty() && reason.empty()) reason = failed;
    Step("rename " + std::to_string(i + 1));
  }
  const bool synced = SyncFolder(folder_.Root());
  // What could not be put in place stays with its record for the next try.
  if (!reason.empty()) return {CommitOutcome::kUnfinished, reason};
  // Unless the renames are known to be on the disk, the record stays too: finishing it again
  // finds nothing left to rename and only removes it.
  if (synced) {
    RemoveFileIfPresent(folder_.Path(fn::kLibraryCommit));
    SyncFolder(folder_.Root());
  }
  Step("done");
  return {};
}

bool LibraryCommitPending(const AppFolder& folder) {
  return FExists(folder.Path(fn::kLibraryCommit));
}

LibraryRecovery FinishLibraryCommit(const AppFolder& folder, std::string* problem) {
  std::optional<std::vector<std::string>> names = ReadCommitRecord(folder);
  if (!names) {
    if (!LibraryCommitPending(folder)) return LibraryRecovery::kNothing;
    // Cut off while it was written: the old library stands; its staged files go with it.
    RemoveFileIfPresent(folder.Path(fn::kLibraryCommit));
    for (const char* name : kLibraryFiles) RemoveFileIfPresent(Scratch(folder, name));
    return LibraryRecovery::kRolledBack;
  }
  std::string reason;
  for (const std::string& name : *names) {
    std::string failed = PutInPlace(folder, name);
    if (!failed.empty() && reason.empty()) reason = failed;
  }
  const bool synced = SyncFolder(folder.Root());
  if (!reason.empty()) {
    if (problem) *problem = reason;
    return LibraryRecovery::kUnfinished;
  }
  if (synced) {
    RemoveFileIfPresent(folder.Path(fn::kLibraryCommit));
    SyncFolder(folder.Root());
  }
  return LibraryRecovery::kRolledForward;
}

LibraryRecovery RecoverLibrary(const AppFolder& folder, std::string* problem) {
  LibraryRecovery done = FinishLibraryCommit(folder, problem);
  // What is left of scratch files belongs to no whole update, nor to a whole rewrite of any
  // other file of the folder; an unfinished update keeps its own.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder.Root(), ec)) {
    const fs::path& p = e.path();
    if (p.extension() != ".new" || !e.is_regular_file(ec)) continue;
    if (!IsKestrinFileName(p.stem().string())) continue;
    if (IsLibraryFile(p.stem().string())) {
      if (done == LibraryRecovery::kUnfinished) continue;
      if (done == LibraryRecovery::kNothing) done = LibraryRecovery::kRolledBack;
    }
    RemoveFileIfPresent(p);
  }
  return done;
}

void LibraryUpdate::Discard() {
  if (LibraryCommitPending(folder_)) {
    headers_staged_ = long_log_staged_ = false;
    append_at_.reset();
    return;
  }
  for (const char* name : kLibraryFiles) RemoveFileIfPresent(Scratch(folder_, name));
  headers_staged_ = long_log_staged_ = false;
  append_at_.reset();
}

std::string GroupedNumber(std::uint64_t value) {
  std::string digits = std::to_string(value);
  std::string out;
  for (size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) out.push_back(',');
    out.push_back(digits[k]);
  }
  return out;
}

std::string LongLogSizeText(std::uint64_t bytes) {
  if (bytes / 1000 / 1000 == 0) return "<  1 MB";
  // "#######": the kilobytes rounded to a whole number.
  return std::to_string((bytes + 500) / 1000) + " kb";
}

ImportProgressDisplay::ImportProgressDisplay(std::uint64_t file_bytes) {
  double mb = static_cast<double>(file_bytes) / 1e6;
  double factor = mb > 50   ? 7
                  : mb > 40 ? 3.8
                  : mb > 30 ? 3
                  : mb > 20 ? 2.4
                  : mb > 15 ? 1.6
                  : mb > 10 ? 1.2
                  : mb > 5  ? 0.9
                  : mb > 1  ? 0.4
                            : 1;
  step_ = 2 / factor;
  remaining_mb_ = mb;
}

void ImportProgressDisplay::Advance101Rows() {
  bar_ = std::min(kFullWidth, bar_ + step_);
  remaining_mb_ = std::max(0.0, remaining_mb_ - 0.009804);
}

std::string SoDiRaListEntry(std::string_view path) {
  size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string_view rest = name.size() > 11 ? name.substr(11) : std::string_view();
  std::string date(rest.substr(0, std::min<size_t>(10, rest.size())));
  std::replace(date.begin(), date.end(), '_', '-');
  std::string time(rest.size() > 11 ? rest.substr(11, 5) : std::string_view());
  std::replace(time.begin(), time.end(), '-', ':');
  // The frequency ends eight characters before the end ("7325 kHz.dat") after a blank.
  std::string freq;
  if (name.size() > 8) {
    std::string_view head = name.substr(0, name.size() - 8);
    size_t blank = head.find_last_of(' ');
    std::string_view run = blank == std::string_view::npos ? head : head.substr(blank + 1);
    if (run.size() > 7) run = run.substr(run.size() - 7);
    freq = std::string(run);
  }
  return freq + " kHz " + date + " " + time;
}

std::string StarttimeListEntry(std::string_view starttime_field, std::string_view next_field) {
  return std::string(LeftTrim(LastChars(next_field, 10))) + " " +
         std::string(LastChars(starttime_field, 19));
}

std::vector<std::string> StarttimeListEntries(std::string_view file_text) {
  std::vector<std::string> entries;
  FieldListReader r(file_text);
  std::string_view v;
  bool take_next = false;
  std::string_view start;
  while (r.Next(&v)) {
    if (take_next) {
      entries.push_back(StarttimeListEntry(start, v));
      take_next = false;
    }
    if (StartsWith(v, "Starttime")) {
      start = v;
      take_next = true;
    }
  }
  std::reverse(entries.begin(), entries.end());
  return entries;
}

}  // namespace kestrin
