/*
 * Validates what is typed into the hour and minute boxes, parses "hh:mm" or "hh:mm:ss" into
 * seconds of the day, and decides whether a target second falls inside the span between two clock
 * ticks.
 */
#include "base/clock_time.h"

#include "base/text_util.h"

namespace kestrin {

using text::AllDigits;

// Only the first two characters are range-checked: "3" and "23" are kept, while "24" and "7a" give
// "".
std::string HourBoxText(std::string_view typed) {
  if (typed.empty()) return "";
  if (typed[0] < '0' || typed[0] > '2') return "";
  if (typed.size() >= 2 && typed[0] == '2' && typed[1] > '3') return "";
  // Letters in a number box are refused like a wrong first digit.
  if (!AllDigits(typed)) return "";
  return std::string(typed);
}

std::string MinuteBoxText(std::string_view typed) {
  if (typed.empty()) return "";
  // The first digit must be 0 to 5, so "6" gives "" and "59" is kept.
  if (typed[0] < '0' || typed[0] > '5') return "";
  if (typed.back() < '0' || typed.back() > '9') return "";
  if (!AllDigits(typed)) return "";
  return std::string(typed);
}

// Example across midnight: previous 86390 (23:59:50) and now 5. Target 0 is reached because 0 <=
// 5, and target 86395 is reached because 86395 > 86390, while target 100 is not.
bool ReachedSince(int previous, int now, int target) {
  if (now == previous) return false;
  if (previous < now) return previous < target && target <= now;
  return target > previous || target <= now;  // the ticks span midnight
}

std::optional<int> SecondsOfDay(const std::string& time) {
  auto digits = [&time](size_t i) {
    return time[i] >= '0' && time[i] <= '9' && time[i + 1] >= '0' && time[i + 1] <= '9';
  };
  // The size is checked first, so digits() never reads past the end. "07:30" gives 27000,
  // "07:30:15" gives 27015, and "24:00" or "7:30" give none.
  if ((time.size() != 5 && time.size() != 8) || !digits(0) || time[2] != ':' || !digits(3)) {
    return std::nullopt;
  }
  int seconds = 0;
  if (time.size() == 8) {
    if (time[5] != ':' || !digits(6)) return std::nullopt;
    seconds = (time[6] - '0') * 10 + (time[7] - '0');
  }
  const int hours = (time[0] - '0') * 10 + (time[1] - '0');
  const int minutes = (time[3] - '0') * 10 + (time[4] - '0');
  if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  return SecondsOfDay(hours, minutes, seconds);
}

}  // namespace kestrin
