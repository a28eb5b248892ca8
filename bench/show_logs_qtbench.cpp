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
  {
    std::ofstream out(header_file, std::ios::binary);
    for (int k = 0; k < logs; ++k) {
      char start[40];
      std::snprintf(start, sizeof start, "20%02d-%02d-%02d %02d:00:05", 10 + k / 8000,
                    1 + k / 600 % 12, 1 + k / 24 % 25, k % 24);
      out << "\r\n>>>>\r\nDream\r\nSoftware Version 2.1.1\r\nStarttime (UTC)  " << start
          << "\r\nFrequency        " << (5000 + k % 20000) << " kHz\r\nLatitude         52\xB0"
          << "31'N\r\nLongitude        13\xB0"
          << "24'E\r\nLabel            RRI - Radio Romania\r\n"
          << "Bitrate          18.56 kbps\r\nMode             A\r\nBandwidth        10 kHz\r\n"
          << "\r\nMINUTE  SNR     SYNC    AUDIO     TYPE\r\n";
      for (int m = 0; m < 60; ++m) {
        char row[48];
        std::snprintf(row, sizeof row, "  %04d   %2d      148  1475/10      0\r\n", m, 10 + m % 9);
        out << row;
      }
      out << "\r\nSNR min:  0.0, max: 20.1\r\nCRC: \r\n<<<<\r\n";
    }
  }
  kestrin::AppFolder app(folder);
  kestrin::LibraryUpdate u(app);
  u.StageHeaderFile(header_file);
  u.Commit();
  fs::remove(header_file);
  return folder;
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

void BM_ShowLogs(benchmark::State& state) {
  const fs::path folder = LibraryOf(static_cast<int>(state.range(0)));
  kestrin::bench::QuietUi ui;
  kestrin::MainWindow w(kestrin::AppFolder(folder), ui, "/nonexistent");
  kestrin::MainWindowParts& p = w.parts();
  w.Load();
  p.geo.DontAsk4Updates = 1;
  w.show();
  auto* list = p.log_list_frame->findChild<QListWidget*>("List1");
  PaintCounter counter;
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
