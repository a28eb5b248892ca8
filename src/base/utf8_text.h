#pragma once
// Text as the program writes it: UTF-8. Receivers wrote Latin-1 before 2007 (a label "K\xF6ln",
// the degree sign as byte 0xB0), so a text that is no valid UTF-8 is read as Windows-1252, the
// way the windows show it, and written out as UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin {

bool IsValidUtf8(std::string_view bytes);

// `bytes` unchanged when it is valid UTF-8, else each byte as its Windows-1252 character.
std::string AsUtf8(std::string_view bytes);

// The character of valid UTF-8 `text` that starts at byte `at`, and in `length` its bytes.
std::uint32_t CodePointAt(std::string_view text, size_t at, size_t* length);

}  // namespace kestrin
