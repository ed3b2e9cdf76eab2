// JYOU4: three-digit multiplication, worked by a pupil who reads the screen; its questions, the
// panel's numbers and the steps as plain functions. What it keeps as JYOU34 does is a row of
// long_products_test.cpp.
#include <random>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/multiplication/Jyou4.h"
#include "units/multiplication/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using units::jyou4::Question;

class Jyou4 : public WrittenUnit {};

// Captions 5 to 7 write each carry small below the row being worked, in the right half of the
// place it goes to; it is there when the next digit is asked.
TEST_F(Jyou4, TheColumnFormWritesItsCarriesBelowTheRow) {
  seed(45);
  prepareRun("JYOU4", 17);  // caption 5
  int looked = 0;
  seatPupil([&](const platform::Canvas& s, Cursor c) -> std::optional<Asked> {
    const int64_t m = *numberIn(s, 0, 2, 12), n = *numberIn(s, 0, 4, 12);
    const int64_t c1 = m % 10, lower = m % 100;
    const int64_t by[3] = {n % 10, n / 10 % 10, n / 100};
    for (int row = 0; row < 3; ++row) {
      const int carryRow = 7 + row, ones = 10 - 2 * row;
      if (c == Cursor{ones - 2, 6 + row}) {
        ++looked;
        EXPECT_EQ(numberAt(s, ones - 1, carryRow, 1), placeDigit(c1 * by[row], 1)) << m << "x" << n;
      }
      if (c == Cursor{ones - 4, 6 + row}) EXPECT_EQ(numberAt(s, ones - 3, carryRow, 1), placeDigit(lower * by[row], 2));
    }
    return jyou4Reader(5)(s, c);
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(looked, 3);
  w.keepScreen("multiplication/jyou4_carries");
}

// In stage 3 the panel stands beside the column form, moved right; the final display gathers the
// three products into the total.
TEST_F(Jyou4, ThePanelFillsInBesideTheColumnForm) {
  seed(46);
  prepareRun("JYOU4", 25);  // caption 7
  bool stage3 = false;
  seatPupil([&](const platform::Canvas& s, Cursor c) -> std::optional<Asked> {
    if (c == Cursor{6, 8}) {  // the ones of M × d: stage 3 of the panel
      stage3 = true;
      const int64_t m = *numberIn(s, 0, 2, 12), n = *numberIn(s, 0, 4, 12);
      EXPECT_EQ(numbersIn(s.textAt(15, 3, 18)).back(), m * (n % 10));
      EXPECT_EQ(numbersIn(s.textAt(15, 4, 18)).back(), m * (n / 10 % 10) * 10);
      EXPECT_EQ(numbersIn(s.textAt(19, 8, 8)), (std::vector<int>{int(m % 10), int(n / 100 * 100)}));
      w.keepScreen("multiplication/jyou4_stage3");
    }
    return jyou4Reader(7)(s, c);
  });
  run();
  EXPECT_TRUE(stage3);
  EXPECT_EQ(v.RESULT, "合");
  const std::vector<int> total = numbersIn(text(33, 4, 7));
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0], numberAt(screen(), 24, 6, 6));
}

// --- The questions and their steps.

std::vector<std::string> table(int caption, Question q) { return planTable(units::jyou4::plan(caption, q)); }

// 123 × 456 in caption 6: the digits 8, 3, 7 / 5, 1, 6 / 2, 9, 4, every thousands passed, the
// carries 1, 1, 0 / 1, 1, 0 / 1, 0, 0; then the total.
TEST(Jyou4Steps, OneTwoThreeTimesFourFiveSixInTheColumnForm) {
  EXPECT_EQ(table(6, {123, 456}),
            (std::vector<std::string>{"S1 ask 8 at (10,6)", "S2 ask 3 at (8,6) carry 1", "S3 ask 7 at (6,6) carry 1",
                                      "S4 pass carry 0", "S5 ask 5 at (8,7)", "S6 ask 1 at (6,7) carry 1",
                                      "S7 ask 6 at (4,7) carry 1", "S8 pass carry 0", "S9 ask 2 at (6,8)",
                                      "S10 ask 9 at (4,8) carry 1", "S11 ask 4 at (2,8) carry 0", "S12 pass carry 0",
                                      "S13 ask 56088 at (10,10)", "S14 finish"}));
  // Caption 8 writes no carries; caption 5 shows the total itself.
  EXPECT_EQ(table(8, {123, 456})[1], "S2 ask 3 at (8,6)");
  EXPECT_EQ(table(5, {123, 456})[12], "S13 finish");
}

