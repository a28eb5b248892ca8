/*
 * Checks that AsUtf8 turns text in a single-byte Windows encoding into UTF-8 while leaving text
 * that is already valid UTF-8 unchanged, using a table of named inputs.
 */
#include "base/utf8_text.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(Utf8Text, LatinOneBecomesUtf8AndUtf8StaysAsItIs) {
  const struct {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"ASCII", "RRI - Radio Romania", "RRI - Radio Romania"},
      {"UTF-8", "K\xC3\xB6ln", "K\xC3\xB6ln"},
      {"Latin-1 label", "K\xF6ln", "K\xC3\xB6ln"},
      {"Latin-1 degree sign",
       "52\xB0"
       "31'N",
       "52\xC2\xB0"
       "31'N"},
      {"Windows-1252 euro and quotes", "\x80 \x93x\x94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
      {"a byte Windows-1252 leaves open", "a\x81", "a\xC2\x81"},
      {"UTF-8 cut short", "Caf\xC3", "Caf\xC3\x83"},
      {"an overlong slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"four bytes", "\xF0\x9F\x93\xBB radio", "\xF0\x9F\x93\xBB radio"},
      {"empty", "", ""},
  };
  // Each case is checked three ways: the exact output, that the output is valid UTF-8, and that
  // converting it again changes nothing. So bytes that do not form valid UTF-8, such as a cut-off,
  // overlong or surrogate sequence, are converted one by one as single-byte text.
  for (const auto& c : cases) {
    EXPECT_EQ(AsUtf8(c.in), c.out) << c.name;
    EXPECT_TRUE(IsValidUtf8(AsUtf8(c.in))) << c.name;
    EXPECT_EQ(AsUtf8(AsUtf8(c.in)), AsUtf8(c.in)) << c.name;
  }
}

}  // namespace
}  // namespace kestrin
