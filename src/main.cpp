// Kestrin: plots the reception logs of DRM receivers.
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/ui/app_font.h"
#include "app/ui/headless_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "base/app_folder.h"
#include "base/version.h"

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The user's home: $HOME, or the account's own where it is not set (some services run so).
std::string HomeFolder() {
  const std::string home = Env("HOME");
  if (!home.empty() && fs::path(home).is_absolute()) return home;
  const passwd* account = ::getpwuid(::getuid());
  return account && account->pw_dir ? account->pw_dir : "/";
}

// The folder of the executable, as the kernel names it.
fs::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0, ec);
  return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before any window system is asked for: --help and --version
  // answer without a display.
  const kestrin::CommandLine line =
      kestrin::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    const std::string usage = kestrin::UsageText();
    // The synopsis (the text up to its first empty line), not the whole help.
    std::fprintf(stderr, "kestrin: %s\n%s", line.error.c_str(),
                 usage.substr(0, usage.find("\n\n") + 1).c_str());
    return 2;
  }
  if (line.action == kestrin::CommandLine::Action::kHelp) {
    std::fputs(kestrin::UsageText().c_str(), stdout);
    return 0;
  }
  const fs::path program = ProgramFolder(argv[0]);
  // The files that come with the program: beside it in the system's layout's share folder, or
  // in its own folder for a portable install.
  const std::optional<fs::path> system_bundle =
      kestrin::BundledFilesFolder(program, KESTRIN_BUNDLE_FROM_PROGRAM);
  const bool writable = ::access(program.c_str(), W_OK) == 0;
  const fs::path folder_path =
      kestrin::ChooseAppFolder(line.folder, program, writable, system_bundle.has_value(),
                               Env("XDG_DATA_HOME"), HomeFolder());
  const std::optional<fs::path> bundle =
      system_bundle ? system_bundle : kestrin::BundledFilesFolder(program, ".");
  if (line.action == kestrin::CommandLine::Action::kVersion) {
    std::printf("Kestrin %s\nApplication folder: %s\n", kestrin::VersionText().c_str(),
                folder_path.c_str());
    return 0;
  }
  if (line.action == kestrin::CommandLine::Action::kList) {
    std::string problem;
    const std::string text = kestrin::ListText(folder_path, &problem);
    if (!problem.empty()) {
      std::fprintf(stderr, "kestrin: %s\n", problem.c_str());
      return 1;
    }
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  std::error_code ec;
  fs::create_directories(folder_path, ec);
  if (ec) {
    std::fprintf(stderr, "kestrin: the application folder %s cannot be made: %s\n",
                 folder_path.c_str(), ec.message().c_str());
    return 1;
  }
  // A folder other than the program's gets the files that come with the program (the click,
  // the About picture, the help) the first time, and any the user has lost later.
  std::string problem;
  if (bundle &&
      fs::absolute(*bundle).lexically_normal() != fs::absolute(folder_path).lexically_normal() &&
      !kestrin::CopyMissingBundledFiles(*bundle, folder_path, &problem)) {
    std::fprintf(stderr, "kestrin: %s\n", problem.c_str());
  }

  using Action = kestrin::CommandLine::Action;
  const bool headless = line.action == Action::kUpdate || line.action == Action::kRender ||
                        line.action == Action::kSummary;
  // The commands run where there is no display (cron, a remote shell): Qt's offscreen platform
  // draws as the screen would, and shows nothing.
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (no runtime folder under cron, fonts) are no concern of the command's
    // reader; what the command has to say it says itself.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "kestrin: %s\n", text.toLocal8Bit().constData());
      }
    });
  }
  // Qt is given the program's name alone: the arguments are Kestrin's, read above, and none of
  // them is for Qt to act on (a folder named "-reverse" stays a folder).
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  QApplication::setApplicationName("Kestrin");
  // The desktop entry and the icon an installed Kestrin is known by (the menu's, the task
  // bar's); a portable one finds no icon in the theme and keeps the platform's.
  QGuiApplication::setDesktopFileName("org.kestrin_radio.Kestrin");
  QApplication::setWindowIcon(QIcon::fromTheme("org.kestrin_radio.Kestrin"));
  kestrin::ApplyApplicationFont();
  if (headless) {
    const kestrin::AppFolder folder(folder_path);
    const std::string home = HomeFolder();
    if (line.action == Action::kUpdate) return kestrin::RunUpdateCommand(line, folder, home);
    if (line.action == Action::kRender) return kestrin::RunRenderCommand(line, folder, home);
    return kestrin::RunSummaryCommand(line, folder, home);
  }

  // A portable install: everything lives in the executable's folder (or the one chosen).
  kestrin::AppFolder folder(folder_path);
  kestrin::QtUiServices ui;
  kestrin::MainWindow window(folder, ui, HomeFolder());
  ui.SetDialogParent(&window);
  if (!window.Load()) return 1;
  window.show();
  window.StartUp();
  return QApplication::exec();
}
