#pragma once
// One more thread that runs one task at a time for its owner, kept for as long as the owner
// has tasks to hand over: a thread made for every task costs more than a small task does.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kestrin {

class HelperThread {
 public:
  HelperThread();
  ~HelperThread();
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  // Hands over the next task; the one before must have been waited for.
  void Start(std::function<void()> task);
  // Waits until the task handed over last has run (at once when there is none).
  void Wait();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> task_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace kestrin
