#pragma once
// What a plot is asked to draw: the rows and every choice that shapes the plot, made from the
// plot's state, the settings and the sample files, never from the window's controls.

#include <optional>
#include <string>
#include <vector>

#include "logs/sample_row.h"
#include "plot/audio_trace.h"

namespace kestrin {

struct PlotRequest {
  // drmplot.txt (the main log, or its zoomed part) and drmcompare.txt while comparing.
  const std::vector<SampleRow>* rows = nullptr;
  const std::vector<SampleRow>* compare_rows = nullptr;
  // drmplot.tmp while comparing: the whole main log, also when a span of it is plotted.
  const std::vector<SampleRow>* whole_main_rows = nullptr;
  const std::vector<SampleRow>& Rows() const { return rows ? *rows : kNoRows; }
  const std::vector<SampleRow>& CompareRows() const {
    return compare_rows ? *compare_rows : kNoRows;
  }

  bool compare_mode = false;     // the list loads a log to compare
  bool panel_shows_main = true;  // the information panel shows the main log's figures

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
  bool doppler_ticks = true;  // the Doppler scale's ticks (Dream-type logs)
  int DopplerAuto = 1;
  int doppler_limit = 10;
  double MainDopplerMax = 0;         // the main log's largest Doppler, kept for the compare plot
  bool background_changing = false;  // MinnsChangeBKGnd: the field is repainted elsewhere

  std::string Version;  // receiver program version of the log
  // The panel's start and end times; none while they read "time ".
  std::optional<std::string> log_start;
  std::optional<std::string> log_end;
  std::optional<int> log_span_minutes;  // the panel's span_minutes
  std::string row_minutes;              // kept from the log's first plot (the hidden Label87)
  bool auto_plot_timer = false;
  bool main_log_button_enabled = false;  // "Main Log" (Command27): compare mode is on
  bool compare_button_enabled = true;    // "Co&mp. Log"

  // The audio trace, drawn only with its state, which comes back in the result.
  std::optional<AudioState> audio;
  bool audio_trace = true;  // Audi&o
  bool rough = false;       // Roug&h
  bool thick = false;       // Thic&k
  int audio_always_thin = 0;
  std::string bitrate_log;        // bitrate_log.txt
  std::string panel_date;         // the panel's date as it stands
  std::string compare_date;       // the compare log's date
  std::string compare_start;      // BeginCompareLog
  std::string compare_end;        // EndCompareLog
  bool dont_warn = false;         // DontWarn: a range warning was given already
  bool no_audio_compare = false;  // NoAudioCompare: the compare audio trace is hidden
  std::string software_label;     // the panel's software text
  size_t runtime_file_lines = 0;  // runtime.txt as auto plot left it

 private:
  static const std::vector<SampleRow> kNoRows;
};

}  // namespace kestrin
