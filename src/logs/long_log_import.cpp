#include "logs/long_log_import.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

// IsPlainNumber on a value given as bit windows of its line from the value's first byte:
// `solid` (no blank), `odd` (a solid byte that is no digit, point, minus or comma), `point`
// and `minus`. The same rules, decided by a few bit operations instead of a loop.
inline bool PlainNumberBits(std::uint64_t solid, std::uint64_t odd, std::uint64_t point,
                            std::uint64_t minus) {
  if (solid == 0 || odd != 0) return false;
  const int first = __builtin_ctzll(solid);
  const std::uint64_t from_first = solid >> first;
  if ((from_first & (from_first + 1)) != 0) return false;  // a blank inside the value
  if (minus != 0 && minus != (std::uint64_t{1} << first)) return false;
  if ((point & (point - 1)) != 0) return false;       // two points
  if ((solid & ~(point | minus)) == 0) return false;  // no digit
  // The value is contiguous: its whole digits run from after the minus to the point, or to
  // its last byte.
  const int whole_from = first + (minus != 0 ? 1 : 0);
  const int whole_end = point != 0 ? __builtin_ctzll(point) : 64 - __builtin_clzll(solid);
  return whole_end - whole_from <= 6;
}

// Set bits of a sixteen-bit mask (no popcnt instruction on every x86-64 machine).
inline unsigned Count16(unsigned m) {
  static constexpr std::uint8_t kBits[256] = {
#define KESTRIN_B2(n) n, n + 1, n + 1, n + 2
#define KESTRIN_B4(n) KESTRIN_B2(n), KESTRIN_B2(n + 1), KESTRIN_B2(n + 1), KESTRIN_B2(n + 2)
#define KESTRIN_B6(n) KESTRIN_B4(n), KESTRIN_B4(n + 1), KESTRIN_B4(n + 1), KESTRIN_B4(n + 2)
      KESTRIN_B6(0), KESTRIN_B6(1), KESTRIN_B6(1), KESTRIN_B6(2)
#undef KESTRIN_B6
#undef KESTRIN_B4
#undef KESTRIN_B2
  };
  return kBits[m & 0xFF] + kBits[(m >> 8) & 0xFF];
}

using PlainLayout = LongLogRows::PlainLayout;

// Where the first CR or LF of `text` at or after `from` is, or the text's end.
size_t LineEndFrom(std::string_view text, size_t from) {
  const char* base = text.data();
  size_t at = from;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
    const unsigned m = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, cr), _mm_cmpeq_epi8(c, lf))));
    if (m != 0) return at + static_cast<size_t>(__builtin_ctz(m));
  }
#endif
  while (at < text.size() && base[at] != '\r' && base[at] != '\n') ++at;
  return at;
}

// The bytes of the line of `text` that ends at `end` (a CR or LF, or the text's end) with its
// line end, as LineSplitter takes it: CR LF, or one CR or LF.
size_t WithLineEnd(std::string_view text, size_t end) {
  if (end == text.size()) return end;
  return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

// Whether `line` reads as the layout's row once its digits are made '0', over the bytes that
// row was looked at in. Those bytes held no quote or line end, so neither does the line.
bool SameShape(std::string_view line, const PlainLayout& layout) {
  const char* base = line.data();
  const size_t len = line.size();
  if (len < 16 || (layout.whole ? layout.length != len : layout.chunks * 16 > len)) return false;
#if defined(__SSE2__)
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i digit_shift = _mm_set1_epi8(static_cast<char>(0x80 - '0'));
  const __m128i digit_limit = _mm_set1_epi8(static_cast<char>(-128 + 10));
  __m128i same = _mm_set1_epi8(-1);
  auto compare = [&](size_t at) __attribute__((always_inline)) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
    const __m128i digit = _mm_cmplt_epi8(_mm_add_epi8(c, digit_shift), digit_limit);
    const __m128i shaped = _mm_or_si128(_mm_and_si128(digit, zero), _mm_andnot_si128(digit, c));
    const __m128i want = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layout.shape + at));
    same = _mm_and_si128(same, _mm_cmpeq_epi8(shaped, want));
  };
  const size_t full = layout.whole ? len / 16 : layout.chunks;
  for (size_t k = 0; k < full; ++k) compare(k * 16);
  if (layout.whole && len % 16 != 0) compare(len - 16);
  return _mm_movemask_epi8(same) == 0xFFFF;
#else
  const size_t looked_at = layout.whole ? len : layout.chunks * 16;
  for (size_t k = 0; k < looked_at; ++k) {
    const char ch = base[k];
    if ((static_cast<unsigned char>(ch - '0') < 10 ? '0' : ch) != layout.shape[k]) return false;
  }
  return true;
