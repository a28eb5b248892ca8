// The RF level files: a G33DDC logFile.csv read and drawn as the RF trace over a span the
// input also gives, the window's list choices of winradio.txt, and rxlevel.txt's S-meter
// readings read, written back and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "annotate/g33ddc_log.h"
#include "annotate/smeter_levels.h"
#include "fuzz_support.h"

using kestrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const kestrin::G33ddcLog log = kestrin::ReadG33ddcLog(text);
  for (const kestrin::G33ddcRow& row : log.rows) {
    Check(row.seconds >= 0 && row.seconds < 24 * 3600 + 60 && std::isfinite(row.dbm));
  }
  kestrin::ResolutionText(log);
  const int factor = kestrin::PlotFactorFor(log);
  Check(factor >= 1);
  // The span from the first and last rows the file gives, and a span of a day.
  std::string first = log.rows.empty() ? "00:00:00" : log.rows.front().hhmmss;
  std::string last = log.rows.empty() ? "23:59:59" : log.rows.back().hhmmss;
  for (const auto& [from, to] :
       {std::pair{first, last}, std::pair{std::string("00:00:00"), std::string("23:59:59")}}) {
    kestrin::RfTraceChoices choices;
    choices.factor = factor;
    choices.labels = true;
    choices.show_dbm = (size & 1) != 0;
    kestrin::fuzz::CheckingCanvas canvas;
    kestrin::DrawRfTrace(canvas, log, choices, from, to);
  }

  const std::array<int, 7> choices = kestrin::ReadRfChoices(text);
  for (int c : choices) Check(c >= 1 && c <= 999);

  if (std::optional<kestrin::SmeterReadings> readings = kestrin::ReadRxLevel(text)) {
    // What is written reads back as itself.
    const std::string record = kestrin::RxLevelRecord(*readings);
    std::optional<kestrin::SmeterReadings> again = kestrin::ReadRxLevel(record);
    Check(again.has_value());
    Check(kestrin::RxLevelRecord(*again) == record);
    kestrin::fuzz::CheckingCanvas canvas;
    kestrin::DrawSmeterLevels(canvas, *readings);
    for (const std::string& field : readings->fields) {
      kestrin::ConvertReading(field, readings->unit);
    }
  }
  return 0;
}
