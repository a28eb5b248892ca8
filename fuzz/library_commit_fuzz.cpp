// A commit record of the library (library.commit) and the staged files beside it, as a crash
// or another hand may have left them, finished by the recovery at start: in a scratch folder
// of its own, nothing outside it changes, each library file is afterwards the old one or a
// staged one (compress.txt also the old one cut back with added rows), and a second recovery
// changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "base/app_folder.h"
#include "base/file_util.h"
#include "fuzz_support.h"
#include "logs/library_update.h"

using kestrin::fuzz::Check;
namespace fs = std::filesystem;

namespace {

kestrin::fuzz::ScratchFolder scratch;

const char* const kLibrary[] = {"DreamLogHeaders.txt", "bitrate_log.txt", "compress.txt",
                                "radline.txt"};

std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    out[e.path().filename().string()] = kestrin::ReadWholeFile(e.path()).value_or("?");
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [record, staged] = kestrin::fuzz::TwoParts(data, size);
  const fs::path& root = scratch.Fresh();
  kestrin::AppFolder folder(root);
  std::map<std::string, std::string> old;
  for (const char* name : kLibrary) {
    old[name] = std::string("old ") + name + "\r\n";
    kestrin::WriteFileAtomic(folder.Path(name), old[name]);
  }
  // Staged files of every name a record may list, as the second part gives them.
  for (const char* name :
       {"DreamLogHeaders.txt", "bitrate_log.txt", "compress.txt", "radline.txt", "compress.tail"}) {
    if ((staged.size() + name[0]) % 3 != 0) {
      kestrin::WriteFileAtomic(folder.Path(std::string(name) + ".new"), staged);
    }
  }
  kestrin::WriteFileAtomic(folder.Path("library.commit"), record);

  std::string problem;
  const kestrin::LibraryRecovery done = kestrin::RecoverLibrary(folder, &problem);
  Check(scratch.AloneInItsParent());
  const std::map<std::string, std::string> after = FilesOf(root);
  for (const char* name : kLibrary) {
    auto it = after.find(name);
    Check(it != after.end());
    const std::string& now = it->second;
    if (now == old[name] || now == staged) continue;
    // compress.txt may also be a part of the old or the staged one with rows added after it,
    // staged or carried at the record's end.
    Check(std::string(name) == "compress.txt");
    bool composed = false;
    for (const std::string& kept : {old[name], std::string(staged)}) {
      for (size_t k = 0; k <= std::min(kept.size(), now.size()) && !composed; ++k) {
        if (now.compare(0, k, kept, 0, k) != 0) break;
        const std::string_view added = std::string_view(now).substr(k);
        composed = added == staged || (record.size() >= added.size() &&
                                       record.substr(record.size() - added.size()) == added);
      }
    }
    Check(composed);
  }
  if (done != kestrin::LibraryRecovery::kUnfinished) {
    Check(!kestrin::LibraryCommitPending(folder));
    for (const auto& [name, content] : after) {
      Check(name.size() < 4 || name.compare(name.size() - 4, 4, ".new") != 0);
    }
  }
  // Finished once, finished for good.
  kestrin::RecoverLibrary(folder, &problem);
  if (done != kestrin::LibraryRecovery::kUnfinished) Check(FilesOf(root) == after);
  return 0;
}
