#include "units/kit/built_in_records.h"

#include <algorithm>

#include "runtime/failure.h"
#include "runtime/number.h"

namespace sora::units::kit {

namespace {

constexpr int kOutOfData = 4;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

RecordReader::RecordReader(RecordBlocks blocks, int block) : blocks_(blocks) {
  if (block < 1 || size_t(block) > blocks_.size())
    rt::fail(rt::err::kSubscript, "RecordReader", "no block " + std::to_string(block));
  block_ = size_t(block - 1);
}

// Every block holds at least one item (an empty block one empty item), so only the last can run out.
bool RecordReader::atEnd() const {
  return block_ + 1 >= blocks_.size() && (block_ >= blocks_.size() || at_ > blocks_[block_].size());
}

std::string RecordReader::text() {
  // An item ends at a comma or at the end of its line; the end of a block ends its last item.
  while (block_ < blocks_.size() && at_ > blocks_[block_].size()) {
    ++block_;
    at_ = 0;
  }
  if (block_ >= blocks_.size()) rt::fail(kOutOfData, "RecordReader", "out of records");
  const std::string_view b = blocks_[block_];
  size_t from = at_;
  while (from < b.size() && isBlank(b[from])) ++from;
  // A quoted item holds what stands between its quotes, commas too ("KIK,K").
  if (from < b.size() && b[from] == '"') {
    const size_t close = std::min(b.find('"', from + 1), b.size());
    size_t next = close + 1;
    while (next < b.size() && b[next] != ',' && b[next] != '\n') ++next;
    at_ = next + 1;
    return std::string(b.substr(from + 1, close - from - 1));
  }
  size_t to = from;
  while (to < b.size() && b[to] != ',' && b[to] != '\n') ++to;
  at_ = to + 1;
  return std::string(b.substr(from, to - from));
}

double RecordReader::number() { return rt::val(text()); }

}  // namespace sora::units::kit
