#include "app/command_line.h"

namespace kestrin {

namespace fs = std::filesystem;

std::string UsageText() {
  return "usage: kestrin [--folder DIR] [--help | --version]\n"
         "\n"
         "With no arguments Kestrin opens its window.\n"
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
    } else {
      c.error = "unknown argument: " + a;
    }
    if (!c.error.empty()) return c;
  }
  return c;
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
