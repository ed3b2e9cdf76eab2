// The unit table the program carries: 120 slots of seven fields, 99 units and 21 empty slots.
#include "shell/unit_table.h"

#include <set>

#include "runtime/text.h"
#include "shell/dispatch.h"
#include "shell_test.h"

namespace sora::test {
namespace {

using shell::unitRow;

// The constructor runs shell::UNITTABLE0(), and the test framework builds a new fixture for each
// test, so no test relies on an earlier one to have filled the table.
class UnitTableTest : public ShellTest {
protected:
  UnitTableTest() { shell::UNITTABLE0(); }
};

// Both ends of a run belong to it: 4 + 3 + 5 + 3 + 4 + 2 = 21 slots. The runs are not read from
// the table, so the test below checks one against the other.
bool isEmptySlot(int slot) {
  const std::pair<int, int> runs[] = {{17, 20}, {38, 40}, {56, 60}, {78, 80}, {93, 96}, {119, 120}};
  for (auto [first, last] : runs)
    if (slot >= first && slot <= last) return true;
  return false;
}

TEST_F(UnitTableTest, EverySlotHasItsNumberAndEmptySlotsAreExactlyTheTwentyOne) {
  int empty = 0;
  for (int slot = 1; slot <= shell::kUnitSlots; ++slot) {
    const shell::UnitRow& row = unitRow(slot);
    EXPECT_EQ(row.UNIT_NUMBER, std::to_string(slot));
    EXPECT_EQ(row.UNIT_SPARE1, "");
    EXPECT_EQ(row.UNIT_SPARE2, "");
    const bool emptySlot = row.UNIT_TABLE_CODE == "-";
    EXPECT_EQ(emptySlot, isEmptySlot(slot)) << slot;
    if (emptySlot) {
      ++empty;
      EXPECT_EQ(row.UNIT_GRADE, "-");
      EXPECT_EQ(row.UNIT_SUBJECT, "-");
      EXPECT_EQ(row.UNIT_TABLE_TITLE, "-");
    } else {
      EXPECT_LE(rt::width(row.UNIT_TABLE_TITLE), 18) << slot;
      EXPECT_TRUE(row.UNIT_SUBJECT == "算" || row.UNIT_SUBJECT == "国" || row.UNIT_SUBJECT == "社") << slot;
    }
  }
  EXPECT_EQ(empty, 21);
}

// A line holds grade, subject, number, title, spare, code, spare; the last is empty, hence the
// closing comma. Comparing both the raw line and the fields joined again catches a title whose
// inner blanks were lost and a field that landed in the wrong place.
TEST_F(UnitTableTest, TitlesAreKeptByteForByte) {
  struct Case {
    int slot;
    const char* line;
  } cases[] = {
      {1, "1,算,1,いくつ,,SU7,"},
      {6, "1,算,6,たしざん(1),,KA11,"},
      {17, "-,-,17,-,,-,"},
      {29, "2,算,29,とけい (２年),,TOKEI2,"},
      {53, "3,国,53,漢 字 ３年生,,KANJI3,"},
      {69, "4,国,69,角,,KAKU4,"},
      {70, "4,算,70,面  積,,MENSEKI4,"},
      {71, "4,算,71,小  数 (1),,SYOSU41,"},
      {89, "5,社,89,県  名,,KEN5,"},
      {91, "5,国,91,ＡＢＣ練習(1),,ABC51,"},
      {100, "4,国,100,(かた手かなテスト),,SHIP42,"},
      {113, "6,算,113,(ﾒｰﾄﾙ法のしくみ),,METER6,"},
      {118, "6,国,118,ローマ字入力テスト,,ROME63,"},
      {120, "-,-,120,-,,-,"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::unitTableLine(c.slot), c.line);
    const shell::UnitRow& row = unitRow(c.slot);
    EXPECT_EQ(row.UNIT_GRADE + "," + row.UNIT_SUBJECT + "," + row.UNIT_NUMBER + "," + row.UNIT_TABLE_TITLE + "," +
                  row.UNIT_SPARE1 + "," + row.UNIT_TABLE_CODE + "," + row.UNIT_SPARE2,
              c.line);
  }
  EXPECT_EQ(rt::width(unitRow(113).UNIT_TABLE_TITLE), 16);  // half-width katakana count one byte
}

// A page holds twenty slots: 20 ends page 1 and 21 begins page 2. Slot 100 is thus on page 5 while
// its grade field says 4, so neither can be worked out from the other.
TEST_F(UnitTableTest, GradeFieldDiffersFromThePageOnlyWhereTheTableSaysSo) {
  std::set<int> differing;
  for (int slot = 1; slot <= shell::kUnitSlots; ++slot) {
    const shell::UnitRow& row = unitRow(slot);
    if (row.UNIT_GRADE != "-" && row.UNIT_GRADE != std::to_string(shell::pageOfSlot(slot))) differing.insert(slot);
  }
  EXPECT_EQ(differing, (std::set<int>{97, 98, 99, 100, 107, 108}));
  EXPECT_EQ(shell::pageOfSlot(20), 1);
  EXPECT_EQ(shell::pageOfSlot(21), 2);
  EXPECT_EQ(shell::pageOfSlot(120), 6);
}

TEST_F(UnitTableTest, CodesAreThoseOfTheDispatchTableEachOnce) {
  // Multisets, because a set would swallow a code that stands twice.
  std::multiset<std::string> tableCodes, dispatchCodes;
  for (int slot = 1; slot <= shell::kUnitSlots; ++slot)
    if (unitRow(slot).UNIT_TABLE_CODE != "-") tableCodes.insert(unitRow(slot).UNIT_TABLE_CODE);
  for (const shell::UnitEntries& row : shell::dispatchTable()) dispatchCodes.insert(std::string(row.code));
  EXPECT_EQ(tableCodes.size(), 99u);
  EXPECT_EQ(std::set<std::string>(tableCodes.begin(), tableCodes.end()).size(), 99u);
  EXPECT_EQ(tableCodes, dispatchCodes);
}

// Titles and codes are indexed by slot number, so element 0 belongs to no slot and stays empty,
// while an empty slot such as 119 holds "-".
TEST_F(UnitTableTest, RecordsGetTheTitlesAndCodes) {
  const records::Session& session = records::session();
  EXPECT_EQ(session.UNIT_TITLES[70], "面  積");
  EXPECT_EQ(session.UNIT_CODES[41], "JYOU31");
  EXPECT_EQ(session.UNIT_CODES[119], "-");
  EXPECT_EQ(session.UNIT_CODES[0], "");
}

// A number outside 1 to 120 gives a row of empty strings, not dashes, and isEmptySlotCode("") is
// false: that check alone does not catch a slot out of range.
TEST_F(UnitTableTest, RowsOutsideTheTableAreEmpty) {
  for (int slot : {0, -1, 121}) {
    EXPECT_EQ(unitRow(slot).UNIT_TABLE_CODE, "") << slot;
    EXPECT_EQ(unitRow(slot).UNIT_TABLE_TITLE, "") << slot;
  }
  EXPECT_TRUE(shell::isEmptySlotCode("－"));
  EXPECT_TRUE(shell::isEmptySlotCode("-"));
  EXPECT_FALSE(shell::isEmptySlotCode(""));
}

}  // namespace
}  // namespace sora::test