#endif
}

// SplitFieldLine for the receiver's own rows: the same first `max_values` values for a line
// without quotes or line ends in them, and which of those are plain numbers (`numbers`). The
// line is looked at sixteen bytes at a time, up to the comma that ends the last wanted value:
// the values after it change none of these. The count is the line's, or more than
// `max_values` when there are more. kNotPlain for any other line (a quote, a line end, more
// commas than a row has, a line longer than a row), which the general reader then takes.
// `layout` holds the last plain row's: a line laid out the same takes its values from there.
size_t SplitPlainLine(std::string_view line, std::string_view* values, size_t max_values,
                      std::uint32_t* numbers, PlainLayout& layout) {
  const char* base = line.data();
  const size_t len = line.size();
  constexpr size_t kMaxCommas = 31;
  constexpr size_t kMaxLength = 256;
  constexpr size_t kChunks = PlainLayout::kChunks;
  if (len > kMaxLength) return kNotPlain;
  // One bit a byte, sixteen bits a chunk: `solid` no blank, `odd` none of blank, digit, point,
  // minus or comma.
  std::uint16_t solid[kChunks], odd[kChunks], point[kChunks], minus[kChunks], comma[kChunks];
  size_t nc = 0;
  size_t i = 0;
  size_t chunks = 0;
#if defined(__SSE2__)
  const __m128i comma_byte = _mm_set1_epi8(',');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i dot = _mm_set1_epi8('.');
  const __m128i dash = _mm_set1_epi8('-');
  // Digits are the bytes that, less '0' and moved to signed order, fall below -128 + 10.
  const __m128i digit_shift = _mm_set1_epi8(static_cast<char>(0x80 - '0'));
  const __m128i digit_limit = _mm_set1_epi8(static_cast<char>(-128 + 10));
  // Sixteen bytes from `at`, of which the bytes from `from` (a multiple of 16) on are the
  // line's still to look at; their bits go in the chunk of `from`.
  auto take = [&](size_t at, size_t from) __attribute__((always_inline)) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
    const unsigned skip = static_cast<unsigned>(from - at);
    auto mask = [&](__m128i m) {
      return static_cast<std::uint16_t>(static_cast<unsigned>(_mm_movemask_epi8(m)) >> skip);
    };
    const __m128i bad = _mm_or_si128(_mm_cmpeq_epi8(c, quote),
                                     _mm_or_si128(_mm_cmpeq_epi8(c, cr), _mm_cmpeq_epi8(c, lf)));
    if (mask(bad) != 0) return false;
    const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(c, space), _mm_cmpeq_epi8(c, tab));
    const __m128i is_point = _mm_cmpeq_epi8(c, dot);
    const __m128i is_minus = _mm_cmpeq_epi8(c, dash);
    const __m128i is_comma = _mm_cmpeq_epi8(c, comma_byte);
    const __m128i is_digit = _mm_cmplt_epi8(_mm_add_epi8(c, digit_shift), digit_limit);
    const __m128i usual = _mm_or_si128(_mm_or_si128(blank, is_digit),
                                       _mm_or_si128(_mm_or_si128(is_point, is_minus), is_comma));
    const size_t k = from / 16;
    const std::uint16_t line_bits = static_cast<std::uint16_t>(0xFFFFu >> skip);
    solid[k] = static_cast<std::uint16_t>(~mask(blank) & line_bits);
    odd[k] = static_cast<std::uint16_t>(~mask(usual) & line_bits);
    point[k] = mask(is_point);
    minus[k] = mask(is_minus);
    comma[k] = mask(is_comma);
    return true;
  };
  // Laid out as the last plain row: the same bytes but for digits, in the chunks that row was
  // looked at in (and so the same commas up to the same stop), put its values where that
  // row's were. Only compared, not kept: a row laid out otherwise is looked at again below.
  if (layout.valid && layout.max_values == max_values && SameShape(line, layout)) {
    const size_t wanted = std::min(layout.count, max_values);
    for (size_t k = 0; k < wanted; ++k) {
      values[k] = std::string_view(base + layout.first[k], layout.size[k]);
    }
    *numbers = layout.numbers;
    return layout.count;
  }
  for (; i + 16 <= len && nc < max_values; i += 16) {
    if (!take(i, i)) return kNotPlain;
    nc += Count16(comma[i / 16]);
  }
  chunks = i / 16;
  // The last few bytes: the line's last sixteen, of which the ones already seen are left out.
  if (i < len && len >= 16 && nc < max_values) {
    if (!take(len - 16, i)) return kNotPlain;
    nc += Count16(comma[i / 16]);
    chunks = i / 16 + 1;
    i = len;
  }
