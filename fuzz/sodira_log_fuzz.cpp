// A SoDiRa detailed log (*.dat) read and plotted, with the interval its counter gives and the
// list entry its file name gives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "receivers/list_entries.h"
#include "receivers/sodira_log.h"

using kestrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const kestrin::SoDiRaLog log = kestrin::ReadSoDiRaLog(text);
  // A log it cannot plot says why; the rows it keeps are whole ones.
  if (!log.problem) Check(log.rows.size() >= kestrin::kSoDiRaMinRows);
  if (log.rows.size() >= 2) kestrin::SoDiRaIntervalOf(log.rows[1].counter - log.rows[0].counter);
  for (bool thick : {false, true}) {
    kestrin::OtherLogRequest request;
    request.file_text = text;
    request.thick = thick;
    request.rough = thick;
    request.audio_width = thick ? 0 : 2;
    request.ShowMax = request.ShowMin = 1;
    kestrin::fuzz::CheckingCanvas canvas;
    const kestrin::OtherLogPlot plot = kestrin::PlotSoDiRaLog(request, canvas);
    // Traces are drawn only for a log that can be plotted, and a message says why not.
    Check(!plot.plotted || !log.problem);
    Check(plot.plotted || plot.message.has_value() || text.empty() || log.problem.has_value());
  }
  // The file's name, as a path the user picked.
  kestrin::SoDiRaListEntry(text);
  return 0;
}
