// IN0C: the pocket calculator whose value is the answer.
#include <algorithm>
#include <ostream>

#include "platform/keys.h"
#include "support/keys.h"
#include "shared_fixture.h"

namespace sora::test {
namespace {

struct CalcCase {
  const char* name;
  std::string keys;
  const char* answer;
};
std::ostream& operator<<(std::ostream& out, const CalcCase& c) { return out << c.name; }

const std::string kArrow(1, platform::key::kRight);

class Calc : public SharedTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(Calc, HandsTheShownValueOverAsText) {
  w.host.type(GetParam().keys);
  shared::IN0C(10, 5, 0, 0);
  EXPECT_EQ(v.ANSWER, GetParam().answer);
  EXPECT_TRUE(w.host.scriptEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Calc,
    ::testing::Values(
        CalcCase{"a sum", "12+3\r", " 15"},
        CalcCase{"a quotient with a fraction", "7/2\r", " 3.5"},
        CalcCase{"left to right without precedence", "3+4*2\r", " 14"},
        CalcCase{"an operator after an operator replaces it", "5+*2\r", " 10"},
        CalcCase{"division by 0 is refused and the chain goes on", "8/0+1\r", " 9"},
        CalcCase{"Enter is ignored while the display shows 0", "8/0\r+1\r", " 9"},
        CalcCase{"a tenth character is ignored", "1234567890\r", " 123456789"},
        CalcCase{"the right arrow acts as =", "2+2" + kArrow + "\r", " 4"},
        CalcCase{"= in the middle of a chain shows the running result", "2+3=*4\r", " 20"},
        CalcCase{"a number typed after = starts afresh", "2+3=7\r", " 7"},
        CalcCase{"a chain whose last step gives 0 still returns 0", "5-5\r", " 0"},
        CalcCase{"0 alone cannot be confirmed", "0\r1\r", " 1"},
        CalcCase{"backspace starts over", "12+\b3\r", " 3"},
        CalcCase{"a letter starts over", "9*a4\r", " 4"},
        CalcCase{"a negative result", "2-5\r", "-3"},
        CalcCase{"a point", "1.5*3\r", " 4.5"},
        CalcCase{"Esc", "12+\x1b", "\x1b"}));

TEST_F(SharedTest, In0CShowsTheValueWithTwoDecimalsAndTheOperatorTape) {
  w.host.type("7/2\r");
  shared::IN0C(10, 5, 0, 0);
  EXPECT_EQ(text(10, 5, 12), "        3.50");
  EXPECT_EQ(text(10, 6, 2), "÷");
}

TEST_F(SharedTest, In0CShowsThePendingOperatorInColourFour) {
  w.host.type("12+\x1b");
  shared::IN0C(10, 5, 0, 0);
  EXPECT_EQ(text(10, 6, 2), "＋");
  EXPECT_EQ(screen().cellAt(10, 6).color, 4);
}

TEST_F(SharedTest, In0CRefusesADivisionByZeroWithAMessage) {
  w.host.type("8/0+1\r");
  shared::IN0C(10, 5, 0, 0);
  EXPECT_EQ(text(28, 0, 10), "できません");
}

TEST_F(SharedTest, In0CShowsItsTitleUntilTheFirstOperatorAndAgainAfterAReset) {
  w.host.type("5\x1b");
  shared::IN0C(10, 5, 0, 0);
  EXPECT_EQ(text(10, 4, 12), " [ 電  卓 ] ");

  w.host.type("5+\x1b");
  shared::IN0C(10, 5, 0, 0);
  EXPECT_EQ(text(10, 4, 11), "×* ÷/ =  ");
  EXPECT_EQ(pixel(16 * 10 + 28, 33 * 5 - 32), 14);  // the first key frame

  w.host.type("5+\b\x1b");
  shared::IN0C(10, 5, 0, 0);
  EXPECT_EQ(text(10, 4, 12), " [ 電  卓 ] ");
}

// The box under the tape grows two cells an operator, past the twelve cells a start clears: a
// fresh calculator at the same place, and a reset within one, leave no cell of a longer box, and
// the twelve cells of their own stand as ever.
TEST_F(SharedTest, In0CLeavesNoCellOfALongerTapeBehind) {
  struct Case {
    const char* name;
    std::string first, then;  // the keys of the last use (or of a reset's first part), then of the fresh one
    int drawn;                // cells of the longest box drawn before
  };
  const Case cases[] = {
      {"seven operators, then a fresh calculator", "1+1+1+1+1+1+1+1\r", "\x1b", 14},
      {"eight operators and one pending, then a reset", "", "1+1+1+1+1+1+1+1+1+\b\x1b", 18},
      {"a tape past the right edge, then a fresh calculator", repeated("1+", 20) + "1\r", "\x1b", 50},
  };
  const int row = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen().box(0, 33 * row, 639, 33 * row + 32, 0, platform::kSameAsEdge);
    if (!c.first.empty()) {
      w.host.type(c.first);
      shared::IN0C(10, 5, 0, 0);
    }
    w.host.type(c.then);
    shared::IN0C(10, 5, 0, 0);
    for (int col = 10; col < std::min(40, 10 + c.drawn); ++col)
      EXPECT_EQ(pixel(16 * col + 8, 33 * row + 16), col < 22 ? 2 : 0) << "column " << col;
  }
}

TEST_F(SharedTest, In0CLeavesThePenUnderTheValueAndTheColoursSevenOnFifteen) {
  w.host.type("\x1b");
  shared::IN0C(10, 5, 0, 0);
  EXPECT_EQ(v.PEN_X, 160);
  EXPECT_EQ(v.PEN_Y, 198);
  EXPECT_EQ(screen().textColor(), 7);
  EXPECT_EQ(screen().backgroundColor(), 15);
  EXPECT_EQ(w.host.inputMethod, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace sora::test
