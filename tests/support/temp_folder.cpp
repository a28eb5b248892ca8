/*
 * Creates a uniquely named folder for each TempFolder, under the system's temporary folder or
 * /dev/shm, and removes it with all its contents when the object is destroyed. Write and Read
 * resolve names against that folder in binary mode, so line ends pass through unchanged.
 */
#include "support/temp_folder.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace kestrin::testing {

namespace fs = std::filesystem;

namespace {

fs::path NewFolderIn(const fs::path& base) {
  // The random number separates processes, and the counter separates folders made within one
  // process.
  static std::atomic<int> counter{0};
  std::random_device rd;
  fs::path p = base / ("kestrin-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  fs::create_directories(p);
  return p;
}

}  // namespace

TempFolder::TempFolder() : path_(NewFolderIn(fs::temp_directory_path())) {}

TempFolder::TempFolder(InMemory) {
  std::error_code ec;
  const fs::path shm = "/dev/shm";
  path_ = NewFolderIn(fs::is_directory(shm, ec) ? shm : fs::temp_directory_path());
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Owner permissions are restored first so that a folder a test made read-only can still be
  // removed; errors are ignored.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
  fs::path p = path_ / name;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kestrin::testing
