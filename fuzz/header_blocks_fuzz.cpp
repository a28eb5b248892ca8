// A receiver's header file (DreamLog.txt) as the update reads it, and the library's header
// file as the list, the panel and the audio scale read it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "logs/log_list.h"
#include "logs/log_record.h"
#include "logs/log_update.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  kestrin::HeaderExtraction h = kestrin::ExtractHeaders(text);
  kestrin::BuildBitrateLog(text);
  kestrin::StarttimeListEntries(text);
  kestrin::SoDiRaListEntry(text);
  for (const std::string& library : {h.library_text, text}) {
    kestrin::LogListEntries(library);
    for (int k = 0; k <= 3; ++k) kestrin::ReadLogRecord(library, k);
  }
  kestrin::ReadFramesCodes(text);
  kestrin::FramesCodeOf(text, 2);
  kestrin::RadlineCount(text);
  return 0;
}
