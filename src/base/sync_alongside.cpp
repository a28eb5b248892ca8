/*
 * Runs fdatasync on a stdio file's descriptor from a worker thread that the first Take() starts,
 * while the caller keeps writing. Take() and the thread meet through wanted_ under the mutex, so
 * requests made during a flush fold into one more. Finish() sets stop_, joins the thread and
 * reports failed_.
 */
#include "base/sync_alongside.h"

#if __has_include(<unistd.h>)
#include <unistd.h>
#define KESTRIN_HAVE_FDATASYNC 1
#endif

namespace kestrin {

SyncAlongside::SyncAlongside(std::FILE* file) {
#ifdef KESTRIN_HAVE_FDATASYNC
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
    // A request still pending when stop_ is set is flushed before the thread returns, because only
    // a missing request ends the loop.
    changed_.wait(lock, [this] { return wanted_ || stop_; });
    if (!wanted_) return;
    wanted_ = false;
    lock.unlock();
#ifdef KESTRIN_HAVE_FDATASYNC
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

}  // namespace kestrin
