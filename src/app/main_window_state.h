#pragma once
// What the main window keeps for one run besides its controls. Modes that the controls show
// (compare mode in the log-list caption, auto plot in its button) live here and are mirrored
// in the controls, never read back from them.

#include <cstdint>
#include <string>

#include "plot/audio_trace.h"

namespace kestrin {

struct MainWindowState {
  // 1 once the Dream settings fix has run in this run.
  int DoThisOncePerSession = 0;
  // Seconds counted by Timer2 since start.
  int SoDaYo = 0;
  // Set when the summaryfiles folder had to be created: Show Logs keeps quiet once.
  bool FirstRunMark = false;
  bool settings_read = false;
  // This run copied Dream.ini to dream.tmp (a scheduled run); Close puts it back.
  bool dream_ini_backed_up = false;
  // The scheduled event runs (countdown, stop time set, or auto plot to start).
  bool scheduled_event_running = false;
  bool text_comments = false;
  bool compare_mode = false;
  bool auto_plot_running = false;
  // Close has asked its questions and the window may go.
  bool close_confirmed = false;

  // Log update.
  std::string CsvPathAndName;  // the long log last imported (also in the hidden Label143)
  std::string AutoPlotItem;    // list item of the row after the long log's last heading row
  int CoordWarningMuted = 0;   // 1 mutes the site lookup's warning about the log's errors
  bool coord_warning_shown = false;
  std::string other_log_file;  // the SoDiRa or DRM Software Radio file chosen
  std::uint64_t other_log_size = 0;
  std::string other_log_folder;
  std::string other_rx_software;  // DRM Software Radio: the file's line 3 and line 4
  std::string other_rx_version;

  // Log list and selection.
  int AllLogs = 0;
  int DennaLogg = 0;            // list position of the log selected, 1 = newest
  std::string chosen;           // its list entry
  std::string BeginCompareLog;  // hh:mm of the compare log's first and last rows
  std::string EndCompareLog;
  std::string CompLogDat;  // date of the compare log's first row
  std::string LowOrHighCompare;

  // Plot.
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
  std::string Version;  // receiver program version of the plotted log
  bool plotting = false;
  AudioState audio;

  // Geography: the receiver and the current site, the azimuths and the distances shown.
  double rrlat = 0, rRlon = 0, rtlat = 0, rTlon = 0;
  int Tx2Rx = 0, Rx2Tx = 0;
  std::string TxDistance;  // whole km, "Error", "" or "-1"
  long long MainKm = 0, MainMiles = 0, CompKm = 0, CompMiles = 0;
  int anzahlsites = 0;  // sites that matched the log's frequency
  int Pflagg = 0;       // 88 just after a site was chosen, 99 after the update was declined
  int DontAsk4Updates = 0;
  int RememberMe = 0;
  int SiteReplotSkip = 0;
  bool selecting = false;  // rows are being copied: further clicks wait their turn
  int ModesCount = 0;
  // A long import runs (and yields to other events); a close waits for it to stop.
  bool import_running = false;
  bool cancel_import = false;
  bool close_after_import = false;
};

}  // namespace kestrin
