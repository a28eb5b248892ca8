#pragma once
// The scheduled event's rules apart from its window: what its boxes take, when Accept can be
// pressed, the countdown to the start, and when the start is reached.

#include <string>
#include <string_view>

namespace kestrin {

// The frequency box (kHz, at most 5 characters): a first character 1 to 9 and digits after it;
// anything else clears the whole box.
std::string FrequencyBoxText(std::string_view typed);
// An hour box: a first digit above 2 clears it; after a 2 a second digit above 3 is not taken.
std::string EventHourBoxText(std::string_view typed);
// A minute box: a first digit above 5 clears it.
std::string EventMinuteBoxText(std::string_view typed);

struct EventBoxes {
  std::string frequency;
  std::string start_hour, start_minute;
  std::string stop_hour, stop_minute;
};
// Accept: with "Start Auto Plot" a frequency above 150 kHz and all four times whole; without it
// a frequency of at least 3 digits and the start whole.
bool AcceptEnabled(const EventBoxes& boxes, bool start_auto_plot);

// The countdown label at hh:mm:ss to a start at start_hour:start_minute: "HH:MM:SS", wrapping
// over the day, so a start already passed today counts down to tomorrow's.
std::string CountdownText(int start_hour, int start_minute, int hour, int minute, int second);

// Whether the start (hh:mm) is reached at this tick: in its minute, or passed since the
// previous tick (seconds of the day), so a late tick still starts Dream.
bool EventStartReached(int start_hour, int start_minute, int previous_seconds, int now_seconds);

}  // namespace kestrin
