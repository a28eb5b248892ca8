// The readers of the folder's own files that a start reads (profiles.txt, the sites list,
// MyLocations.txt, Dream.ini), on hostile files of commas and of empty lines: each must take
// time in proportion to the file's size, so a damaged file of megabytes cannot stall a start.
// Run: build/bench/folder_files_bench
#include <benchmark/benchmark.h>

#include <string>

#include "geo/locations.h"
#include "geo/sites_list.h"
#include "publish/profiles.h"
#include "schedule/dream_interface.h"

namespace {

// Argument 0: commas; 1: empty lines; 2: commas and quotes. Size in KB as the second argument.
std::string Hostile(int kind, std::int64_t kb) {
  const size_t n = static_cast<size_t>(kb) * 1024;
  switch (kind) {
    case 0:
      return std::string(n, ',');
    case 1: {
      std::string s;
      for (size_t i = 0; i < n / 2; ++i) s += "\r\n";
      return s;
    }
    default: {
      std::string s;
      while (s.size() < n) s += "\"a\",";
      return s;
    }
  }
}

template <typename Read>
void Run(benchmark::State& state, Read read) {
  const std::string text = Hostile(static_cast<int>(state.range(0)), state.range(1));
  for (auto _ : state) read(text);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_Profiles(benchmark::State& state) {
  Run(state, [](const std::string& t) { benchmark::DoNotOptimize(kestrin::ReadProfilesFile(t)); });
}
void BM_SitesList(benchmark::State& state) {
  Run(state, [](const std::string& t) { benchmark::DoNotOptimize(kestrin::ParseSitesList(t)); });
}
void BM_Locations(benchmark::State& state) {
  Run(state, [](const std::string& t) { benchmark::DoNotOptimize(kestrin::ReadLocationsFile(t)); });
}
void BM_DreamIni(benchmark::State& state) {
  Run(state, [](const std::string& t) {
    bool changed = false;
    benchmark::DoNotOptimize(kestrin::FixDreamIniText(t, &changed));
  });
}

// Twice the size should take twice the time.
#define SIZES ->ArgsProduct({{0, 1, 2}, {1024, 8192}})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Profiles) SIZES;
BENCHMARK(BM_SitesList) SIZES;
BENCHMARK(BM_Locations) SIZES;
BENCHMARK(BM_DreamIni) SIZES;

}  // namespace
