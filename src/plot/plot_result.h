#pragma once
// What a plot found: every figure, caption and tool tip the window shows, in plain values.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plot/audio_trace.h"
#include "plot/compare.h"
#include "plot/time_axis.h"

namespace kestrin {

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
  std::optional<int> span_minutes;  // with end_label, for a log that ends on a later date
  bool start_tooltip_0min = false;  // Label6(0) gets "0 min"

  long long rows = 0;  // N (at least 1)
  double x_step = 0;
  double SextonDel = 0;
  Runtime runtime;
  std::string runtime_text;                // Label113
  std::string runtime_tooltip;             // Label113 and Label63, "" for none
  std::optional<std::string> row_minutes;  // the hidden Label87, when it was empty
  std::vector<std::string> runtime_lines;  // runtime.txt, when the timer is off
  TimeAxis axis;

  bool snr_shifted = false;  // the left scale reads 55 to 25
  double MainSnrMax = 0;
  Figure snr_max, snr_min, snr_avg;
  double snr_average = 0;
  double snr_minimum = 0;
  Figure delay_max, delay_min, delay_avg;
  Figure doppler_max, doppler_min, doppler_avg;
  // When SNR max, SNR min, delay max, delay min, Doppler max and Doppler min were logged
  // (hh:mm:ss), for the summary.
  std::array<std::string, 6> extreme_times;
  std::string fac_percent;  // Label103
  int DeadSyncCount = 0, DeadFacCount = 0, DeadMscCount = 0;
  bool main_figures = true;   // false in compare mode: the compare pass places the figures
  std::string SnrTimeMarker;  // what is left of the marker after the plot
  AudioResult audio;
  // The audio trace's state after the plot, when it was drawn.
  std::optional<AudioState> audio_state;
  std::optional<XhePercentage> xhe_percentage;  // the xHE-AAC figure of the finishing step
  // A comparison: the compare log's statistics, and why it was refused (no overlay then).
  std::optional<CompareStatistics> compare;
  std::optional<std::string> compare_refusal;
  bool compare_midnight = false;  // either log has a row at 00:00
};

}  // namespace kestrin
