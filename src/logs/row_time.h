#pragma once
// The time a sample row was logged, as one number: UTC seconds from its date and its time, for
// what needs to know how far apart two rows lie across midnight and across days (the plot's
// span, the sun's state at each row).

#include <cstdint>
#include <optional>

#include "logs/sample_row.h"

namespace kestrin {

// UTC seconds of a date and time (proleptic Gregorian, no leap seconds).
std::int64_t UtcSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// A row's time in UTC seconds ("2026-03-01" and "18:00:05.0"); none for a row without one.
std::optional<std::int64_t> RowUtcSeconds(const SampleRow& row);

}  // namespace kestrin
