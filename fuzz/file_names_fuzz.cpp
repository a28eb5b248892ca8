// Names of files made from what a log or the user wrote: SafeFileName itself, and the names
// of saved logs, summaries, screenshots and Dream dumps built from a log's texts. None holds a
// separator or a way up, each stays in its folder, and SafeFileName leaves a safe name as it
// is.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_name.h"
#include "fuzz_support.h"
#include "logs/sample_row.h"
#include "logs/saved_log.h"
#include "publish/screenshot.h"
#include "stats/summary.h"

using kestrin::fuzz::Check;

namespace {

// A name that stays in the folder it is put in.
void CheckStaysInItsFolder(const std::string& name, size_t max_bytes) {
  Check(!name.empty() && name.size() <= max_bytes);
  Check(name.find('/') == std::string::npos && name.find('\\') == std::string::npos);
  Check(name.find('\0') == std::string::npos);
  Check(name.find("..") == std::string::npos && name != ".");
  const std::filesystem::path folder = "/folder";
  Check((folder / name).parent_path() == folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const std::string safe = kestrin::SafeFileName(text);
  CheckStaysInItsFolder(safe, 240);
  Check(kestrin::SafeFileName(safe) == safe);  // the same rules do nothing more

  // The log's texts, cut out of the input.
  std::vector<std::string> parts;
  size_t from = 0;
  while (parts.size() < 8) {
    const size_t bar = text.find('|', from);
    parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  parts.resize(8);
  // 240 bytes and what is added to a name on its way to the disk (".png").
  constexpr size_t kWithEnding = 244;
  CheckStaysInItsFolder(kestrin::ScreenshotName(parts[0], parts[1], parts[2], parts[3], parts[4]),
                        kWithEnding);
  CheckStaysInItsFolder(kestrin::DreamDumpName(parts[0], parts[1], parts[2], parts[3], parts[4]),
                        kWithEnding);
  kestrin::SummaryFigures figures;
  figures.label = parts[0];
  figures.frequency = parts[1];
  figures.date = parts[2];
  figures.start_time = parts[3];
  CheckStaysInItsFolder(kestrin::SummaryFileName(figures), kWithEnding);

  std::vector<kestrin::SampleRow> rows(2);
  for (kestrin::SampleRow& row : rows) {
    row.FreqMode.Assign(parts[5].substr(0, 11));
    row.SampleDate.Assign(parts[6].substr(0, 10));
    row.SampleTime.Assign(parts[7].substr(0, 10));
  }
  const std::string saved = kestrin::SavedLogName(rows, parts[0], parts[1], parts[2]);
  if (!saved.empty()) {
    CheckStaysInItsFolder(saved, kWithEnding);
    CheckStaysInItsFolder(kestrin::SampleFileNameOf(saved), kWithEnding + 1);
    CheckStaysInItsFolder(kestrin::InfoFileNameOf(saved), kWithEnding);
  }
  return 0;
}
