#pragma once
// An application folder whose library holds generated receiver logs imported as Update imports
// them, made once and kept in the benchmarks' folder for the next run.

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/app_folder.h"
#include "logs/library_update.h"
#include "support/log_generator.h"

namespace kestrin::bench {

// `runs` logs of `rows` rows each; the logs in BenchFolder()/<name>-logs, the application
// folder BenchFolder()/<name>.
inline std::filesystem::path ImportedLibrary(const std::string& name, int runs,
                                             std::uint64_t rows) {
  namespace fs = std::filesystem;
  const fs::path folder = BenchFolder() / name;
  if (fs::exists(folder / "compress.txt")) return folder;
  const fs::path source = BenchFolder() / (name + "-logs");
  if (!fs::exists(source / "DreamLogLong.csv")) {
    GeneratorOptions o;
    o.runs = runs;
    o.rows_per_run = rows;
    GenerateLogs(source, o);
  }
  fs::create_directories(folder);
  AppFolder app(folder);
  LibraryUpdate u(app);
  u.StageHeaderFile(source / "DreamLog.txt");
  u.StageLongLog(source / "DreamLogLong.csv");
  u.Commit();
  return folder;
}

}  // namespace kestrin::bench
