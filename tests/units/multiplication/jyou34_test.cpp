// JYOU34: two-digit multiplication (2), worked by a pupil who reads the screen; its questions and
// steps as plain functions. What it keeps as JYOU4 does is a row of long_products_test.cpp.
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/multiplication/Jyou34.h"
#include "units/multiplication/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using units::jyou34::Question;

class Jyou34 : public WrittenUnit {};

// The practice rows of caption 8 draw nothing for a try: after a miss the right product stands in its
// row as the next is asked, as a pupil right at once leaves it, never the wrong one.
TEST_F(Jyou34, APracticeRowKeepsItsRightProductAfterAMiss) {
  for (const int missedAt : {1, 2, 3}) {
    SCOPED_TRACE("a miss at product " + std::to_string(missedAt));
    AnswerPupil pupil(w, {{missedAt, {1}}}, missedAt + 1);
    prepareRun("JYOU34", exerciseOf(8, 3));
    run();
    ASSERT_GT(int(pupil.answers().size()), missedAt);
    const AnswerSeen& missed = pupil.answer(missedAt);
    ASSERT_EQ(missed.rightAt, 2);
    const std::string row = screen().rowText(2 * ((missedAt - 1) / 4) + 2);
    EXPECT_NE(row.find("=" + missed.right), std::string::npos) << row;
    EXPECT_EQ(row.find("=" + missed.typed.front()), std::string::npos) << row;
  }
}

// The pictures of a wrong partial product go once it is right: the next step is asked on the screen
// a pupil right at once sees.
TEST_F(Jyou34, TheRightAnswerLeavesNoPictureOfAWrongTry) {
  expectRightTriesAlone(w, {{1}, {6}, {11}, {16}, {21}, {26}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("JYOU34", exercise, 77);
    seed(7);
    run();
  });
}

