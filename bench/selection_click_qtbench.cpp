// A click on a log in the main window's list, as the user makes it: the row chosen, the
// selection's copy from the library, the plot, the panel and the site lookup, until the plot
// area has painted the new plot. Libraries of two runs of one hour, one day and seven days;
// the two logs are clicked by turns (the newest is read from where the import wrote it, the
// other from the top of compress.txt). Beside it the same work without the window (the copy,
// the copy for Restore and the plot on the program's canvas), and `cat` of the library.
// Run: build/bench/selection_click_qtbench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QObject>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "base/app_folder.h"
#include "imported_library.h"
#include "logs/sample_files.h"
#include "logs/ui/log_list_frame.h"
#include "logs/ui/log_list_handler.h"
#include "paint_counter.h"
#include "plot/main_plot.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "quiet_ui.h"

namespace {

namespace fs = std::filesystem;

// An application folder whose library holds two logs of `rows` rows each.
fs::path LibraryOf(long long rows) {
  return kestrin::bench::ImportedLibrary("click-" + std::to_string(rows), 2,
                                         static_cast<std::uint64_t>(rows));
}

// The main window loaded on the library, shown, with its logs listed.
kestrin::MainWindowParts& ShowLogsOf(kestrin::MainWindow& w) {
  kestrin::MainWindowParts& p = w.parts();
  w.Load();
  p.geo.DontAsk4Updates = 1;
  w.show();
  p.log_list->ShowLogs();
  return p;
}

void BM_ClickToPaintedPlot(benchmark::State& state) {
  const fs::path folder = LibraryOf(state.range(0));
  kestrin::bench::QuietUi ui;
  kestrin::MainWindow w(kestrin::AppFolder(folder), ui, "/nonexistent");
  kestrin::MainWindowParts& p = ShowLogsOf(w);
  kestrin::bench::PaintCounter counter;
  p.plot_area->installEventFilter(&counter);
  auto* list = p.log_list_frame->findChild<QListWidget*>("List1");
  QCoreApplication::processEvents();
  ::sync();  // the start's writes are not left to the disk while the clicks are timed
  int row = 0;
  for (auto _ : state) {
    const int before = counter.paints;
    list->setCurrentRow(row);
    for (int i = 0; i < 1000 && counter.paints == before; ++i) {
      QCoreApplication::processEvents();
    }
    if (counter.paints == before) state.SkipWithError("the plot was not painted");
    row = 1 - row;
  }
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ClickToPaintedPlot)
    ->Arg(3600)
    ->Arg(86400)
    ->Arg(604800)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The readout under the pointer: one move of the pointer over the plotted log, through the
// plot area and the readout's handler, until the readout's text and line are placed (their
// painting follows with the screen's next frame).
void BM_ReadoutPointerMove(benchmark::State& state) {
  const fs::path folder = LibraryOf(state.range(0));
  kestrin::bench::QuietUi ui;
  kestrin::MainWindow w(kestrin::AppFolder(folder), ui, "/nonexistent");
  kestrin::MainWindowParts& p = ShowLogsOf(w);
  p.log_list_frame->findChild<QListWidget*>("List1")->setCurrentRow(0);
  QCoreApplication::processEvents();
  kestrin::PlotArea* area = p.plot_area;
  QLabel* readout = area->readout_label();
  int x = 30;
  for (auto _ : state) {
    const QPoint at(x, 240);
    QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    benchmark::DoNotOptimize(readout->text().size());
    x = x < 870 ? x + 7 : 30;
  }
  if (!readout->isVisible()) state.SkipWithError("no readout");
}
BENCHMARK(BM_ReadoutPointerMove)->Arg(86400)->Arg(604800)->Unit(benchmark::kMicrosecond);

// The core of the same click: the log's rows copied from the library and kept parsed, drmplot.tmp
// kept for Restore, and the plot drawn on the program's canvas.
void BM_CoreSelectAndPlot(benchmark::State& state) {
  const fs::path folder = LibraryOf(state.range(0));
  kestrin::AppFolder app(folder);
  kestrin::SampleFiles samples(app);
  kestrin::ImageCanvas canvas(989, 566, 1.0, QColor(240, 240, 240));
  int row = 0;
  for (auto _ : state) {
    samples.CopyFromLibrary(kestrin::SampleFile::kMain, row + 1, 2);
    samples.KeepMainCopy();
    kestrin::PlotRequest in;
    in.rows = samples.Rows(kestrin::SampleFile::kMain);
    kestrin::PlotResult r = kestrin::PlotDreamLog(canvas, in);
    benchmark::DoNotOptimize(canvas.image().constBits());
    row = 1 - row;
  }
}
BENCHMARK(BM_CoreSelectAndPlot)
    ->Arg(3600)
    ->Arg(86400)
    ->Arg(604800)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// `cat` of the library the clicks read from, for scale.
void BM_CatLibrary(benchmark::State& state) {
  const fs::path compress = LibraryOf(state.range(0)) / "compress.txt";
  const std::string command = "cat '" + compress.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(compress)));
}
BENCHMARK(BM_CatLibrary)
    ->Arg(3600)
    ->Arg(86400)
    ->Arg(604800)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
