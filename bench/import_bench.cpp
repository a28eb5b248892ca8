// The long-log import end to end (read, parse, write compress.txt) on a receiver-shaped
// long log of about 100 MB, beside `wc -l` on the same file; the import also with LF and with
// CR alone as line ends, which the reader finds differently from CR LF.
// Run: build/bench/import_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "logs/header_extraction.h"
#include "logs/long_log_import.h"
#include "support/log_generator.h"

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

// CPU time (user and system, every thread) of this process, or of its waited-for children,
// in ms.
double CpuMs(int who, bool system_only = false) {
  rusage u{};
  getrusage(who, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return (system_only ? 0 : ms(u.ru_utime)) + ms(u.ru_stime);
}

// `cat` of the long log: the CPU it takes to read the bytes, the yardstick of the import's.
void BM_Cat(benchmark::State& state) {
  const auto& logs = Logs();
  std::string cmd = "cat '" + logs.long_log.string() + "' > /dev/null";
  const double cpu_before = CpuMs(RUSAGE_CHILDREN);
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("cat failed");
  }
  state.counters["cpu_ms"] = (CpuMs(RUSAGE_CHILDREN) - cpu_before) / state.iterations();
}
BENCHMARK(BM_Cat)->Unit(benchmark::kMillisecond)->UseRealTime();

// cat copying the file into a file of the same disk, as the import writes its library (of
// about half the size): the reading and the writing without the parsing.
void BM_CatToFile(benchmark::State& state) {
  const auto& logs = Logs();
  const fs::path copy = kestrin::bench::BenchFolder() / "import" / "cat-copy";
  std::string cmd = "cat '" + logs.long_log.string() + "' > '" + copy.string() + "'";
  const double cpu_before = CpuMs(RUSAGE_CHILDREN);
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("cat failed");
  }
  state.counters["cpu_ms"] = (CpuMs(RUSAGE_CHILDREN) - cpu_before) / state.iterations();
  fs::remove(copy);
}
BENCHMARK(BM_CatToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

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
  double cpu = 0, system = 0;
  for (auto _ : state) {
    // An import writes a new file (compress.txt.new), never over one of its own size.
    state.PauseTiming();
    fs::remove(out);
    const double cpu_before = CpuMs(RUSAGE_SELF);
    const double system_before = CpuMs(RUSAGE_SELF, true);
    state.ResumeTiming();
    kestrin::LongLogImport r = kestrin::ImportLongLog(logs.long_log, out);
    state.PauseTiming();
    cpu += CpuMs(RUSAGE_SELF) - cpu_before;
    system += CpuMs(RUSAGE_SELF, true) - system_before;
    state.ResumeTiming();
    if (!r.opened || r.write_failed) state.SkipWithError("import failed");
    rows = r.rows_written;
  }
  // Both threads' CPU, the reading, parsing, writing and the final flush's share, and of it
  // the system's (reading, writing, flushing).
  state.counters["cpu_ms"] = cpu / state.iterations();
  state.counters["system_ms"] = system / state.iterations();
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
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(out);
    const double cpu_before = CpuMs(RUSAGE_SELF);
    state.ResumeTiming();
    kestrin::LongLogImport r = kestrin::ImportLongLog(logs.long_log, out, {}, nullptr, one_thread);
    state.PauseTiming();
    cpu += CpuMs(RUSAGE_SELF) - cpu_before;
    state.ResumeTiming();
    if (!r.opened || r.write_failed) state.SkipWithError("import failed");
  }
  state.counters["cpu_ms"] = cpu / state.iterations();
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

// The yardstick of the import's wall time: the long log read and as many bytes as the import
// writes written to a new file and flushed to the disk, in 1 MB blocks, with nothing parsed.
void BM_ReadWriteSync1Gb(benchmark::State& state) {
  const auto& logs = LargeLog();
  const fs::path folder = kestrin::bench::BenchFolder() / "import-1gb";
  const fs::path out = folder / "copy.txt";
  const std::uint64_t written =
      fs::exists(folder / "compress.txt") ? fs::file_size(folder / "compress.txt") : 0;
  std::string block(1 << 20, '\0');
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(out);
    state.ResumeTiming();
    std::FILE* in = std::fopen(logs.long_log.c_str(), "rb");
    std::FILE* to = std::fopen(out.c_str(), "wb");
    if (!in || !to) {
      state.SkipWithError("cannot open");
      break;
    }
    std::uint64_t left = written;
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), in)) > 0) {
      const size_t w = static_cast<size_t>(std::min<std::uint64_t>(n, left));
      std::fwrite(block.data(), 1, w, to);
      left -= w;
    }
    std::fflush(to);
    ::fsync(::fileno(to));
    std::fclose(to);
    std::fclose(in);
  }
  fs::remove(out);
  state.counters["written_mb"] = static_cast<double>(written) / (1 << 20);
}
BENCHMARK(BM_ReadWriteSync1Gb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A header file of `logs` logging runs of an hour each, as a listener's DreamLog.txt grows.
fs::path HeaderFileOf(int logs) {
  const fs::path file =
      kestrin::bench::BenchFolder() / ("headers-" + std::to_string(logs)) / "DreamLog.txt";
  if (!fs::exists(file)) kestrin::bench::WriteHourlyHeaderFile(file, logs, false);
  return file;
}

void BM_WcLinesHeaderFile(benchmark::State& state) {
  const fs::path file = HeaderFileOf(static_cast<int>(state.range(0)));
  std::string cmd = "wc -l < '" + file.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("wc failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_WcLinesHeaderFile)
    ->Arg(7000)
    ->Arg(70000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Steps A and B of an update: the header file read a piece at a time into the two staged
// library files, flushed to the disk. Run alone (--benchmark_filter=HeaderFile) for a peak
// memory that is its own.
void BM_StageHeaderFile(benchmark::State& state) {
  const fs::path file = HeaderFileOf(static_cast<int>(state.range(0)));
  const fs::path folder = file.parent_path();
  int minute_lines = 0;
  for (auto _ : state) {
    kestrin::HeaderStaging r = kestrin::WriteHeaderLibraryFiles(
        file, folder / "DreamLogHeaders.txt.new", folder / "bitrate_log.txt.new");
    if (!r) state.SkipWithError("staging failed");
    minute_lines = r.minute_lines;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
  state.counters["logs"] = minute_lines;
  state.counters["peak_rss_mb"] = PeakResidentMb();
}
BENCHMARK(BM_StageHeaderFile)->Arg(7000)->Arg(70000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