// The note "(一けたずつ)" goes when the total is asked: erased, not printed over with blanks (a blank
// paints nothing).
TEST_F(Jyou34, TheNoteGivesWayToTheTotal) {
  seed(346);
  prepareRun("JYOU34", 21);  // caption 6
  int totals = 0;
  seatPupil([&](const platform::Canvas& s, Cursor c) -> std::optional<Asked> {
    if (c == Cursor{8, 9}) {
      ++totals;
      EXPECT_EQ(s.textAt(1, 10, 12), rt::spaces(12));
      EXPECT_EQ(rt::trim(s.textAt(1, 11, 12)), "( 足して )");
    } else {
      EXPECT_EQ(s.textAt(1, 10, 12), "(一けたずつ)");
    }
    return jyou34Reader(6)(s, c);
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(totals, units::jyou34::questionCount(21));
}

// Caption 8 keeps every question on the screen in a grid, four to a row.
TEST_F(Jyou34, ThePracticeKeepsItsQuestionsInAGrid) {
  seed(345);
  prepareRun("JYOU34", 32);  // level 4: twelve questions
  seatPupil(jyou34Reader(8));
  run();
  EXPECT_EQ(v.RESULT, "合");
  ASSERT_EQ(answered.size(), 12u);
  for (int q = 1; q <= 12; ++q) {
    const int col = units::jyou34::practiceColumn(q), row = units::jyou34::practiceRow(q);
    EXPECT_EQ(answered[size_t(q - 1)].at, (Cursor{col, row}));
    const std::vector<int> k = numbersIn(text(col - 5, row, 8));
    ASSERT_EQ(k.size(), 3u) << q;
    EXPECT_EQ(k[0] * k[1], k[2]);
    if (q > 1) EXPECT_NE(k[0], numbersIn(text(units::jyou34::practiceColumn(q - 1) - 5,
                                             units::jyou34::practiceRow(q - 1), 3))[0]);
  }
  w.keepScreen("multiplication/jyou34_practice");
}

// The boxes of caption 4 take away the carry the step added: a right product frames exactly the
// band's part for the multiplier's digit.
TEST(Jyou34Steps, ARightProductOfCaption4IsAsWideAsItsBand) {
  // 134 × 33: 4 × 3 = 12 carries 1; 3 × 3 + 1 = 10 carries 1 into 1 × 3 + 1 = 4, though 3 × 3 alone
  // (9) would carry none.
  const Question q{134, 33};
  EXPECT_EQ(units::jyou34::productBoxWidth(q, 1, 12), 9);
  EXPECT_EQ(units::jyou34::productBoxWidth(q, 2, 10), 9);
  EXPECT_EQ(units::jyou34::productBoxWidth(q, 3, 4), 9);
  EXPECT_EQ(units::jyou34::productBoxWidth(q, 5, 12), -90);
  EXPECT_EQ(units::jyou34::productBoxWidth(q, 6, 10), -90);
  EXPECT_EQ(units::jyou34::productBoxWidth(q, 7, 4), -90);
  EXPECT_EQ(units::jyou34::productBoxWidth(q, 3, 6), 15);  // a wrong value: its own width
}

std::vector<std::string> table(int caption, Question q, int number = 1) {
  return planTable(units::jyou34::plan(caption, number, q));
}

TEST(Jyou34Steps, TheReasoningAsksSixProductsTwoSumsAndTheTotal) {
  EXPECT_EQ(table(3, {123, 45}), (std::vector<std::string>{
                                     "S1 ask 15 at (16,4)", "S2 ask 100 at (16,5)", "S3 ask 500 at (16,6)",
                                     "S4 ask 615 at (16,7)", "S5 ask 120 at (16,9)", "S6 ask 800 at (16,10)",
                                     "S7 ask 4000 at (16,11)", "S8 ask 4920 at (16,12)",
                                     "S9 ask 5535 at (16,2) then 0"}));
  const auto first = table(1, {123, 45});
  EXPECT_EQ(first[3], "S4 pass");
  EXPECT_EQ(first[7], "S8 pass");
  EXPECT_EQ(first[8], "S9 finish");
}

TEST(Jyou34Steps, TheColumnFormOfProductsAddsTheCarryOfTheStepBefore) {
  EXPECT_EQ(table(4, {134, 33}), (std::vector<std::string>{
                                     "S1 ask 12 at (8,10)", "S2 ask 10 at (11,10) carry 1",
                                     "S3 ask 4 at (11,10) carry 1", "S4 pass", "S5 ask 12 at (9,10)",
                                     "S6 ask 10 at (11,10) carry 1", "S7 ask 4 at (11,10) carry 1", "S8 pass",
                                     "S9 finish"}));
}

TEST(Jyou34Steps, TheDigitByDigitFormAsksEveryDigitOfBothRows) {
  // 898 × 78 = 7184 + 62860 = 70044: past 16 bits.
  EXPECT_EQ(table(6, {898, 78}), (std::vector<std::string>{
                                     "S1 ask 4 at (8,6)", "S2 ask 8 at (6,6) carry 6", "S3 ask 1 at (4,6) carry 7",
                                     "S4 ask 7 at (2,6)", "S5 ask 6 at (6,7)", "S6 ask 8 at (4,7) carry 5",
                                     "S7 ask 2 at (2,7) carry 6", "S8 ask 6 at (0,7)",
                                     "S9 ask 70044 at (8,9) then 0"}));
  // b1 = 0: the ones digit 0 only, then the second row; a row of three digits passes its thousands.
  EXPECT_EQ(table(5, {123, 40}), (std::vector<std::string>{"S1 ask 0 at (8,6) then 5", "S5 ask 2 at (6,7)",
                                                          "S6 ask 9 at (4,7) carry 1", "S7 ask 4 at (2,7) carry 0",
                                                          "S8 pass", "S9 finish"}));
}

TEST(Jyou34Steps, TheMentalReasoningAsksTensOnesAndTheWhole) {
  EXPECT_EQ(table(7, {43, 6}), (std::vector<std::string>{"S1 ask 240 at (11,5)", "S2 ask 18 at (12,7)",
                                                        "S3 ask 258 at (11,3)", "S4 finish right"}));
  EXPECT_EQ(table(8, {43, 6}, 6), (std::vector<std::string>{"S1 ask 258 at (16,4) then 0"}));
}

TEST(Jyou34Steps, AZeroInTheMultiplicandTakesTheLevel) {
  // At level 3, 705 becomes 735 and 700 becomes 733; at level 2, 500 becomes 522.
  const auto draw = [](int level, int a) { return units::jyou34::pickThreeByTwo(4, level, (a - 111 + 0.5) / 788, 0).a; };
  EXPECT_EQ(draw(3, 705), 735);
  EXPECT_EQ(draw(3, 700), 733);
  EXPECT_EQ(draw(2, 500), 522);
  EXPECT_EQ(units::jyou34::pickThreeByTwo(4, 3, (705 - 111 + 0.5) / 788, 0).b, 11);
}

// A scripted random source: each call takes the next number.
units::jyou34::Random scripted(std::deque<double> numbers, int* calls) {
  return [numbers, calls]() mutable {
    ++*calls;
    const double r = numbers.front();
    numbers.pop_front();
    return r;
  };
}
double drawing(int value, int range, int from) { return (value - from + 0.5) / range; }

// Caption 7 draws the multiplicand again until it differs from the one before: a redraw that ends
// in 0 becomes the same number again by the ones rule and is drawn once more.
TEST(Jyou34Steps, TheMentalMultiplicandIsDrawnAgainUntilItDiffers) {
  units::jyou34::Orders C{};
  C[2] = 5;
  int calls = 0;
  const Question q = units::jyou34::pickMental(
      2, 1, C, 42, scripted({drawing(42, 68, 11), drawing(40, 68, 11), drawing(55, 68, 11)}, &calls));
  EXPECT_EQ(q.a, 55);
  EXPECT_EQ(q.b, 7);  // 5 MOD 8 + 2
  EXPECT_EQ(calls, 3);
}

TEST(Jyou34Steps, OverManyDrawsTheMentalQuestionsNeverRepeatAMultiplicand) {
  std::mt19937 random(34);
  std::uniform_real_distribution<double> r(0, 1);
  const units::jyou34::Random next = [&] { return r(random); };
  units::jyou34::Orders C{};
  for (int i = 1; i <= 9; ++i) C[size_t(i)] = int16_t(i);
  for (int run = 0; run < 200; ++run) {
    int32_t previous = 0;
    for (int q = 1; q <= 8; ++q) {
      const Question m = units::jyou34::pickMental(run % 4 + 1, q, C, previous, next);
      ASSERT_NE(m.a, previous);
      ASSERT_TRUE(m.a >= 11 && m.a <= 78 + 4 && m.a1() != 0) << m.a;
      ASSERT_TRUE(m.b >= 2 && m.b <= 9);
      previous = m.a;
    }
    previous = 0;
    for (int q = 1; q <= 12; ++q) {
      const Question p = units::jyou34::pickPractice(previous, next);
      ASSERT_NE(p.a, previous);
      ASSERT_TRUE(p.a >= 11 && p.a <= 98 && p.b >= 1 && p.b <= 9);
      previous = p.a;
    }
  }
}

// Over many draws: operands within the ranges, every digit asked is its row's digit in its place,
// and a thousands step is passed exactly when the row has no thousands.
TEST(Jyou34Steps, OverManyDrawsEveryAskedDigitIsTheRowsDigitInItsPlace) {
  std::mt19937 random(341);
  std::uniform_real_distribution<double> r(0, 1);
  using Kind = units::written::PlannedStep::Kind;
  for (int round = 0; round < 3000; ++round) {
    const int caption = round % 2 ? 5 : 2, level = round % 4 + 1;
    const Question q = units::jyou34::pickThreeByTwo(caption, level, r(random), r(random));
    ASSERT_GE(q.a, 111);
    ASSERT_LE(q.a, caption <= 3 ? 798 + 44 : 898 + 44);
    ASSERT_TRUE(q.a1() != 0 && q.a10() != 0);
    ASSERT_TRUE(q.b >= 11 && q.b <= 78);
    if (caption != 5) continue;
    for (const auto& step : units::jyou34::plan(5, 1, q)) {
      if (step.s == 9) continue;
      const int row = step.s <= 4 ? 0 : 1, place = (step.s - 1) % 4;
      const int32_t part = row == 0 ? q.a * q.b1() : q.a * q.b10();
      if (step.kind == Kind::Pass) {
        ASSERT_LT(part, 1000);
        continue;
      }
      ASSERT_EQ(step.right, placeDigit(part, place));
      if (place == 3) ASSERT_GE(part, 1000);
    }
  }
}

}  // namespace
}  // namespace sora::test
