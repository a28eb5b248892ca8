// Auto plot's refresh of a long log of about 300 MB (27 days of a receiver logging a row a
// second with every column switched on) while the receiver keeps writing: each refresh comes
// after one more minute of rows. The whole refresh in the main window (the import, the list,
// the newest log's rows copied and plotted, the scroll window zoomed), when the refresh can read
// on from the last one and when it must import the whole file again (the receiver's file
// replaced by another with the same bytes); and the library part alone in the core.
// Run: build/bench/auto_plot_refresh_qtbench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "base/app_folder.h"
#include "base/file_util.h"
#include "logs/header_extraction.h"
#include "logs/library_update.h"
#include "logs/log_list.h"
#include "logs/long_log_import.h"
#include "logs/ui/log_list_handler.h"
#include "logs/ui/update_handler.h"
#include "plot/ui/auto_plot_handler.h"
#include "plot/ui/zoom_handler.h"
#include "quiet_ui.h"
#include "support/log_generator.h"

namespace {

namespace fs = std::filesystem;

struct Source {
  fs::path header_file;
  fs::path long_log;  // the copy the benchmark lets grow
  fs::path twin;      // the same bytes in another file
};

// The receiver's files, made once; every benchmark starts from a fresh copy of the long log.
Source FreshSource() {
  fs::path folder = kestrin::bench::BenchFolder() / "refresh-300mb";
  fs::path original = folder / "DreamLogLong.csv";
  if (!fs::exists(original)) {
    kestrin::bench::GeneratorOptions o;
    o.target_bytes = 300ull << 20;
    o.runs = 27;
    o.signal_level = true;
    o.position = true;
    kestrin::bench::GenerateLogs(folder, o);
  }
  Source s{folder / "DreamLog.txt", folder / "growing.csv", folder / "twin.csv"};
  fs::copy_file(original, s.long_log, fs::copy_options::overwrite_existing);
  fs::copy_file(original, s.twin, fs::copy_options::overwrite_existing);
  return s;
}

// One more minute of the newest run, as the receiver writes it.
class Receiver {
 public:
  std::string NextMinute() {
    std::string rows;
    char buf[256];
    for (int i = 0; i < 60; ++i, ++second_) {
      const int s = second_ % 86400;
      std::snprintf(buf, sizeof buf,
                    "7440/B0010         , 2026-04-01, %02d:%02d:%02d.0,  %5.2f,    1,   1,   1,"
                    "    25,      25,    0.50,  1.20,  -62.4,  52.5200,  13.4050\r\n",
                    s / 3600, s / 60 % 60, s % 60, 15 + s % 90 / 10.0);
      rows += buf;
    }
    return rows;
  }

 private:
  int second_ = 0;
};

fs::path FreshLibrary(const char* name, const Source& source) {
  fs::path folder = kestrin::bench::BenchFolder() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  auto header = kestrin::ReadWholeFile(source.header_file);
  kestrin::WriteFileAtomic(folder / "DreamLogHeaders.txt",
                           kestrin::ExtractHeaders(*header).library_text);
  return folder;
}

// The main window with auto plot running on the long log, as after the user's OK.
struct Window {
  Source source = FreshSource();
  Receiver receiver;
  kestrin::bench::QuietUi ui;
  kestrin::MainWindow w{kestrin::AppFolder(FreshLibrary("refresh-app", source)), ui,
                        "/nonexistent"};
  kestrin::MainWindowParts& p = w.parts();

  Window() {
    w.Load();
    p.geo.DontAsk4Updates = 1;
    w.show();
    p.import.CsvPathAndName = source.long_log.string();
    p.plot.auto_plot_timer = true;  // the import takes the remembered long log
    p.update->LogLong();
    p.log_list->ShowLogs();
    p.log_list->Select(0);
    p.auto_plot->Start();
    p.auto_plot->Ok();
    ::sync();  // the set-up's writes are not left to the disk while the refreshes are timed
  }

  void ReceiverWritesAMinute() {
    const std::string rows = receiver.NextMinute();
    kestrin::AppendToFile(source.long_log, rows);
    kestrin::AppendToFile(source.twin, rows);
  }

  // What the auto plot's tick sets off at a refresh: the import with the newest log's
  // selection and plot, then the zoom to the scroll window. Their shares are kept apart.
  void Refresh() {
    auto t0 = std::chrono::steady_clock::now();
    emit p.auto_plot->ReimportRequested();
    auto t1 = std::chrono::steady_clock::now();
    emit p.auto_plot->ZoomRequested();
    auto t2 = std::chrono::steady_clock::now();
    select_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
    zoom_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
    ++refreshes;
  }
  void Report(benchmark::State& state) const {
    state.counters["import_select_plot_ms"] = select_ms / refreshes;
    state.counters["zoom_ms"] = zoom_ms / refreshes;
  }
  double select_ms = 0, zoom_ms = 0;
  int refreshes = 0;
};

void BM_RefreshReadingOn(benchmark::State& state) {
  Window win;
  for (auto _ : state) {
    state.PauseTiming();
    win.ReceiverWritesAMinute();
    state.ResumeTiming();
    win.Refresh();
  }
  state.counters["long_log_MB"] =
      static_cast<double>(fs::file_size(win.p.import.CsvPathAndName)) / 1e6;
  win.Report(state);
}
BENCHMARK(BM_RefreshReadingOn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The same bytes in a new file at every refresh: nothing can be read on from.
void BM_RefreshImportingAll(benchmark::State& state) {
  Window win;
  for (auto _ : state) {
    state.PauseTiming();
    win.ReceiverWritesAMinute();
    fs::path spare = win.source.long_log.string() + ".spare";
    fs::rename(win.source.long_log, spare);
    fs::rename(win.source.twin, win.source.long_log);
    fs::rename(spare, win.source.twin);
    state.ResumeTiming();
    win.Refresh();
  }
  win.Report(state);
}
BENCHMARK(BM_RefreshImportingAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The library part alone: the new records added to compress.txt through the library's commit,
// and the newest log's rows copied into the sample file.
void BM_LibraryReadingOn(benchmark::State& state) {
  Source source = FreshSource();
  Receiver receiver;
  kestrin::AppFolder folder(FreshLibrary("refresh-core", source));
  kestrin::LongLogCheckpoint at;
  kestrin::LongLogImport r;
  {
    kestrin::LibraryUpdate u(folder);
    r = u.StageLongLogNoting(source.long_log, &at);
    u.Commit();
  }
  ::sync();
  for (auto _ : state) {
    state.PauseTiming();
    kestrin::AppendToFile(source.long_log, receiver.NextMinute());
    state.ResumeTiming();
    kestrin::LibraryUpdate u(folder);
    kestrin::LongLogCheckpoint next;
    r = *u.StageLongLogAppend(at, &next);
    u.Commit();
    at = next;
    kestrin::CopyNewestLogRows(folder.Path("compress.txt"), r.newest_log_offset,
                               folder.Path("drmplot.txt"));
  }
}
BENCHMARK(BM_LibraryReadingOn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
