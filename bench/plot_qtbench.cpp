// Everything the Plot procedure does for a Dream log on the program's canvas: taking the rows
// of drmplot.txt, the passes over them, and the drawing on an ImageCanvas.
// Run: build/bench/plot_qtbench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/app_folder.h"
#include "logs/long_log_import.h"
#include "logs/sample_files.h"
#include "logs/sample_row.h"
#include "plot/main_plot.h"
#include "plot/ui/image_canvas.h"
#include "support/log_generator.h"

namespace {

namespace fs = std::filesystem;

fs::path SampleFileOf(long long rows) {
  fs::path p = kestrin::bench::BenchFolder() / ("drmplot-" + std::to_string(rows) + ".txt");
  if (!fs::exists(p)) {
    // About 70 bytes a row: ask for the bytes of `rows` rows, then keep exactly that many.
    kestrin::bench::GenerateSampleFile(p, static_cast<std::uint64_t>(rows) * 80);
    std::vector<kestrin::SampleRow> all;
    kestrin::ForEachSampleRow(p, [&](const kestrin::SampleRow& r) {
      all.push_back(r);
      return static_cast<long long>(all.size()) < rows;
    });
    std::string text;
    for (const auto& r : all) kestrin::AppendSampleRow(&text, r);
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  return p;
}

// An application folder whose drmplot.txt holds `rows` rows.
kestrin::AppFolder FolderWithRows(long long rows) {
  fs::path folder = kestrin::bench::BenchFolder() / ("plotfolder-" + std::to_string(rows));
  fs::create_directories(folder);
  fs::copy_file(SampleFileOf(rows), folder / "drmplot.txt", fs::copy_options::overwrite_existing);
  return kestrin::AppFolder(folder);
}

// As the program plots a log again (a trace switched, a marker shown): the sample files hold
// the rows the selection handed over, and only look whether the file changed since.
void BM_PlotLog(benchmark::State& state) {
  kestrin::AppFolder folder = FolderWithRows(state.range(0));
  kestrin::SampleFiles samples(folder);
  kestrin::ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  for (auto _ : state) {
    kestrin::PlotRequest in;
    in.rows = samples.Rows(kestrin::SampleFile::kMain);
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(r.rows);
    benchmark::DoNotOptimize(canvas.image().constBits());  // finish the painting
  }
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlotLog)->Arg(3600)->Arg(86400)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same redraw in a main window grown to 1920 x 1080 (the field takes the room), as a
// resize or a maximised window draws it, beside the first size above.
void BM_PlotLogAt1920x1080(benchmark::State& state) {
  kestrin::AppFolder folder = FolderWithRows(state.range(0));
  kestrin::SampleFiles samples(folder);
  kestrin::ImageCanvas canvas(1920, 1080, 1.0, QColor(240, 240, 240));
  canvas.SetGeometry(kestrin::PlotGeometry{1920.0 - 989, 1080.0 - 566});
  for (auto _ : state) {
    kestrin::PlotRequest in;
    in.rows = samples.Rows(kestrin::SampleFile::kMain);
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(r.rows);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlotLogAt1920x1080)
    ->Arg(3600)
    ->Arg(86400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A plot of drmplot.txt that nobody handed over: read and parsed from the file first.
void BM_PlotNewLog(benchmark::State& state) {
  kestrin::AppFolder folder = FolderWithRows(state.range(0));
  kestrin::ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  for (auto _ : state) {
    kestrin::SampleFiles samples(folder);
    kestrin::PlotRequest in;
    in.rows = samples.Rows(kestrin::SampleFile::kMain);
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_PlotNewLog)->Arg(3600)->Arg(86400)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlotPassesOnly(benchmark::State& state) {
  fs::path file = SampleFileOf(state.range(0));
  std::vector<kestrin::SampleRow> rows;
  kestrin::ForEachSampleRow(file, [&](const kestrin::SampleRow& r) {
    rows.push_back(r);
    return true;
  });
  kestrin::PlotRequest in;
  in.rows = &rows;
  kestrin::ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  for (auto _ : state) {
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_PlotPassesOnly)->Arg(86400)->Unit(benchmark::kMillisecond)->UseRealTime();

// A library whose long log ran for 24 hours: one log of 86,400 rows.
const fs::path& DayFolder() {
  static const fs::path folder = [] {
    fs::path f = kestrin::bench::BenchFolder() / "dayselect";
    if (!fs::exists(f / "compress.txt")) {
      kestrin::bench::GeneratorOptions o;
      o.runs = 1;
      o.target_bytes = 86400ull * 102;  // about 102 bytes a row without the extra columns
      kestrin::bench::GeneratedLogs g = kestrin::bench::GenerateLogs(f, o);
      kestrin::ImportLongLog(g.long_log, f / "compress.txt");
    }
    return f;
  }();
  return folder;
}

// A day's log as the listener selects it: the newest log of the day's library, its rows
// copied into drmplot.txt and kept parsed, then plotted to the finished image.
void BM_SelectAndPlotDay(benchmark::State& state) {
  const fs::path& folder = DayFolder();
  kestrin::AppFolder app(folder);
  kestrin::SampleFiles samples(app);
  kestrin::ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  size_t rows = 0;
  for (auto _ : state) {
    // The import said where the newest log's heading stands: at the top, the only log.
    kestrin::RowCopy copy = samples.CopyNewestFromLibrary(kestrin::SampleFile::kMain, 0, 1);
    kestrin::PlotRequest in;
    in.rows = samples.Rows(kestrin::SampleFile::kMain);
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(canvas.image().constBits());
    rows = static_cast<size_t>(copy.rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SelectAndPlotDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// `wc -l` on the day's compress.txt, the measure beside the selection and plot.
void BM_WcLinesOfDay(benchmark::State& state) {
  const fs::path compress = DayFolder() / "compress.txt";
  const std::string command = "wc -l < '" + compress.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("wc failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(compress)));
}
BENCHMARK(BM_WcLinesOfDay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
