/*
 * Text and clock rules for the scheduled event window. The handler calls these on each keystroke
 * and timer tick and applies what they return: filtered box text, whether Accept can be pressed,
 * the countdown label, and whether the start has come.
 */
#include "schedule/scheduled_event.h"

#include <cstdio>
#include <cstdlib>

#include "base/clock_time.h"

namespace kestrin {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FrequencyBoxText(std::string_view typed) {
  // Anything past five characters is cut before the check, so "720015" becomes "72001".
  typed = typed.substr(0, 5);  // the box holds five characters
  if (typed.empty() || typed[0] < '1' || typed[0] > '9') return "";
  for (char c : typed.substr(1)) {
    if (!Digit(c)) return "";
  }
  return std::string(typed);
}

std::string EventHourBoxText(std::string_view typed) {
  if (typed.empty() || !Digit(typed[0]) || typed[0] > '2') return "";
  if (typed.size() == 1) return std::string(typed);
  // A second character that is not a digit is dropped, keeping the first.
  if (!Digit(typed[1])) return std::string(typed.substr(0, 1));
  // "27" keeps only "2"; "23" stays whole.
  if (typed[0] == '2' && typed[1] > '3') return "2";
  return std::string(typed.substr(0, 2));
}

std::string EventMinuteBoxText(std::string_view typed) { return MinuteBoxText(typed); }

bool AcceptEnabled(const EventBoxes& b, bool start_auto_plot) {
  auto whole = [](const std::string& box) { return box.size() == 2; };
  if (start_auto_plot) {
    // atoi reads the frequency: "150" fails and "151" passes.
    return std::atoi(b.frequency.c_str()) > 150 && whole(b.start_hour) && whole(b.start_minute) &&
           whole(b.stop_hour) && whole(b.stop_minute);
  }
  return b.frequency.size() >= 3 && whole(b.start_hour) && whole(b.start_minute);
}

std::string CountdownText(int start_hour, int start_minute, int hour, int minute, int second) {
  int hours = start_hour - hour;
  // The minus one stands for the minute in progress, whose seconds are shown as 59 - second. For a
  // start at 10:00 at 09:58:30, minutes is -59 + 60 = 1 and hours is 0, giving "00:01:29".
  int minutes = start_minute - minute - 1;
  if (minutes < 0) {
    minutes += 60;
    --hours;
  }
  // At 23:00:00 for a start at 01:00, hours is -22, then -23 after the minute borrow, then +24
  // gives 1: "01:59:59".
  if (hours < 0) hours += 24;
  // The clock's own values are in range; a wrong one still fits the label.
  char t[40];
  std::snprintf(t, sizeof t, "%02d:%02d:%02d", hours, minutes, 59 - second);
  return t;
}

bool EventStartReached(int start_hour, int start_minute, int previous_seconds, int now_seconds) {
  const int start = SecondsOfDay(start_hour, start_minute, 0);
  // Comparing whole minutes lets any tick inside the start minute count. ReachedSince catches a
  // tick that jumped past it.
  return now_seconds / 60 == start / 60 || ReachedSince(previous_seconds, now_seconds, start);
}

}  // namespace kestrin