#endif
  if (i < len && nc < max_values) {
    // A short line (or no SSE2): byte by byte, to its end.
    for (size_t k = i / 16; k <= (len - 1) / 16; ++k) {
      solid[k] = odd[k] = point[k] = minus[k] = comma[k] = 0;
    }
    for (; i < len; ++i) {
      const char ch = base[i];
      if (ch == '"' || ch == '\r' || ch == '\n') return kNotPlain;
      const size_t k = i / 16;
      const auto bit = static_cast<std::uint16_t>(1u << (i % 16));
      const bool blank = ch == ' ' || ch == '\t';
      if (!blank) solid[k] |= bit;
      if (ch == '.') point[k] |= bit;
      if (ch == '-') minus[k] |= bit;
      if (ch == ',') {
        comma[k] |= bit;
        ++nc;
      }
      if (!blank && ch != '.' && ch != '-' && ch != ',' &&
          static_cast<unsigned char>(ch - '0') >= 10) {
        odd[k] |= bit;
      }
    }
    chunks = (len + 15) / 16;
  }
  const bool whole = i >= len;
  if (nc > kMaxCommas) return kNotPlain;

  // The bits as words of 64 bytes; one word more than the line needs, as a value's window may
  // reach into it.
  constexpr size_t kWords = kMaxLength / 64 + 2;
  std::uint64_t solid_w[kWords] = {}, odd_w[kWords] = {}, point_w[kWords] = {},
                minus_w[kWords] = {};
  std::uint32_t commas[kMaxCommas];
  size_t ncommas = 0;
  for (size_t k = 0; k < chunks; ++k) {
    const size_t w = k / 4, shift = (k % 4) * 16;
    solid_w[w] |= std::uint64_t{solid[k]} << shift;
    odd_w[w] |= std::uint64_t{odd[k]} << shift;
    point_w[w] |= std::uint64_t{point[k]} << shift;
    minus_w[w] |= std::uint64_t{minus[k]} << shift;
    for (unsigned m = comma[k]; m != 0; m &= m - 1) {
      commas[ncommas++] =
          static_cast<std::uint32_t>(k * 16 + static_cast<size_t>(__builtin_ctz(m)));
    }
  }
  // A value's bits as a window of the words from its first byte: receivers' values are short,
  // so one 64-bit window holds the whole value and its ends are two bit scans.
  // The layout is written value by value below and a value too long for a plain row gives up
  // half-way: until the end the layout is no row's.
  layout.valid = false;
  std::uint32_t found = 0;
  size_t from = 0;
  const size_t wanted = std::min(nc + 1, max_values);
  for (size_t k = 0; k < wanted; ++k) {
    const size_t stop = k < nc ? commas[k] : len;
    const size_t span = stop - from;
    if (span >= 64) return kNotPlain;
    const size_t word = from / 64, shift = from % 64;
    const std::uint64_t keep = (std::uint64_t{1} << span) - 1;
    auto window = [&](const std::uint64_t* map) {
      std::uint64_t bits = map[word] >> shift;
      if (shift != 0) bits |= map[word + 1] << (64 - shift);
      return bits & keep;
    };
    const std::uint64_t bits = window(solid_w);
    size_t first = 0, size = 0;
    if (bits != 0) {
      first = static_cast<size_t>(__builtin_ctzll(bits));
      size = 64 - static_cast<size_t>(__builtin_clzll(bits)) - first;
      if (PlainNumberBits(bits, window(odd_w), window(point_w), window(minus_w))) {
        found |= std::uint32_t{1} << k;
      }
    }
    values[k] = std::string_view(base + from + first, size);
    layout.first[k] = static_cast<std::uint16_t>(from + first);
    layout.size[k] = static_cast<std::uint16_t>(size);
    from = stop + 1;
  }
  const size_t looked_at = whole ? len : chunks * 16;
  for (size_t k = 0; k < looked_at; ++k) {
    const char ch = base[k];
    layout.shape[k] = static_cast<unsigned char>(ch - '0') < 10 ? '0' : ch;
  }
  layout.chunks = chunks;
  layout.length = len;
  layout.whole = whole;
  layout.max_values = max_values;
  layout.count = nc + 1;
  layout.numbers = found;
  layout.valid = true;
  *numbers = found;
  return nc + 1;
}

}  // namespace

