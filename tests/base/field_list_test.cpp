/*
 * Checks the comma-separated list format: FieldListReader splits text into values, one quoted or
 * bare value per field and one empty value per empty line, FieldListWriter builds records that
 * read back to the same values, and AppendNumber, ParseNumber and ParseInteger handle numbers as
 * plain decimals with a point. FieldValues from the test support turns a buffer into the list of
 * values the reader yields, so reading and round-trip tests compare whole lists.
 */
#include "base/field_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/field_text.h"

namespace kestrin {
namespace {

// One reading case: a name for the failure message, the raw text, and every value the reader
// should give, in order across lines.
struct ReadCase {
  const char* name;
  std::string text;
  std::vector<std::string> values;
};

TEST(FieldListReader, ReadsValuesByTheRules) {
  const std::vector<ReadCase> cases = {
      {"quoted keeps commas", "\"RRI, Romania\",12\r\n", {"RRI, Romania", "12"}},
      {"leading blanks skipped, trailing blanks of bare values dropped",
       " 7440/A0010         , 2026-03-01,  15.08\r\n",
       {"7440/A0010", "2026-03-01", "15.08"}},
      {"empty line is one empty value", "\"a\"\r\n\r\n\"b\"\r\n", {"a", "", "b"}},
      {"LF line ends", "\"a\"\n1\n", {"a", "1"}},
      {"no final line end", "\"a\"\r\n1", {"a", "1"}},
      {"lone CR ends a line", "a\rb", {"a", "b"}},
      {"text after a closing quote is dropped", "\"a\"xyz,b\r\n", {"a", "b"}},
      {"unclosed quote ends at the line end", "\"abc\r\nd\r\n", {"abc", "d"}},
      {"trailing comma gives an empty value", "a,\r\nb", {"a", "", "b"}},
      {"empty buffer", "", {}},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(testing::FieldValues(c.text), c.values) << c.name;
  }
}

TEST(FieldListReader, NextLineTakesTheWholeLineUnchanged) {
  // NextLine returns raw lines, with no blanks trimmed and no quotes removed; the last line needs
  // no line end, and after it NextLine returns false.
  FieldListReader r("  a, \"b\" \r\nlast");
  std::string_view line;
  ASSERT_TRUE(r.NextLine(&line));
  EXPECT_EQ(line, "  a, \"b\" ");
  ASSERT_TRUE(r.NextLine(&line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(r.NextLine(&line));
}

TEST(FieldListWriter, WritesRecordsThatReadBackUnchanged) {
  std::string out;
  FieldListWriter w(&out);
  w.Text("Say \"hi\", please");
  w.Number(15.08);
  w.Number(1.0);
  w.Number(0.91);
  // -0.0 is written "0" and 1.0 "1": no sign on zero and no needless fraction.
  w.Number(-0.0);
  w.Integer(-12);
  w.EndRecord();
  // An empty text line is written as an empty quoted value and a line end.
  w.TextLine("");
  // A quote would split the value when read back, so it becomes an apostrophe.
  EXPECT_EQ(out, "\"Say 'hi', please\",15.08,1,0.91,0,-12\r\n\"\"\r\n");
  // Reading back gives all seven values, the empty text line adding the last, empty one.
  EXPECT_EQ(testing::FieldValues(out),
            (std::vector<std::string>{"Say 'hi', please", "15.08", "1", "0.91", "0", "-12", ""}));
}

TEST(FieldListWriter, NumbersArePlainDecimalWithAPoint) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{1e20, "100000000000000000000"},
               {0.0001, "0.0001"},
               {-3.5, "-3.5"},
               {1.0 / 0.0, "0"},
               {12345.678, "12345.678"}};
  // 1e20 is spelled out with no exponent, and infinity (1.0 / 0.0) comes out as 0.
  for (const Case& c : cases) {
    std::string out;
    AppendNumber(&out, c.value);
    EXPECT_EQ(out, c.text);
  }
}

TEST(ParseNumber, AcceptsPlainDecimalsOnly) {
  double d = 0;
  // Blanks around the number and a bare leading point are accepted.
  EXPECT_TRUE(ParseNumber(" .91 ", &d));
  EXPECT_DOUBLE_EQ(d, 0.91);
  EXPECT_TRUE(ParseNumber("-0.5", &d));
  EXPECT_DOUBLE_EQ(d, -0.5);
  EXPECT_TRUE(ParseNumber("+3", &d));
  EXPECT_DOUBLE_EQ(d, 3);
  // Exponents, decimal commas, trailing letters, empty text and nan are all refused.
  for (const char* bad : {"", "abc", "1e5", "12abc", "1,5", "nan"}) {
    EXPECT_FALSE(ParseNumber(bad, &d)) << bad;
  }
  long long n = 0;
  EXPECT_TRUE(ParseInteger("\t216 ", &n));
  EXPECT_EQ(n, 216);
  // ParseInteger takes surrounding whitespace such as a tab but refuses a fraction.
  EXPECT_FALSE(ParseInteger("2.5", &n));
}

}  // namespace
}  // namespace kestrin
