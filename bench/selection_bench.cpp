// Selecting a log: its rows copied from the compress.txt of a library built from a
// receiver-shaped long log of about 100 MB, in one pass over compress.txt.
// Run: build/bench/selection_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "base/app_folder.h"
#include "logs/library_index.h"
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

namespace {

// A library of `mb` megabytes of logs of half an hour each (tens of thousands of logs at
// 5 GB), written straight in compress.txt's shape, with its index made once.
struct IndexedLibrary {
  fs::path folder;
  int logs = 0;
};

const IndexedLibrary& LibraryOfMb(int mb) {
  static std::map<int, IndexedLibrary> made;
  auto found = made.find(mb);
  if (found != made.end()) return found->second;
  IndexedLibrary lib;
  lib.folder = kestrin::bench::BenchFolder() / ("indexed-" + std::to_string(mb));
  fs::create_directories(lib.folder);
  std::string log =
      "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\",\"SNR\",\"SYNC\",\"FAC\",\"MSC\",\"AUDIO\","
      "\"AUDIOOK\",\"DOPPLER\",\"DELAY\"\r\n";
  kestrin::SampleRow r;
  r.FreqMode = "7440/A0010";
  r.SampleDate = "2026-03-01";
  r.SyncOK = r.FacOK = r.MscOK = 1;
  r.AudioFrames = r.AudioOK = 25;
  for (int s = 0; s < 1800; ++s) {
    char t[16];
    std::snprintf(t, sizeof t, "18:%02d:%02d.0", s / 60, s % 60);
    r.SampleTime = t;
    r.SNR = 15 + s % 100 / 10.0;
    r.Doppler = 0.5 + s % 7 / 10.0;
    r.Delay = 1 + s % 13 / 10.0;
    kestrin::AppendSampleRow(&log, r);
  }
  const std::uint64_t want = std::uint64_t(mb) << 20;
  lib.logs = static_cast<int>(want / log.size());
  const fs::path compress = lib.folder / "compress.txt";
  if (!fs::exists(compress) || fs::file_size(compress) != lib.logs * log.size()) {
    std::FILE* f = std::fopen(compress.c_str(), "wb");
    for (int i = 0; i < lib.logs; ++i) std::fwrite(log.data(), 1, log.size(), f);
    std::fclose(f);
  }
  kestrin::CurrentLibraryIndex(kestrin::AppFolder(lib.folder));
  return made.emplace(mb, lib).first->second;
}

// The newest (argument 1: 1) and the oldest log (1: 0) selected in a library of 100 MB and of
// 5 GB: the same work whatever the library's size. Beside it `cat` of one log's bytes.
void BM_SelectByTheIndex(benchmark::State& state) {
  const IndexedLibrary& lib = LibraryOfMb(static_cast<int>(state.range(0)));
  kestrin::AppFolder folder(lib.folder);
  kestrin::SampleFiles samples(folder);
  const int position = state.range(1) ? 1 : lib.logs;
  for (auto _ : state) {
    kestrin::RowCopy r = samples.CopyFromLibrary(kestrin::SampleFile::kMain, position, lib.logs);
    benchmark::DoNotOptimize(r.rows);
  }
  state.counters["logs"] = lib.logs;
}
BENCHMARK(BM_SelectByTheIndex)
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({5120, 1})
    ->Args({5120, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Making the index of the 5 GB library anew (an index lost or stale), beside `wc -l`.
void BM_IndexOf5Gb(benchmark::State& state) {
  const IndexedLibrary& lib = LibraryOfMb(5120);
  for (auto _ : state) {
    auto h = kestrin::ScanHeadings(lib.folder / "compress.txt");
    benchmark::DoNotOptimize(h->size());
  }
}
BENCHMARK(BM_IndexOf5Gb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_WcLinesOf5Gb(benchmark::State& state) {
  const IndexedLibrary& lib = LibraryOfMb(5120);
  const std::string command =
      "wc -l < '" + (lib.folder / "compress.txt").string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("wc failed");
  }
}
BENCHMARK(BM_WcLinesOf5Gb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
