/*
 * Implements the file helpers over C stdio and std::filesystem, reporting each failure as a false
 * or empty return rather than an exception, since every filesystem call here takes an error_code.
 * WriteFileAtomic sends the content through WriteFileDurably to a scratch path and renames it over
 * the target only after that succeeds. WriteRunFile takes the same scratch-and-rename path without
 * syncing. Syncing needs unistd.h; without it SyncFile only flushes stdio buffers and SyncFolder
 * reports success.
 */
#include "base/file_util.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define KESTRIN_HAVE_FSYNC 1
#endif

namespace kestrin {

namespace fs = std::filesystem;

bool FExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string out;
  char buf[1 << 16];
  for (;;) {
    size_t n = std::fread(buf, 1, sizeof buf, f);
    out.append(buf, n);
    // A read shorter than the buffer means end of file or an error, which ferror below tells
    // apart; a 70000-byte file reads 65536 bytes, then 4464, then stops.
    if (n < sizeof buf) break;
  }
  bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) return std::nullopt;
  return out;
}

bool SyncFile(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
#ifdef KESTRIN_HAVE_FSYNC
  return ::fsync(::fileno(f)) == 0;
#else
  return true;
#endif
}

bool SyncFolder(const fs::path& folder) {
#ifdef KESTRIN_HAVE_FSYNC
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  // Some file systems (shared folders of virtual machines, some network mounts) cannot sync a
  // folder at all; there is nothing more to be done there, and it is no failure of the write.
  bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  ::close(fd);
  return ok;
#else
  (void)folder;
  return true;
#endif
}

bool WriteFileDurably(const fs::path& path, std::string_view content) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  // Sync and close run even after a failed fwrite, so the handle is always closed; ok stands last
  // so a false ok never skips these calls.
  ok = SyncFile(f) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    std::error_code ec;
    fs::remove(path, ec);
  }
  return ok;
}

bool WriteFileAtomic(const fs::path& target, std::string_view content, const fs::path& scratch) {
  if (!WriteFileDurably(scratch, content)) return false;
  std::error_code ec;
  fs::rename(scratch, target, ec);
  // A failed rename leaves the target as it was; only the scratch file is then removed.
  if (!ec) return true;
  fs::remove(scratch, ec);
  return false;
}

bool WriteRunFile(const fs::path& target, std::string_view content, const fs::path& scratch) {
  std::FILE* f = std::fopen(scratch.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  // The rename happens only after a complete write and close, so the target never holds a partial
  // file.
  if (ok) fs::rename(scratch, target, ec);
  if (ok && !ec) return true;
  fs::remove(scratch, ec);
  return false;
}

bool WriteFileAtomic(const fs::path& target, std::string_view content) {
  fs::path scratch = target;
  scratch += ".new";
  return WriteFileAtomic(target, content, scratch);
}

bool AppendToFile(const fs::path& path, std::string_view content) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  ok = SyncFile(f) && ok;
  return (std::fclose(f) == 0) && ok;
}

bool TouchFile(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  return std::fclose(f) == 0;
}

bool RemoveFileIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !ec;
}

FileIdentity IdentityOf(const fs::path& path) {
  struct stat st {};
  // A path that stat cannot reach yields the default identity, all zeros with ok false.
  if (::stat(path.c_str(), &st) != 0) return {};
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size), true};
}

}  // namespace kestrin
