// The user's Dream.ini, edited at start-up so that Dream does not log on its own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "schedule/dream_interface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  bool changed = false;
  std::string fixed = kestrin::FixDreamIniText(text, &changed);
  bool again = false;
  kestrin::FixDreamIniText(fixed, &again);
  if (again) __builtin_trap();  // the fix is done in one go
  return 0;
}
