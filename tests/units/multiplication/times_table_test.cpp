// The questions of the times-table units and of the timed runs over the tables, over many draws of
// the random orders.
#include <set>
#include <utility>

#include "support/unit_harness.h"
#include "units/multiplication/Qq21.h"
#include "units/multiplication/Qq23.h"
#include "units/multiplication/table_facts.h"
#include "units/multiplication/times_table.h"

namespace sora::test {
namespace {

using units::multiplication::Fact;
using units::multiplication::Orders;
namespace tt = units::times_table;

// The tests over draws count i from 1 to this and use i as the seed, so the draw number in a
// failure message is enough to repeat that draw.
constexpr int kDraws = 300;

class TimesTableQuestions : public UnitTest {
protected:
  // The orders of one draw of RND0(9).
  Orders draw(int i) {
    // The seed has to come before the draw and the reading after it: RND0 returns nothing here,
    // and fromShared takes the orders from shared state.
    seed(i);
    shared::RND0(9);
    return Orders::fromShared();
  }
};

TEST_F(TimesTableQuestions, ATestAsksEachMultiplierOncePerHalfAndRepeatsTheFifth) {
  for (int i = 1; i <= kDraws; ++i) {
    const Orders o = draw(i);
    // The half is an offset: 0 covers questions 1 to 10, which ask the product, and 10 covers 11
    // to 20, which ask the multiplier.
    for (int half : {0, 10}) {
      std::multiset<int> asked;
      for (int q = half + 1; q <= half + 9; ++q) {
        // A last argument of 0 keeps the table that is passed in, here 4.
        const tt::TestQuestion t = tt::testQuestion(o, q, 4, 0);
        EXPECT_EQ(t.d, 4);
        EXPECT_EQ(t.multiplierAsked, half == 10);
        // With multiplier 7 the right answer is 28 in the first half and 7 in the second.
        EXPECT_EQ(t.right(), half == 0 ? 4 * t.m : t.m);
        asked.insert(t.m);
      }
      EXPECT_EQ(asked, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "draw " << i;
      EXPECT_EQ(tt::testQuestion(o, half + 10, 4, 0).m, tt::testQuestion(o, half + 5, 4, 0).m);
    }
  }
}

// The mixed tests of the three units: QQ21 2..4 and 2..5, QQ22 2..3 up to 2..7, QQ23 2..8 and 2..9.
TEST_F(TimesTableQuestions, MixedTestsStayWithinTheirTables) {
  for (int range : {2, 3, 4, 5, 6, 7, 8}) {
    // Tables are gathered over all draws of a range, so the checks below hold for the union and
    // say nothing of a single draw.
    std::set<int> tables;
    for (int i = 1; i <= kDraws; ++i) {
      const Orders o = draw(i);
      // The 9 passed as table must give way to the range: with range 2 only tables 2 and 3 may
      // turn up.
      for (int q = 1; q <= 20; ++q) tables.insert(tt::testQuestion(o, q, 9, range).d);
    }
    EXPECT_EQ(*tables.begin(), 2) << "range " << range;
    EXPECT_EQ(*tables.rbegin(), range + 1) << "range " << range;
    // Smallest, largest and count together leave no gap: range 3 must give exactly 2, 3 and 4.
    EXPECT_EQ(int(tables.size()), range) << "range " << range;
  }
}

TEST_F(TimesTableQuestions, SplittingLeavesOneToFourGroupsAfterTwoToFive) {
  for (int i = 1; i <= kDraws; ++i) {
    const Orders o = draw(i);
    for (int q = 1; q <= 9; ++q) {
      const tt::SplitQuestion s = tt::splitQuestion(o, q);
      EXPECT_GE(s.a, 2);
      EXPECT_LE(s.a, 5);
      EXPECT_GE(s.rest(), 1);
      EXPECT_LE(s.rest(), 4);
    }
  }
}

// Questions 1 to 81 ask every fact once; the later ones repeat questions 1 to 18.
TEST_F(TimesTableQuestions, TheTimedRunAsksAllEightyOneFactsBeforeAnyTwice) {
  for (int i = 1; i <= kDraws; ++i) {
    const Orders o = draw(i);
    std::set<std::pair<int, int>> facts;
    for (int k = 1; k <= 81; ++k) {
      const Fact f = units::multiplication::timedFact(o, k);
      // The pair is ordered, so 3x4 and 4x3 count as two facts, which is how nine by nine makes
      // 81.
      facts.insert({f.a, f.b});
    }
    EXPECT_EQ(facts.size(), 81u) << "draw " << i;
    for (int k = 82; k <= 99; ++k)
      EXPECT_EQ(units::multiplication::timedFact(o, k), units::multiplication::timedFact(o, k - 81));
  }
}

TEST(TimesTableTexts, AdditionsAndProductsAreWrittenAsTheyAreTyped) {
  EXPECT_EQ(tt::repeatedSum(2, 1), "2");
  EXPECT_EQ(tt::repeatedSum(5, 4), "5+5+5+5");
  EXPECT_EQ(tt::productText(8, 7), "8x7");
  EXPECT_EQ(units::multiplication::productLine({3, 4}).text, "3x4=");
  // Texts are compared to the blank: this gap is three wide, the short form's two. The missing
  // number is the second factor.
  EXPECT_EQ(units::multiplication::missingFactorLine({3, 4}).text, "3x   = 12");
  EXPECT_EQ(units::multiplication::missingFactorLine({3, 4}).right, 4);
  EXPECT_EQ(units::multiplication::shortMissingFactorLine({3, 4}).text, "3x  = 12");
  EXPECT_EQ(units::multiplication::spacedProductLine({3, 4}).text, "3x4 =");
}

// --- QQ21's counters.

TEST_F(TimesTableQuestions, ScatteredCountersTakeDifferentCells) {
  for (int i = 1; i <= kDraws; ++i) {
    const Orders o = draw(i);
    for (int q = 1; q <= 5; ++q) {
      std::set<std::pair<int, int>> cells;
      for (int j = 1; j <= 81; ++j) {
        // j numbers the counters of question q; 81 different cells mean that no counter can land
        // on another.
        const units::qq21::Cell c = units::qq21::scatterCell(o, j, q);
        cells.insert({c.a, c.b});
      }
      EXPECT_EQ(cells.size(), 81u);
      const units::qq21::Counters grouped = units::qq21::groupedCounters(o.A[size_t(q)], o.C[size_t(q)]);
      EXPECT_GE(std::min(grouped.rows, grouped.columns), 3);
      EXPECT_LE(std::max(grouped.rows, grouped.columns), 9);
    }
  }
}

// More than 20 counters lose a row: seven rows of three become six, seven of five six of five.
TEST(Qq21Counters, MoreThanTwentyCountersLoseARow) {
  struct Case {
    int A, C, rows, columns;
  };
  // The sizes before the cut are A+2 by C+2. 7x3 is 21 and drops to 6x3; 7x5 drops to 6x5 and
  // stays there although 30 is still above 20, as only one row goes. 3x6 is 18 and keeps its rows.
  for (const Case& c : {Case{5, 1, 6, 3}, Case{5, 3, 6, 5}, Case{1, 4, 3, 6}, Case{0, 0, 2, 2}}) {
    const units::qq21::Counters n = units::qq21::scatteredCounters(c.A, c.C);
    EXPECT_EQ(n.rows, c.rows) << c.A << "," << c.C;
    EXPECT_EQ(n.columns, c.columns) << c.A << "," << c.C;
  }
}

// The second argument picks the direction: for 4 rows of 7, a 3 gives 7 groups of 4 and an 8 gives
// 4 groups of 7.
TEST(Qq21Groups, GatheredByColumnsAColumnIsAGroup) {
  const units::qq21::Counters c{4, 7};
  EXPECT_EQ(units::qq21::groupsOf(c, 3).size, 4);
  EXPECT_EQ(units::qq21::groupsOf(c, 3).count, 7);
  EXPECT_EQ(units::qq21::groupsOf(c, 8).size, 7);
  EXPECT_EQ(units::qq21::groupsOf(c, 8).count, 4);
}

// --- QQ23's product table.

TEST(Qq23Checks, ALineTakesEachMultipleOnceAndNothingElse) {
  using units::qq23::Check;
  std::array<bool, 10> given{};
  given[4] = true;
  struct Case {
    std::optional<double> value;
    int N;
    Check check;
    int factor;
  };
  const Case cases[] = {
      {3, 3, Check::Right, 1},   {27, 3, Check::Right, 9},   {12, 3, Check::Given, 4},
      {0, 3, Check::Wrong, 0},   {10, 3, Check::Wrong, 0},   {30, 3, Check::Wrong, 0},
      {-3, 3, Check::Wrong, 0},  {-12, 3, Check::Wrong, 0},  {4.5, 3, Check::Wrong, 0},
      {7.5, 1, Check::Wrong, 0}, {std::nullopt, 3, Check::Wrong, 0}, {10, 1, Check::Wrong, 0},
      {9, 1, Check::Right, 9},   {81, 9, Check::Right, 9},   {90, 9, Check::Wrong, 0},
  };
  for (const Case& c : cases) {
    const units::qq23::LineAnswer a = units::qq23::checkLineAnswer(c.value, c.N, given);
    EXPECT_EQ(a.check, c.check) << c.value.value_or(-99) << " in line " << c.N;
    EXPECT_EQ(a.factor, c.factor) << c.value.value_or(-99) << " in line " << c.N;
  }
}

TEST(Qq23Checks, TwelveHasFourExpressionsEachTakenOnce) {
  using units::qq23::Check;
  // Both factors stay within 1 to 9 and order counts: 12 has 2x6, 3x4, 4x3 and 6x2 but not 1x12,
  // while 36 has 4x9, 6x6 and 9x4.
  EXPECT_EQ(units::qq23::expressionCount(12), 4);
  EXPECT_EQ(units::qq23::expressionCount(1), 1);
  EXPECT_EQ(units::qq23::expressionCount(81), 1);
  EXPECT_EQ(units::qq23::expressionCount(36), 3);
  // Holds the first factor at the index of the second, with 0 for one not yet used; for a fixed
  // product the second factor settles the first.
  std::array<int, 10> marks{};
  for (const char* e : {"2x6", "3x4", "4x3", "6x2"}) {
    const units::qq23::Expression x = units::qq23::checkExpression(e, 12, marks);
    // This must stop the test on a failure, since x.b is used as an index next.
    ASSERT_EQ(x.check, Check::Right) << e;
    // The test enters the mark itself; without it the second 3x4 below would not come back as
    // Given.
    marks[size_t(x.b)] = x.a;
  }
  EXPECT_EQ(units::qq23::checkExpression("3x4", 12, marks).check, Check::Given);
  // The right digits are not enough: the x must stand between two single digits, and 1x12 fails
  // although its product is 12.
  for (const char* wrong : {"2x5", "12", "2-6", "x26", "26x", "2x", "1x12"})
    EXPECT_EQ(units::qq23::checkExpression(wrong, 12, marks).check, Check::Wrong) << wrong;
}

}  // namespace
}  // namespace sora::test
