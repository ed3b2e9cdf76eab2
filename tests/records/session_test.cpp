// The state the shell and the records screens share.
#include <gtest/gtest.h>

#include "records/session.h"

namespace sora::test {
namespace {

// A pupil number names another child in every class: the names kept are those of one class.
TEST(NameTable, HoldsTheNamesOfOneGradeAndClass) {
  records::NameTable names;
  EXPECT_EQ(names.of("3", "1", 5), "");
  names.set("3", "1", 5, "はなこ");
  names.set("3", "1", 6, "たろう");
  EXPECT_EQ(names.of("3", "1", 5), "はなこ");
  EXPECT_EQ(names.of("03", " 1", 5), "はなこ") << "the same class however it is written";
  EXPECT_EQ(names.of("3", "2", 5), "") << "another class";
  EXPECT_EQ(names.of("1", "1", 5), "") << "another grade";
  names.set("1", "1", 7, "じろう");
  EXPECT_EQ(names.of("1", "1", 7), "じろう");
  EXPECT_EQ(names.of("3", "1", 5), "") << "the names of the class before are gone";
  EXPECT_EQ(names.of("1", "1", 5), "");
  names.set("1", "1", 101, "out of range");
  names.set("1", "1", -1, "out of range");
  EXPECT_EQ(names.of("1", "1", 101), "");
  EXPECT_EQ(names.of("1", "1", -1), "");
  EXPECT_EQ(names.of("1", "1", 7), "じろう");
}

}  // namespace
}  // namespace sora::test
