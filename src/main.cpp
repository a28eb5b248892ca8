// Kestrin: plots the reception logs of DRM receivers.
#include <unistd.h>

#include <QApplication>
#include <QDir>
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
  const std::optional<fs::path> bundle = kestrin::BundledFilesFolder(program);
  const fs::path folder_path =
      kestrin::ChooseAppFolder(line.folder, program, ::access(program.c_str(), W_OK) == 0,
                               bundle.has_value(), Env("XDG_DATA_HOME"), Env("HOME"));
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
  // Installed for the system, the folder gets the files that come with the program (the
  // click, the About picture, the help) the first time, and any the user has lost later.
  std::string problem;
  if (bundle && !kestrin::CopyMissingBundledFiles(*bundle, folder_path, &problem)) {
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
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kestrin");
  kestrin::ApplyApplicationFont();
  if (headless) {
    const kestrin::AppFolder folder(folder_path);
    const std::string home = QDir::homePath().toStdString();
    if (line.action == Action::kUpdate) return kestrin::RunUpdateCommand(line, folder, home);
    if (line.action == Action::kRender) return kestrin::RunRenderCommand(line, folder, home);
    return kestrin::RunSummaryCommand(line, folder, home);
  }

  // A portable install: everything lives in the executable's folder (or the one chosen).
  kestrin::AppFolder folder(folder_path);
  kestrin::QtUiServices ui;
  kestrin::MainWindow window(folder, ui, QDir::homePath().toStdString());
  ui.SetDialogParent(&window);
  if (!window.Load()) return 1;
  window.show();
  window.StartUp();
  return QApplication::exec();
}
