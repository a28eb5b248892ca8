#include "logs/row_block_parser.h"

#include <algorithm>
#include <utility>

namespace kestrin {

void RowBlockParser::Start(const std::string& block) {
  Settle();
  std::swap(spans_, block_spans_);
  spans_.clear();
  const size_t n = block_spans_.size();
  if (rows_->size() < parsed_ + n) rows_->resize(parsed_ + n);
  block_ = &block;
  slot_ = parsed_;
  parts_.assign((n + part_lines_ - 1) / part_lines_, Part{});
  next_part_.store(0, std::memory_order_relaxed);
  shared_ = block.size() >= split_bytes_ && parts_.size() >= 2;
  if (shared_) {
    if (!helper_) helper_.emplace();
    helper_->Start([this] { TakeParts(); });
  }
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
  if (!parts_.empty()) {
    last_parsed_ = parts_.back().last_good;
    const Span& last = block_spans_.back();
    if (!last_parsed_) last_line_.assign(*block_, last.offset, last.length);
  }
  block_ = nullptr;
}

}  // namespace kestrin
