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

// Gathers lines in blocks and parses them as sample rows into `rows` in file order (a
// selection's copy, a sample file read afresh). A full block is shared with another thread: the
// two take its lines a few hundred at a time, each into the slots of its lines, while this one
// also writes the block out. Taken by turns rather than halved, the lines go to whichever
// thread is free, and a thread the system holds back leaves its share to the other instead of
// keeping it waiting. The rows come out as one thread parsing line after line would leave them:
// the sample rows packed in order, the storage `rows` held before parsed into again. Without
// `rows` the lines are only gathered and written.
class RowBlockParser {
 public:
  // Blocks of `block_bytes`; a block of half that or more is shared with the other thread.
  RowBlockParser(std::vector<SampleRow>* rows, size_t block_bytes);
  ~RowBlockParser() { Settle(); }
  RowBlockParser(const RowBlockParser&) = delete;
  RowBlockParser& operator=(const RowBlockParser&) = delete;

  // Adds a line and `end` after it (the line end the block is to hold) to the block being
  // gathered; true when that block is full.
  bool Add(std::string_view line, std::string_view end = {});

  // Parses the block gathered and calls `write(block)` to write it out while the other thread
  // parses; the next block starts empty. That thread may go on with its last lines after the
  // return, so what `write` writes to must stay until the next call or Settle.
  template <class Write>
  void Parse(Write&& write) {
    const std::string& block = Start();
    write(block);
    TakeParts();
  }

  // Waits for the other thread and takes in the last block's rows. `rows` then holds the
  // parsed rows first (parsed() of them) and storage to be cut off after them.
  void Settle();

  size_t parsed() const { return parsed_; }
  // Whether the last line added was a sample row (never without `rows`); when not, its text.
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

  // Settles the block before, makes the gathered block the one parsed and lets the other thread
  // start on its lines when it is to share them.
  const std::string& Start();
  // Parses parts of the block until none is left.
  void TakeParts();

  std::vector<SampleRow>* rows_;
  size_t block_bytes_;
  size_t part_lines_;
  // Two blocks: the other thread may still parse the last while this one gathers the next.
  std::string blocks_[2];
  int gathering_ = 0;
  std::vector<Span> spans_;        // the lines of the block being gathered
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
