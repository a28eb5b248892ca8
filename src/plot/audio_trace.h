#pragma once
// The decoded-audio trace in the upper band of the plot field: its full scale and captions,
// its pen width, the rough and smooth traces, the all-frames trace, the xHE-AAC traces, and the
// decoded-audio percentage of the panel.

#include <optional>
#include <string>
#include <vector>

#include "logs/sample_row.h"
#include "plot/plot_canvas.h"

namespace kestrin {

// What the audio trace keeps from plot to plot (until the next log selection, the pen width
// labels and the first level for as long as the program runs).
struct AudioState {
  int Relative = 0;  // 1: full scale 1500 frames a minute, 2: 750; 0 until known
  std::string LowOrHigh;
  std::string LowOrHighMain;
  std::string LowOrHighCompare;
  double xHE = 1;
  double xHEFrame = 0;
  double MaxPlott = 0;
  double XheFramesPerMinute = 0;
  int PlotxHEthinFirst = 0;
  int SomeOneClickedThick = 0;
  double AudioFirstLevel = 1400;
  int PlotBothAudio = 0;  // "Both" of the set-up dialog: 1; 2 during the extra pass
  // The captions the trace sets.
  int thin_width = 1;   // the width beside "Th&in", 0 for none
  int thick_width = 3;  // the width beside "Thic&k", 0 for none
  std::string full_scale_caption = "1500";
  std::string half_scale_caption = "750";
  std::string zero_caption = "0";
  bool xhe_label_shown = false;  // Label39 "xHE"
  bool select_classic = false;   // an xHE-AAC log wants the Classic amplitude

  // A new log is selected: the xHE-AAC figures start over.
  void ResetForSelection(int audio_always_thin);
};

struct AudioInput {
  const std::vector<SampleRow>* rows = nullptr;          // drmplot.txt
  const std::vector<SampleRow>* compare_rows = nullptr;  // drmcompare.txt
  bool compare_mode = false;
  std::string bitrate_log;               // bitrate_log.txt
  std::string main_date;                 // Label7
  std::string main_start;                // Label6(0), hh:mm
  std::string compare_date;              // the compare log's date
  std::string compare_start;             // BeginCompareLog
  bool compare_button_enabled = true;    // "Co&mp. Log": the main log is matched
  bool main_log_button_enabled = false;  // "Main Log": the compare log is matched
  int audio_amplitude = 1;
  int audio_always_thin = 0;
  bool audio_trace = true;  // Audi&o
  bool rough = false;       // Roug&h (else Smoo&th)
  bool thick = false;       // Thic&k (else Th&in)
  double x_step = 0;
  int runtime_minutes = 0;
  size_t runtime_lines = 0;    // lines of runtime.txt
  std::string software_label;  // Label80
};

struct AudioResult {
  std::optional<std::string> percent;  // Label46 (main mode)
  std::string percent_tooltip;
  std::optional<std::string> compare_percent;    // Label183(9)
  std::optional<std::string> compare_frequency;  // Label183(12)
  int DeadFacCount = 0;
  int DeadMscCount = 0;
};

// The audio part of a plot, in its order: pen width, traces, percentage.
AudioResult DrawAudio(PlotCanvas& canvas, const AudioInput& in, AudioState& s);

// The full scale from bitrate_log.txt (matching the log's date and start within two minutes),
// and the scale captions.
void SevenFifty_or_FifteenHundred(const AudioInput& in, AudioState& s);
void StellenDeLabelsRight(const AudioInput& in, AudioState& s);

// The pen width of an audio trace, shown beside "Th&in" or "Thic&k".
int AudioPlot(const AudioInput& in, AudioState& s);

// The xHE-AAC percentage of the finishing step: the panel text and, when the ratio came out
// above 100, the line for record-xHE-AACpercent.txt.
struct XhePercentage {
  bool compare = false;  // the compare log's figure
  std::string text;
  std::optional<std::string> record_line;
};
XhePercentage XheAacPercentage(const std::vector<SampleRow>& rows);

}  // namespace kestrin
