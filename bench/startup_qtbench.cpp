// The start-up sequence of the main window (the window made, the load sequence run twice as on
// a first start, the lamps set from the library) on an empty library and on one of about
// 500 MB: it must not grow with the library.
// Run: build/bench/startup_qtbench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ui/main_window.h"
#include "logs/sample_row.h"
#include "quiet_ui.h"
#include "support/log_generator.h"

namespace {

namespace fs = std::filesystem;

// An application folder whose library holds about `mb` megabytes of rows.
fs::path LibraryFolder(int mb) {
  fs::path folder = kestrin::bench::BenchFolder() / ("startup-" + std::to_string(mb));
  fs::create_directories(folder);
  fs::path compress = folder / "compress.txt";
  if (mb > 0 && !fs::exists(compress)) {
    std::string block = "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\"\r\n";
    kestrin::SampleRow r;
    r.FreqMode = "7440/A0010";
    r.SampleDate = "2026-03-01";
    r.SampleTime = "18:00:00.0";
    r.SNR = 20.5;
    r.SyncOK = r.FacOK = r.MscOK = 1;
    r.AudioFrames = r.AudioOK = 25;
    r.Doppler = 0.5;
    r.Delay = 1.2;
    while (block.size() < (1u << 20)) kestrin::AppendSampleRow(&block, r);
    std::FILE* f = std::fopen(compress.c_str(), "wb");
    for (int i = 0; i < mb; ++i) std::fwrite(block.data(), 1, block.size(), f);
    std::fclose(f);
  }
  return folder;
}

void BM_StartUp(benchmark::State& state) {
  fs::path folder = LibraryFolder(static_cast<int>(state.range(0)));
  kestrin::bench::QuietUi ui;
  for (auto _ : state) {
    kestrin::MainWindow w(kestrin::AppFolder(folder), ui, "/nonexistent");
    benchmark::DoNotOptimize(w.Load());
  }
  state.counters["library_mb"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// A start with one of the folder's files damaged into megabytes of commas (argument 0:
// profiles.txt, 1: the sites list, 2: MyLocations.txt, 3: Dream.ini), 2 and 8 MB: the start
// must grow with the file no faster than its reading.
void BM_StartUpWithACommaFile(benchmark::State& state) {
  static const char* const kNames[] = {"profiles.txt", "drmtransmittersites.txt", "MyLocations.txt",
                                       "Dream.ini"};
  const int which = static_cast<int>(state.range(0));
  const int mb = static_cast<int>(state.range(1));
  const fs::path folder = kestrin::bench::BenchFolder() /
                          ("startup-commas-" + std::to_string(which) + "-" + std::to_string(mb));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string commas(static_cast<size_t>(mb) << 20, ',');
  const auto write = [](const fs::path& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  };
  write(folder / kNames[which], commas);
  // Dream's folder is the application folder, so its Dream.ini is read at the start.
  const std::string dream = folder.string() + "/";
  write(folder / "dream_settings.txt", "\"" + dream + "DreamLog.txt\"\r\n\"" + dream +
                                           "DreamLogLong.csv\"\r\n\"" + dream +
                                           "\"\r\n\"dream\"\r\n");
  kestrin::bench::QuietUi ui;
  for (auto _ : state) {
    kestrin::MainWindow w(kestrin::AppFolder(folder), ui, "/nonexistent");
    benchmark::DoNotOptimize(w.Load());
    state.PauseTiming();
    write(folder / kNames[which], commas);  // as the user left it, whatever the start did
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(commas.size()));
}
BENCHMARK(BM_StartUpWithACommaFile)
    ->ArgsProduct({{0, 1, 2, 3}, {2, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
