#pragma once
// The header lookup of a plot: the plotted log's header block (from the library) and its first
// row fill the information panel.

#include <optional>

#include "logs/log_record.h"
#include "logs/sample_row.h"
#include "plot/panel_state.h"

namespace kestrin {

struct LogHeaderInput {
  std::optional<LogRecord> record;  // the plotted log's header block, when the list knows it
  SampleRow first_row;              // the first row of the plotted sample file
  bool compare_mode = false;
  bool zoomed = false;               // a zoom extraction keeps the bitrate shown
  bool compare_log_enabled = false;  // "Co&mp. Log": a new main log takes its own bitrate
  std::string latitude_text;         // the receiver position as shown
  std::string longitude_text;
};

void ShowLogHeader(PanelState* panel, const LogHeaderInput& in);

}  // namespace kestrin
