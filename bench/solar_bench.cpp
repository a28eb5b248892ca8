// The day-and-night strips of a 24-hour log: the sun's state each minute at the transmitter,
// the path's midpoint and the listener (1,440 minutes at three places).
// Run: build/bench/solar_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "geo/solar.h"
#include "geo/sun_strips.h"
#include "support/sample_rows.h"

namespace {

void BM_StripsOfADay(benchmark::State& state) {
  const kestrin::GeoPoint bern{46.948, 7.447}, sines{37.956, -8.869};
  const kestrin::GeoPoint mid = kestrin::GreatCircleMidpoint(bern, sines);
  const std::int64_t start = kestrin::UtcSeconds(2026, 3, 1, 18);
  for (auto _ : state) {
    auto states = kestrin::SunStatesByMinute({sines, mid, bern}, start, 1440);
    benchmark::DoNotOptimize(states.data());
  }
}
BENCHMARK(BM_StripsOfADay)->Unit(benchmark::kMillisecond);

// The strips as a plot draws them: a day's 86,400 rows placed, their minutes coloured at the
// three places, the segments drawn (on a canvas that only counts them).
class CountingCanvas : public kestrin::PlotCanvas {
 public:
  int segments = 0;
  void DrawSegment(double, double, double, double, kestrin::Rgb) override { ++segments; }
  void DrawLineTo(double, double, kestrin::Rgb) override {}
  void DrawDot(double, double, kestrin::Rgb) override {}
  void SetPenWidth(int) override {}
  void SetPenStyle(kestrin::PenStyle) override {}
  kestrin::Rgb FaceColour() const override { return {}; }
};

void BM_StripsOnADaysPlot(benchmark::State& state) {
  const std::vector<kestrin::SampleRow> rows = kestrin::testing::TimedRows(86400);
  const kestrin::LogPath path{kestrin::GeoPoint{37.956, -8.869}, kestrin::GeoPoint{46.948, 7.447}};
  CountingCanvas canvas;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kestrin::DrawSunStrips(canvas, rows, path));
  }
}
BENCHMARK(BM_StripsOnADaysPlot)->Unit(benchmark::kMillisecond);

}  // namespace
