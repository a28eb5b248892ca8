// Show Logs on a library of many logs, as the user presses it: the header file of the library
// read, its list made and shown in the main window's list, until the list has painted.
// Libraries of 300, 5,000 and 50,000 logs (a listener's years of hour-long runs), beside
// `cat` of the header file.
// Run: build/bench/show_logs_qtbench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "base/app_folder.h"
#include "logs/library_update.h"
#include "logs/ui/log_list_frame.h"
#include "logs/ui/log_list_handler.h"
#include "paint_counter.h"
#include "quiet_ui.h"
#include "support/log_generator.h"

namespace {

namespace fs = std::filesystem;

// An application folder whose header library lists `logs` runs of an hour each, imported as
// Update imports the receiver's header file.
fs::path LibraryOf(int logs) {
  const fs::path folder = kestrin::bench::BenchFolder() / ("show-logs-" + std::to_string(logs));
  if (fs::exists(folder / "DreamLogHeaders.txt")) return folder;
  fs::create_directories(folder);
  const fs::path header_file = folder / "DreamLog.txt";
  kestrin::bench::WriteHourlyHeaderFile(header_file, logs, /*varied_frequencies=*/true);
  kestrin::AppFolder app(folder);
  kestrin::LibraryUpdate u(app);
  u.StageHeaderFile(header_file);
  u.Commit();
  fs::remove(header_file);
  return folder;
}

void BM_ShowLogs(benchmark::State& state) {
  const fs::path folder = LibraryOf(static_cast<int>(state.range(0)));
  kestrin::bench::QuietUi ui;
  kestrin::MainWindow w(kestrin::AppFolder(folder), ui, "/nonexistent");
  kestrin::MainWindowParts& p = w.parts();
  w.Load();
  p.geo.DontAsk4Updates = 1;
  w.show();
  auto* list = p.log_list_frame->findChild<QListWidget*>("List1");
  kestrin::bench::PaintCounter counter;
  list->viewport()->installEventFilter(&counter);
  QCoreApplication::processEvents();
  int shown = 0;
  for (auto _ : state) {
    const int before = counter.paints;
    p.log_list->ShowLogs();
    for (int i = 0; i < 1000 && counter.paints == before; ++i) {
      QCoreApplication::processEvents();
    }
    if (counter.paints == before) state.SkipWithError("the list was not painted");
    shown = list->count();
  }
  state.counters["logs"] = shown;
}
BENCHMARK(BM_ShowLogs)
    ->Arg(300)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// `cat` of the header library Show Logs reads.
void BM_CatHeaders(benchmark::State& state) {
  const fs::path folder = LibraryOf(static_cast<int>(state.range(0)));
  const std::string cmd = "cat '" + (folder / "DreamLogHeaders.txt").string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("cat failed");
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(folder / "DreamLogHeaders.txt"));
}
BENCHMARK(BM_CatHeaders)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
