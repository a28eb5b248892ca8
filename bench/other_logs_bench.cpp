// Listing and plotting the longest recording of a DRM Software Radio log and of a Dream log
// emulated as DRM Calc, on files a listener keeps for months: 300 recordings of 45 minutes
// and, among them, one of a whole day (1440 minute rows); and a SoDiRa detailed log of a whole
// day at its finest interval that still has an audio scale (a row every 12 s, 7200 rows). The plots
// draw on a canvas that only counts, so the figures are the reading and the computing alone. Run:
// build/bench/other_logs_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "receivers/drm_calc_source.h"
#include "receivers/drm_software_radio_source.h"
#include "receivers/sodira_source.h"
#include "support/log_generator.h"

namespace {

using kestrin::OtherLogRequest;

class CountingCanvas : public kestrin::PlotCanvas {
 public:
  long long calls = 0;
  void DrawSegment(double, double, double, double, kestrin::Rgb) override { ++calls; }
  void DrawLineTo(double, double, kestrin::Rgb) override { ++calls; }
  void DrawDot(double, double, kestrin::Rgb) override { ++calls; }
  void SetPenWidth(int) override { ++calls; }
  void SetPenStyle(kestrin::PenStyle) override { ++calls; }
  kestrin::Rgb FaceColour() const override { return {240, 240, 240}; }
};

constexpr int kRecordings = kestrin::bench::kOtherLogRecordings;
using kestrin::bench::DreamRunsText;
using kestrin::bench::SoDiRaDayText;
using kestrin::bench::SoftwareRadioLogText;

struct Logs {
  OtherLogRequest software_radio, calc, sodira;
  Logs() {
    sodira.file_text = SoDiRaDayText();
    sodira.listed_entries = 1;
    software_radio.file_text = SoftwareRadioLogText(&software_radio.selected_entry);
    software_radio.listed_entries = kRecordings;
    calc.file_text = DreamRunsText(&calc.selected_entry);
    calc.listed_entries = kRecordings;
  }
};

const Logs& TheLogs() {
  static const Logs logs;
  return logs;
}

template <class Source>
void List(benchmark::State& state, const OtherLogRequest& request) {
  Source source(kestrin::ReceiverVariant::kDream);
  size_t entries = 0;
  for (auto _ : state) {
    entries = source.ReadPickedFile("log", request.file_text).entries.size();
    benchmark::DoNotOptimize(entries);
  }
  if (entries != kRecordings) state.SkipWithError("the recordings are not all listed");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(request.file_text.size()));
}

template <class Source>
void Plot(benchmark::State& state, const OtherLogRequest& request) {
  Source source(kestrin::ReceiverVariant::kDream);
  kestrin::OtherLogPlot plot;
  CountingCanvas canvas;
  for (auto _ : state) {
    plot = source.PlotOwnLog(request, canvas);
    benchmark::DoNotOptimize(canvas.calls);
  }
  if (!plot.plotted) state.SkipWithError("the longest recording was not plotted");
  state.counters["runtime_min"] = plot.runtime_minutes;
  state.counters["file_mb"] = static_cast<double>(request.file_text.size()) / 1e6;
}

void BM_DrmSoftwareRadioList(benchmark::State& state) {
  List<kestrin::DrmSoftwareRadioSource>(state, TheLogs().software_radio);
}
void BM_DrmSoftwareRadioPlotLongest(benchmark::State& state) {
  Plot<kestrin::DrmSoftwareRadioSource>(state, TheLogs().software_radio);
}
void BM_DrmCalcList(benchmark::State& state) {
  List<kestrin::DrmCalcSource>(state, TheLogs().calc);
}
void BM_DrmCalcPlotLongest(benchmark::State& state) {
  Plot<kestrin::DrmCalcSource>(state, TheLogs().calc);
}

void BM_SoDiRaList(benchmark::State& state) {
  kestrin::SoDiRaSource source(kestrin::ReceiverVariant::kDream);
  size_t entries = 0;
  for (auto _ : state) {
    entries = source
                  .ReadPickedFile("/home/l/SoDiRa_Log_2026_03_01_00-00-05 7325 kHz.dat",
                                  TheLogs().sodira.file_text)
                  .entries.size();
    benchmark::DoNotOptimize(entries);
  }
  if (entries != 1) state.SkipWithError("the log is not listed");
}
void BM_SoDiRaPlotDay(benchmark::State& state) {
  Plot<kestrin::SoDiRaSource>(state, TheLogs().sodira);
}

BENCHMARK(BM_SoDiRaList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoDiRaPlotDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrmSoftwareRadioList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrmSoftwareRadioPlotLongest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrmCalcList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrmCalcPlotLongest)->Unit(benchmark::kMillisecond);

}  // namespace
