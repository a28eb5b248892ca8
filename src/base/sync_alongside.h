#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace kestrin {

// Lets the disk take a large file's data while the file is still being written: each Take()
// has a thread of its own flush the data handed to the system so far (after the caller's
// fflush), and a Take() while a flush runs is covered by one more when it ends. The writer's
// SyncFile at the end then waits only for what came since. A failed flush is remembered: the
// file is not safely on the disk then, whatever a later sync of it says.
class SyncAlongside {
 public:
  explicit SyncAlongside(std::FILE* file);
  ~SyncAlongside() { Finish(); }
  SyncAlongside(const SyncAlongside&) = delete;
  SyncAlongside& operator=(const SyncAlongside&) = delete;

  void Take();
  // Waits for the flush that runs; false when any of them failed.
  bool Finish();

 private:
  void Run();

  int fd_ = -1;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool wanted_ = false;
  bool stop_ = false;
  bool failed_ = false;
  std::thread thread_;
};

}  // namespace kestrin
