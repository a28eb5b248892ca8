// What runs after every selection and every Summary press on a 24-hour log (86,400 rows): the
// bit-error lists, the audio errors and the summary's figures. It must not be felt.
// Run: build/bench/error_analysis_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "plot/panel_state.h"
#include "stats/error_analysis.h"
#include "stats/summary.h"

namespace {

// A day of rows, one a second, with the errors of a fading evening: one row in fifty loses
// FAC and MSC, one in twenty decodes too little audio.
const std::vector<kestrin::SampleRow>& Day() {
  static const std::vector<kestrin::SampleRow> rows = [] {
    std::vector<kestrin::SampleRow> r(86400);
    for (size_t i = 0; i < r.size(); ++i) {
      kestrin::SampleRow& row = r[i];
      row.FreqMode = "7440/A0010";
      row.SampleDate = "2026-03-01";
      char t[32];
      std::snprintf(t, sizeof t, "%02zu:%02zu:%02zu.0", i / 3600, i / 60 % 60, i % 60);
      row.SampleTime = t;
      row.SNR = 20;
      row.SyncOK = 1;
      row.FacOK = row.MscOK = i % 50 == 0 ? 0 : 1;
      row.AudioFrames = 25;
      row.AudioOK = i % 20 == 0 ? 8 : 25;
    }
    return r;
  }();
  return rows;
}

void BM_ErrorsAndSummaryOfADay(benchmark::State& state) {
  const auto& rows = Day();
  kestrin::PanelState panel;
  for (auto _ : state) {
    kestrin::BitErrors bits = kestrin::AnalyseBitErrors(rows);
    kestrin::AudioErrors audio = kestrin::AnalyseAudioErrors(rows);
    kestrin::SummaryFigures f;
    kestrin::CollectStationFigures(panel, "A0010 from 00:00", &f);
    kestrin::GrowingSources g;
    g.runtime_minutes = 1440;
    g.bit_errors = &bits;
    kestrin::CollectGrowingFigures(panel, g, &f);
    std::string text = kestrin::SummaryFileText(f, kestrin::SummaryFileName(f));
    benchmark::DoNotOptimize(audio);
    benchmark::DoNotOptimize(text);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_ErrorsAndSummaryOfADay)->Unit(benchmark::kMillisecond);

}  // namespace
