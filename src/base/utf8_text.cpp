/*
 * Checks byte strings and turns them into UTF-8. IsValidUtf8 accepts only well-formed sequences.
 * AsUtf8 returns valid input unchanged and otherwise reads each byte as Windows-1252 and encodes
 * it again. CodePointAt decodes the sequence at an offset and reports its length. AppendCodePoint
 * writes at most three bytes, which is enough for every value AsUtf8 passes to it.
 */
#include "base/utf8_text.h"

#include <cstdint>

namespace kestrin {

namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five it leaves open keep their
// own code points, as web browsers read them.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendCodePoint(std::string* out, std::uint32_t c) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // Values up to 0x7FF take two bytes: 0xE9 gives 0xC3 then 0xA9.
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  const size_t n = bytes.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t more = 0;
    std::uint32_t c = 0, least = 0;
    // The lead byte's high bits give the number of continuation bytes and the smallest value a
    // sequence of that length may carry.
    if ((b & 0xE0) == 0xC0) {
      more = 1, c = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      more = 2, c = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      more = 3, c = b & 0x07, least = 0x10000;
    } else {
      // This rejects a continuation byte (10xxxxxx) standing as a lead, and any byte from 0xF8 up.
      return false;
    }
    for (size_t k = 1; k <= more; ++k) {
      // A sequence cut off by the end of the text is invalid.
      if (i + k >= n) return false;
      const auto t = static_cast<unsigned char>(bytes[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    i += more + 1;
  }
  return true;
}

std::string AsUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  // Bytes from 0x80 to 0xFF in the table or as themselves take two or three bytes each, so twice
  // the size covers most Latin-1 text without another allocation.
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    AppendCodePoint(&out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);
  }
  return out;
}

std::uint32_t CodePointAt(std::string_view text, size_t at, size_t* length) {
  const auto b = static_cast<unsigned char>(text[at]);
  // The length comes from the lead byte alone, and the continuation bytes are not checked. A
  // sequence cut short by the end of the text is decoded from the bytes present, while *length
  // still reports the full length.
  const size_t len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  std::uint32_t c = len == 1 ? b : b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < len && at + k < text.size(); ++k) {
    c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  *length = len;
  return c;
}

}  // namespace kestrin
