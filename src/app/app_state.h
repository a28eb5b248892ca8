#pragma once
// What the main window itself keeps for one run: the start-up and close steps.

namespace kestrin {

struct AppState {
  // 1 once the Dream settings fix has run in this run.
  int DoThisOncePerSession = 0;
  // Seconds counted by Timer2 since start.
  int SoDaYo = 0;
  bool settings_read = false;
  // This run copied Dream.ini to dream.tmp (a scheduled run); Close puts it back.
  bool dream_ini_backed_up = false;
  // The scheduled event runs (countdown, stop time set, or auto plot to start).
  bool scheduled_event_running = false;
  bool text_comments = false;
  // Close has asked its questions and the window may go.
  bool close_confirmed = false;
};

}  // namespace kestrin
