#pragma once
// A fresh application folder for one test, removed afterwards.

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrin::testing {

class TempFolder {
 public:
  TempFolder();
  // For tests that write thousands of small files: a folder in memory (/dev/shm) where the
  // system has one, so the flushes to the disk that every import makes cost nothing.
  struct InMemory {};
  explicit TempFolder(InMemory);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;  // "" when missing

 private:
  std::filesystem::path path_;
};

}  // namespace kestrin::testing
