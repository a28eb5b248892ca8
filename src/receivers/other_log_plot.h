#pragma once
// The plots of the other receivers' logs (SoDiRa, DRM Software Radio, DRM Calc): read where
// they lie, not from the library. Each source draws its SNR and audio traces on the canvas
// from the file the update picked and hands back what the panel, the time axis and the reduced
// summary show. What all three share stands here: the field they draw on, the runtime text and
// the time axis of sixteen equal steps.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ui_services.h"
#include "plot/plot_canvas.h"

namespace kestrin {

struct OtherLogRequest {
  std::string file_text;       // the log file the update picked, as read
  std::string selected_entry;  // the log list's selected entry; "" when none is selected
  int listed_entries = 0;      // entries in the log list
  bool snr_trace = true;       // S&NR
  bool audio_trace = true;     // Audi&o
  int ShowMax = 0;             // the SNR extremes are marked
  int ShowMin = 0;
  int plot_background = 20;  // the field's grey level
  int audio_amplitude = 1;
  bool thick = false;         // Thic&k (else Th&in)
  int audio_width = 0;        // the audio width beside Th&in (1 or 2; 0 for none)
  int audio_always_thin = 0;  // the set-up's "Always Plot Audio Thin"
  bool rough = false;         // Roug&h (else Smoo&th)
};

// A message the plot leaves for the user (a log too short, a log still being written).
struct OtherLogMessage {
  std::string text;
  std::string title;
  MsgIcon icon = MsgIcon::kWarning;
};

// The texts of a log's header that the panel shows, as every one of these receivers gives them.
struct OtherLogHeader {
  std::string date;       // yyyy-mm-dd
  std::string frequency;  // kHz
  std::string label;      // as the receiver wrote it (a "&" shows as itself)
  std::string bitrate;    // "" keeps it empty
  std::string mode_bandwidth;
};

struct OtherLogPlot : OtherLogHeader {
  bool plotted = false;  // traces drawn; false: the field only (no file, or a message)
  std::optional<OtherLogMessage> message;

  // The panel.
  std::string software;     // "SoDiRa 1.2", "DRM SWR 1.2", "Dream 2.1.1"
  std::string rx_software;  // the log's software name and version, for the summaries
  std::string rx_version;
  std::string audio_sframes;              // "Audio sFrames:" (SoDiRa's interval)
  std::string fac;                        // "FAC  CRC:" ("" where none)
  std::string snr_max, snr_min, snr_avg;  // "0.0"
  std::string decoded_audio;              // "97.31 %", "<12.00 % ( ! )"
  std::string decoded_audio_tooltip;

  // The runtime and the time axis.
  int runtime_minutes = 0;
  std::string runtime_text;                 // "45 min", " 1 h  5 min"
  std::string runtime_tooltip;              // "" up to 59 minutes
  std::array<std::string, 17> axis_labels;  // Label6(0..16): start, then sixteen steps
  std::array<std::optional<std::string>, 17> axis_tooltips;  // nothing: as they stand
  bool snr_axis_shifted = false;  // the SNR axis reads 55 ... 25 (a maximum of 45 dB or more)
  // The audio axis captions where the source sets them ("1500"/"750" or "750"/"375").
  std::optional<std::string> audio_high, audio_low;

  // Th&in, Thic&k and the audio-width label stay usable once the plot is drawn (they are
  // disabled after it otherwise: the traces of these logs have one width).
  bool audio_options_enabled = false;

  // The reduced summary: hh:mm of the SNR extremes.
  std::string snr_max_time, snr_min_time;
};

// The field the other receivers' plots draw on: cleared to the background grey, with its dotted
// grid, the green dashed lines and the ticks below.
void DrawOtherLogField(PlotCanvas& canvas, int plot_background);

// Another receiver's plot is a pipeline of passes, as a Dream log's is: the source's figures
// pass reads the log and fills the panel's texts (a log it cannot plot stops the passes after
// it, so nothing is drawn), then the field the three share, then the source's traces.
enum class OtherStage { kFigures, kField, kSnrTrace, kAudioTrace };

struct OtherPlotFrame {
  PlotCanvas& canvas;
  const OtherLogRequest& request;
  OtherLogPlot result;
  bool stopped = false;  // nothing to plot: the passes after this one do not run
};

class OtherPlotPipeline {
 public:
  // The pipeline of a source's plot: `plot`'s Figures, SnrTrace and AudioTrace at their stages.
  template <typename Plot>
  static OtherLogPlot RunPasses(Plot& plot, PlotCanvas& canvas, const OtherLogRequest& request) {
    OtherPlotPipeline pipeline;
    pipeline.Add(OtherStage::kFigures, [&plot](OtherPlotFrame& f) { plot.Figures(f); });
    pipeline.Add(OtherStage::kSnrTrace, [&plot](OtherPlotFrame& f) { plot.SnrTrace(f); });
    pipeline.Add(OtherStage::kAudioTrace, [&plot](OtherPlotFrame& f) { plot.AudioTrace(f); });
    return pipeline.Run(canvas, request);
  }

  using Pass = std::function<void(OtherPlotFrame&)>;
  OtherPlotPipeline();  // with the field pass
  void Add(OtherStage stage, Pass pass);
  OtherLogPlot Run(PlotCanvas& canvas, const OtherLogRequest& request) const;

 private:
  std::vector<std::pair<OtherStage, Pass>> passes_;
};

// The runtime text: "45 min", or above 59 minutes "h h m min" with the tool tip
// "Runtime: N min." (numbers written with a leading blank, as the panel has them).
struct OtherRuntime {
  std::string text;
  std::string tooltip;
};
OtherRuntime OtherRuntimeText(int minutes);

// The plot takes the header's texts.
inline void TakeHeader(OtherLogPlot* out, const OtherLogHeader& header) {
  static_cast<OtherLogHeader&>(*out) = header;
}

// The runtime of `minutes`, its text and tool tip, and the time axis from `start_hhmm`.
void SetRuntime(OtherLogPlot* out, const std::string& start_hhmm, int minutes);

// The sixteen labels after the start, each a sixteenth of the runtime later, hours past 24
// starting over; label 0 is the start itself (hh:mm).
std::array<std::string, 17> OtherAxisLabels(const std::string& start_hhmm, double runtime_minutes);

// y of an SNR value in the SNR band, the band lowered by 10 dB when the axis is shifted.
inline double OtherSnrY(double snr, bool shifted) {
  return (shifted ? 6900.0 : 5900.0) - 100.0 * snr;
}

// "0.0", as the panel shows the SNR figures.
std::string OneDecimal(double value);

}  // namespace kestrin
