#pragma once
// The parts of starting and ending a run that touch only the application folder, and the
// questions the Close button asks. The main window calls these in its load and exit sequences.

#include <string>

namespace kestrin {

class AppFolder;
class UiServices;

// Gives the files older installs kept as .dat their .txt names; each failed move is skipped.
void MoveOldDatFiles(const AppFolder& folder);

// Creates screenshots (with screenshots/history), help, logfiles, summaryfiles and Tweets when
// missing. True when summaryfiles had to be created: this is the program's first run there.
bool CreateAppFolders(const AppFolder& folder);

// Creates or keeps the per-run files (opened for appending) and writes _mainlbl.tmp with its
// 32 empty values.
void PrepareRunFiles(const AppFolder& folder);

// Creates the files a first start needs, each only when missing (kestrin.ini is left to the
// settings).
void CreateMissingFiles(const AppFolder& folder, const std::string& home);

// Deletes the per-run files at exit; the library files stay.
void DeleteRunFiles(const AppFolder& folder);

// True when a file can be created and removed in the folder.
bool FolderIsWritable(const AppFolder& folder);
// Why the folder cannot be written, in the system's words: a file of a few kilobytes is
// written, flushed to the disk and removed (a full disk fails there). "" when it can.
std::string FolderWriteProblem(const AppFolder& folder);

// The splash counter as a start leaves it: a negative counter is lowered by one and starts
// over at 8 once it falls below -30.
int SplashCounterAtStart(int counter);
inline bool SplashShows(int counter) { return counter > -1; }

// The caption of the logging-location label from location.txt.
std::string LoggingLocationCaption(const AppFolder& folder);

struct CloseState {
  bool scheduled_event_running = false;
  int warn_on_exit = 1;  // setting 2
  bool text_comments = false;
  bool smeter_values = false;
};

// The Close button's questions. True when the program may close.
bool ConfirmClose(UiServices& ui, const CloseState& state);

}  // namespace kestrin
