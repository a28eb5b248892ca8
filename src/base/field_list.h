#pragma once
// Field-list text: the one text format of nearly all of the program's own files. Values are
// separated by commas or line ends; a text value stands in double quotes (the quotes are not
// part of it and it may hold commas); a number stands bare with a decimal point; a written
// record ends with CR LF.
//
// Everything works on bytes in memory, never on streams: these functions sit on the hot path
// of every import, selection and plot.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin {

// Reads a field-list buffer one value (or one whole line) at a time.
//
// A value: leading blanks are skipped; a quoted value ends at its closing quote (anything
// between that quote and the next comma or line end is dropped); an unquoted value ends at the
// next comma or line end and loses its trailing blanks (receivers pad their values with
// blanks). An empty line reads as one empty value. Line ends are LF, CR LF or a lone CR; a
// missing final line end reads the same as a present one. Reading stops at the end of the
// buffer.
class FieldListReader {
 public:
  explicit FieldListReader(std::string_view buffer) : buf_(buffer) {}

  // The next value; false at the end of the buffer. `quoted` tells whether it stood in quotes.
  bool Next(std::string_view* value, bool* quoted = nullptr);

  // The rest of the current line, unchanged (without its line end); false at the end.
  bool NextLine(std::string_view* line);

  bool AtEnd() const { return pos_ >= buf_.size(); }
  // Where the next value begins: a reader can keep the bytes of what it read.
  size_t Position() const { return pos_; }

 private:
  std::string_view buf_;
  size_t pos_ = 0;
};

// Splits one line (no line end in it) into at most `max_values` values by the reader's rules.
// Returns how many values the line holds, which may be more than `max_values`.
size_t SplitFieldLine(std::string_view line, std::string_view* values, size_t max_values,
                      bool* quoted = nullptr);

// Parses a number written bare or in quotes, in plain decimal notation ("12", "-0.5", ".91").
// Blanks around it are allowed; anything else is not a number.
bool ParseNumber(std::string_view text, double* value);
// A receiver's plain decimal ("-12.50": an optional minus, at most 15 digits, at most one
// point, nothing else) read from `p` up to the first comma or `end`, to the very value
// ParseNumber gives: the digits and the power of ten are exact doubles, so the one division
// rounds correctly as from_chars does. Returns where the reading stopped, nullptr when the
// text there is no plain decimal. Inline: it reads every number of every row a selection
// copies, and a row's reader reads its numbers with it as it passes them.
inline const char* ReadPlainDecimal(const char* p, const char* end, double* value) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  int count = 0, fraction = 0;
  bool point = false;
  for (; p < end && *p != ','; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - '0';
    if (d < 10) {
      digits = digits * 10 + d;
      ++count;
      if (point) ++fraction;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      return nullptr;
    }
  }
  if (count == 0 || count > 15) return nullptr;
  // Whole numbers (flags, frame counts) need no division.
  const double v =
      fraction == 0 ? static_cast<double>(digits) : static_cast<double>(digits) / kPow10[fraction];
  *value = negative ? -v : v;
  return p;
}

// The whole text as one plain decimal (no blanks, no comma).
inline bool ParsePlainDecimal(std::string_view text, double* value) {
  const char* end = text.data() + text.size();
  return ReadPlainDecimal(text.data(), end, value) == end;
}
bool ParseInteger(std::string_view text, long long* value);

// Builds field-list text record by record.
class FieldListWriter {
 public:
  explicit FieldListWriter(std::string* out) : out_(out) {}

  // A quoted text value. A double quote inside would end the value early when read back, so
  // it is written as an apostrophe.
  void Text(std::string_view text);
  // A bare number in plain decimal notation with a point: the shortest form that reads back
  // to the same value ("15.08", "1", "0.91"); never an exponent.
  void Number(double value);
  void Integer(long long value);
  // A value written exactly as given, without quotes (a number kept as the text it was read as).
  void Bare(std::string_view text);
  // Ends the record with CR LF.
  void EndRecord();

  // One value as a record of its own.
  void TextLine(std::string_view text) {
    Text(text);
    EndRecord();
  }

 private:
  void Separate();
  std::string* out_;
  bool record_started_ = false;
};

// Appends `value` as the shortest plain decimal text that reads back to it.
void AppendNumber(std::string* out, double value);

}  // namespace kestrin
