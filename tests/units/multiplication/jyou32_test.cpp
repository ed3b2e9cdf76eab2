// JYOU32: written multiplication by one digit, worked by a pupil who reads the screen; its questions
// and steps as plain functions.
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/multiplication/Jyou32.h"
#include "units/multiplication/readers.h"
#include "units/multiplication/written_pupil.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using units::jyou32::Form;
using units::jyou32::Orders;
using units::jyou32::Question;
using units::jyou32::pickQuestion;

class Jyou32 : public WrittenUnit {};

// One exercise of every caption, and of both kinds of split, passed and booked.
class Jyou32Pass : public Jyou32, public ::testing::WithParamInterface<int> {};

TEST_P(Jyou32Pass, APupilWhoReadsTheScreenPassesAndThePassIsBooked) {
  const int n = GetParam();
  seed(320 + n);
  passExercise("JYOU32", n, jyou32Reader(captionOf(n)));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(soundsOf(kChimeMs), int(answered.size()));
  EXPECT_GE(answered.size(), size_t(units::jyou32::questionCount(n)));
}

INSTANTIATE_TEST_SUITE_P(EveryCaption, Jyou32Pass, ::testing::Values(2, 6, 8, 10, 14, 19, 23, 25, 28, 30),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Jyou32, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(3), [this](int exercise) {
    prepareRun("JYOU32", exercise);
    run();
  });
}

TEST_F(Jyou32, APupilWhoMissesThreeTimesFailsAndTheFailedRunIsBooked) {
  seed(321);
  failExercise("JYOU32", 22, jyou32Reader(6));
}

// The misses of all steps of a question count together.
TEST_F(Jyou32, OneMissOnTheOnesAndTwoOnTheTensGiveTheQuestionUp) {
  seed(324);
  prepareRun("JYOU32", 13);
  seatPupil(jyou32Reader(4), [](int field, const Answered& a) -> std::optional<std::string> {
    if (field == 1 || field == 3 || field == 4) return wrongAnswer(a.right);
    return std::nullopt;
  });
  run();
  ASSERT_EQ(answered.size(), 4u);
  EXPECT_EQ(answered[0].at, (Cursor{9, 8}));
  EXPECT_EQ(answered[2].at, (Cursor{7, 8}));
  EXPECT_EQ(answered[3].at, (Cursor{7, 8}));
  EXPECT_EQ(v.RESULT, "不");
  ASSERT_FALSE(giveUpsShown().empty());
  EXPECT_NE(giveUpsShown().back().find("答は " + answered[3].right), std::string::npos);
}

