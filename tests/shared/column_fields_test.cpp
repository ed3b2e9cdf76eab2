// IN0G, IN0GZ and IN0GM: digits right-aligned against a column, entered from the highest place or
// from the ones.
#include <QImage>
#include <ostream>
#include <utility>
#include <string>

#include "shared_fixture.h"

namespace sora::test {
namespace {

using shared::IN0G;
using shared::IN0GM;
using shared::IN0GZ;

struct ColumnCase {
  const char* name;
  const char* mode;
  int capacity;
  const char* keys;
  const char* answer;
  const char* shown;  // cells 17..20 of the field's row afterwards
};
std::ostream& operator<<(std::ostream& out, const ColumnCase& c) { return out << c.name; }

class Column : public SharedTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(Column, TakesDigitsRightAligned) {
  const ColumnCase& c = GetParam();
  w.host.type(c.keys);
  IN0G(20, 4, c.capacity, "", c.mode);
  EXPECT_EQ(v.ANSWER, c.answer);
  EXPECT_EQ(text(17, 4, 4), c.shown);
  EXPECT_TRUE(w.host.scriptEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Column,
    ::testing::Values(
        ColumnCase{"one digit", "押上", 3, "1\x1b", "\x1b", "   1"},
        ColumnCase{"two digits", "押上", 3, "12\x1b", "\x1b", "  12"},
        ColumnCase{"digits from the highest place", "押上", 3, "123\r", "123", " 123"},
        ColumnCase{"an empty mode is the same", "", 3, "123\r", "123", " 123"},
        ColumnCase{"digits from the ones", "下位", 3, "123\r", "321", " 321"},
        ColumnCase{"backspace removes the digit typed last, from the ones", "下位", 3, "12\b\r", "1",
                   "   1"},
        ColumnCase{"backspace removes the digit typed last", "押上", 3, "12\b\r", "1", "   1"},
        ColumnCase{"a third digit on a field of two wipes it", "押上", 2, "123" "4\r", "4", "   4"},
        ColumnCase{"backspace on a full field wipes it", "押上", 2, "12\b5\r", "5", "   5"},
        ColumnCase{"a letter deletes", "押上", 3, "1a2\r", "2", "   2"},
        ColumnCase{"a point deletes", "押上", 3, "1.2\r", "2", "   2"},
        ColumnCase{"Enter with no digit is ignored", "押上", 3, "\r7\r", "7", "   7"},
        ColumnCase{"backspace with no digit is ignored", "押上", 3, "\b8\r", "8", "   8"},
        ColumnCase{"an unknown mode takes no digit", "横", 3, "12\x1b", "\x1b", "   _"},
        ColumnCase{"an arrow deletes", "押上", 3, "12\x1d\r", "1", "   1"},
        ColumnCase{"a blank deletes the digit typed last, from the ones", "下位", 3, "12 \r", "1", "   1"},
        // Enter on an emptied field tries nothing, whatever emptied it.
        ColumnCase{"a letter that empties the field, then Enter, is ignored", "押上", 3, "1a\r7\r", "7",
                   "   7"},
        ColumnCase{"a key lost on a full field of one, then Enter, is ignored", "押上", 1, "2*\r7\r", "7",
                   "   7"},
        ColumnCase{"a backspace that empties the field leaves Enter waiting", "押上", 3, "1\b\r7\r", "7",
                   "   7"}));

// A key that finds the field full wipes it, whatever the key: the field stands empty as it began,
// its cursor at its right end, and Enter on it is ignored (the pupil tried nothing), at every width
// of every column field.
enum class ColumnField { Pushed, LowestFirst, FullWidth, GridCell };
struct WipedCase {
  ColumnField field;
  int capacity;
  const char* lostKey;
};
std::ostream& operator<<(std::ostream& out, const WipedCase& c) {
  const char* names[] = {"IN0G 押上", "IN0G 下位", "IN0GZ", "IN0GM"};
  return out << names[int(c.field)] << " of " << c.capacity << ", lost key " << c.lostKey;
}

class WipedColumn : public SharedTest, public ::testing::WithParamInterface<WipedCase> {};

TEST_P(WipedColumn, EnterOnTheWipedFieldIsIgnored) {
  const WipedCase& c = GetParam();
  const auto take = [&c](int row) {
    switch (c.field) {
      case ColumnField::Pushed: IN0G(20, row, c.capacity, "", "押上"); break;
      case ColumnField::LowestFirst: IN0G(20, row, c.capacity, "", "下位"); break;
      case ColumnField::FullWidth: IN0GZ(20, row, c.capacity, "", "押上"); break;
      case ColumnField::GridCell: IN0GM(20, row, c.capacity, "", "押上"); break;
    }
  };
  // The field as it began: the same field on row 8, broken off at once.
  w.host.type(kEsc);
  take(8);
  const std::string digits = std::string("123456789").substr(0, size_t(c.capacity));
  w.host.type(digits + c.lostKey + "\r" + kEsc);
  take(4);
  EXPECT_EQ(v.ANSWER, kEsc) << "Enter on the wiped field handed it over";
  // The field's cells and one on either side, as the pupil sees them.
  const int first = 16 * (20 - 2 * c.capacity), width = 16 * (2 * c.capacity + 3);
  EXPECT_EQ(screen().image().copy(first, 33 * 4, width, 33), screen().image().copy(first, 33 * 8, width, 33))
      << "the wiped field does not look as it began";
}

INSTANTIATE_TEST_SUITE_P(
    Widths, WipedColumn,
    ::testing::Values(WipedCase{ColumnField::Pushed, 1, "5"}, WipedCase{ColumnField::Pushed, 2, "3"},
                      WipedCase{ColumnField::Pushed, 3, "*"}, WipedCase{ColumnField::LowestFirst, 2, "9"},
                      WipedCase{ColumnField::LowestFirst, 3, "a"}, WipedCase{ColumnField::FullWidth, 1, "*"},
                      WipedCase{ColumnField::FullWidth, 2, "3"}, WipedCase{ColumnField::GridCell, 1, "a"},
                      WipedCase{ColumnField::GridCell, 3, "4"}));

TEST_F(SharedTest, In0GWritesTheUnitRightAfterTheField) {
  w.host.type("5\r");
  IN0G(20, 4, 2, "円", "押上");
  EXPECT_EQ(text(19, 4, 4), " 5円");
}

TEST_F(SharedTest, In0GFromTheOnesSaysSo) {
  w.host.type("\x1b");
  IN0G(20, 4, 2, "", "下位");
  EXPECT_EQ(text(20, 0, 10), "下の位から");
}

// A digit that moves right after a deletion is drawn on a cleared cell, not over the old digit.
TEST_F(SharedTest, In0GShowsAMovedDigitCleanly) {
  screen().color(5);
  w.host.type("12\b\x1b");
  IN0G(20, 4, 3, "", "押上");
  screen().locate(20, 6);
  screen().print("1");
  EXPECT_EQ(screen().image().copy(320, 132, 16, 33), screen().image().copy(320, 198, 16, 33));
}

TEST_F(SharedTest, In0GZEchoesFullWidthEndingOneColumnPastX) {
  w.host.type("1.5\r");
  IN0GZ(20, 4, 3, "cm", "押上");
  EXPECT_EQ(v.ANSWER, "1.5");
  EXPECT_EQ(text(16, 4, 8), "１．５cm");
}

TEST_F(SharedTest, In0GZFromTheOnes) {
  w.host.type("12\r");
  IN0GZ(20, 4, 3, "", "下位");
  EXPECT_EQ(v.ANSWER, "21");
  EXPECT_EQ(text(18, 4, 4), "２１");
}

TEST_F(SharedTest, In0GZDeletesOneCharacter) {
  w.host.type("12\b\r");
  IN0GZ(20, 4, 3, "", "押上");
  EXPECT_EQ(v.ANSWER, "1");
  EXPECT_EQ(text(18, 4, 4), "  １");
}

TEST_F(SharedTest, In0GZWipesAFullField) {
  w.host.type("12" "3" "4\r");
  IN0GZ(20, 4, 2, "", "押上");
  EXPECT_EQ(v.ANSWER, "4");
}

// A key the field does not take (a letter, an arrow, a blank, "*"; "." but in the full-width
// field) deletes as Backspace does, alone or after a digit: Enter on the field it left empty tries
// nothing and draws the field anew, as it stood before the first key, cursor and all. The
// full-width field's "." alone is a try, which is no number.
TEST_F(SharedTest, EnterOnAnEmptiedColumnDrawsItAnewAndWaitsOn) {
  using Field = void (*)(double, double, double, const std::string&, const std::string&);
  const std::pair<const char*, Field> fields[] = {{"IN0G", IN0G}, {"IN0GM", IN0GM}, {"IN0GZ", IN0GZ}};
  for (const auto& [name, field] : fields) {
    const QRect row(0, 33 * 4, 640, 33);
    screen().cls();
    w.host.type(kEsc);
    field(20, 4, 3, "", "押上");
    const QImage fresh = screen().image().copy(row);
    for (const std::string keys : {"a", "*", "2*", "1\x1d", "\x1c", " ", "12  "}) {
      SCOPED_TRACE(std::string(name) + ", keys " + keys);
      screen().cls();
      w.host.type(keys + "\r" + kEsc);
      field(20, 4, 3, "", "押上");
      EXPECT_EQ(v.ANSWER, kEsc) << "Enter on the emptied field handed it over";
      EXPECT_TRUE(screen().image().copy(row) == fresh) << "the field is not drawn anew: " << text(16, 4, 6);
    }
  }
  w.host.type(".\r");
  IN0GZ(20, 4, 3, "", "押上");
  EXPECT_EQ(v.ANSWER, ".");
}

// The digits deleted to the last, by keys the field does not take or by Backspace, leave the field
// as it began, its cursor shown at once: the pupil sees where to type without pressing Enter first.
TEST_F(SharedTest, AColumnEmptiedByItsKeysShowsItsCursorAtOnce) {
  using Field = void (*)(double, double, double, const std::string&, const std::string&);
  struct Case {
    const char* name;
    Field field;
    const char* mode;
    int capacity;
    std::string keys;
  };
  const Case cases[] = {
      {"IN0G", IN0G, "押上", 2, "1a"},         {"IN0G", IN0G, "押上", 3, "12\b\b"},
      {"IN0G from the ones", IN0G, "下位", 3, "12 *"}, {"IN0GM", IN0GM, "押上", 3, "1\x1d"},
      {"IN0GZ", IN0GZ, "押上", 4, "1.5aaa"},   {"IN0GZ from the ones", IN0GZ, "下位", 2, "7\b"},
  };
  // Its pixels and its cells: the full-width cursor "＿" lies low in its cells, where the test's
  // font may draw it below the row.
  const QRect row(0, 33 * 4, 640, 33);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", keys " + c.keys);
    screen().cls();
    w.host.type(kEsc);
    c.field(20, 4, c.capacity, "", c.mode);
    const QImage fresh = screen().image().copy(row);
    const std::string freshText = text(12, 4, 12);
    screen().cls();
    w.host.type(c.keys + kEsc);
    c.field(20, 4, c.capacity, "", c.mode);
    EXPECT_TRUE(screen().image().copy(row) == fresh) << "the emptied field shows: " << text(16, 4, 6);
    EXPECT_EQ(text(12, 4, 12), freshText);
  }
}

TEST_F(SharedTest, In0GMFillsTheFreedCellWithColourTwo) {
  w.host.type("12\b\r");
  IN0GM(20, 4, 3, "", "押上");
  EXPECT_EQ(v.ANSWER, "1");
  EXPECT_EQ(pixel(16 * 19 + 4, 33 * 4 + 4), 2);
  EXPECT_EQ(text(20, 4, 1), "1");
}

TEST_F(SharedTest, DigitFieldsTurnTheInputMethodOff) {
  w.pf().setInputMethod(true);
  w.host.inputMethod.clear();
  w.host.type("1\r1\r1\r");
  IN0G(20, 4, 2, "", "");
  IN0GZ(20, 6, 2, "", "");
  IN0GM(20, 8, 2, "", "");
  EXPECT_EQ(w.host.inputMethod, (std::vector<bool>{false, false, false}));
}

TEST_F(SharedTest, In0GMKeepsTheGridTimeBarRunning) {
  w.host.setClock(36000);
  v.START_TIME = 36000;
  v.RUN_MODE = "M_4d";
  w.host.after(3.5).type("4\r");
  IN0GM(20, 4, 2, "", "");
  EXPECT_EQ(pixel(80 + 6, 408), 11);
  EXPECT_EQ(pixel(80 + 7, 408), 0);
}

}  // namespace
}  // namespace sora::test
