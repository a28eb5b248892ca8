#pragma once
// A DRM Software Radio log: the receiver appends one recording after another to its file,
// each a header (start, frequency, label, bitrate, mode, bandwidth) and a table of one row a
// minute (minute, SNR, FAC blocks, audio frames, one more value). The plot draws the selected
// recording's SNR and decoded audio and hands back the panel's figures.

#include <string>
#include <string_view>
#include <vector>

#include "plot/plot_canvas.h"
#include "receivers/other_log_plot.h"

namespace kestrin {

struct DrmSoftwareRadioRow {
  double minute = 0;
  double snr = 0;
  double fac = 0;    // FAC blocks received in the minute
  double audio = 0;  // audio frames decoded in the minute
};

// The selected recording as read, or why it cannot be plotted.
struct DrmSoftwareRadioRecording : OtherLogHeader {
  bool found = false;  // false: nothing selected, or the message says why
  std::optional<OtherLogMessage> message;

  std::string software;  // "DRM SWR " and the version word of the file's fourth value
  std::string rx_software, rx_version;  // the file's third and fourth lines
  std::string start_hhmm;
  std::vector<DrmSoftwareRadioRow> rows;  // the complete rows of its table
};

DrmSoftwareRadioRecording ReadDrmSoftwareRadioRecording(const OtherLogRequest& request);

// Reads the selected recording and plots it: its passes, with the field they share.
OtherLogPlot PlotDrmSoftwareRadioLog(const OtherLogRequest& request, PlotCanvas& canvas);

}  // namespace kestrin
