// Selecting a log: its rows copied from the compress.txt of a library built from a
// receiver-shaped long log of about 100 MB, in one pass over compress.txt.
// Run: build/bench/selection_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/app_folder.h"
#include "logs/log_list.h"
#include "logs/long_log_import.h"
#include "logs/sample_files.h"
#include "support/log_generator.h"

namespace {

namespace fs = std::filesystem;

struct Library {
  fs::path compress;
  int logs = 0;
  std::uint64_t bytes = 0;
};

Library MakeLibrary(const char* name, std::uint64_t long_log_bytes) {
  fs::path folder = kestrin::bench::BenchFolder() / name;
  fs::path long_log = folder / "DreamLogLong.csv";
  kestrin::bench::GeneratorOptions o;
  o.runs = 12;
  o.target_bytes = long_log_bytes;
  if (!fs::exists(long_log)) kestrin::bench::GenerateLogs(folder, o);
  Library l;
  l.compress = folder / "compress.txt";
  kestrin::LongLogImport r = kestrin::ImportLongLog(long_log, l.compress);
  l.logs = r.logs_found;
  l.bytes = fs::file_size(l.compress);
  return l;
}

// A library of a listener who has logged for months: about 500 MB of compress.txt.
const Library& LargeLibrary() {
  static const Library lib = MakeLibrary("selection-large", std::uint64_t{720} << 20);
  return lib;
}

const Library& TheLibrary() {
  static const Library lib = MakeLibrary("selection", std::uint64_t{100} << 20);
  return lib;
}

// The newest log stands last in compress.txt: the whole file is read to reach it.
void SelectNewestLog(benchmark::State& state, const Library& lib) {
  fs::path target = lib.compress.parent_path() / "drmplot.txt";
  for (auto _ : state) {
    kestrin::RowCopy r = kestrin::CopyLogRows(lib.compress, target, 1, lib.logs);
    benchmark::DoNotOptimize(r.rows);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(lib.bytes));
  state.counters["compress_mb"] = static_cast<double>(lib.bytes) / 1e6;
}

void BM_SelectNewestLog(benchmark::State& state) { SelectNewestLog(state, TheLibrary()); }
BENCHMARK(BM_SelectNewestLog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on the large library, beside `wc -l` on its compress.txt.
void BM_SelectNewestLogOf500Mb(benchmark::State& state) { SelectNewestLog(state, LargeLibrary()); }
BENCHMARK(BM_SelectNewestLogOf500Mb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WcLinesOf500Mb(benchmark::State& state) {
  const Library& lib = LargeLibrary();
  const std::string command = "wc -l < '" + lib.compress.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("wc failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(lib.bytes));
}
BENCHMARK(BM_WcLinesOf500Mb)->Unit(benchmark::kMillisecond)->UseRealTime();

// The oldest log stands first: the copy stops at the next heading row.
void BM_SelectOldestLog(benchmark::State& state) {
  const Library& lib = TheLibrary();
  fs::path target = kestrin::bench::BenchFolder() / "selection" / "drmplot.txt";
  for (auto _ : state) {
    kestrin::RowCopy r = kestrin::CopyLogRows(lib.compress, target, lib.logs, lib.logs);
    benchmark::DoNotOptimize(r.rows);
  }
}
BENCHMARK(BM_SelectOldestLog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The selection as the program runs it: the newest log copied and its rows kept parsed for
// the plot and the site lookup, which then read nothing again.
void BM_SelectNewestLogKeepingItsRows(benchmark::State& state) {
  const Library& lib = TheLibrary();
  kestrin::AppFolder folder(lib.compress.parent_path());
  kestrin::SampleFiles samples(folder);
  for (auto _ : state) {
    kestrin::RowCopy r = samples.CopyFromLibrary(kestrin::SampleFile::kMain, 1, lib.logs);
    benchmark::DoNotOptimize(samples.Rows(kestrin::SampleFile::kMain)->size());
    benchmark::DoNotOptimize(r.rows);
  }
}
BENCHMARK(BM_SelectNewestLogKeepingItsRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
