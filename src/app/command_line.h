#pragma once
// Kestrin's command line: with no arguments the window, as always; --help and --version print
// and end; --folder DIR names the application folder; `list`, `update`, `render` and `summary`
// work without a display, for stations that run unattended. Anything else is refused with a
// usage line, and nothing on the command line ever asks a question.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrin {

struct CommandLine {
  enum class Action {
    kWindow,
    kHelp,
    kVersion,
    kList,
    kUpdate,
    kRender,
    kSummary
  } action = Action::kWindow;
  std::optional<std::string> folder;  // --folder DIR
  // `update HEADER LONG`: the receiver's header file and long log.
  std::string header, long_log;
  // `render` and `summary`: the log as `list` numbers it (1 the newest); none for --newest.
  std::optional<int> log_number;
  // `render --zoom HH:MM-HH:MM`: the times as they are typed into the zoom boxes.
  std::optional<std::string> zoom_start, zoom_stop;
  // `render --size WxH`: the window's size in pixels; none for its first size.
  std::optional<int> width, height;
  std::string png;    // `render --png FILE`
  std::string error;  // why the arguments are refused; "" when they are not
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// `kestrin list`: the library's logs as the log list shows them, newest first, one a line; or
// why there are none (`*problem`, for standard error).
std::string ListText(const std::filesystem::path& folder, std::string* problem);

// The usage line and what each option does, for --help (and, its first line, for refusals).
std::string UsageText();

// The application folder: --folder when given; else, for a program installed with the
// system's layout (its bundled files in ../share/kestrin, as the package installs them under
// /usr), $XDG_DATA_HOME/Kestrin or ~/.local/share/Kestrin without it; else the program's own
// folder when it can be written (a portable install, as run.sh makes); else the user's data
// folder as well.
std::filesystem::path ChooseAppFolder(const std::optional<std::string>& folder_option,
                                      const std::filesystem::path& program_folder,
                                      bool program_folder_writable, bool system_install,
                                      const std::string& xdg_data_home, const std::string& home);

// Where an install with the system's layout keeps the files that come with the program (the
// click, the About picture, the help): `from_program` from the program's folder (as installed,
// ../share/kestrin). None when they are not there (a portable install keeps them beside the
// program).
std::optional<std::filesystem::path> BundledFilesFolder(const std::filesystem::path& program_folder,
                                                        const std::filesystem::path& from_program);

// Copies each file that comes with the program (click.wav, kestrin_about.png, help/) from
// `bundle` that `folder` lacks into it; a file the user has there is never replaced, and
// nothing else of `bundle` is copied. False, with the reason, when one could not be copied.
bool CopyMissingBundledFiles(const std::filesystem::path& bundle,
                             const std::filesystem::path& folder, std::string* problem);

}  // namespace kestrin
