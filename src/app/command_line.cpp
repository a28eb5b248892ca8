#include "app/command_line.h"

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/utf8_text.h"
#include "logs/log_list.h"

namespace kestrin {

namespace fs = std::filesystem;

std::string UsageText() {
  return "usage: kestrin [--folder DIR] [--help | --version | list]\n"
         "\n"
         "With no arguments Kestrin opens its window.\n"
         "  list          print the library's logs, newest first, one a line\n"
         "  --folder DIR  use DIR as the application folder (settings, log library, pictures)\n"
         "  --version     print the version and the application folder, and end\n"
         "  --help        print this text, and end\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  bool told = false;  // --help or --version given
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      if (told) c.error = "--help and --version exclude each other";
      c.action = CommandLine::Action::kHelp;
      told = true;
    } else if (a == "--version") {
      if (told) c.error = "--help and --version exclude each other";
      c.action = CommandLine::Action::kVersion;
      told = true;
    } else if (a == "--folder") {
      if (c.folder) {
        c.error = "--folder is given twice";
      } else if (i + 1 >= args.size() || args[i + 1].empty()) {
        c.error = "--folder needs a folder";
      } else {
        c.folder = args[++i];
      }
    } else if (a == "list" && c.action == CommandLine::Action::kWindow) {
      c.action = CommandLine::Action::kList;
    } else {
      c.error = "unknown argument: " + a;
    }
    if (!c.error.empty()) return c;
  }
  return c;
}

std::string ListText(const fs::path& folder, std::string* problem) {
  const AppFolder app(folder);
  const std::optional<std::string> headers = ReadWholeFile(app.Path(file_names::kLogHeaders));
  if (!headers) {
    *problem = "no log library in " + folder.string() + " (import logs with Update first)";
    return {};
  }
  std::vector<std::string> entries = LogListEntries(*headers);
  std::string out;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) out += AsUtf8(*it) + "\n";
  return out;
}

fs::path ChooseAppFolder(const std::optional<std::string>& folder_option,
                         const fs::path& program_folder, bool program_folder_writable,
                         const std::string& xdg_data_home, const std::string& home) {
  if (folder_option) return fs::absolute(*folder_option);
  if (program_folder_writable) return program_folder;
  // The XDG base directory rules: a relative $XDG_DATA_HOME is no setting at all.
  const fs::path data = !xdg_data_home.empty() && fs::path(xdg_data_home).is_absolute()
                            ? fs::path(xdg_data_home)
                            : fs::path(home) / ".local" / "share";
  return data / "Kestrin";
}

}  // namespace kestrin
