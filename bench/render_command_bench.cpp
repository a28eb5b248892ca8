// `kestrin render --newest` of a 24-hour log as an unattended station runs it: the whole
// process, from its start to the PNG written, beside `kestrin --version` (a process that
// starts and ends without Qt) on the same machine.
// Run: build/bench/render_command_bench
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "imported_library.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// An application folder whose library holds one log of a day.
fs::path DayLibrary() { return kestrin::bench::ImportedLibrary("render-86400", 1, 86400); }

// Runs the program with `args` and waits for it; false unless it ended with 0.
bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = KESTRIN_PROGRAM;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_RenderNewestDay(benchmark::State& state) {
  const fs::path folder = DayLibrary();
  const std::string png = (kestrin::bench::BenchFolder() / "render-newest.png").string();
  for (auto _ : state) {
    if (!Run({"--folder", folder.string(), "render", "--newest", "--png", png})) {
      state.SkipWithError("render failed");
      break;
    }
  }
}
BENCHMARK(BM_RenderNewestDay)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VersionProcess(benchmark::State& state) {
  const fs::path folder = DayLibrary();
  for (auto _ : state) Run({"--folder", folder.string(), "--version"});
}
BENCHMARK(BM_VersionProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
