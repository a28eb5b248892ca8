// What Kestrin reads of the Dream receiver: dream_settings.txt, the values of Dream.ini the
// repair lists, and a scheduled event's import of the header file Dream writes, taken into a
// library of a scratch folder: the receiver's file is only read, nothing is written outside
// the folder, and the library is whole afterwards.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/app_folder.h"
#include "base/file_util.h"
#include "fuzz_support.h"
#include "logs/library_update.h"
#include "logs/log_list.h"
#include "schedule/dream_interface.h"
#include "schedule/event_import.h"

using kestrin::fuzz::Check;

namespace {
kestrin::fuzz::ScratchFolder scratch;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const auto& root = scratch.Fresh();
  kestrin::AppFolder folder(root);

  kestrin::WriteFileAtomic(folder.Path(kestrin::file_names::kDreamSettings), text);
  const kestrin::DreamSettings settings = kestrin::ReadDreamSettings(folder);
  // What is written reads back as itself.
  const std::string written = kestrin::DreamSettingsText(settings);
  kestrin::WriteFileAtomic(folder.Path(kestrin::file_names::kDreamSettings), written);
  Check(kestrin::DreamSettingsText(kestrin::ReadDreamSettings(folder)) == written);

  for (const std::string& value : kestrin::DreamIniValues(text)) {
    const std::string repair = kestrin::StartlogRepair(value);
    Check(repair.empty() || repair.back() == '0');
  }

  const std::filesystem::path header = scratch.around() / "DreamLog.txt";
  kestrin::WriteFileAtomic(header, text);
  const kestrin::EventHeaderImport r = kestrin::ImportEventHeaders(folder, header.string());
  Check(*kestrin::ReadWholeFile(header) == text);
  Check(scratch.AloneInItsParent(header));
  Check(!kestrin::LibraryCommitPending(folder));
  if (r.outcome == kestrin::EventHeaderImport::Outcome::kImported) {
    auto headers = kestrin::ReadWholeFile(folder.Path(kestrin::file_names::kLogHeaders));
    Check(headers.has_value());
    kestrin::LogListEntries(*headers);
  }
  // No scratch file of the update is left.
  for (const auto& e : std::filesystem::directory_iterator(root)) {
    Check(e.path().extension() != ".new");
  }
  return 0;
}
