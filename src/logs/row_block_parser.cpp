#include "logs/row_block_parser.h"

#include <algorithm>
#include <utility>

namespace kestrin {

// The threads take a full block's lines about 256 at a time (a block of 1 MB holds some 10,000):
// enough that taking them costs nothing beside their parse.
RowBlockParser::RowBlockParser(std::vector<SampleRow>* rows, size_t block_bytes)
    : rows_(rows), block_bytes_(block_bytes), part_lines_(std::max<size_t>(1, block_bytes / 4096)) {
  for (std::string& b : blocks_) b.reserve(block_bytes + 4096);
}

bool RowBlockParser::Add(std::string_view line, std::string_view end) {
  std::string& block = blocks_[gathering_];
  spans_.push_back({block.size(), line.size()});
  block.append(line);
  block.append(end);
  return block.size() >= block_bytes_;
}

const std::string& RowBlockParser::Start() {
  Settle();
  const std::string& block = blocks_[gathering_];
  gathering_ ^= 1;
  // The block gathered next was parsed two calls ago and is settled.
  blocks_[gathering_].clear();
  std::swap(spans_, block_spans_);
  spans_.clear();
  const size_t n = block_spans_.size();
  block_ = &block;
  slot_ = parsed_;
  parts_.assign(rows_ ? (n + part_lines_ - 1) / part_lines_ : 0, Part{});
  if (rows_ && rows_->size() < parsed_ + n) rows_->resize(parsed_ + n);
  next_part_.store(0, std::memory_order_relaxed);
  shared_ = block.size() >= block_bytes_ / 2 && parts_.size() >= 2;
  if (shared_) {
    if (!helper_) helper_.emplace();
    helper_->Start([this] { TakeParts(); });
  }
  return block;
}

void RowBlockParser::TakeParts() {
  const size_t n = block_spans_.size();
  const std::string_view block(*block_);
  for (;;) {
    const size_t k = next_part_.fetch_add(1, std::memory_order_relaxed);
    if (k >= parts_.size()) return;
    const size_t from = k * part_lines_, to = std::min(n, from + part_lines_);
    SampleRow* slot = rows_->data() + slot_ + from;
    size_t good = 0;
    bool last_good = false;
    for (size_t i = from; i < to; ++i) {
      const Span& s = block_spans_[i];
      last_good = ParseSampleRow(block.substr(s.offset, s.length), slot + good);
      good += last_good;
    }
    // Counts in locals, stored once: the two threads' parts lie side by side, and a count
    // stored at every row passed their cache lines back and forth between the cores.
    parts_[k] = {good, last_good};
  }
}

void RowBlockParser::Settle() {
  if (!block_) return;
  if (shared_) helper_->Wait();
  // Lines that were no sample rows leave gaps: the rows of the parts after close up behind.
  size_t packed = slot_;
  for (size_t k = 0; k < parts_.size(); ++k) {
    const size_t from = slot_ + k * part_lines_;
    if (packed != from) {
      std::move(rows_->begin() + static_cast<std::ptrdiff_t>(from),
                rows_->begin() + static_cast<std::ptrdiff_t>(from + parts_[k].good),
                rows_->begin() + static_cast<std::ptrdiff_t>(packed));
    }
    packed += parts_[k].good;
  }
  parsed_ = packed;
  if (!block_spans_.empty()) {
    last_parsed_ = !parts_.empty() && parts_.back().last_good;
    const Span& last = block_spans_.back();
    if (!last_parsed_) last_line_.assign(*block_, last.offset, last.length);
  }
  block_ = nullptr;
}

}  // namespace kestrin
