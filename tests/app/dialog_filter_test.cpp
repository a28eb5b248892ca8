/*
 * Checks that a pipe-separated dialog filter becomes Qt name filters matching any letter case:
 * each letter turns into a bracket pair, *.* becomes *, and a semicolon separates patterns.
 */
#include "app/dialog_filter.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(DialogFilter, BecomesQtFiltersThatIgnoreLetterCase) {
  EXPECT_EQ(ToQtNameFilters("DreamLog Text Files|DreamLog.txt|All Files|*.*"),
            "DreamLog Text Files ([dD][rR][eE][aA][mM][lL][oO][gG].[tT][xX][tT]);;All Files (*)");
  EXPECT_EQ(ToQtNameFilters("Logs|*DR111Log*.txt;*.csv"),
            "Logs (*[dD][rR]111[lL][oO][gG]*.[tT][xX][tT] *.[cC][sS][vV])");
  EXPECT_EQ(ParseDialogFilter("a|b|c").size(), 1u);  // an item without a pattern is dropped
}

}  // namespace
}  // namespace kestrin
