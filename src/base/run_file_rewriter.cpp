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
