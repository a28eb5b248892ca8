#pragma once
// The plot of a Dream-type log: SNR, delay and Doppler traces with their figures, the modes
// used, the runtime and the time axis. The procedure draws on the canvas it is given and
// returns every figure, caption and tool tip in a plain result; the window applies it.

#include <optional>
#include <string>
#include <vector>

#include "logs/sample_row.h"
#include "plot/audio_trace.h"
#include "plot/plot_canvas.h"
#include "plot/time_axis.h"

namespace kestrin {

struct PlotInput {
  std::vector<SampleRow> rows;          // drmplot.txt: the main log (or its zoomed part)
  std::vector<SampleRow> compare_rows;  // drmcompare.txt while comparing
  bool compare_mode = false;            // the log list reads "Select a Log to Compare"
  bool panel_shows_main = true;         // the information panel is captioned "Main Log"

  bool snr_trace = true;      // S&NR
  bool delay_trace = true;    // Dela&y
  bool doppler_trace = true;  // &Doppler

  int ShowMax = 0;
  int ShowMin = 0;
  int ShowAvg = 0;
  std::string SnrTimeMarker;  // hh:mm:ss to mark on the SNR trace once, "" for none
  int ModesCount = 0;

  int plot_background = 20;
  int audio_amplitude = 1;
  int log_source = 0;
  int DopplerAuto = 1;
  int doppler_limit = 10;
  double MainDopplerMax = 0;         // the main log's largest Doppler, kept for the compare plot
  bool background_changing = false;  // MinnsChangeBKGnd: the field is repainted elsewhere

  std::string Version;      // receiver program version of the log
  std::string start_label;  // Label106 as it stands ("time " until a log is plotted)
  std::string end_label;    // Label136 as it stands
  std::string label87;      // hidden Label87 as it stands
  bool auto_plot_timer = false;
  bool main_log_button_enabled = false;  // "Main Log" (Command27): compare mode is on

  // The audio trace; none is drawn without its state.
  AudioState* audio = nullptr;
  bool audio_trace = true;  // Audi&o
  bool rough = false;       // Roug&h
  bool thick = false;       // Thic&k
  int audio_always_thin = 0;
  std::string bitrate_log;             // bitrate_log.txt
  std::string panel_date;              // Label7 as it stands
  std::string compare_date;            // the compare log's date
  std::string compare_start;           // BeginCompareLog
  bool compare_button_enabled = true;  // "Co&mp. Log"
  std::string software_label;          // Label80
  size_t runtime_file_lines = 0;       // runtime.txt as auto plot left it
};

struct Figure {
  std::string value;
  std::string tooltip;
};

struct PlotResult {
  // Automatic Doppler limit: the limit chosen when it changed (10, 12, 13 or 15).
  std::optional<int> doppler_limit;
  double MainDopplerMax = 0;

  std::vector<std::string> modes;  // List3
  bool several_modes = false;      // Label121 "100", the "(Start)" labels shown
  bool dump_dream_label = false;   // a new mode since the last plot
  int ModesCount = 0;
  std::string last_mode;                  // Label110
  std::optional<std::string> qam;         // Label86 ("64  QAM")
  std::optional<std::string> protection;  // Label132 ("1 / 0")

  std::string frequency;  // Label3
  std::string date;       // Label7
  std::string start_hhmm;
  std::string end_hhmm;
  std::optional<std::string> start_label;  // Label106
  std::optional<std::string> end_label;    // Label136
  bool ThruMidNite = false;
  bool start_tooltip_0min = false;  // Label6(0) gets "0 min"

  long long rows = 0;  // N (at least 1)
  double x_step = 0;
  double SextonDel = 0;
  Runtime runtime;
  std::string runtime_text;     // Label113
  std::string runtime_tooltip;  // Label113 and Label63, "" for none
  std::optional<std::string> label87;
  std::vector<std::string> runtime_lines;  // runtime.txt, when the timer is off
  TimeAxis axis;

  bool snr_shifted = false;  // the left scale reads 55 to 25
  double MainSnrMax = 0;
  Figure snr_max, snr_min, snr_avg;
  double snr_average = 0;
  double snr_minimum = 0;
  Figure delay_max, delay_min, delay_avg;
  Figure doppler_max, doppler_min, doppler_avg;
  std::string fac_percent;  // Label103
  int DeadSyncCount = 0, DeadFacCount = 0, DeadMscCount = 0;
  bool main_figures = true;   // false in compare mode: the compare Part places the figures
  std::string SnrTimeMarker;  // what is left of the marker after the plot
  AudioResult audio;
  std::optional<XhePercentage> xhe_percentage;  // the xHE-AAC figure of the finishing step
};

PlotResult PlotDreamLog(PlotCanvas& canvas, const PlotInput& in);

// The automatic Doppler limit for a largest Doppler of m Hz.
int DopplerLimitFor(double m);

// runtime.txt: one quoted hh:mm a minute from `start` until `end`, at most 1500 lines.
std::vector<std::string> RuntimeLines(const std::string& start, const std::string& end);

}  // namespace kestrin
