// The other receivers' logs in the main window, as the user gets them: the update's file
// choice that lists the file (and plots a SoDiRa log at once), and the click on the longest
// recording of a DRM Software Radio log or of a Dream header file emulated as DRM Calc, each
// with everything it sets off (the panel, the time axis, the site lookup). The files are those
// of other_logs_bench: 300 recordings with one of a whole day, a SoDiRa log of a whole day.
// Run: build/bench/other_logs_qtbench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "logs/ui/log_list_handler.h"
#include "logs/ui/update_handler.h"
#include "quiet_ui.h"
#include "state/settings.h"
#include "support/log_generator.h"

namespace {

namespace fs = std::filesystem;

// The file dialog answers with the receiver's file.
class PickingUi : public kestrin::bench::QuietUi {
 public:
  std::string file;
  std::string OpenFileDialog(const std::string&, const std::string&) override { return file; }
};

fs::path Written(const char* name, const std::string& text) {
  fs::path folder = kestrin::bench::BenchFolder() / "other-logs";
  fs::create_directories(folder);
  fs::path p = folder / name;
  std::FILE* f = std::fopen(p.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return p;
}

struct Window {
  PickingUi ui;
  kestrin::MainWindow w;
  kestrin::MainWindowParts& p = w.parts();
  int longest_row = -1;

  Window(kestrin::LogSource source, const fs::path& file, const std::string& longest_entry)
      : w(kestrin::AppFolder(Fresh()), ui, "/nonexistent") {
    w.Load();
    p.geo.DontAsk4Updates = 1;
    w.show();
    w.settings().SetNumber(kestrin::Settings::kLogSource, static_cast<int>(source));
    ui.file = file.string();
    p.update->Update();
    const std::vector<std::string>& entries = p.log_list->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] == longest_entry) longest_row = static_cast<int>(i);
    }
  }

  static fs::path Fresh() {
    fs::path folder = kestrin::bench::BenchFolder() / "other-logs-app";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
  }
};

void BM_SoDiRaGetLog(benchmark::State& state) {
  const fs::path file =
      Written("SoDiRa_Log_2026_03_01_00-00-05 7325 kHz.dat", kestrin::bench::SoDiRaDayText());
  Window win(kestrin::LogSource::kSoDiRa, file, "");
  for (auto _ : state) win.p.update->Update();
}
BENCHMARK(BM_SoDiRaGetLog)->Unit(benchmark::kMillisecond)->UseRealTime();

template <class Text>
void ListAndSelect(benchmark::State& state, kestrin::LogSource source, const char* name, Text text,
                   bool select) {
  std::string longest;
  const fs::path file = Written(name, text(&longest));
  Window win(source, file, longest);
  if (win.longest_row < 0) {
    state.SkipWithError("the longest recording is not listed");
    return;
  }
  for (auto _ : state) {
    if (select) {
      win.p.log_list->Select(win.longest_row);
    } else {
      win.p.update->Update();
    }
  }
  // The plot ran through: its runtime stands in the panel.
  const int runtime = win.p.plot.runtime_minutes.value_or(0);
  if (select && runtime < 1400) {
    state.SkipWithError(
        ("the longest recording was not plotted: runtime " + std::to_string(runtime)).c_str());
  }
}

void BM_DrmSoftwareRadioUpdate(benchmark::State& state) {
  ListAndSelect(state, kestrin::LogSource::kDrmSoftwareRadio, "DRMSoftwareRadio.log",
                kestrin::bench::SoftwareRadioLogText, false);
}
void BM_DrmSoftwareRadioSelectLongest(benchmark::State& state) {
  ListAndSelect(state, kestrin::LogSource::kDrmSoftwareRadio, "DRMSoftwareRadio.log",
                kestrin::bench::SoftwareRadioLogText, true);
}
void BM_DrmCalcUpdate(benchmark::State& state) {
  ListAndSelect(state, kestrin::LogSource::kDrmCalc, "DreamLog.txt", kestrin::bench::DreamRunsText,
                false);
}
void BM_DrmCalcSelectLongest(benchmark::State& state) {
  ListAndSelect(state, kestrin::LogSource::kDrmCalc, "DreamLog.txt", kestrin::bench::DreamRunsText,
                true);
}
BENCHMARK(BM_DrmSoftwareRadioUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrmSoftwareRadioSelectLongest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrmCalcUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrmCalcSelectLongest)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
