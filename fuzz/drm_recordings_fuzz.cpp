// A file of recordings, as DRM Software Radio writes its log and Dream its multi-recording
// DreamLog.txt: split into lines and recordings, listed, and each recording the list gives
// plotted both ways (DRM Software Radio, DRM Calc).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "receivers/drm_calc_log.h"
#include "receivers/drm_recording_file.h"
#include "receivers/drm_software_radio_log.h"
#include "receivers/list_entries.h"

using kestrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const kestrin::RecordingFileLines file = kestrin::SplitRecordingFile(text);
  // The lines are the file's, in order, without their line ends.
  const char* at = text.data();
  for (std::string_view line : file.lines) {
    Check(line.data() >= at && line.data() + line.size() <= text.data() + text.size());
    Check(line.find('\n') == std::string_view::npos && line.find('\r') == std::string_view::npos);
    at = line.data() + line.size();
  }
  const std::vector<kestrin::RecordingSpan> recordings = kestrin::FindRecordings(file);
  size_t next = 0;
  for (const kestrin::RecordingSpan& r : recordings) {
    Check(r.start >= next && r.start < r.end && r.end <= file.lines.size());
    next = r.end;
  }
  for (std::string_view line : file.lines) {
    const kestrin::DrmCalcRow row = kestrin::ReadDrmCalcRow(line);
    Check(std::isfinite(row.snr) && std::isfinite(row.fac) && std::isfinite(row.audio));
  }
  kestrin::NoRecordingsMessage(text, kestrin::kSoftwareRadioFiles);
  std::vector<std::string> entries = kestrin::StarttimeListEntries(text);
  // The first, the last and no entry selected; a list of one takes its only recording.
  std::vector<std::string> chosen = {""};
  if (!entries.empty()) {
    chosen.push_back(entries.front());
    chosen.push_back(entries.back());
  }
  for (const std::string& entry : chosen) {
    kestrin::OtherLogRequest request;
    request.file_text = text;
    request.selected_entry = entry;
    request.listed_entries = static_cast<int>(entries.size());
    request.ShowMax = request.ShowMin = 1;
    kestrin::fuzz::CheckingCanvas swr, calc;
    const kestrin::OtherLogPlot a = kestrin::PlotDrmSoftwareRadioLog(request, swr);
    const kestrin::OtherLogPlot b = kestrin::PlotDrmCalcLog(request, calc);
    // Nothing selected plots nothing.
    if (entry.empty()) Check(!a.plotted && !b.plotted);
    Check(a.runtime_minutes >= 0 && b.runtime_minutes >= 0);
  }
  return 0;
}
