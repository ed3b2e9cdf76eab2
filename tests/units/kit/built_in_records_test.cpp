// The reader of a unit's built-in records: items over lines and blocks, as the units read them.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "runtime/failure.h"
#include "units/kit/built_in_records.h"

namespace sora::test {
namespace {

using units::kit::RecordReader;

constexpr std::array<std::string_view, 3> kBlocks = {
    "北 海 道,１,  32, 2\n"
    "北海道  ,札幌市, 90",
    "a,,b",
    "3,**",
};

// Leading blanks are skipped, inner and trailing blanks kept; reading runs on from line to line and
// from a block into the next.
TEST(BuiltInRecords, ItemsRunOnOverLinesAndBlocks) {
  RecordReader read(kBlocks);
  EXPECT_EQ(read.text(), "北 海 道");
  EXPECT_EQ(read.text(), "１");
  EXPECT_EQ(read.number(), 32);
  EXPECT_EQ(read.number(), 2);
  EXPECT_EQ(read.text(), "北海道  ");
  EXPECT_EQ(read.text(), "札幌市");
  EXPECT_EQ(read.text(), "90");
  EXPECT_EQ(read.text(), "a");
  EXPECT_EQ(read.text(), "");
  EXPECT_EQ(read.text(), "b");
  EXPECT_EQ(read.number(), 3);
  EXPECT_FALSE(read.atEnd());
  EXPECT_EQ(read.number(), 0);  // "**" is no number
  EXPECT_TRUE(read.atEnd());
}

TEST(BuiltInRecords, ReadingStartsAtABlock) {
  RecordReader read(kBlocks, 3);
  EXPECT_EQ(read.text(), "3");
  EXPECT_EQ(read.text(), "**");
}

// Past the last item, or from a block that is not there, the program's own data is at fault.
TEST(BuiltInRecords, ReadingPastTheRecordsFails) {
  RecordReader read(kBlocks, 3);
  read.text();
  read.text();
  try {
    read.text();
    ADD_FAILURE() << "read past the end";
  } catch (const rt::Failure& f) {
    EXPECT_EQ(f.number(), 4);
  }
  EXPECT_THROW(RecordReader(kBlocks, 4), rt::Failure);
  EXPECT_THROW(RecordReader(kBlocks, 0), rt::Failure);
}

// An item in quotes keeps its commas (a typing lesson "KIK,K"); what follows its closing quote up to
// the next comma is passed over.
TEST(BuiltInRecords, AQuotedItemHoldsItsCommas) {
  constexpr std::array<std::string_view, 2> blocks = {
      "DEDCD, \"KIK,K\",\"\"\n"
      "\"J.J/J\" ,**",
      "\"a,b",
  };
  RecordReader read(blocks);
  EXPECT_EQ(read.text(), "DEDCD");
  EXPECT_EQ(read.text(), "KIK,K");
  EXPECT_EQ(read.text(), "");
  EXPECT_EQ(read.text(), "J.J/J");
  EXPECT_EQ(read.text(), "**");
  EXPECT_EQ(read.text(), "a,b");  // a quote left open runs to the end of its block
  EXPECT_TRUE(read.atEnd());
}

}  // namespace
}  // namespace sora::test
