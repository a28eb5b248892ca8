#pragma once
// The times the set-up dialog sets for an auto-plot run: when Dream is shut down (and the PC
// with it), and when Dream's window is captured.

#include <string>

namespace kestrin {

struct ScheduleState {
  std::string DreamStopTime;  // "hh:mm:02", "" for none
  int turn_off_pc = 0;        // 1: the PC shuts down after Dream
  std::string dump_time;      // "hh:mm", "" for none
  bool start_auto_plot = false;
};

}  // namespace kestrin
