/*
 * Reads and writes comma-separated values with optional double quotes, where a record ends at CR,
 * LF or CRLF. FieldListReader walks a buffer with pos_: Next returns one value and consumes the
 * delimiter after it, and NextLine returns a raw line. SplitFieldLine splits a line already cut
 * out. FieldListWriter appends to a caller's string, with Separate adding commas inside a record
 * and EndRecord closing it with CRLF. There is no escape for a quote inside a value, so the writer
 * turns quotes into apostrophes to keep the reader's quote scan correct.
 */
#include "base/field_list.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kestrin {

namespace {

// Only spaces and tabs count as blanks; other whitespace stays in a value.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Parses one value starting at `p` and stops on the delimiter that ended it (a comma, a line
// end, or `end`), without consuming it.
inline std::string_view ParseValue(const char*& p, const char* end, bool* quoted) {
  while (p < end && IsBlank(*p)) ++p;
  // A quoted value runs to the next quote or line end, with no doubled-quote escape, and its
  // blanks are kept.
  if (p < end && *p == '"') {
    ++p;
    const char* start = p;
    while (p < end && *p != '"' && !IsLineEnd(*p)) ++p;
    std::string_view v(start, static_cast<size_t>(p - start));
    // For ` "ab"x ,` the value is ab, and the x is skipped along with the blank up to the comma.
    if (p < end && *p == '"') ++p;
    // Whatever stands between the closing quote and the delimiter is not part of the value.
    while (p < end && *p != ',' && !IsLineEnd(*p)) ++p;
    if (quoted) *quoted = true;
    return v;
  }
  // An unquoted value has blanks trimmed at both ends, so "  12.5 ," gives "12.5".
  const char* start = p;
  while (p < end && *p != ',' && !IsLineEnd(*p)) ++p;
  const char* stop = p;
  while (stop > start && IsBlank(stop[-1])) --stop;
  if (quoted) *quoted = false;
  return std::string_view(start, static_cast<size_t>(stop - start));
}

// CRLF counts as one line end, as does a lone CR or LF, so "\n\r" counts as two.
inline void SkipLineEnd(const char*& p, const char* end) {
  if (p < end && *p == '\r') {
    ++p;
    if (p < end && *p == '\n') ++p;
  } else if (p < end && *p == '\n') {
    ++p;
  }
}

}  // namespace

// After the value, one comma or one line end is consumed. "a,b\r\nc" gives a, b and c without
// telling the caller where the record broke, and an empty line yields one empty value.
bool FieldListReader::Next(std::string_view* value, bool* quoted) {
  if (AtEnd()) return false;
  const char* begin = buf_.data();
  const char* p = begin + pos_;
  const char* end = begin + buf_.size();
  *value = ParseValue(p, end, quoted);
  if (p < end) {
    if (*p == ',') {
      ++p;
    } else {
      SkipLineEnd(p, end);
    }
  }
  pos_ = static_cast<size_t>(p - begin);
  return true;
}

// The line comes back raw, with its quotes and commas untouched.
bool FieldListReader::NextLine(std::string_view* line) {
  if (AtEnd()) return false;
  const char* begin = buf_.data();
  const char* p = begin + pos_;
  const char* end = begin + buf_.size();
  const char* start = p;
  while (p < end && !IsLineEnd(*p)) ++p;
  *line = std::string_view(start, static_cast<size_t>(p - start));
  SkipLineEnd(p, end);
  pos_ = static_cast<size_t>(p - begin);
  return true;
}

// The return value counts every value, even beyond max_values, and only the first max_values are
// stored. "1,2,3" with max 2 returns 3, while an empty line returns 1 with an empty value.
size_t SplitFieldLine(std::string_view line, std::string_view* values, size_t max_values,
                      bool* quoted) {
  const char* p = line.data();
  const char* end = p + line.size();
  size_t n = 0;
  for (;;) {
    bool q = false;
    std::string_view v = ParseValue(p, end, &q);
    if (n < max_values) {
      values[n] = v;
      if (quoted) quoted[n] = q;
    }
    ++n;
    if (p < end && *p == ',') {
      ++p;
      continue;
    }
    break;
  }
  return n;
}

namespace {
std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}
}  // namespace

bool ParseNumber(std::string_view text, double* value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  // A leading '+' is accepted. chars_format::fixed refuses exponents such as "1e3", and isfinite
  // refuses parsed infinities and NaN.
  if (ParsePlainDecimal(text, value)) return true;
  // from_chars takes no leading '+'; receivers never write one, but users editing files may.
  if (text.front() == '+') text.remove_prefix(1);
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, *value, std::chars_format::fixed);
  return ec == std::errc() && ptr == last && std::isfinite(*value);
}

// Out-of-range text makes from_chars report result_out_of_range, so the parse returns false, as it
// does for a lone "+".
bool ParseInteger(std::string_view text, long long* value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, *value);
  return ec == std::errc() && ptr == last;
}

void AppendNumber(std::string* out, double value) {
  // NaN and infinities are written as 0. Fixed format never uses an exponent, so 1e300 is written
  // with 301 digits; 400 bytes hold the largest double with its sign.
  if (!std::isfinite(value) || value == 0.0) value = 0.0;  // also folds -0 to 0
  char buf[400];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) {
    out->push_back('0');
    return;
  }
  out->append(buf, static_cast<size_t>(ptr - buf));
}

void FieldListWriter::Separate() {
  // The first value of a record gets no comma in front of it.
  if (record_started_) out_->push_back(',');
  record_started_ = true;
}

// Quotes become apostrophes, so a"b is written as "a'b" and the reader's closing-quote scan stays
// correct.
void FieldListWriter::Text(std::string_view text) {
  Separate();
  out_->push_back('"');
  size_t start = out_->size();
  out_->append(text);
  for (size_t i = start; i < out_->size(); ++i) {
    char& c = (*out_)[i];
    if (c == '"') c = '\'';
    // A line end inside a value would split the record when read back.
    if (c == '\r' || c == '\n') c = ' ';
  }
  out_->push_back('"');
}

void FieldListWriter::Number(double value) {
  Separate();
  AppendNumber(out_, value);
}

void FieldListWriter::Integer(long long value) {
  Separate();
  // 24 bytes hold any long long, which needs at most 20 characters with its sign.
  char buf[24];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out_->append(buf, static_cast<size_t>(ptr - buf));
}

// The text is written unquoted, so a comma or line end inside it would split the value when read
// back.
void FieldListWriter::Bare(std::string_view text) {
  Separate();
  out_->append(text);
}

void FieldListWriter::EndRecord() {
  // Clearing the flag starts the next record without a leading comma.
  out_->append("\r\n");
  record_started_ = false;
}

}  // namespace kestrin
