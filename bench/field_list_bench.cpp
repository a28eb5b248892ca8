// Reading speed of the field-list text: the hot path of every import, selection and plot.
// Run: build/bench/field_list_bench  (files of about 100 MB are made once in the temp folder)
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

#include "base/field_list.h"
#include "base/line_reader.h"
#include "logs/sample_row.h"
#include "support/log_generator.h"

namespace {

namespace fs = std::filesystem;
using kestrin::bench::BenchFolder;

const fs::path& LongLog() {
  static const fs::path path = [] {
    kestrin::bench::GeneratorOptions o;
    o.signal_level = true;
    fs::path folder = BenchFolder() / "longlog";
    if (!fs::exists(folder / "DreamLogLong.csv")) kestrin::bench::GenerateLogs(folder, o);
    return folder / "DreamLogLong.csv";
  }();
  return path;
}

const fs::path& SampleFile() {
  static const fs::path path = [] {
    fs::path p = BenchFolder() / "compress-shaped.txt";
    if (!fs::exists(p)) kestrin::bench::GenerateSampleFile(p, 100u << 20);
    return p;
  }();
  return path;
}

// The floor any reader is measured against: counting the lines, as `wc -l` does.
void BM_LineCountBaseline(benchmark::State& state) {
  const fs::path& p = LongLog();
  for (auto _ : state) {
    std::FILE* f = std::fopen(p.c_str(), "rb");
    static char buf[1 << 20];
    size_t lines = 0, n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
      for (const char* q = buf; (q = static_cast<const char*>(std::memchr(q, '\n', buf + n - q)));
           ++q) {
        ++lines;
      }
    }
    std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(p)));
}
BENCHMARK(BM_LineCountBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every value of the receiver's long log split out, and its numbers parsed.
void BM_ReadLongLogFieldList(benchmark::State& state) {
  const fs::path& p = LongLog();
  for (auto _ : state) {
    kestrin::ChunkedLineReader reader(p);
    std::string_view line;
    std::string_view values[16];
    double sum = 0, d = 0;
    while (reader.Next(&line)) {
      size_t n = kestrin::SplitFieldLine(line, values, 16);
      for (size_t i = 3; i < n && i < 11; ++i) {
        if (kestrin::ParseNumber(values[i], &d)) sum += d;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(p)));
}
BENCHMARK(BM_ReadLongLogFieldList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's own sample rows, as the selection and the plots read them.
void BM_ReadSampleRows(benchmark::State& state) {
  const fs::path& p = SampleFile();
  for (auto _ : state) {
    double sum = 0;
    kestrin::ForEachSampleRow(p, [&](const kestrin::SampleRow& r) {
      sum += r.SNR;
      return true;
    });
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(p)));
}
BENCHMARK(BM_ReadSampleRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
