#pragma once
// The DRM Calc emulation: a Dream log of the multi-recording kind (DreamLog.txt), one
// recording a header, a fixed-width table of one line a minute, a summary line and an end
// marker, plotted as the DRM Calc figures would show it: SNR, decoded audio and FAC over the
// minutes of the selected recording.

#include <optional>
#include <string>
#include <vector>

#include "plot/plot_canvas.h"
#include "receivers/other_log_plot.h"

namespace kestrin {

// One table line as its columns read.
struct DrmCalcRow {
  bool has_snr = false;  // the SNR columns are not blank
  double snr = 0;
  double fac = 0;
  double audio = 0;
  int audio_weight = 0;    // 1: 24 kHz audio (frames code "10"), 2: 12 kHz ("05"), 0: neither
  double frames_code = 0;  // 5, 10, or anything else
};
DrmCalcRow ReadDrmCalcRow(std::string_view line);

struct DrmCalcRecording : OtherLogHeader {
  bool found = false;  // false: nothing selected, or the message says why
  std::optional<OtherLogMessage> message;

  std::string software;  // "Dream " and the version
  std::string start_hhmm;
  double summary_min = 0, summary_max = 0;  // the summary line after the table
  std::vector<DrmCalcRow> rows;             // every table line, one a minute
};
DrmCalcRecording ReadDrmCalcRecording(const OtherLogRequest& request);

// Reads the selected recording and plots it: its passes, with the field they share.
OtherLogPlot PlotDrmCalcLog(const OtherLogRequest& request, PlotCanvas& canvas);

}  // namespace kestrin
