// Zoom in, Restore and a compare plot as the user presses them in the main window, with two
// 24-hour logs (86,400 rows each) in the library: each step with everything it sets off (the
// plot, the panel, the quiet error count that keeps the panel's figures).
// Run: build/bench/compare_zoom_qtbench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "base/field_list.h"
#include "logs/sample_row.h"
#include "logs/ui/log_list_handler.h"
#include "plot/ui/compare_handler.h"
#include "plot/ui/plot_handler.h"
#include "plot/ui/zoom_handler.h"
#include "quiet_ui.h"
#include "support/log_generator.h"

namespace {

namespace fs = std::filesystem;

// A library of two whole days of 7440 kHz, a row a second, the newer with the lower SNR.
fs::path TwoDayLibrary() {
  fs::path folder = kestrin::bench::BenchFolder() / "compare-24h";
  fs::create_directories(folder);
  fs::path compress = folder / "compress.txt";
  if (fs::exists(compress)) return folder;
  std::string headers, rows;
  kestrin::FieldListWriter h(&headers);
  const char* const days[] = {"2026-03-01", "2026-03-02"};
  for (int d = 0; d < 2; ++d) {
    for (const std::string& l :
         {std::string(">>>>"), std::string("Dream"), std::string("Software Version 2.1.1"),
          "Starttime (UTC)  " + std::string(days[d]) + " 00:00:00",
          std::string("Frequency        7440 kHz"), std::string("Label            RRI"),
          std::string("Bitrate          18.56 kbps"), std::string("Mode             A"),
          std::string("Bandwidth        10 kHz"),
          std::string("MINUTE  SNR     SYNC    AUDIO     TYPE")}) {
      h.TextLine(l);
    }
    rows +=
        "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\",\"SNR\",\"SYNC\",\"FAC\",\"MSC\","
        "\"AUDIO\",\"AUDIOOK\",\"DOPPLER\",\"DELAY\"\r\n";
    for (int s = 0; s < 86400; ++s) {
      kestrin::SampleRow r;
      r.FreqMode = "7440/A0010";
      r.SampleDate = days[d];
      char t[16];
      std::snprintf(t, sizeof t, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
      r.SampleTime = t;
      r.SNR = 15 + (s * 7 + d * 3) % 170 / 10.0;
      r.SyncOK = r.FacOK = r.MscOK = s % 997 == 0 ? 0 : 1;
      r.AudioFrames = 25;
      r.AudioOK = s % 613 == 0 ? 3 : 25;
      r.Doppler = 0.3 + s % 50 / 100.0;
      r.Delay = 0.8 + s % 70 / 100.0;
      kestrin::AppendSampleRow(&rows, r);
    }
  }
  std::FILE* f = std::fopen((folder / "DreamLogHeaders.txt").c_str(), "wb");
  std::fwrite(headers.data(), 1, headers.size(), f);
  std::fclose(f);
  f = std::fopen(compress.c_str(), "wb");
  std::fwrite(rows.data(), 1, rows.size(), f);
  std::fclose(f);
  return folder;
}

// The main window with the newer day selected, as after the user's click in the list.
struct Window {
  kestrin::bench::QuietUi ui;
  kestrin::MainWindow w{kestrin::AppFolder(TwoDayLibrary()), ui, "/nonexistent"};
  kestrin::MainWindowParts& p = w.parts();

  Window() {
    w.Load();
    p.geo.DontAsk4Updates = 1;
    w.show();
    p.log_list->ShowLogs();
    p.log_list->Select(0);
  }
  void SetZoom() {
    p.plot.zoom_start = "06:00";
    p.plot.zoom_stop = "18:00";
  }
};

void BM_ZoomIn(benchmark::State& state) {
  Window win;
  for (auto _ : state) {
    state.PauseTiming();
    win.p.zoom->Restore();
    win.SetZoom();
    state.ResumeTiming();
    win.p.zoom->ZoomIn();
  }
}
BENCHMARK(BM_ZoomIn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Restore(benchmark::State& state) {
  Window win;
  for (auto _ : state) {
    state.PauseTiming();
    win.SetZoom();
    win.p.zoom->ZoomIn();
    state.ResumeTiming();
    win.p.zoom->Restore();
  }
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The compare plot, as every replot draws it (a legend name clicked, a trace switched).
void BM_ComparePlot(benchmark::State& state) {
  Window win;
  win.p.compare->CompareLog();
  win.p.log_list->Select(1);
  for (auto _ : state) win.p.plot_handler->Plot();
}
BENCHMARK(BM_ComparePlot)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole click on the compare log: its rows copied from the library, the plot, the site
// lookup and the quiet error count.
void BM_CompareSelection(benchmark::State& state) {
  Window win;
  win.p.compare->CompareLog();
  for (auto _ : state) win.p.log_list->Select(1);
}
BENCHMARK(BM_CompareSelection)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
