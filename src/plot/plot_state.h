#pragma once
// What the plot keeps from one plot to the next: the traces chosen, the markers asked for, the
// figures other steps read, the audio trace's state, and whether auto plot runs.

#include <array>
#include <optional>
#include <string>

#include "plot/audio_trace.h"

namespace kestrin {

// The compare legend over the field: the two log lines (Label25 "Main Log:    ..." and Label147
// "Compare Log: ..."), the four trace names (Label174(0..3)) with the compare SNR swatch
// (Label175), and the other three swatches (Label176 to Label178).
struct CompareLegend {
  std::string main_line;
  std::string compare_line;
  bool lines_shown = false;
  bool names_shown = false;
  bool swatches_shown = false;

  void Hide() { lines_shown = names_shown = swatches_shown = false; }
};

struct PlotState {
  // The trace check boxes and audio options as the user left them.
  bool snr_ticked = true;      // S&NR
  bool delay_ticked = true;    // Dela&y
  bool doppler_ticked = true;  // &Doppler
  bool audio_ticked = true;    // Audi&o
  bool rough = false;          // Roug&h, else Smoo&th
  bool thick = false;          // Thic&k, else Th&in
  bool PlotDelay = true;
  bool PlottDoppler = true;
  int ShowMax = 0;
  int ShowMin = 0;
  int ShowAvg = 0;
  double MainSnrMax = 0;
  double MainDopplerMax = 0;
  std::string SnrTimeMarker;  // a time to mark once on the SNR trace
  int KortTid = 1;
  long long LogTotalTime = 0;
  double SextonDel = 0;
  int ThruMidNite = 0;
  int DeadSyncCount = 0, DeadFacCount = 0, DeadMscCount = 0;
  bool PlotAbsolute = false;
  int DoItAgain = 0;
  std::string RxSoftware;  // receiver program of the plotted log ("Dream")
  std::string Version;     // and its version
  // When the main log's extremes were logged (hh:mm:ss: SNR max, SNR min, delay max, delay
  // min, Doppler max, Doppler min); the summary shows them.
  std::array<std::string, 6> extreme_times;
  std::string nickname_banner;  // the nickname and receiver banner over the plot
  int ModesCount = 0;
  AudioState audio;
  bool plotting = false;

  // The runtime in minutes the last plot found (the hidden Label64); none before a plot.
  std::optional<int> runtime_minutes;
  // The rows' minutes rounded, kept from the first plot of a log on (the hidden Label87).
  std::string row_minutes;
  std::string last_mode;       // the last entry of the modes list (the hidden Label110)
  bool several_modes = false;  // more than one mode was used (the hidden Label121 "100")
  // The time axis's first and last captions (Label6(0) and Label6(16)).
  std::string axis_start = "t(s)";
  std::string axis_end = "t(e)";

  // The zoom's start and stop times as the boxes hold them (Text2 and Text3); while both are
  // filled every plot draws only that span. `RememberToZoomFirst`: times typed, not yet applied.
  std::string zoom_start;
  std::string zoom_stop;
  bool RememberToZoomFirst = false;

  // Comparing: a range warning was given (DontWarn), the compare audio is hidden
  // (NoAudioCompare, a legend text clicked).
  bool DontWarn = false;
  bool NoAudioCompare = false;
  CompareLegend legend;
  bool compare_midnight = false;  // a log of the comparison runs through midnight

  // Auto plot: the button reads "Stop" while it runs; Timer1 ticks while it refreshes.
  bool auto_plot_running = false;
  bool auto_plot_timer = false;
  // The auto plot's "Enable Screenshots": a Dream dump at every new mode, not only at the dump
  // time.
  bool auto_plot_screenshots = false;
};

}  // namespace kestrin
