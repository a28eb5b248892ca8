#pragma once
// A step's last word, said once whichever way the step ends: a handler that changes shared
// state in several places tells its window once, at the end, instead of at every change.

#include <functional>
#include <utility>

namespace kestrin {

class AtEnd {
 public:
  explicit AtEnd(std::function<void()> last) : last_(std::move(last)) {}
  ~AtEnd() {
    if (last_) last_();
  }
  AtEnd(const AtEnd&) = delete;
  AtEnd& operator=(const AtEnd&) = delete;

 private:
  std::function<void()> last_;
};

}  // namespace kestrin
