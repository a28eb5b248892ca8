#pragma once
// What Kestrin relies on from the Dream receiver program: where its files are
// (dream_settings.txt), the two keys of its Dream.ini that must stay off, and its window.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kestrin {

class AppFolder;
class UiServices;
struct WindowOwner;

inline constexpr char kDreamWindowTitle[] = "Dream";
inline constexpr char kDreamIni[] = "Dream.ini";
inline constexpr char kDreamIniBackup[] = "dream.tmp";

struct DreamSettings {
  std::string header_path;    // DreamLog.txt
  std::string long_log_path;  // DreamLogLong.csv
  std::string DreamFolder;    // ends in the folder separator
  std::string program;        // the program file name
};

// The four values a new dream_settings.txt holds. On Windows the receiver lives in C:\Dream;
// on Linux in the user's Dream folder in `home` and is started as "dream".
DreamSettings DefaultDreamSettings(const std::string& home);

// The file text: four quoted values, one per line.
std::string DreamSettingsText(const DreamSettings& s);

// Reads dream_settings.txt; missing values stay empty.
DreamSettings ReadDreamSettings(const AppFolder& folder);

enum class DreamIniFix { kSkipped, kUnchanged, kRewritten, kFailed };

// Turns Dream's "start logging" and "delay" settings off: every line of Dream.ini in
// `dream_folder` whose key begins "startlog" or "delay" becomes that key followed by "=0".
// All other lines stay byte for byte as they were (commas and quotes included), each with its
// own line end; the file is rewritten through a scratch file, and only when a line changed.
DreamIniFix FixDreamIni(const std::filesystem::path& dream_folder);

// The same edit on text in memory; `changed` tells whether any line changed.
std::string FixDreamIniText(const std::string& text, bool* changed);

// A scheduled run keeps Dream.ini's settings in dream.tmp while it runs, and puts them back
// when it ends. Both ignore failures (and say so in the result).
bool BackupDreamIni(const std::filesystem::path& dream_folder);
bool RestoreDreamIni(const std::filesystem::path& dream_folder);

// Dream counts as running while a window titled exactly "Dream" exists.
bool DreamIsRunning(UiServices& ui);

// Whether a window's owner is a Dream that Kestrin may close: the process it started
// (`started_pid`, 0 for none), or a process running the configured program. The program is
// compared by its path when the settings name one Kestrin can find (a path, or a file in
// DreamFolder), otherwise by its file name. An owner the platform cannot name is no Dream of
// ours.
bool IsOurDream(const WindowOwner& owner, const DreamSettings& settings, std::int64_t started_pid);

enum class DreamStop {
  kNoWindow,  // no window titled "Dream"
  kAsked,     // Dream's window was asked to close
  kNotOurs,   // a window of that title belongs to another program: it is left alone
};
// Asks Dream's window to close, only when it is a Dream of ours (IsOurDream).
DreamStop StopDream(UiServices& ui, const DreamSettings& settings, std::int64_t started_pid);

// Dream's command line for a scheduled log: "-r" and the frequency in kHz, then "-l 15", and
// "-g 1" with `extra_g`. The frequency must be digits only; anything else yields no arguments.
std::vector<std::string> DreamArguments(const std::string& frequency_khz, bool extra_g);

// Starts Dream in its folder, without a shell. The program file is looked up in DreamFolder
// first, then on the search path. Returns the process id, 0 when Dream could not be started.
std::int64_t StartDream(UiServices& ui, const DreamSettings& settings,
                        const std::vector<std::string>& arguments);

}  // namespace kestrin
