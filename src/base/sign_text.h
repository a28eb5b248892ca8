#pragma once
// Counts and azimuths as the windows show them: a blank before a number that is not negative,
// its "-" before one that is (" 5", "-3").

#include <string>

namespace kestrin {

inline std::string SignText(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

}  // namespace kestrin
