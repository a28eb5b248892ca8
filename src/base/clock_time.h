#pragma once
// Times of day as the clock rules need them. A time that must "equal" the clock (a stop, a
// dump, a start) counts as reached when it lies between the previous tick and this one, so a
// late tick never misses it and no tick reaches it twice.

#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

// Seconds of the day of "hh:mm" or "hh:mm:ss"; none for anything else.
std::optional<int> SecondsOfDay(const std::string& time);
inline int SecondsOfDay(int hour, int minute, int second) {
  return hour * 3600 + minute * 60 + second;
}

// The hour and minute boxes of a time, after a keystroke: what they keep, "" when what was
// typed can start no time of day.
std::string HourBoxText(std::string_view typed);
std::string MinuteBoxText(std::string_view typed);

// Whether `target` (seconds of the day) has been reached since the previous tick at `previous`
// up to this one at `now`: `previous` < target <= `now`, across midnight when `now` is earlier
// in the day than `previous`. A tick at the same second reaches nothing new.
bool ReachedSince(int previous, int now, int target);

}  // namespace kestrin
