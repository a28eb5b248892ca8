#pragma once
// The log list and the selection of one log: which log is chosen, and whether a click loads the
// main log or a log to compare.

#include <string>

namespace kestrin {

struct SelectionState {
  // A click in the list loads a log to compare ("Select a Log to Compare").
  bool compare_mode = false;
  int listed_logs = 0;  // entries in the list (List1)
  int AllLogs = 0;
  int DennaLogg = 0;  // list position of the log selected, 1 = newest
  // The main log's list position while a compare log is selected: the main log is that log
  // again once compare mode ends.
  int main_log = 0;
  std::string chosen;           // its list entry (or the site chosen after it)
  std::string BeginCompareLog;  // hh:mm of the compare log's first and last rows
  std::string EndCompareLog;
  std::string CompLogDat;  // date of the compare log's first row
  std::string LowOrHighCompare;
  bool selecting = false;  // rows are being copied: further clicks wait their turn
  // The library was made in this run's first start: Show Logs keeps quiet about an empty one
  // once.
  bool FirstRunMark = false;
  // A saved log loaded from logfiles/: what its file name says of it. The plot shows the
  // bitrate (the hidden Label74) and, when not empty, the label and the site (Label108 and
  // Label109); a selection from the library forgets them.
  std::string loaded_bitrate;
  std::string loaded_label;
  std::string loaded_site;
  std::string loaded_file;  // its file name: a plot of no rows is that file's, not the library's
};

}  // namespace kestrin
