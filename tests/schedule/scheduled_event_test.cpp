#include "schedule/scheduled_event.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(ScheduledEvent, WhatTheBoxesTake) {
  struct Case {
    std::string (*rule)(std::string_view);
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {FrequencyBoxText, "0440", ""},  // refused at its first character
      {FrequencyBoxText, "7440", "7440"},    {FrequencyBoxText, "74a", ""},
      {FrequencyBoxText, "261405", "26140"}, {EventHourBoxText, "24", "2"},  // not taken over
      {EventHourBoxText, "23", "23"},        {EventHourBoxText, "3", ""},
      {EventMinuteBoxText, "60", ""},  // cleared
      {EventMinuteBoxText, "59", "59"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rule(c.typed), c.kept) << c.typed;
}

TEST(ScheduledEvent, AcceptNeedsWhatTheEventUses) {
  EXPECT_TRUE(AcceptEnabled({"744", "06", "00", "", ""}, false));
  EXPECT_FALSE(AcceptEnabled({"74", "06", "00", "", ""}, false));
  EXPECT_FALSE(AcceptEnabled({"744", "06", "0", "", ""}, false));
  // With auto plot the stop is needed, and a frequency above 150 kHz.
  EXPECT_FALSE(AcceptEnabled({"7440", "06", "00", "", ""}, true));
  EXPECT_TRUE(AcceptEnabled({"7440", "06", "00", "08", "30"}, true));
  EXPECT_FALSE(AcceptEnabled({"150", "06", "00", "08", "30"}, true));
}

TEST(ScheduledEvent, CountdownAndStart) {
  EXPECT_EQ(CountdownText(23, 59, 0, 0, 0), "23:58:59");
  EXPECT_EQ(CountdownText(6, 0, 5, 59, 30), "00:00:29");
  // A start already passed today waits for tomorrow's.
  EXPECT_EQ(CountdownText(6, 0, 7, 0, 0), "22:59:59");

  auto at = [](int h, int m, int s) { return h * 3600 + m * 60 + s; };
  EXPECT_TRUE(EventStartReached(6, 0, at(5, 59, 59), at(6, 0, 0)));
  EXPECT_TRUE(EventStartReached(6, 0, at(5, 59, 50), at(6, 1, 5)));  // a late tick
  EXPECT_FALSE(EventStartReached(6, 0, at(5, 59, 58), at(5, 59, 59)));
  EXPECT_TRUE(EventStartReached(0, 0, at(23, 59, 58), at(0, 0, 2)));  // across midnight
}

}  // namespace
}  // namespace kestrin
