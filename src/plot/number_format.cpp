#include "plot/number_format.h"

#include <charconv>
#include <cmath>

namespace kestrin {

std::string FormatTwoDecimals(double value) {
  if (!std::isfinite(value)) value = 0;
  // Round the shortest decimal text that reads back as the value, not its binary expansion:
  // 2.675 is stored as 2.67499999..., but it is 2.675 the user sees and expects rounded up.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string text(buf, ec == std::errc() ? end : buf);
  size_t point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string frac = point == std::string::npos ? "" : text.substr(point + 1);
  bool up = frac.size() > 2 && frac[2] >= '5';
  frac = (frac + "00").substr(0, 2);
  std::string digits = whole + frac;
  if (up) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[static_cast<size_t>(i)];
    }
  }
  std::string out = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
  if (out[0] == '.') out.insert(out.begin(), '0');
  bool zero = out.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + out;
}

}  // namespace kestrin
