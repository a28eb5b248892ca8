#pragma once
// What the main window keeps for one run besides its controls. Modes that the controls show
// (compare mode in the log-list caption, auto plot in its button) live here and are mirrored
// in the controls, never read back from them.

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
};

}  // namespace kestrin
