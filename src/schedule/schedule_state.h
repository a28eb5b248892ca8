#pragma once
// The times the set-up dialog sets for an auto-plot run: when Dream is shut down (and the PC
// with it), and when Dream's window is captured.

#include <cstdint>
#include <string>

namespace kestrin {

struct ScheduleState {
  std::string DreamStopTime;  // "hh:mm:02", "" for none
  int turn_off_pc = 0;        // 1: the PC shuts down after Dream
  std::string dump_time;      // "hh:mm", "" for none
  bool start_auto_plot = false;
  // The Dream this run started for a scheduled log (its process id), 0 for none: the one Dream
  // window besides the configured program's that the stop may close.
  std::int64_t dream_pid = 0;
};

}  // namespace kestrin
