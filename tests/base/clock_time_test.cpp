/*
 * Checks the day-clock helpers: SecondsOfDay turns "hh:mm:ss" text into a second of the day or
 * nullopt, and ReachedSince tells whether a stop time falls between two clock ticks.
 */
#include "base/clock_time.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(ClockTime, ATimeIsReachedOnceBetweenTwoTicks) {
  const int stop = *SecondsOfDay("20:00:02");
  struct Case {
    const char* previous;
    const char* now;
    bool reached;
  };
  // The rows keep one rule: reached when previous < stop <= now, so a stop equal to previous was
  // reached earlier and does not fire again.
  const Case cases[] = {
      {"20:00:01", "20:00:02", true},   // on time
      {"19:59:58", "20:00:05", true},   // a late tick still stops
      {"20:00:02", "20:00:03", false},  // reached before: not again
      {"20:00:02", "20:00:02", false}, {"19:59:00", "20:00:01", false},  // not yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReachedSince(*SecondsOfDay(c.previous), *SecondsOfDay(c.now), stop), c.reached)
        << c.previous << " " << c.now;
  }
  // Across midnight.
  const int midnight = *SecondsOfDay("00:00:00");
  // When now is below previous the day wrapped, and the stop counts if it lies after previous or
  // at or before now: 23:59:55 does, 12:00:00 does not.
  EXPECT_TRUE(ReachedSince(*SecondsOfDay("23:59:59"), *SecondsOfDay("00:00:03"), midnight));
  EXPECT_TRUE(ReachedSince(*SecondsOfDay("23:59:50"), *SecondsOfDay("00:00:03"),
                           *SecondsOfDay("23:59:55")));
  EXPECT_FALSE(ReachedSince(*SecondsOfDay("23:59:50"), *SecondsOfDay("00:00:03"),
                            *SecondsOfDay("12:00:00")));
  // The * used above assumes each of those strings parses.
  EXPECT_EQ(SecondsOfDay("24:00"), std::nullopt);
}

}  // namespace
}  // namespace kestrin
