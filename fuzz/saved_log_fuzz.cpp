// Saved logs: an information file (.dat) read and written back, and the names a load takes
// apart or builds (the sample file's own name, the information file's, the candidates).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "logs/saved_log.h"

using kestrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (std::optional<kestrin::SavedLogInfo> info = kestrin::ReadSavedLogInfo(text)) {
    // What is written reads back as itself (a quote or line end inside a value is written
    // as the writer writes every value).
    const std::string written = kestrin::SavedLogInfoText(*info);
    std::optional<kestrin::SavedLogInfo> again = kestrin::ReadSavedLogInfo(written);
    Check(again.has_value());
    Check(kestrin::SavedLogInfoText(*again) == written);
  }
  // The input as a saved file's name.
  kestrin::PartsOfSavedName(text);
  const std::string sample = kestrin::SampleFileNameOf(text);
  Check(sample == text || sample == "0" + text);
  kestrin::InfoFileNameOf(text);
  for (const std::string& candidate : kestrin::InfoFileCandidates(text)) {
    Check(candidate.size() <= text.size() + 4);  // ".dat"
  }
  return 0;
}
