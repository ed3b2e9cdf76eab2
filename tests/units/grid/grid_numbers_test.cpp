// The numbers of the grid units over many draws: neighbours differ, cell 1 is never 0, every answer
// fits its field; the ninth cells of the draws of nine whatever an earlier draw left in the order's
// tenth place; the starting numbers of the counting units.
#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "support/unit_harness.h"
#include "units/grid/grid_units.h"

namespace sora::test {
namespace {

using units::grid::ArithmeticUnit;
using units::grid::GridNumbers;

struct Range {
  int low, high;
  bool holds(int value) const { return value >= low && value <= high; }
};

struct ArithmeticCase {
  const char* code;
  const ArithmeticUnit* unit;
  Range columns;
  Range answers;
  // What else a cell's numbers must satisfy.
  std::function<bool(const units::grid::Question&)> fits;
};
void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.code; }

std::vector<ArithmeticCase> arithmeticUnits() {
  using namespace units::grid;
  auto any = [](const Question&) { return true; };
  return {
      {"M_KA1", &M_KA1_GRID, {0, 9}, {0, 9}, [](const Question& q) { return q.r >= 0 && q.r + q.c <= 9 && q.answer == q.r + q.c; }},
      {"M_GEN1", &M_GEN1_GRID, {1, 10}, {0, 9}, [](const Question& q) { return q.r >= 0 && q.c - q.r >= 0 && q.answer == q.c - q.r; }},
      {"M_KA2", &M_KA2_GRID, {0, 9}, {1, 18}, [](const Question& q) { return q.answer == q.r + q.c; }},
      {"M_GEN2", &M_GEN2_GRID, {10, 19}, {1, 18}, [](const Question& q) { return q.answer == q.c - q.r; }},
      {"M_JYOU1", &M_JYOU1_GRID, {0, 9}, {0, 81}, [](const Question& q) { return q.answer == q.r * q.c; }},
      {"M_JYO1", &M_JYO1_GRID, {0, 9}, {0, 9},
       [](const Question& q) { return q.r >= 1 && q.r <= 9 && q.answer == q.c && q.r * q.c <= 81; }},
      {"M_NARU10", &M_NARU10_GRID, {1, 10}, {0, 9}, any},
      {"M_NARU5", &M_NARU5_GRID, {0, 5}, {0, 5}, any},
  };
}

class GridDraws : public UnitTest {};
class GridDrawsDeathTest : public UnitTest {};

class ArithmeticNumbers : public UnitTest, public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(ArithmeticNumbers, NeighboursDifferAndEveryCellFitsItsField) {
  const ArithmeticCase& c = GetParam();
  const int fieldMax = c.unit->twoDigits ? 99 : 9;
  for (int s = 1; s <= 200; ++s) {
    seed(s);
    w.host.advance(7.3);
    const GridNumbers n = units::grid::makeNumbers(c.unit->columns, c.unit->rowValues);
    EXPECT_NE(n.column[1], 0) << "seed " << s;
    for (int i = 1; i <= 40; ++i) {
      const int col = n.column[size_t(i)];
      EXPECT_TRUE(c.columns.holds(col)) << "seed " << s << " cell " << i << ": " << col;
      if (i > 1) EXPECT_NE(col, n.column[size_t(i - 1)]) << "seed " << s << " cell " << i;
      const int b = n.row[size_t((i - 1) / 10 + 1)];
      EXPECT_EQ(c.unit->rowValues, b >= 1 && b <= 9) << b;
      const units::grid::Question q = c.unit->ask(b, col);
      EXPECT_EQ(q.c, col);
      EXPECT_TRUE(c.answers.holds(q.answer) && q.answer <= fieldMax) << "seed " << s << " cell " << i;
      EXPECT_TRUE(c.fits(q)) << "seed " << s << " cell " << i << ": r " << q.r << " c " << q.c;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Grid, ArithmeticNumbers, ::testing::ValuesIn(arithmeticUnits()),
                         [](const auto& info) { return std::string(info.param.code); });

// The draws of nine never reach the order's tenth place, which the ninth cells read: whatever an
// earlier draw (of any size, by any unit) left there, the set-up ends with every value in range.
// It runs in a child with an alarm, so that a set-up that never ends fails instead of hanging.
TEST_F(GridDrawsDeathTest, NinthCellsOfTheDrawsOfNineTakeAnyLeftoverWithoutHanging) {
  struct Case {
    const ArithmeticUnit* unit;
    int offset;
  };
  const Case cases[] = {{&units::grid::M_GEN1_GRID, 1}, {&units::grid::M_GEN2_GRID, 10}};
  EXPECT_EXIT(
      {
        alarm(10);
        std::ostringstream wrong;
        for (const Case& c : cases)
          for (int left = 0; left <= 100; ++left) {
            v.ORDER_C[10] = int16_t(left);
            const GridNumbers n = units::grid::makeNumbers(c.unit->columns, true);
            for (int i = 1; i <= 40; ++i) {
              const int col = n.column[size_t(i)];
              if (col < c.offset || col > c.offset + 9 || (i > 1 && col == n.column[size_t(i - 1)]))
                wrong << "leftover " << left << " cell " << i << ": " << col << "\n";
            }
            for (int ninth : {9, 19, 29, 39}) {
              const int kept = left + c.offset;
              const bool keeps = left <= 9 && kept != n.column[size_t(ninth - 1)];
              if (keeps != (n.column[size_t(ninth)] == kept))
                wrong << "leftover " << left << " cell " << ninth << ": " << n.column[size_t(ninth)] << "\n";
            }
          }
        std::fputs(wrong.str().c_str(), stderr);
        _exit(wrong.str().empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A program in which no unit has drawn ten numbers yet: the ninth cells show 1 and 10.
TEST_F(GridDraws, NinthCellsOfAFreshProgramShowOneAndTen) {
  for (const auto* unit : {&units::grid::M_GEN1_GRID, &units::grid::M_GEN2_GRID}) {
    shared::resetVars();
    const GridNumbers n = units::grid::makeNumbers(unit->columns, true);
    for (int ninth : {9, 19, 29, 39}) EXPECT_EQ(n.column[size_t(ninth)], unit->columns.offset) << ninth;
  }
}

// The counting units: answers within two digits, counting back to 0 at cell 30, even and odd rows,
// and starting numbers that differ from run to run.
TEST_F(GridDraws, CountingAnswersFitTwoDigitsAndKeepTheirRows) {
  using units::grid::CountingStart;
  std::set<int> firstStarts, secondStarts;
  for (int s = 1; s <= 200; ++s) {
    seed(s);
    w.host.advance(11.7);
    for (const auto* unit : {&units::grid::M_TOBI2_GRID, &units::grid::M_TOBI5_GRID}) {
      const CountingStart start = unit->start();
      if (unit->step == 5) firstStarts.insert(start.a), secondStarts.insert(start.b);
      for (int cell = 1; cell <= 40; ++cell) {
        const int answer = unit->answer(cell, start);
        const int shown = units::grid::questionNumber(*unit, cell, answer);
        EXPECT_TRUE(answer >= 0 && answer <= 98) << unit->step << " cell " << cell << ": " << answer;
        EXPECT_TRUE(shown >= 0 && shown <= 100) << shown;
        if (unit->step == 2 && cell > 10 && cell <= 20) EXPECT_EQ(answer % 2, 0) << cell;
        if (unit->step == 2 && cell > 30) EXPECT_EQ(answer % 2, 1) << cell;
      }
      if (unit->step == 5) EXPECT_EQ(unit->answer(30, start), 0);
    }
  }
  EXPECT_GT(firstStarts.size(), 5u);
  EXPECT_GT(secondStarts.size(), 5u);
  EXPECT_EQ(*secondStarts.rbegin(), 100) << "counting back may start from 100";
}

TEST(CountingQuestions, AreWrittenInTwoPlacesButAHundredWhole) {
  const auto& five = units::grid::M_TOBI5_GRID;
  EXPECT_EQ(units::grid::questionText(units::grid::M_TOBI2_GRID, 1, 0), " 0 のつぎは");
  EXPECT_EQ(units::grid::questionText(five, 20, 45), "45 のつぎは");
  EXPECT_EQ(units::grid::questionText(five, 21, 50), "50 のまえは");
  EXPECT_EQ(units::grid::questionText(five, 31, 100), "100 のまえは");
}

}  // namespace
}  // namespace sora::test