namespace {

// compress.txt is written through a buffer of its own, in large blocks. A file that is not
// `durable` is left to whoever puts it in place to flush (the rows a refresh adds go to the
// disk inside the commit's record).
class BlockWriter {
 public:
  BlockWriter(const fs::path& path, bool durable)
      : f_(std::fopen(path.c_str(), "wb")), durable_(durable) {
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
    bool good = (!durable_ || SyncFile(f_)) && !failed_ && synced_along;
    good = (std::fclose(f_) == 0) && good;
    f_ = nullptr;
    return good;
  }

 private:
  static constexpr size_t kBlock = size_t{1} << 20;
  static constexpr size_t kSyncEvery = size_t{8} << 20;
  std::FILE* f_;
  bool durable_;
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

// A receiver's values are a few bytes long: two overlapping word copies take any length up
// to sixteen without a call, and neither reads nor writes past the value.
inline void CopyValue(char* p, const char* s, size_t n) {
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
    // One to three bytes by three stores that need no loop.
    if (n != 0) {
      p[0] = s[0];
      p[n / 2] = s[n / 2];
      p[n - 1] = s[n - 1];
    }
  } else {
    std::memcpy(p, s, n);
  }
}

// AppendRecord for a row whose texts hold no quote or line end and whose eight values are all
// plain numbers: the same bytes, copied straight into place.
void AppendPlainRecord(std::string* out, std::string_view freq_mode, std::string_view date,
                       std::string_view time, const std::string_view* numbers) {
  // Put together on the stack and appended at once: growing the string first would clear the
  // bytes that are then written. A plain row's values are shorter than 64 bytes each.
  char record[11 * 64 + 32];
  char* p = record;
  auto put = [&p](std::string_view t) {
    CopyValue(p, t.data(), t.size());
    p += t.size();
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
  out->append(record, static_cast<size_t>(p - record));
}

}  // namespace

LongLogRows::LongLogRows(LongLogImport* result, LongLogRowsState state, bool general_only)
    : r_(*result), s_(std::move(state)), general_only_(general_only) {}

bool LongLogRows::AddAsLast(std::string_view line, std::string* out) {
  // The rules' state must also be as it was for the last row: no heading just before it, and
  // the auto-plot item already taken.
  if (s_.previous_time_was_heading || r_.AutoPlotItem.empty() || layout_.max_values != kRowValues ||
      !SameShape(line, layout_)) {
    return false;
  }
  r_.row_counter += 1;
  ++rows_seen_;
  // The row held back is mostly the one copied last: it is written as it stands and then
  // made this row by its digits, in place.
  if (copy_.in_pending) {
    *out += s_.pending;
    s_.written_bytes += s_.pending.size();
    ++r_.rows_written;
  } else {
    WritePending(out);
    s_.pending.assign(copy_.record);
    copy_.in_pending = true;
  }
  char* record = s_.pending.data();
  const char* shape = copy_.record.data();
  const char* from = line.data();
  // Held here: the record's bytes are written through char pointers, which may alias the plan.
  const size_t copies = copy_.copies, wide = copy_.wide, size = s_.pending.size();
  const std::uint16_t* at = copy_.from;
  const std::uint16_t* to = copy_.to;
  const std::uint16_t* sizes = copy_.size;
  size_t k = 0;
#if defined(__SSE2__)
  // Sixteen bytes a value, and the four after it from the last record: what either writes
  // past the value and its own bytes after it is written again by the values that follow.
  for (; k < wide; ++k) {
    const size_t after = to[k] + sizes[k];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(record + to[k]),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at[k])));
    std::uint32_t between;
    std::memcpy(&between, shape + after, 4);
    std::memcpy(record + after, &between, 4);
  }
#endif
  // The last values, too near the end of the line or of the record for that: the record's
  // bytes from the first of them put back, and each value copied exactly.
  if (k < copies) std::memcpy(record + to[k], shape + to[k], size - to[k]);
  for (; k < copies; ++k) CopyValue(record + to[k], from + at[k], sizes[k]);
  s_.pending_is_heading = false;
  s_.previous_time_was_heading = false;
  return true;
}

size_t LongLogRows::AddNextLikeLast(std::string_view text, std::string* out) {
  if (!copy_.valid) return 0;
  // A row laid out as the last one holds no line end in the bytes its layout was looked at
  // in, so its line ends where that row's did, or past them.
  size_t len;
  if (layout_.whole) {
    len = layout_.length;
    if (len >= text.size() || (text[len] != '\r' && text[len] != '\n')) return 0;
  } else {
    len = layout_.chunks * 16;
    if (len > text.size()) return 0;
    len = LineEndFrom(text, len);
  }
  if (!AddAsLast(text.substr(0, len), out)) return 0;
  return WithLineEnd(text, len);
}

