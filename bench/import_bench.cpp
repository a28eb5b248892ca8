// The long-log import end to end (read, parse, write compress.txt) on a receiver-shaped
// long log of about 100 MB, beside `wc -l` on the same file; the import also with LF and with
// CR alone as line ends, which the reader finds differently from CR LF.
// Run: build/bench/import_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "log_generator.h"
#include "logs/log_update.h"

namespace {

namespace fs = std::filesystem;

kestrin::bench::GeneratedLogs LogsEndingIn(const char* folder_name, const char* line_end) {
  kestrin::bench::GeneratorOptions o;
  o.signal_level = true;
  o.position = true;  // 14 values a row, as with all of the receiver's logging switched on
  o.line_end = line_end;
  fs::path folder = kestrin::bench::BenchFolder() / folder_name;
  kestrin::bench::GeneratedLogs g;
  if (fs::exists(folder / "DreamLogLong.csv")) {
    g.header_file = folder / "DreamLog.txt";
    g.long_log = folder / "DreamLogLong.csv";
    g.long_log_bytes = fs::file_size(g.long_log);
    return g;
  }
  return kestrin::bench::GenerateLogs(folder, o);
}

const kestrin::bench::GeneratedLogs& Logs(int line_end = 0) {
  static const kestrin::bench::GeneratedLogs logs[] = {LogsEndingIn("import", "\r\n"),
                                                       LogsEndingIn("import-lf", "\n"),
                                                       LogsEndingIn("import-cr", "\r")};
  return logs[line_end];
}

// Peak resident memory of this process so far, in MB.
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
    status.ignore(256, '\n');
  }
  return 0;
}

void BM_WcLines(benchmark::State& state) {
  const auto& logs = Logs();
  std::string cmd = "wc -l < '" + logs.long_log.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("wc failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(logs.long_log_bytes));
}
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: 0 CR LF, 1 LF, 2 CR alone.
void BM_ImportLongLog(benchmark::State& state) {
  const auto& logs = Logs(static_cast<int>(state.range(0)));
  fs::path out = kestrin::bench::BenchFolder() / "import" / "compress.txt";
  std::uint64_t rows = 0;
  for (auto _ : state) {
    // An import writes a new file (compress.txt.new), never over one of its own size.
    state.PauseTiming();
    fs::remove(out);
    state.ResumeTiming();
    kestrin::LongLogImport r = kestrin::ImportLongLog(logs.long_log, out);
    if (!r.opened || r.write_failed) state.SkipWithError("import failed");
    rows = r.rows_written;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(logs.long_log_bytes));
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["peak_rss_mb"] = PeakResidentMb();
}
BENCHMARK(BM_ImportLongLog)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same import read on one thread, line by line.
void BM_ImportLongLogOneThread(benchmark::State& state) {
  const auto& logs = Logs();
  fs::path out = kestrin::bench::BenchFolder() / "import" / "compress.txt";
  kestrin::ImportWays one_thread;
  one_thread.half_window = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(out);
    state.ResumeTiming();
    kestrin::LongLogImport r = kestrin::ImportLongLog(logs.long_log, out, {}, nullptr, one_thread);
    if (!r.opened || r.write_failed) state.SkipWithError("import failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(logs.long_log_bytes));
}
BENCHMARK(BM_ImportLongLogOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// A long log of about 1 GB (a listener who never started a fresh one), beside `wc -l` on it.
const kestrin::bench::GeneratedLogs& LargeLog() {
  static const kestrin::bench::GeneratedLogs logs = [] {
    kestrin::bench::GeneratorOptions o;
    o.signal_level = true;
    o.position = true;
    o.target_bytes = std::uint64_t{1} << 30;
    fs::path folder = kestrin::bench::BenchFolder() / "import-1gb";
    if (fs::exists(folder / "DreamLogLong.csv")) {
      kestrin::bench::GeneratedLogs g;
      g.long_log = folder / "DreamLogLong.csv";
      g.long_log_bytes = fs::file_size(g.long_log);
      return g;
    }
    return kestrin::bench::GenerateLogs(folder, o);
  }();
  return logs;
}

void BM_WcLines1Gb(benchmark::State& state) {
  const auto& logs = LargeLog();
  std::string cmd = "wc -l < '" + logs.long_log.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("wc failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(logs.long_log_bytes));
}
BENCHMARK(BM_WcLines1Gb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ImportLongLog1Gb(benchmark::State& state) {
  const auto& logs = LargeLog();
  fs::path out = kestrin::bench::BenchFolder() / "import-1gb" / "compress.txt";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(out);
    state.ResumeTiming();
    kestrin::LongLogImport r = kestrin::ImportLongLog(logs.long_log, out);
    if (!r.opened || r.write_failed) state.SkipWithError("import failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(logs.long_log_bytes));
  state.counters["peak_rss_mb"] = PeakResidentMb();
}
BENCHMARK(BM_ImportLongLog1Gb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
