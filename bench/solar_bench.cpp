// The day-and-night strips of a 24-hour log: the sun's state each minute at the transmitter,
// the path's midpoint and the listener (1,440 minutes at three places).
// Run: build/bench/solar_bench
#include <benchmark/benchmark.h>

#include "geo/solar.h"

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

}  // namespace
