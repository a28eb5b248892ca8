/*
 * Turns a row's date and time texts into UTC seconds: RowUtcSeconds checks the fixed "YYYY-MM-DD"
 * and "hh:mm:ss" layout, range-checks each field, then UtcSeconds counts days from the civil date.
 */
#include "logs/row_time.h"

#include <string_view>

namespace kestrin {

namespace {

// Reads exactly `n` ASCII digits from `at`; a short text or a non-digit gives false and leaves
// `*value` untouched.
bool Digits(std::string_view t, size_t at, size_t n, int* value) {
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (i >= t.size() || t[i] < '0' || t[i] > '9') return false;
    v = v * 10 + (t[i] - '0');
  }
  *value = v;
  return true;
}

}  // namespace

std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
  // Days from the civil date (Howard Hinnant's algorithm).
  const int y = year - (month <= 2 ? 1 : 0);
  // Floors the division for negative years, so each era spans 400 whole years.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // Months counted from March, so February's leap day is the year's last: 1970-01-01 gives y=1969,
  // doy=306, doe=135080, days=0.
  const int mp = (month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

std::optional<std::int64_t> RowUtcSeconds(const SampleRow& row) {
  const std::string_view date = row.SampleDate.view(), time = row.SampleTime.view();
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // Only the first eight characters of the time are read, so a fraction like ".0" is ignored.
  if (!Digits(date, 0, 4, &y) || date.size() < 10 || date[4] != '-' || !Digits(date, 5, 2, &mo) ||
      date[7] != '-' || !Digits(date, 8, 2, &d) || !Digits(time, 0, 2, &h) || time.size() < 8 ||
      time[2] != ':' || !Digits(time, 3, 2, &mi) || time[5] != ':' || !Digits(time, 6, 2, &s)) {
    return std::nullopt;
  }
  // Allows second 60, and day 31 in any month.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  return UtcSeconds(y, mo, d, h, mi, s);
}

}  // namespace kestrin