TEST(Jyou4Steps, OneTwoThreeTimesFourFiveSixByReasoning) {
  const auto steps = table(3, {123, 456});
  EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4),
            (std::vector<std::string>{"S1 ask 18 at (25,8)", "S2 ask 120 at (25,9)", "S3 ask 600 at (25,10)",
                                      "S4 ask 738 at (25,11)"}));
  EXPECT_EQ(steps[12], "S13 ask 56088 at (23,6)");
  // Caption 1 shows the sums and the total itself, caption 2 the total.
  const auto first = table(1, {123, 456});
  EXPECT_EQ(first[3], "S4 pass");
  EXPECT_EQ(first[12], "S13 pass");
  EXPECT_EQ(table(2, {123, 456})[3], "S4 ask 738 at (25,11)");
  EXPECT_EQ(table(2, {123, 456})[12], "S13 pass");
}

// The largest question keeps every digit: 798 × 798 = 636804 and 100 × 798 × 7 = 558600.
TEST(Jyou4Steps, NumbersPastSixteenBitsKeepEveryDigit) {
  const Question q{798, 798};
  EXPECT_EQ(units::jyou4::panelValue(q, 12), 558600);
  EXPECT_EQ(units::jyou4::panelValue(q, 11), 490000);
  EXPECT_EQ(units::jyou4::panelValue(q, 13), 636804);
  EXPECT_EQ(table(6, q)[12], "S13 ask 636804 at (10,10)");
  EXPECT_EQ(table(3, q)[11], "S12 ask 558600 at (27,11)");
}

TEST(Jyou4Steps, CaptionFourAsksNineSmallProducts) {
  EXPECT_EQ(table(4, {123, 456}),
            (std::vector<std::string>{"S1 ask 18 at (8,10)", "S2 ask 12 at (8,10)", "S3 ask 6 at (8,10)", "S4 pass",
                                      "S5 ask 15 at (8,10)", "S6 ask 10 at (8,10)", "S7 ask 5 at (8,10)", "S8 pass",
                                      "S9 ask 12 at (8,10)", "S10 ask 8 at (8,10)", "S11 ask 4 at (8,10)", "S12 pass",
                                      "S13 finish"}));
}

TEST(Jyou4Steps, AZeroInTheMultiplicandTakesTheLevelTheMultiplierKeepsItsZeros) {
  const auto draw = [](int level, int m, int n) {
    return units::jyou4::pickQuestion(level, (m - 111 + 0.5) / 688, (n - 111 + 0.5) / 688);
  };
  EXPECT_EQ(draw(3, 705, 700).M, 735);
  EXPECT_EQ(draw(3, 700, 700).M, 733);
  EXPECT_EQ(draw(3, 700, 700).N, 700);
  // f = 0: the first row is asked as 0, 0, 0 and its thousands passed.
  const auto steps = table(7, {735, 700});
  EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4),
            (std::vector<std::string>{"S1 ask 0 at (10,6)", "S2 ask 0 at (8,6) carry 0", "S3 ask 0 at (6,6) carry 0",
                                      "S4 pass carry 0"}));
}

// Over many draws: M and N within 111..798 (M at most 798 + 44 after the level), M without zeros;
// every digit asked is its row's digit in its place and a thousands step is passed exactly when the
// row has no thousands.
TEST(Jyou4Steps, OverManyDrawsEveryAskedDigitIsTheRowsDigitInItsPlace) {
  std::mt19937 random(4);
  std::uniform_real_distribution<double> r(0, 1);
  using Kind = units::written::PlannedStep::Kind;
  for (int round = 0; round < 2000; ++round) {
    const Question q = units::jyou4::pickQuestion(round % 4 + 1, r(random), r(random));
    ASSERT_TRUE(q.M >= 111 && q.M <= 842 && q.b() != 0 && q.c() != 0) << q.M;
    ASSERT_TRUE(q.N >= 111 && q.N <= 798) << q.N;
    const int32_t by[3] = {q.f(), q.e(), q.d()};
    for (const auto& step : units::jyou4::plan(6, q)) {
      if (step.s > 12) continue;
      const int row = (step.s - 1) / 4, place = (step.s - 1) % 4;
      const int32_t part = q.M * by[row];
      if (step.kind == Kind::Pass) {
        ASSERT_EQ(place, 3);
        ASSERT_LT(part, 1000);
        continue;
      }
      ASSERT_EQ(step.right, placeDigit(part, place));
      ASSERT_EQ(step.field.col, 10 - 2 * row - 2 * place);
    }
  }
}

}  // namespace
}  // namespace sora::test
