#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/helper_thread.h"
#include "logs/sample_row.h"

namespace kestrin {

// The parse of sample rows (a selection's copy, a sample file read afresh), a block of lines
// at a time, into `rows` in file order. A block big enough is shared with another thread: the
// two take its lines a few hundred at a time, each into the slots of its lines, while this one
// also writes the block out. Taken by turns rather than halved, the lines go to whichever
// thread is free, and a thread the system holds back leaves its share to the other instead of
// keeping it waiting. The rows come out as one thread parsing line after line would leave them:
// the sample rows packed in order, the storage `rows` held before parsed into again.
class RowBlockParser {
 public:
  // Blocks of `split_bytes` or more are shared with the other thread, `part_lines` lines at a
  // time (at least one).
  RowBlockParser(std::vector<SampleRow>* rows, size_t split_bytes, size_t part_lines)
      : rows_(rows), split_bytes_(split_bytes), part_lines_(part_lines ? part_lines : 1) {}
  ~RowBlockParser() { Settle(); }
  RowBlockParser(const RowBlockParser&) = delete;
  RowBlockParser& operator=(const RowBlockParser&) = delete;

  // A line of the block being read, by where it stands in that block.
  void Add(size_t offset, size_t length) { spans_.push_back({offset, length}); }

  // Parses the lines added since the last call, all in `block`, and calls `write` to write the
  // block out while the other thread parses. That thread may go on with its last lines after
  // the return: `block` must stay as it is until the next call or Settle.
  template <class Write>
  void Parse(const std::string& block, Write&& write) {
    Start(block);
    write();
    TakeParts();
  }

  // Waits for the other thread and takes in the last block's rows. `rows` then holds the
  // parsed rows first (parsed() of them) and storage to be cut off after them.
  void Settle();

  size_t parsed() const { return parsed_; }
  // Whether the last line added was a sample row; when not, its text.
  bool last_parsed() const { return last_parsed_; }
  const std::string& last_line() const { return last_line_; }

 private:
  struct Span {
    size_t offset, length;
  };
  // What became of a part of the block's lines: its rows that parsed, packed from its first
  // line's slot on. Each part is written by the thread that took it, once.
  struct alignas(64) Part {
    size_t good = 0;
    bool last_good = false;
  };

  // Settles the block before and lets the other thread start on this one's lines.
  void Start(const std::string& block);
  // Parses parts of the block until none is left.
  void TakeParts();

  std::vector<SampleRow>* rows_;
  size_t split_bytes_;
  size_t part_lines_;
  std::vector<Span> spans_;        // the lines of the block being read
  std::vector<Span> block_spans_;  // the lines of the block being parsed
  const std::string* block_ = nullptr;
  size_t slot_ = 0;  // the slot of the block's first line
  std::vector<Part> parts_;
  std::atomic<size_t> next_part_{0};
  bool shared_ = false;
  size_t parsed_ = 0;
  bool last_parsed_ = false;
  std::string last_line_;
  std::optional<HelperThread> helper_;
};

}  // namespace kestrin
