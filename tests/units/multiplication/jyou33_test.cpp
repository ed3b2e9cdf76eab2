// JYOU33: two-digit multiplication (1), worked by a pupil who reads the screen; its questions and
// steps as plain functions.
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/multiplication/Jyou33.h"
#include "units/multiplication/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using units::jyou33::Question;
using Kind = units::written::PlannedStep::Kind;

class Jyou33 : public WrittenUnit {};

class Jyou33Pass : public Jyou33, public ::testing::WithParamInterface<int> {};

TEST_P(Jyou33Pass, APupilWhoReadsTheScreenPassesAndThePassIsBooked) {
  const int n = GetParam();
  seed(330 + n);
  passExercise("JYOU33", n, jyou33Reader(captionOf(n)));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(soundsOf(kChimeMs), int(answered.size()));
}

INSTANTIATE_TEST_SUITE_P(EveryCaption, Jyou33Pass, ::testing::Values(1, 6, 11, 14, 18, 21, 26, 30),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Jyou33, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(3), [this](int exercise) {
    prepareRun("JYOU33", exercise);
    run();
  });
}

// The pictures of a wrong partial product go once it is right: the next step is asked on the screen
// a pupil right at once sees.
TEST_F(Jyou33, TheRightAnswerLeavesNoPictureOfAWrongTry) {
  expectRightTriesAlone(w, {{1}, {6}, {11}, {16}, {21}, {26}, {31}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("JYOU33", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Jyou33, APupilWhoMissesThreeTimesFailsAndTheFailedRunIsBooked) {
  seed(331);
  failExercise("JYOU33", 18, jyou33Reader(5));
}

TEST_F(Jyou33, HintModeLeftByAnotherUnitDecidesTheSharedMarks) {
  for (const float mode : {0.f, 1.f}) {
    SCOPED_TRACE(mode);
    hints.clear();
    forgetRowZero();
    answered.clear();
    seed(334);
    prepareRun("JYOU33", 1);
    v.HINT_MODE = mode;
    seatPupil(jyou33Reader(1), [](int, const Answered& a) { return std::optional(wrongAnswer(a.right)); });
    run();
    ASSERT_EQ(answered.size(), 3u);
    ASSERT_FALSE(hints.empty());
    if (mode == 1) EXPECT_EQ(hints.front(), "もういちど");
    else EXPECT_EQ(hints.front(), std::stoll(wrongAnswer(answered[0].right)) > std::stoll(answered[0].right) ? "大きい" : "小さい");
    ASSERT_FALSE(giveUpsShown().empty());
    EXPECT_NE(giveUpsShown().back().find(mode == 1 ? " まちがい" : "答は " + answered[0].right),
              std::string::npos);
  }
}

// A right partial product is framed exactly over its block of the area; a wrong one far too large
// runs out of the window and is cut at its edge.
TEST_F(Jyou33, EveryTypedNumberIsFramedOverTheArea) {
  seed(335);
  prepareRun("JYOU33", 17);  // caption 5
  int a = 0, b = 0;
  seatPupil(jyou33Reader(5), [&](int field, const Answered&) -> std::optional<std::string> {
    if (field == 1) {
      const auto q = operandsAt(screen(), 0, 3, 10);
      a = int(q->first);
      b = int(q->second);
      return "999";
    }
    if (field == 2) {
      // The wrong try's box in colour 11 (no miss before it) reaches the window's right edge.
      EXPECT_EQ(pixel(639, 80 + 30 * (a / 10)), 11);
      EXPECT_EQ(soundsOf(kBuzzerMs), 1);
    }
    if (field == 3) {
      // The right a1 x b1, framed in colour 7 (one miss before it): its right edge after b1 squares.
      const int x = 300 + 30 * (b / 10) + 3 * (b % 10);
      EXPECT_GT(uprightPixels(x, 80 + 30 * (a / 10), 80 + 30 * (a / 10) + 3 * (a % 10), 7), 3 * (a % 10) - 2);
      w.keepScreen("multiplication/jyou33_boxes");
      return kEscKey;
    }
    return std::nullopt;
  });
  run();
  EXPECT_EQ(answered.size(), 3u);
}

// Caption 7: the carries appear small, in colour 14, beside the place they go to, and only where
// there is one.
TEST_F(Jyou33, TheDigitByDigitFormShowsItsCarriesSmall) {
  int seen = 0;
  for (int s = 0; s < 4; ++s) {
    seed(336 + s);
    answered.clear();
    prepareRun("JYOU33", 28);
    seatPupil([&](const platform::Canvas& screen, Cursor c) -> std::optional<Asked> {
      const auto a = numberIn(screen, 0, 2, 12), b = numberIn(screen, 0, 4, 12);
      if (c == Cursor{6, 6}) {
        ++seen;
        int ink = 0;
        for (int x = 120; x < 128; ++x)
          for (int y = 185; y < 201; ++y) ink += pixel(x, y) == 14 ? 1 : 0;
        EXPECT_EQ(ink > 0, (*a % 10) * (*b % 10) >= 10) << *a << " x " << *b;
      }
      return jyou33Reader(7)(screen, c);
    });
    run();
    EXPECT_EQ(v.RESULT, "合");
  }
  EXPECT_GT(seen, 0);
}

// --- The questions and their steps.

std::vector<std::string> table(int caption, Question q) { return planTable(units::jyou33::plan(caption, q)); }

TEST(Jyou33Steps, TheReasoningAsksFourProductsTheirSumsAndTheTotal) {
  // 43 × 25: 15, 200, 215; 60, 800, 860; 1075.
  EXPECT_EQ(table(5, {43, 25}), (std::vector<std::string>{
                                    "S1 ask 15 at (14,5)", "S2 ask 200 at (14,6)", "S3 ask 215 at (14,7)",
                                    "S4 ask 60 at (14,10)", "S5 ask 800 at (14,11)", "S6 ask 860 at (14,12)",
                                    "S7 ask 1075 at (14,3) then 0"}));
  EXPECT_EQ(table(3, {43, 25}), (std::vector<std::string>{
                                    "S1 ask 15 at (14,5)", "S2 ask 200 at (14,6)", "S3 pass",
                                    "S4 ask 60 at (14,10)", "S5 ask 800 at (14,11)", "S6 pass", "S7 finish"}));
  EXPECT_EQ(table(4, {43, 25}).back(), "S7 finish");
}

TEST(Jyou33Steps, TheColumnFormOfProductsAddsACarryOnlyWhereThereIsOne) {
  // 43 × 25: 3 × 5 = 15 carries 1 into 4 × 5; 3 × 2 = 6 carries none, yet the field is at 11.
  EXPECT_EQ(table(6, {43, 25}), (std::vector<std::string>{
                                    "S1 ask 15 at (8,10)", "S2 ask 21 at (11,10) carry 1", "S3 pass",
                                    "S4 ask 6 at (8,10)", "S5 ask 8 at (11,10)", "S6 pass", "S7 finish"}));
  // 21 × 13: 1 × 3 = 3, no carry: the second product stays at column 8.
  EXPECT_EQ(table(6, {21, 13})[1], "S2 ask 6 at (8,10)");
}

TEST(Jyou33Steps, TheDigitByDigitFormSkipsThePlacesARowHasNot) {
  // 43 × 25 = 215 + 860: every place asked; the carries 1 (3 × 5) and 0 (3 × 2).
  EXPECT_EQ(table(8, {43, 25}), (std::vector<std::string>{
                                    "S1 ask 5 at (8,6)", "S2 ask 1 at (6,6) carry 1", "S3 ask 2 at (4,6)",
                                    "S4 ask 6 at (6,7)", "S5 ask 8 at (4,7) carry 0", "S6 pass",
                                    "S7 ask 1075 at (8,9) then 0"}));
  // b1 = 0: only the ones digit 0 of the first row, then its second row.
  EXPECT_EQ(table(7, {43, 20}), (std::vector<std::string>{"S1 ask 0 at (8,6) then 4", "S4 ask 6 at (6,7)",
                                                         "S5 ask 8 at (4,7) carry 0", "S6 pass", "S7 finish"}));
}

TEST(Jyou33Steps, AMultiplicandEndingInZeroTakesTheLevel) {
  // r = 0.5681... gives 60; level 2 makes it 62. The multiplier keeps its zero.
  EXPECT_EQ(units::jyou33::pickTwoDigit(2, 49.5 / 88, 9.5 / 68).a, 62);
  EXPECT_EQ(units::jyou33::pickTwoDigit(2, 49.5 / 88, 9.5 / 68).b, 20);
  units::jyou33::Orders A{}, C{};
  A[2] = 9;
  C[1] = 1;
  EXPECT_EQ(units::jyou33::pickTens(1, 1, A, C).a, 2);  // 9 MOD 8 + 1
  EXPECT_EQ(units::jyou33::pickTens(2, 1, A, C).a, 20);
  EXPECT_EQ(units::jyou33::pickTens(2, 1, A, C).b, 20);
}

// Over many random draws: operands within the ranges, and every digit asked is the row's digit in
// its place; a place is passed over exactly when the row has no digit there.
TEST(Jyou33Steps, OverManyDrawsEveryAskedDigitIsTheRowsDigitInItsPlace) {
  std::mt19937 random(33);
  std::uniform_real_distribution<double> r(0, 1);
  for (int round = 0; round < 3000; ++round) {
    const int level = round % 4 + 1;
    const Question q = units::jyou33::pickTwoDigit(level, r(random), r(random));
    ASSERT_GE(q.a, 11);
    ASSERT_LE(q.a, 98);
    ASSERT_GE(q.b, 11);
    ASSERT_LE(q.b, 78);
    ASSERT_NE(q.a1(), 0);
    for (int caption : {7, 8}) {
      std::set<int> places[2];
      for (const auto& step : units::jyou33::plan(caption, q)) {
        if (step.s == 7 || step.kind == Kind::Finish) continue;
        const int row = step.s <= 3 ? 0 : 1;
        const int32_t part = row == 0 ? q.a * q.b1() : q.a * q.b10();
        const int place = row == 0 ? step.s - 1 : step.s - 4;
        if (step.kind == Kind::Pass) {
          ASSERT_EQ(placeDigit(part, place), 0);
          ASSERT_LT(part, place == 2 ? 100 : 10) << q.a << "x" << q.b;
          continue;
        }
        ASSERT_EQ(step.right, placeDigit(part, place)) << q.a << "x" << q.b << " S" << step.s;
        ASSERT_EQ(step.field.col, 8 - 2 * place - 2 * row);
        places[row].insert(place);
      }
      ASSERT_EQ(places[1].size(), std::to_string(q.a * q.b10()).size());
      if (q.b1() != 0) ASSERT_EQ(places[0].size(), std::to_string(q.a * q.b1()).size());
    }
  }
}

}  // namespace
}  // namespace sora::test
