#pragma once
// Kestrin's command line: with no arguments the window, as always; --help and --version print
// and end; --folder DIR names the application folder; `list` prints the library's logs. Anything
// else is refused with a usage line, and nothing on the command line ever asks a question.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrin {

struct CommandLine {
  enum class Action { kWindow, kHelp, kVersion, kList } action = Action::kWindow;
  std::optional<std::string> folder;  // --folder DIR
  std::string error;                  // why the arguments are refused; "" when they are not
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// `kestrin list`: the library's logs as the log list shows them, newest first, one a line; or
// why there are none (`*problem`, for standard error).
std::string ListText(const std::filesystem::path& folder, std::string* problem);

// The usage line and what each option does, for --help (and, its first line, for refusals).
std::string UsageText();

// The application folder: --folder when given; else the program's own folder when it can be
// written (a portable install, as run.sh makes); else $XDG_DATA_HOME/Kestrin, or
// ~/.local/share/Kestrin without it (an install under /usr).
std::filesystem::path ChooseAppFolder(const std::optional<std::string>& folder_option,
                                      const std::filesystem::path& program_folder,
                                      bool program_folder_writable,
                                      const std::string& xdg_data_home, const std::string& home);

}  // namespace kestrin
