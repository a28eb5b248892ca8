#include "base/file_util.h"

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

RunFileRewriter::RunFileRewriter(const fs::path& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  opened_ = fd_ >= 0;
}

void RunFileRewriter::Write(std::string_view bytes) {
  while (ok() && !bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      break;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
    written_ += static_cast<unsigned long long>(n);
  }
}

bool RunFileRewriter::Close() {
  if (fd_ < 0) return opened_ && !failed_;
  // What the file held beyond the new content goes; after a failure, all of it.
  if (::ftruncate(fd_, failed_ ? 0 : static_cast<off_t>(written_)) != 0) {
    if (!failed_) (void)::ftruncate(fd_, 0);
    failed_ = true;
  }
  if (::close(fd_) != 0) failed_ = true;
  fd_ = -1;
  return !failed_;
}

SyncAlongside::SyncAlongside(std::FILE* file) {
#ifdef KESTRIN_HAVE_FSYNC
  if (file) fd_ = ::fileno(file);
#else
  (void)file;
#endif
}

void SyncAlongside::Take() {
  if (fd_ < 0) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wanted_ = true;
  }
  changed_.notify_one();
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void SyncAlongside::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return wanted_ || stop_; });
    if (!wanted_) return;
    wanted_ = false;
    lock.unlock();
#ifdef KESTRIN_HAVE_FSYNC
    const bool ok = ::fdatasync(fd_) == 0;
#else
    const bool ok = true;
#endif
    lock.lock();
    if (!ok) failed_ = true;
  }
}

bool SyncAlongside::Finish() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    changed_.notify_one();
    thread_.join();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  return !failed_;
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

}  // namespace kestrin
