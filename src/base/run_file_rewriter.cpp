#include "base/run_file_rewriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kestrin {

namespace fs = std::filesystem;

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

void RunFileRewriter::WriteCopyOf(const fs::path& path) {
  if (!ok()) return;
  const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    failed_ = true;
    return;
  }
  // The kernel copies from file to file, so the bytes never pass through this program; where
  // it cannot (another file system, an old kernel) they go through a buffer.
  bool kernel = true;
  for (;;) {
    ssize_t n;
    if (kernel) {
      n = ::copy_file_range(in, nullptr, fd_, nullptr, size_t{1} << 30, 0);
      if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP) &&
          written_ == 0) {
        kernel = false;
        continue;
      }
      if (n > 0) written_ += static_cast<unsigned long long>(n);
    } else {
      char buf[1 << 16];
      n = ::read(in, buf, sizeof buf);
      if (n > 0) Write(std::string_view(buf, static_cast<size_t>(n)));
      if (!ok()) break;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed_ = true;
    if (n <= 0) break;
  }
  ::close(in);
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

}  // namespace kestrin