// Caption 7 at levels 1 and 2 has a 0 in the ones: ":" is read as 0 in a one-key field.
TEST_F(Jyou32, AColonCountsAsZeroInADigitField) {
  seed(325);
  prepareRun("JYOU32", 25);
  seatPupil(jyou32Reader(7), [](int field, const Answered& a) -> std::optional<std::string> {
    if (field == 1) {
      EXPECT_EQ(a.right, "0");
      return ":";
    }
    return std::nullopt;
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// The units never set HINT_MODE: what the unit before left decides what the shared marking shows.
TEST_F(Jyou32, HintModeLeftByAnotherUnitDecidesTheMarks) {
  for (const float mode : {0.f, 1.f}) {
    SCOPED_TRACE(mode);
    hints.clear();
    forgetRowZero();
    answered.clear();
    seed(326);
    prepareRun("JYOU32", 13);
    v.HINT_MODE = mode;
    seatPupil(jyou32Reader(4), [](int, const Answered& a) { return std::optional(wrongAnswer(a.right)); });
    run();
    EXPECT_EQ(v.HINT_MODE, mode);
    ASSERT_EQ(answered.size(), 3u);
    const bool greater = std::stoll(wrongAnswer(answered[0].right)) > std::stoll(answered[0].right);
    EXPECT_NE(std::find(hints.begin(), hints.end(),
                        mode == 1 ? std::string("もういちど") : std::string(greater ? "大きい" : "小さい")),
              hints.end())
        << hints.front();
    ASSERT_FALSE(giveUpsShown().empty());
    EXPECT_NE(giveUpsShown().back().find(mode == 1 ? " まちがい" : "答は " + answered[2].right),
              std::string::npos)
        << giveUpsShown().back();
  }
}

// Levels 1 and 2 of the column form show the carry to each place under it, in row 9; the hint at
// the thousands is what goes to the thousands.
TEST_F(Jyou32, TheColumnFormShowsTheCarriesUnderThePlaces) {
  int thousands = 0;
  for (int s = 0; s < 6; ++s) {
    seed(330 + s);
    answered.clear();
    prepareRun("JYOU32", 21);  // caption 6, level 1
    seatPupil([&](const platform::Canvas& screen, Cursor c) -> std::optional<Asked> {
      const std::vector<int> top = numbersIn(screen.textAt(0, 2, 20));
      const int n = top[0], m = top[1], p = n * m;
      if (c.col == 7) EXPECT_EQ(numberAt(screen, 6, 9, 3), (n % 10) * m / 10);
      if (c.col == 5) EXPECT_EQ(numberAt(screen, 4, 9, 3), (n % 100) * m / 100);
      if (c.col == 3) {
        ++thousands;
        EXPECT_EQ(numberAt(screen, 2, 9, 3), p / 1000);
      }
      return jyou32Reader(6)(screen, c);
    });
    run();
    EXPECT_EQ(v.RESULT, "合");
  }
  EXPECT_GT(thousands, 0);
}

TEST_F(Jyou32, ThePictureOfCaption2Level4IsShownHalfASecondOnly) {
  seed(327);
  prepareRun("JYOU32", 8);
  bool looked = false;
  seatPupil(jyou32Reader(2), [&](int field, const Answered&) -> std::optional<std::string> {
    if (field == 1) {
      looked = true;
      for (int x = 290; x < 640; x += 7)
        for (int y = 0; y < 480; y += 7) EXPECT_EQ(pixel(x, y), 0) << x << "," << y;
      EXPECT_NE(screen().rowText(4).find("２つに分けると"), std::string::npos);
    }
    return std::nullopt;
  });
  run();
  EXPECT_TRUE(looked);
}

// --- The questions and their steps.

std::vector<std::string> table(int caption, int level, Question q) {
  return planTable(units::jyou32::plan(caption, level, q));
}

TEST(Jyou32Steps, ElevenTimesFourAsksTwoDigitsAndStops) {
  EXPECT_EQ(table(4, 1, {0, 1, 1, 4}),
            (std::vector<std::string>{"S0 ask 4 at (9,8)", "S1 ask 4 at (7,8) carry 0", "S2 finish"}));
}

// 195 × 9 = 1755: the hint at the thousands is 1 (P \ 1000), not (1 × 9) \ 10 = 0.
TEST(Jyou32Steps, TheThousandsHintIsTheCarryToTheThousands) {
  EXPECT_EQ(table(6, 1, {1, 9, 5, 9}),
            (std::vector<std::string>{"S0 ask 5 at (9,8)", "S1 ask 5 at (7,8) carry 4",
                                      "S2 ask 7 at (5,8) carry 8", "S3 ask 1 at (3,8) then 0 carry 1"}));
  EXPECT_EQ(table(6, 3, {1, 9, 5, 9}),
            (std::vector<std::string>{"S0 ask 5 at (9,8)", "S1 ask 5 at (7,8)", "S2 ask 7 at (5,8)",
                                      "S3 ask 1 at (3,8) then 0"}));
}

TEST(Jyou32Steps, TheReasoningAsksThePartsThenTheProductDigitByDigit) {
  // 213 × 8 (caption 5): 24, 80, 1600, then 1704 from the ones up.
  EXPECT_EQ(table(5, 1, {2, 1, 3, 8}),
            (std::vector<std::string>{"S0 ask 24 at (15,5)", "S1 ask 80 at (15,7)", "S2 ask 1600 at (15,9)",
                                      "S3 ask 4 at (15,11)", "S4 ask 0 at (14,11)", "S5 ask 7 at (13,11)",
                                      "S6 ask 1 at (12,11) then 0"}));
  // 12 × 3 (caption 3): no hundreds part, and 36 has no hundreds.
  EXPECT_EQ(table(3, 2, {0, 1, 2, 3}),
            (std::vector<std::string>{"S0 ask 6 at (15,5)", "S1 ask 30 at (15,7) then 3", "S3 ask 6 at (15,10)",
                                      "S4 ask 3 at (14,10)", "S5 finish"}));
}

TEST(Jyou32Steps, TheSplitAsksTheHiddenPartThenTheProduct) {
  // 17 × 6 at level 1: 9 and 8, the 8 hidden; at level 3: the 7 beside the 10 hidden.
  EXPECT_EQ(table(2, 1, {0, 1, 7, 6}),
            (std::vector<std::string>{"S0 ask 8 at (5,8)", "S1 ask 2 at (15,10) then 4", "S4 ask 0 at (14,10)",
                                      "S5 ask 1 at (13,10)", "S6 finish"}));
  EXPECT_EQ(table(2, 3, {0, 1, 7, 6})[0], "S0 ask 7 at (5,6)");
  EXPECT_EQ(table(1, 1, {0, 4, 0, 3}), (std::vector<std::string>{"S0 ask 120 at (16,2) then 0"}));
}

TEST(Jyou32Steps, TheSplitOfElevenAndNineteen) {
  const units::jyou32::Split eleven = units::jyou32::splitOf(1, 11), nineteen = units::jyou32::splitOf(2, 19);
  EXPECT_EQ(eleven.first, 6);
  EXPECT_EQ(eleven.second, 5);
  EXPECT_EQ(nineteen.first, 10);
  EXPECT_EQ(nineteen.second, 9);
  EXPECT_EQ(units::jyou32::splitOf(3, 14).hidden(), 4);
}

Orders orders(std::vector<int> entries) {
  Orders o{};
  for (size_t i = 0; i < entries.size(); ++i) o[i + 1] = int16_t(entries[i]);
  return o;
}

TEST(Jyou32Steps, TheZeroRulesOfCaptions7And8) {
  const Orders A = orders({2, 2, 2}), B = orders({1, 1, 1}), C5 = orders({5, 5, 5}), C6 = orders({6, 6, 6});
  EXPECT_EQ(pickQuestion(8, 1, 1, A, B, C5).multiplicand(), 215);  // 2 + 1 + 5 = 8: s = 0
  EXPECT_EQ(pickQuestion(8, 1, 1, A, B, C6).multiplicand(), 210);  // s = 1: the ones go
  EXPECT_EQ(pickQuestion(8, 1, 1, A, orders({2, 2, 2}), C6).multiplicand(), 206);  // s = 2: the tens go
  EXPECT_EQ(pickQuestion(8, 1, 1, A, orders({3, 3, 3}), C6).multiplicand(), 200);  // s = 3: both go
  EXPECT_EQ(pickQuestion(7, 2, 1, A, B, C5).multiplicand(), 210);
  EXPECT_EQ(pickQuestion(7, 3, 1, A, B, C5).multiplicand(), 205);
  // The multiplier comes from the digits left: 205 gives (2 + 0 + 5) MOD 8 + 2 = 9.
  EXPECT_EQ(pickQuestion(7, 3, 1, A, B, C5).m, 9);
  EXPECT_EQ(pickQuestion(4, 1, 1, A, B, C5).multiplicand(), 15);
}

// Over many random orders: operands within the ranges; every digit asked is the product's digit in
// its place; a step ends the question exactly where the product has no more digits.
TEST(Jyou32Steps, OverManyOrdersEveryAskedDigitIsTheProductsDigitInItsPlace) {
  std::mt19937 random(32);
  std::vector<int16_t> nine(9);
  std::iota(nine.begin(), nine.end(), int16_t(1));
  const auto shuffled = [&] {
    std::shuffle(nine.begin(), nine.end(), random);
    return orders(std::vector<int>(nine.begin(), nine.end()));
  };
  for (int round = 0; round < 300; ++round) {
    const Orders A = shuffled(), B = shuffled(), C = shuffled();
    for (int caption = 1; caption <= 8; ++caption)
      for (int level = 1; level <= 4; ++level)
        for (int q = 1; q <= units::jyou32::questionCount(4 * (caption - 1) + level); ++q) {
          const Question x = pickQuestion(caption, level, q, A, B, C);
          SCOPED_TRACE(std::to_string(x.multiplicand()) + " x " + std::to_string(x.m) + " caption " +
                       std::to_string(caption));
          ASSERT_GE(x.m, 2);
          ASSERT_LE(x.m, 9);
          const int32_t n = x.multiplicand(), p = x.product();
          switch (caption) {
            case 1: ASSERT_TRUE(n % 10 == 0 && n >= 10 && n <= 90); break;
            case 2: ASSERT_TRUE(n >= 11 && n <= 19); break;
            case 3:
            case 4: ASSERT_TRUE(n >= 11 && n <= 99 && x.b > 0 && x.c > 0); break;
            case 5:
            case 6: ASSERT_TRUE(x.a > 0 && x.b > 0 && x.c > 0); break;
            case 7: ASSERT_TRUE(x.a > 0 && (level <= 2 ? x.c == 0 && x.b > 0 : x.b == 0 && x.c > 0)); break;
            default: ASSERT_TRUE(x.a > 0 && n >= 100 && n <= 999);
          }
          int places = 0;
          bool ended = false;
          for (const auto& step : units::jyou32::plan(caption, level, x)) {
            const auto& f = step.field;
            const bool productDigit = step.kind == units::written::PlannedStep::Kind::Ask &&
                                      f.entry != units::kit::Entry::Pushed && f.entry != units::kit::Entry::Line &&
                                      !(caption == 2 && step.s == 0);
            if (step.kind == units::written::PlannedStep::Kind::Finish) {
              ended = true;
              ASSERT_EQ(std::to_string(p).size(), size_t(places));
            }
            if (!productDigit) continue;
            const int place = f.row == 8 ? (9 - f.col) / 2 : 15 - f.col;
            ASSERT_EQ(place, places);
            ASSERT_EQ(step.right, placeDigit(p, place));
            ++places;
          }
          if (caption != 1 && !ended) ASSERT_EQ(std::to_string(p).size(), size_t(places));
        }
  }
}

}  // namespace
}  // namespace sora::test
