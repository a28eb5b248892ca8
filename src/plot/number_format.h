#pragma once
// Numbers as the panel and the summaries show them.

#include <string>

namespace kestrin {

// The value with exactly two decimals ("15.08", "0.50", "100.00"). A value that lies exactly
// between two hundredths as the user reads it (2.675) is rounded away from zero (2.68).
std::string FormatTwoDecimals(double value);

}  // namespace kestrin
