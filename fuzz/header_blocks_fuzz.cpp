// A receiver's header file (DreamLog.txt) as the update reads it, and the library's header
// file as the list, the panel and the audio scale read it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "logs/header_extraction.h"
#include "logs/log_list.h"
#include "logs/log_record.h"
#include "receivers/list_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  kestrin::HeaderExtraction h = kestrin::ExtractHeaders(text);
  const std::string bitrate = kestrin::BuildBitrateLog(text);
  // Read a piece at a time, as the update reads it, the file gives what it gives whole.
  const size_t piece = size == 0 ? 1 : 1 + data[0] % 64;
  size_t at = 0;
  std::string headers_read, bitrate_read;
  const kestrin::HeaderStaging staged = kestrin::ReadHeaderFile(
      [&](char* into, size_t n) -> long long {
        n = std::min(n, text.size() - at);
        text.copy(into, n, at);
        at += n;
        return static_cast<long long>(n);
      },
      [&](std::string_view headers, std::string_view b) {
        headers_read += headers;
        bitrate_read += b;
        return true;
      },
      piece);
  if (!staged || headers_read != h.library_text || bitrate_read != bitrate ||
      staged.minute_lines != h.minute_lines) {
    std::abort();
  }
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