void LongLogRows::NoteCopyable(std::string_view line, std::string_view freq_mode,
                               std::string_view date, std::string_view time,
                               const std::string_view* numbers) {
  // Where AppendPlainRecord put each value: a quoted text and its comma take three bytes
  // besides the text, a number one.
  size_t to = 1;
  size_t copies = 0;
  auto note = [&](std::string_view v, size_t after) {
    if (!v.empty()) {
      copy_.from[copies] = static_cast<std::uint16_t>(v.data() - line.data());
      copy_.to[copies] = static_cast<std::uint16_t>(to);
      copy_.size[copies] = static_cast<std::uint16_t>(v.size());
      ++copies;
    }
    to += v.size() + after;
  };
  note(freq_mode, 3);
  note(date, 3);
  note(time, 2);
  for (int k = 0; k < 8; ++k) {
    if (k == 6 && numbers[k].front() == '-') {
      to += 2;  // the "0" a negative spread is written as stays
    } else {
      note(numbers[k], 1);
    }
  }
  // The last value's comma is the record's CR LF.
  const size_t size = s_.pending.size();
  copy_.valid = to + 1 == size;
  copy_.copies = copies;
  // The values that can be copied sixteen bytes at a time: no longer than that, the sixteen
  // lie in the line's bytes its shape was compared in and in the record, and four bytes after
  // the value cover the texts' quotes and commas to the next value.
  const size_t compared = layout_.whole ? layout_.length : layout_.chunks * 16;
  copy_.wide = 0;
#if defined(__SSE2__)
  while (copy_.wide < copies) {
    const size_t k = copy_.wide;
    const size_t after = copy_.to[k] + copy_.size[k];
    const size_t next = k + 1 < copies ? copy_.to[k + 1] : size;
    if (copy_.size[k] > 16 || copy_.from[k] + size_t{16} > compared ||
        copy_.to[k] + size_t{16} > size || after + 4 > size || next - after > 4) {
      break;
    }
    ++copy_.wide;
  }
#endif
  copy_.record = s_.pending;
  copy_.in_pending = true;
}

bool LongLogRows::Add(std::string_view line, std::string* out) {
  if (copy_.valid && AddAsLast(line, out)) return true;
  copy_.valid = false;
  std::string_view* v = values_;
  // A receiver's row holds no quotes: its values are found at its commas and the row is later
  // written straight through. Anything else takes the general reader.
  // The three texts and eight numbers of a row that starts with its first value are all it
  // needs (kRowValues); a row with empty values in front has all of its values taken.
  std::uint32_t numbers = 0;
  size_t n = general_only_ ? kNotPlain : SplitPlainLine(line, v, kRowValues, &numbers, layout_);
  if (n != kNotPlain && n > kRowValues && v[0].empty()) {
    n = SplitPlainLine(line, v, kMaxValues, &numbers, layout_);
  }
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
    // No number a receiver writes.
    const size_t at = first_number + k;
    unreadable = plain ? ((numbers >> at) & 1u) == 0 : !IsPlainNumber(v[at]);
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
      // The rows after it laid out the same may copy it: a row read with the first values
      // wanted, from its first value, and that leaves no heading behind it.
      if (i == 0 && layout_.max_values == kRowValues && RightTrim(LeftTrim(time)) != "TIME") {
        NoteCopyable(line, freq_mode, date, time, v + first_number);
      }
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
  copy_.in_pending = false;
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
    copy_.in_pending = false;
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

std::uint64_t AddLines(std::string_view text, LongLogRows& rows, std::string* out) {
  std::uint64_t n = 0;
  while (!text.empty()) {
    if (const size_t taken = rows.AddNextLikeLast(text, out)) {
      ++n;
      text.remove_prefix(taken);
      continue;
    }
    // The line as LineSplitter splits it, found by one pass for both CR and LF: a search
    // for each from here would pass over the whole text for the one a file never holds.
    const size_t end = LineEndFrom(text, 0);
    n += rows.Add(text.substr(0, end), out) ? 1 : 0;
    text.remove_prefix(WithLineEnd(text, end));
  }
  return n;
}

namespace {

constexpr size_t kLastBlock = 4096;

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
  BlockWriter out(compress_out, /*durable=*/true);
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
  BlockWriter out(tail_out, /*durable=*/false);
  if (!out.ok()) {
    r.write_failed = true;
    return r;
  }
  LongLogRows rows(&r, from.rows);
  ImportLines(in, rows, r, out, progress, next);
  if (next) NoteSource(from.source, next);
  return r;
}

}  // namespace kestrin
