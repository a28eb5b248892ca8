// Listing and plotting the longest recording of a DRM Software Radio log and of a Dream log
// emulated as DRM Calc, on files a listener keeps for months: 300 recordings of 45 minutes
// and, among them, one of a whole day (1440 minute rows). The plots draw on a canvas that
// only counts, so the figures are the reading and the computing alone.
// Run: build/bench/other_logs_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "receivers/drm_calc_source.h"
#include "receivers/drm_software_radio_source.h"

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

constexpr int kRecordings = 300;
constexpr int kLongest = 150;  // the day-long recording stands in the middle of the file
constexpr int kDayRows = 1440;

// Minute rows whose SNR and audio move as a fading signal does.
int Snr(int i) { return 8 + (i * 7) % 19; }
int Audio(int i) { return i % 37 == 0 ? 0 : 1500 - (i * 13) % 200; }
int Fac(int i) { return i % 37 == 0 ? 0 : 150 - i % 9; }

std::string StartLine(int k) {
  char line[64];
  std::snprintf(line, sizeof line, "Starttime (UTC)  2026-%02d-%02d %02d:%02d:00", 1 + k / 28 % 12,
                1 + k % 28, (k * 5) % 24, (k * 7) % 60);
  return line;
}

std::string SoftwareRadioFile(std::string* longest_entry) {
  std::string t = "\r\n>>>>\r\nDRM Software Radio\r\nVersion 1.2.4\r\n";
  for (int k = 0; k < kRecordings; ++k) {
    const std::string start = StartLine(k);
    if (k == kLongest) *longest_entry = "7440 kHz" + start.substr(16);
    t += start + "\r\nFrequency        7440 kHz\r\nLatitude\r\nLongitude\r\n"
                 "Label            RRI\r\nBitrate          18.56 kbps\r\nMode             B\r\n"
                 "Bandwidth        10 kHz\r\n\r\nMINUTE  SNR     SYNC    AUDIO     TYPE\r\n";
    const int rows = k == kLongest ? kDayRows : 45;
    for (int i = 0; i < rows; ++i) {
      char row[64];
      std::snprintf(row, sizeof row, "  %04d   %2d      %3d  %4d      0\r\n", i, Snr(i), Fac(i),
                    Audio(i));
      t += row;
    }
    t += "\r\n<<<<\r\n\r\n\r\n>>>>\r\nDRM Software Radio\r\nVersion 1.2.4\r\n";
  }
  return t;
}

std::string DreamRunsFile(std::string* longest_entry) {
  std::string t;
  for (int k = 0; k < kRecordings; ++k) {
    const std::string start = StartLine(k);
    if (k == kLongest) *longest_entry = "7440 kHz" + start.substr(16);
    t += "\r\n>>>>\r\nDream\r\nSoftware Version 2.1.1\r\n" + start +
         "\r\nFrequency        7440 kHz\r\nLatitude         52\xb0"
         "31'N\r\nLongitude        13\xb0"
         "24'E\r\nLabel            RRI\r\nBitrate          18.56 kbps\r\nMode             B\r\n"
         "Bandwidth        10 kHz\r\n\r\nMINUTE  SNR     SYNC    AUDIO     TYPE\r\n";
    const int rows = k == kLongest ? kDayRows : 45;
    for (int i = 0; i < rows; ++i) {
      char row[64];
      std::snprintf(row, sizeof row, "  %04d   %2d      %3d  %4d/10      0\r\n", i, Snr(i),
                    Fac(i), Audio(i));
      t += row;
    }
    t += "\r\nSNR min:  8.0, max: 26.0\r\nCRC: \r\n<<<<\r\n\r\n";
  }
  return t;
}

struct Logs {
  OtherLogRequest software_radio, calc;
  Logs() {
    software_radio.file_text = SoftwareRadioFile(&software_radio.selected_entry);
    software_radio.listed_entries = kRecordings;
    calc.file_text = DreamRunsFile(&calc.selected_entry);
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
void BM_DrmCalcList(benchmark::State& state) { List<kestrin::DrmCalcSource>(state, TheLogs().calc); }
void BM_DrmCalcPlotLongest(benchmark::State& state) {
  Plot<kestrin::DrmCalcSource>(state, TheLogs().calc);
}

BENCHMARK(BM_DrmSoftwareRadioList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrmSoftwareRadioPlotLongest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrmCalcList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrmCalcPlotLongest)->Unit(benchmark::kMillisecond);

}  // namespace
