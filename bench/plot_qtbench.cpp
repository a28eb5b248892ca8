// Everything the Plot procedure does for a Dream log on the program's canvas: reading
// drmplot.txt, the passes over its rows, and the drawing on an ImageCanvas.
// Run: build/bench/plot_qtbench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "log_generator.h"
#include "logs/sample_row.h"
#include "plot/main_plot.h"
#include "plot/ui/image_canvas.h"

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

// As the program plots a log again (a trace switched, a marker shown, auto plot): the rows'
// storage from the plot before is read into anew.
void BM_PlotLog(benchmark::State& state) {
  fs::path file = SampleFileOf(state.range(0));
  kestrin::ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  kestrin::PlotInput in;
  for (auto _ : state) {
    kestrin::ReadSampleFile(file, &in.rows);
    in.start_label = in.end_label = "time ";
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(r.rows);
    benchmark::DoNotOptimize(canvas.image().constBits());  // finish the painting
  }
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlotLog)->Arg(3600)->Arg(86400)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first plot of a newly selected log: its rows' storage is new.
void BM_PlotNewLog(benchmark::State& state) {
  fs::path file = SampleFileOf(state.range(0));
  kestrin::ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  for (auto _ : state) {
    kestrin::PlotInput in;
    kestrin::ReadSampleFile(file, &in.rows);
    in.start_label = in.end_label = "time ";
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_PlotNewLog)->Arg(3600)->Arg(86400)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlotPassesOnly(benchmark::State& state) {
  fs::path file = SampleFileOf(state.range(0));
  kestrin::PlotInput in;
  kestrin::ForEachSampleRow(file, [&](const kestrin::SampleRow& r) {
    in.rows.push_back(r);
    return true;
  });
  in.start_label = in.end_label = "time ";
  kestrin::ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  for (auto _ : state) {
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_PlotPassesOnly)->Arg(86400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
