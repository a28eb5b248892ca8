/*
 * Small file helpers that report failure by their return value rather than by exceptions:
 * existence checks, whole-file reads, replacing a file through a scratch file, creating an empty
 * file, and removal.
 */
#include "app/file_util.h"

#include <cstdio>
#include <system_error>

#if __has_include(<unistd.h>)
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
    // A short read means the end of the file or an error; ferror below tells which, so a failed
    // read returns nothing rather than a partial text.
    if (n < sizeof buf) break;
  }
  bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) return std::nullopt;
  return out;
}

bool WriteFileAtomic(const fs::path& target, std::string_view content, const fs::path& scratch) {
  std::FILE* f = std::fopen(scratch.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  // fflush and fclose run even after a failed write, so the file is always closed; on any failure
  // the scratch file is removed and the target is left as it was.
  ok = (std::fflush(f) == 0) && ok;
#ifdef KESTRIN_HAVE_FSYNC
  ok = ok && (::fsync(::fileno(f)) == 0);
#endif
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (ok) {
    // The content is renamed into place only after it is complete and synced, so a file cut short
    // is never left under the target's name.
    fs::rename(scratch, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(scratch, ec);
  return ok;
}

bool WriteFileAtomic(const fs::path& target, std::string_view content) {
  fs::path scratch = target;
  scratch += ".new";
  return WriteFileAtomic(target, content, scratch);
}

bool TouchFile(const fs::path& path) {
  // Append mode creates a missing file and leaves the content of an existing one untouched.
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  return std::fclose(f) == 0;
}

bool RemoveFileIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  // fs::remove reports no error for a file that is not there, so true means the file is gone.
  return !ec;
}

}  // namespace kestrin
