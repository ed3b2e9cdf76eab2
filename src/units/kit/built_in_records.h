#pragma once
// The records a unit carries built in (question banks, map records, typing lessons), read item by
// item as the units read them.
//
// A unit keeps its records as constant blocks of text: each block is one or more lines ("\n" between
// them), each line comma-separated items. An item's leading blanks are skipped; its inner and
// trailing blanks belong to it. Reading runs on from one line to the next and from the end of a block
// into the next block, so only the order of the items counts; a block is where reading can start
// (block 1 is the first). An item in double quotes is what stands between them, commas included
// ("KIK,K"). An item read as a number takes its value as the runtime reads number text
// (" 90" is 90, text that is no number is 0).
//
//   constexpr std::string_view kBank[] = {
//       "一つ,ひとつ,ふたつ,よっつ\n"
//       "3,**",
//       "字,6,金,8,**",
//   };
//   kit::RecordReader read(kBank, 2);
//   read.text();    // "字"
//   read.number();  // 6
#include <span>
#include <string>
#include <string_view>

namespace sora::units::kit {

using RecordBlocks = std::span<const std::string_view>;

class RecordReader {
public:
  // Reading starts at the first item of block `block` (1 .. the number of blocks).
  explicit RecordReader(RecordBlocks blocks, int block = 1);

  // The next item. Reading past the last item of the last block is a failure of the program's own
  // data (error 4).
  std::string text();
  // The next item as a number.
  double number();
  // No item is left in this block and the blocks after it.
  bool atEnd() const;

private:
  RecordBlocks blocks_;
  size_t block_ = 0;
  size_t at_ = 0;  // where the next item of the current block starts; past its end when it has none
};

}  // namespace sora::units::kit
