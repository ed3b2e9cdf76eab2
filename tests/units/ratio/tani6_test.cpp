// TANI6: amounts per unit. The questions, checks and drives apart from the screen, and pupils who
// read each question off the screen, type wrong answers, break off or run out of time.
#include <QImage>
#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "calculator_pupil.h"
#include "runtime/rng.h"
#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "support/observing.h"
#include "units/kit/answer_loop.h"
#include "units/ratio/Tani6.h"

namespace sora::test {
namespace {

namespace t6 = units::tani6;
using rt::ExactDecimal;

// Draws from a seeded generator, as the unit draws from the platform's.
t6::Draw drawsFrom(uint32_t seed) {
  auto rng = std::make_shared<rt::Rng>(seed);
  return [rng] { return rng->rnd(); };
}
ExactDecimal dec(const char* text) { return rt::decimalOf(text); }

// --- Questions and checks.

TEST(Tani6Questions, QuestionCountsAndSteps) {
  const int expected[32] = {2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 3, 3, 6, 7, 8, 9,
                            6, 7, 8, 9, 2, 3, 4, 5, 2, 3, 4, 5, 3, 4, 5, 6};
  ASSERT_EQ(t6::kQuestionCounts.view().size(), 63u);  // its last field is the one character "6"
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(t6::questionCount(n), expected[n - 1]) << "exercise " << n;
  const int steps[8][4] = {{2, 1, 2, 1}, {1, 1, 1, 1}, {3, 3, 3, 3}, {1, 1, 1, 1},
                           {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  for (int c = 1; c <= 8; ++c)
    for (int L = 1; L <= 4; ++L) EXPECT_EQ(t6::stepsOf(c, L), steps[c - 1][L - 1]) << c << "/" << L;
}

TEST(Tani6Questions, TheLastBarMakesTheTotalDivideByTheCount) {
  const t6::Bars down = t6::evened({3, 9, 4, 6});  // 22, remainder 2
  EXPECT_EQ(down.values, (std::vector<int>{3, 9, 4, 4}));
  EXPECT_EQ(down.total, 20);
  EXPECT_EQ(down.average(), 5);
  const t6::Bars up = t6::evened({5, 5, 5, 6, 2});  // 23, remainder 3 above the last value
  EXPECT_EQ(up.values.back(), 4);
  EXPECT_EQ(up.total, 25);
  for (int scale : {1, 10})
    for (int orderB = 1; orderB <= 9; ++orderB)
      for (uint32_t seed = 1; seed <= 40; ++seed) {
        const t6::Bars bars = t6::barsOf(orderB, scale, drawsFrom(seed));
        ASSERT_EQ(int(bars.values.size()), 4 + orderB % 5);
        EXPECT_EQ(std::accumulate(bars.values.begin(), bars.values.end(), 0), bars.total);
        EXPECT_EQ(bars.total % int(bars.values.size()), 0);
        for (size_t i = 0; i + 1 < bars.values.size(); ++i)
          EXPECT_TRUE(bars.values[i] >= 2 * scale && bars.values[i] < 12 * scale) << bars.values[i];
        EXPECT_GT(bars.values.back(), 0);
      }
}

struct HundredthsCase {
  const char* typed;
  int right;
  bool accepted;
};

TEST(Tani6Questions, CalculatorAnswersAreJudgedInHundredths) {
  const HundredthsCase cases[] = {
      {" 6", 6, true},        {" 5.995", 6, true},   {" 6.004", 6, true},   {" 5.994", 6, false},
      {" 6.005", 6, false},   {" 20", 20, true},     {" 19.99", 20, false}, {"-6", 6, false},
      {"-5.995", -6, true},   {" 1500", 1000, true}, {" 1D+20", 1000, true}, {" 1D-20", 0, false},
      {" 12345678.5", 6, false},
  };
  for (const HundredthsCase& c : cases) EXPECT_EQ(t6::rightInHundredths(c.typed, c.right), c.accepted) << c.typed;
  EXPECT_EQ(t6::hundredths(6), ExactDecimal(600));
  EXPECT_EQ(t6::hundredths(dec("5.994")), ExactDecimal(599));
  // A value above 1000 is taken as 1000, far past every total; none of them fails.
  EXPECT_EQ(t6::calculatorValue(" 1500"), ExactDecimal(1000));
  EXPECT_EQ(t6::calculatorValue(" 1.5D+300"), ExactDecimal(1000));
  EXPECT_EQ(t6::calculatorValue(" 1D-20"), std::nullopt);
}

TEST(Tani6Questions, EightValuesAgainstTheBand) {
  EXPECT_EQ(t6::refusalOf(16, {}, 1), t6::Refusal::TooLarge);
  EXPECT_EQ(t6::refusalOf(15, {}, 2), t6::Refusal::None);
  EXPECT_EQ(t6::refusalOf(151, {}, 3), t6::Refusal::TooLarge);
  EXPECT_EQ(t6::refusalOf(150, {}, 4), t6::Refusal::None);
  EXPECT_EQ(t6::refusalOf(5, {3, 5}, 1), t6::Refusal::Repeated);
  EXPECT_EQ(t6::refusalOf(dec("5.0"), {5}, 1), t6::Refusal::Repeated);
  // Only the values typed so far count: a first -1 is a value like any other, a second is not.
  EXPECT_EQ(t6::refusalOf(-1, {}, 1), t6::Refusal::None);
  EXPECT_EQ(t6::refusalOf(-1, {-1}, 1), t6::Refusal::Repeated);

  const t6::Band band{6, 1};
  const auto values = [](std::vector<const char*> texts) {
    std::vector<ExactDecimal> v;
    for (const char* t : texts) v.push_back(dec(t));
    return v;
  };
  EXPECT_TRUE(t6::averageInBand(band, values({"2", "3", "4", "5", "6", "7", "8", "5"})));  // 40: 5.0
  EXPECT_TRUE(t6::averageInBand(band, values({"9", "3", "4", "5", "6", "7", "8", "14"})));  // 56: 7.0
  EXPECT_FALSE(t6::averageInBand(band, values({"2", "3", "4", "5", "6", "7", "8", "4.9"})));
  EXPECT_FALSE(t6::averageInBand(band, values({"9", "3", "4", "5", "6", "7", "8", "14.1"})));
  // Exactly on the band's edge with tenths, where single-precision sums fall a hair short.
  EXPECT_TRUE(t6::averageInBand(band, values({"4.1", "4.2", "4.3", "4.4", "5.6", "5.7", "5.8", "5.9"})));
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    const t6::Band low = t6::bandOf(1, drawsFrom(seed)), high = t6::bandOf(3, drawsFrom(seed));
    EXPECT_TRUE(low.m >= 4 && low.m <= 8 && low.s == 1) << low.m;
    EXPECT_TRUE(high.m >= 40 && high.m <= 89 && high.s == 10) << high.m;
  }
}

TEST(Tani6Questions, DistrictsAndTheExpressionsOfTheirDensity) {
  const t6::Districts fixed = t6::firstDistrictsOfExercise9();
  EXPECT_EQ(t6::quotientText(fixed.people1(), fixed.area1()), "288÷12");
  EXPECT_EQ(t6::quotientText(fixed.people2(), fixed.area2()), "160÷8");
  EXPECT_EQ(fixed.denser, 1);
  for (int level = 1; level <= 4; ++level)
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      const t6::Districts d = t6::districtsOf(level, drawsFrom(seed));
      EXPECT_TRUE(d.w1 >= 1 && d.w1 <= 3 && d.h1 >= 2 && d.h1 <= 4 && d.w2 >= 2 && d.w2 <= 3 && d.h2 >= 1 &&
                  d.h2 <= 4);
      EXPECT_TRUE(d.base >= 5 && d.base < 5 + 15 * level) << d.base;
      // The denser district holds 1.2 times the base a square kilometre, the other the base.
      const int denser = d.denser == 1 ? d.people1() : d.people2(), area = d.denser == 1 ? d.area1() : d.area2();
      const int other = d.denser == 1 ? d.people2() : d.people1(), otherArea = d.denser == 1 ? d.area2() : d.area1();
      EXPECT_EQ(denser, area * d.base * 12 / 10);
      EXPECT_EQ(other, otherArea * d.base);
      EXPECT_GT(denser * otherArea, other * area);
    }
}

TEST(Tani6Questions, AmountsPerUnitAndTheirExpressions) {
  EXPECT_EQ(t6::perUnitOf(13, drawsFrom(3)), 10);
  EXPECT_EQ(t6::perUnitOf(17, drawsFrom(3)), 10);
  EXPECT_EQ(t6::perUnitOf(14, [] { return 0.5f; }), 12);
  for (int q = 1; q <= 6; ++q) EXPECT_EQ(t6::quantityOf(13, 10, q, 9), 10 * q + 5);
  EXPECT_EQ(t6::quantityOf(14, 12, 3, 4), 29);  // 100 × 3 / 12 = 25, then 4
  EXPECT_EQ(t6::quantityOf(15, 8, 3, 4), 34);   // 10 a question below 10
  EXPECT_TRUE(t6::productRight("12x45", 12, 45));
  EXPECT_TRUE(t6::productRight("45x12", 12, 45));
  for (const char* wrong : {"540", "12x46", "12÷45", "12x45x1", "012x45", ""})
    EXPECT_FALSE(t6::productRight(wrong, 12, 45)) << wrong;
  EXPECT_EQ(t6::quotientText(540, 12), "540÷12");
}

TEST(Tani6Questions, TheCarsOfADrive) {
  const t6::Trip t = t6::tripOf(5, 7);
  ASSERT_EQ(t.v, 50);
  ASSERT_EQ(t.h, 5);
  ASSERT_EQ(t.D, 250);
  EXPECT_EQ(t6::goalLineOfSpeed(t), 302);
  EXPECT_EQ(t6::answerCarX(30, t), 224);
  EXPECT_EQ(t6::speedCarX(30, 50), 224);
  EXPECT_EQ(t6::speedCarX(30, 25), 176);
  EXPECT_EQ(t6::speedCarX(30, 1e9), t6::speedCarX(30, 250));
  EXPECT_EQ(t6::speedCarX(30, -1e9), t6::speedCarX(30, -1e9));  // far left, no failure
  // Caption 7: after the right distance the car's front stands one pixel past the marker.
  const t6::Trip far = t6::tripOf(9, 4);
  ASSERT_EQ(far.D, 720);
  EXPECT_EQ(t6::driveX(6 * far.h, far.v) + 80, t6::distanceLineX(far.D) + 1);
  // Caption 8: at 90 km an hour the car would pass x = 330 at step 36.
  EXPECT_EQ(t6::driveX(35, 90), 330);
  EXPECT_GT(t6::driveX(36, 90), t6::kStopX);
  for (int b = 1; b <= 9; ++b)
    for (int c = 1; c <= 9; ++c) {
      const t6::Trip any = t6::tripOf(b, c);
      EXPECT_TRUE(any.v >= 10 && any.v <= 90 && any.h >= 4 && any.h <= 9 && any.D == any.v * any.h);
    }
}

// --- Runs.

class Tani6 : public CalculatorUnit {
protected:
  // What a pupil who reads the question types into the input, Enter included.
  std::string rightKeys(int caption, const platform::Canvas& s, Input in) {
    switch (caption) {
      case 1: {
        const std::vector<int> bars = numbersOfRow(11);
        const int total = std::accumulate(bars.begin(), bars.end(), 0);
        const bool average = s.textAt(4, 2, 6) == "平均は";
        return std::to_string(average ? total / int(bars.size()) : total) + "\r";
      }
      case 2: {
        const std::vector<int> band = numbersOfRow(1);
        const int m = (band[0] + band[1]) / 2, i = (in.col - 1) / 4;
        const int offsets[] = {-4, -3, -2, -1, 1, 2, 3, 4};
        return std::to_string(m + offsets[i - 1]) + "\r";
      }
      case 3: {
        const std::vector<int> n = numbersOfRow(2);  // (1) a1 p1 (2) a2 p2
        if (in.col == 30) return n[2] * n[4] > n[5] * n[1] ? "1\r" : "2\r";
        const bool first = s.textAt(3, 0, 4) == " (1)";
        return first ? std::to_string(n[2]) + "/" + std::to_string(n[1]) + "\r"
                     : std::to_string(n[5]) + "/" + std::to_string(n[4]) + "\r";
      }
      case 4:
      case 5: {
        const std::vector<int> n = numbersOfRow(1);  // 1, p, then x or y
        if (exercise % 4 == 1 || exercise % 4 == 2) return std::to_string(n[1]) + "*" + std::to_string(n[2]) + "\r";
        return std::to_string(n[2]) + "/" + std::to_string(n[1]) + "\r";
      }
      case 6: {
        const std::vector<int> n = numbersOfRow(1);  // h, D
        return std::to_string(n[1] / n[0]) + "\r";
      }
      case 7: {
        const std::vector<int> n = numbersOfRow(1);  // v, h
        return std::to_string(n[0] * n[1]) + "\r";
      }
      default: {
        const std::vector<int> n = numbersOfRow(1);  // v, D
        return std::to_string(n[1] / n[0]) + "\r";
      }
    }
  }
  // A pupil who types `tries` in turn ("" reads the right answer), then the right answers.
  void pupilTyping(int caption, std::vector<std::string> tries = {}) {
    answerInputs([this, caption, tries](const platform::Canvas& s, Input in) -> std::optional<std::string> {
      const size_t n = inputs.size();
      if (n < tries.size() && !tries[n].empty()) return tries[n];
      return rightKeys(caption, s, in);
    });
  }
  void start(int exerciseNumber, double seedValue, int timeLimit = 3000) {
    exercise = exerciseNumber;
    seed(seedValue);
    prepareRun("TANI6", exercise, 12, timeLimit);
  }
  // The car picture's body stands at x (its left edge) in the rows from `top`.
  bool carAt(int x, int top, int color) {
    return pixel(x, top + 30) == color && pixel(x + 79, top + 30) == color && pixel(x - 1, top + 30) != color &&
           pixel(x + 80, top + 30) != color;
  }

  int exercise = 1;
};

class Tani6Captions : public Tani6, public ::testing::WithParamInterface<int> {};

// Level 1 of captions 1 to 4 and 6, level 3 of 5, 7 and 8 (the quantity, the distance, the time).
TEST_P(Tani6Captions, APupilWhoReadsTheQuestionsPassesAndThePassIsBooked) {
  const int caption = GetParam(), level = caption == 5 || caption >= 7 ? 3 : 1;
  start(exerciseOf(caption, level), 300 + caption);
  pupilTyping(caption);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  const int Q = t6::questionCount(exercise), answers = caption == 2 ? 8 * Q : Q * t6::stepsOf(caption, level);
  EXPECT_EQ(int(inputs.size()), answers);
  EXPECT_EQ(chimes(), Q * t6::stepsOf(caption, level));
  EXPECT_EQ(buzzers(), 0);
  EXPECT_EQ(headerQuestion(screen()), caption == 3 ? 0 : Q);
  standUp();
  expectPassBooked("TANI6", exercise);
}

// The same pupil types three wrong answers to the first question (one wrong band in caption 2):
// the question is given up, and the run ends before the next one.
TEST_P(Tani6Captions, ThreeWrongAnswersGiveTheQuestionUpAndTheRunIsNotPassed) {
  const int caption = GetParam();
  start(exerciseOf(caption, 2), 400 + caption);
  const std::string wrong = caption == 3 ? "1/1\r" : caption == 4 || caption == 5 ? "1*1\r" : "1\r";
  if (caption == 2)
    pupilTyping(caption, {"15\r", "14\r", "13\r", "12\r", "11\r", "10\r", "9\r", "1\r"});
  else
    pupilTyping(caption, {wrong, wrong, wrong});
  run();
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(int(inputs.size()), caption == 2 ? 8 : 3);
  EXPECT_EQ(buzzers(), caption == 2 ? 1 : 3);
  EXPECT_EQ(chimes(), 0);
  // HINT_MODE is 0 after a fresh start: caption 1 shows its answer, every other " まちがい ".
  EXPECT_EQ(sawInRowZero("答は"), caption == 1);
  EXPECT_EQ(sawInRowZero("まちがい"), caption != 1);
  if (caption != 3) EXPECT_EQ(headerQuestion(screen()), 1);
  standUp();
  expectFailBooked("TANI6");
}

INSTANTIATE_TEST_SUITE_P(EveryCaption, Tani6Captions, ::testing::Range(1, 9));

// What a give-up shows, caption by caption: the averages' total and average "答は" and the answer
// under the hint mode 0 that the unit keeps, " まちがい " under 1; a band missed " まちがい " beside
// the eight values, their bars and average as the pupil made them; the expressions of captions 3 to
// 5, which set the hint mode 1, and the trips of captions 6 to 8, which have no answer text,
// " まちがい " with the try taken away.
TEST_F(Tani6, EachCaptionGivesAQuestionUpAsItsRulesSay) {
  std::vector<GiveUpCase> cases = {{exerciseOf(1, 1), 1, 0, GiveUpShows::Answer},
                                   {exerciseOf(1, 2), 2, 0, GiveUpShows::Answer},
                                   {exerciseOf(1, 3), 1, 1, GiveUpShows::Mistake},
                                   {exerciseOf(2, 1), 1, 0, GiveUpShows::MistakeBesideTry},
                                   {exerciseOf(2, 4), 2, 1, GiveUpShows::MistakeBesideTry}};
  for (int caption = 3; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, 0, GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("TANI6", exercise);
    run();
  });
}

// The key's sign written again under the message area after each miss leaves the text colour as it
// found it: a question given up at any of the densities' three steps shows " まちがい " in the colour of
// the last miss's hint, 2, never reversed in the sign's 9.
TEST_F(Tani6, TheDensitiesGiveUpInTheColourOfTheLastHint) {
  for (const int step : {0, 1, 2}) {
    start(9, 7);
    inputs.clear();
    std::vector<std::string> tries(size_t(step), "");
    for (int i = 0; i < 3; ++i) tries.push_back(step == 2 ? "5\r" : "1/1\r");
    pupilTyping(3, tries);
    int color = -1;
    watching = [&](const platform::Canvas&) {
      if (color < 0 && text(31, 0, 8) == "まちがい") color = screen().cellAt(31, 0).color;
    };
    run();
    EXPECT_EQ(color, 2) << "step " << step;
    EXPECT_EQ(text(30, 1, 2), "／") << "step " << step;
  }
}

// The amounts per unit build their graph a point a question and their table a row, and a miss leaves
// nothing of its own there; the densities build no picture.
TEST_F(Tani6, TheGraphGrowsAPointAndTheTableARowAQuestion) {
  expectBuiltPictures(w, {{exerciseOf(4, 2), 1}, {exerciseOf(5, 3), 2}, {exerciseOf(3, 1), 1, false}}, [this](int exercise) {
    prepareRun("TANI6", exercise);
    run();
  });
}

TEST_F(Tani6, ExercisesAskTheirCountOfQuestions) {
  for (const auto& [n, Q] : {std::pair{9, 1}, {30, 4}, {32, 6}}) {
    start(n, 500 + n);
    inputs.clear();
    pupilTyping(n == 9 ? 3 : 8);
    run();
    EXPECT_EQ(v.RESULT, "合") << n;
    EXPECT_EQ(int(inputs.size()), n == 9 ? 3 : Q) << n;
    if (n != 9) EXPECT_EQ(headerQuestion(screen()), Q) << n;
  }
}

TEST_F(Tani6, ExerciseNineAsksTheSameDistrictsFirst) {
  start(9, 77);
  pupilTyping(3);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(2, 2, 15), "(1)12k㎡に288人");
  EXPECT_EQ(text(24, 2, 15), "(2) 8k㎡に160人");
  EXPECT_TRUE(sawInRowZero("=24.0"));
  EXPECT_TRUE(sawInRowZero("=20.0"));
  EXPECT_EQ(text(4, 3, 7), "24.0 人");
  EXPECT_EQ(text(25, 3, 7), "20.0 人");
  EXPECT_EQ(v.HINT_MODE, 1);  // left for the next unit
  // Every person is a dot of 4 by 4 pixels inside the district (outlines in 7 and 15 aside).
  int dots = 0;
  for (int y = 161; y <= 399; ++y)
    for (int x = 21; x <= 199; ++x) {
      const int c = pixel(x, y);
      dots += c >= 2 && c != 7 && c != 15 ? 1 : 0;
    }
  EXPECT_GT(dots, 288 * 8);
  standUp();
  expectPassBooked("TANI6", 9);
}

TEST_F(Tani6, TypedExpressionsAreTextsThatMustMatch) {
  start(9, 78);
  pupilTyping(3, {"12/288\r", "288/13\r", "288/12\r", "160/8\r", "1\r"});
  run();
  EXPECT_EQ(buzzers(), 2);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_TRUE(sawInRowZero("もういちど"));
}

TEST_F(Tani6, TheProductMayBeTypedInEitherOrder) {
  start(exerciseOf(4, 1), 79);
  answerInputs([this](const platform::Canvas&, Input) -> std::optional<std::string> {
    const std::vector<int> n = numbersOfRow(1);
    return inputs.size() % 2 == 0 ? std::to_string(n[2]) + "*" + std::to_string(n[1]) + "\r"
                                  : std::to_string(n[1]) + "*" + std::to_string(n[2]) + "\r";
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(buzzers(), 0);
  // Level 1: 10 g a metre and the quantities 15, 25 ... 65; the rows of expressions stay.
  for (int q = 1; q <= 6; ++q) EXPECT_EQ(numbersIn(text(0, q + 1, 18)).back(), 10 * (10 * q + 5)) << q;
}

// 16 is too large, a second -1 was typed before: both are asked again without a miss. The first -1
// stands in for m - 4, so the eight average m + 3/8, inside the band.
TEST_F(Tani6, RefusedValuesAreTypedAgainWithoutAMiss) {
  start(exerciseOf(2, 1), 80);
  std::vector<std::string> messages;
  answerInputs([this, &messages](const platform::Canvas&, Input in) -> std::optional<std::string> {
    messages.push_back(text(30, 0, 10));
    const std::vector<int> band = numbersOfRow(1);
    const int m = (band[0] + band[1]) / 2, i = (in.col - 1) / 4;
    if (inputs.size() == 0) return "16\r";
    if (inputs.size() <= 2) return "-1\r";
    const int offsets[] = {-4, -3, -2, -1, 1, 2, 3, 4};
    return std::to_string(m + offsets[i - 1]) + "\r";
  });
  run();
  ASSERT_EQ(inputs.size(), 18u);  // 10 for the first question, 8 for the second
  EXPECT_EQ(messages[1], " １５以下 ");
  EXPECT_EQ(messages[3], "ちがう数を");
  EXPECT_EQ(inputs[3], inputs[2]);  // the second -1 was typed in the same field again
  EXPECT_EQ(w.host.beeps, 14);      // before each value but the first of a question
  EXPECT_EQ(buzzers(), 0);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Tani6, TwoCarsDriveAtTheRightAndTheTypedSpeed) {
  exercise = exerciseOf(6, 1);
  prepareRun("TANI6", exercise);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_B[1] == 5 && o.ORDER_C[1] % 6 == 1; }));
  bool looked = false;
  answerInputs([this, &looked](const platform::Canvas&, Input) -> std::optional<std::string> {
    if (inputs.empty()) return "25\r";
    if (inputs.size() == 1) {
      looked = true;
      EXPECT_TRUE(carAt(224, 210, 11));  // the answer car, level with the goal line at 302
      EXPECT_TRUE(carAt(176, 270, 5));   // half the distance
      EXPECT_EQ(text(9, 4, 13), " 5 時間 00 分");
      EXPECT_TRUE(sawInRowZero("小さい"));
      return "50\r";
    }
    return rightKeys(6, screen(), {});
  });
  run();
  EXPECT_TRUE(looked);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(buzzers(), 1);
}

TEST_F(Tani6, TheTimeDriveStopsBeforeX330AndIsStillRight) {
  exercise = exerciseOf(8, 1);
  prepareRun("TANI6", exercise);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_B[1] == 9 && o.ORDER_C[1] % 6 == 4; }));
  bool looked = false;
  answerInputs([this](const platform::Canvas&, Input) -> std::optional<std::string> {
    if (inputs.empty()) return "0\r";
    if (inputs.size() == 1) {
      EXPECT_EQ(text(9, 4, 13), " 0 時間 00 分");
      EXPECT_TRUE(carAt(120, 250, 5));
      return "8\r";
    }
    return rightKeys(8, screen(), {});
  });
  // In the pause after the first question.
  onPause = [this, &looked] {
    if (looked || chimes() != 1) return;
    looked = true;
    EXPECT_TRUE(carAt(330, 250, 5));
    EXPECT_EQ(text(9, 4, 13), " 6 時間 00 分");
  };
  run();
  EXPECT_TRUE(looked);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(buzzers(), 1);
  EXPECT_EQ(chimes(), 3);
}

// A total typed as a chain of eight bars (seven operators) grows the calculator's tape box to 14
// cells; the average's calculator, at the same place, leaves no cell of it beyond its own twelve.
TEST_F(Tani6, TheAveragesCalculatorLeavesNoCellOfTheTotalsLongerTape) {
  start(1, 21);
  int averages = 0;
  answerInputs([&](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    const bool average = s.textAt(4, 2, 6) == "平均は";
    if (!average) return repeated("0+", 7) + rightKeys(1, s, in);
    ++averages;
    for (int col = 36; col <= 39; ++col) EXPECT_EQ(pixel(16 * col + 8, 33 * 3 + 16), 0) << "column " << col;
    return rightKeys(1, s, in);
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(averages, t6::questionCount(1));
}

// The screen in an area as the first answer of a run was asked and at a later moment of the loop.
struct AskedAndLater {
  QImage asked, later;
};
WatchingAnswers watchArea(AskedAndLater& seen, const platform::Canvas& s, QRect area, units::kit::AnswerMoment later) {
  return WatchingAnswers([&seen, &s, area, later](units::kit::AnswerMoment m, const units::kit::Answer&) {
    if (m == units::kit::AnswerMoment::Asked && seen.asked.isNull()) seen.asked = s.image().copy(area);
    if (m == later && seen.later.isNull()) seen.later = s.image().copy(area);
  });
}

// A band missed gives the question up beside " まちがい ": the screen of the question stands as the
// eight values left it (their fields, the running sum, the values under the chart, the bars and the
// average lines over the band), so that the pupil sees why, at both scales.
TEST_F(Tani6, ABandMissedKeepsThePupilsGo) {
  for (const int level : {2, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    start(exerciseOf(2, level), 410 + level);
    inputs.clear();
    forgetRowZero();
    AskedAndLater missed, givenUp;  // givenUp.later alone
    const QRect below(0, 33, 640, 447);
    WatchingAnswers watching([&](units::kit::AnswerMoment m, const units::kit::Answer&) {
      if (m == units::kit::AnswerMoment::Asked && missed.asked.isNull()) missed.asked = screen().image().copy(below);
      if (m == units::kit::AnswerMoment::Missed && missed.later.isNull()) missed.later = screen().image().copy(below);
      if (m == units::kit::AnswerMoment::GivenUp && givenUp.later.isNull()) givenUp.later = screen().image().copy(below);
    });
    const int most = level <= 2 ? 15 : 150;
    std::vector<std::string> highest;
    for (int k = 0; k < 8; ++k) highest.push_back(std::to_string(most - k) + "\r");
    pupilTyping(2, highest);
    run();
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(int(inputs.size()), 8);
    EXPECT_TRUE(sawInRowZero("まちがい"));
    ASSERT_FALSE(missed.later.isNull());
    ASSERT_FALSE(givenUp.later.isNull());
    EXPECT_FALSE(missed.later == missed.asked) << "the eight values drew nothing";
    EXPECT_TRUE(givenUp.later == missed.later) << "the give-up changed the pupil's go";
    // The running sum and the eight values, as typed.
    EXPECT_NE(screen().rowText(2).find("÷"), std::string::npos) << screen().rowText(2);
    EXPECT_EQ(numbersOfRow(12), (std::vector<int>{most, most - 1, most - 2, most - 3, most - 4, most - 5, most - 6, most - 7}));
  }
}

// Exercise 5 at seed 3 asks 平均を 5と 7の間に ( 8回で). The average of the eight stands in the
// message area long enough to be read (about the second the unit holds it) before the hint or the
// chime takes the area; the hint tells the average against the band, "もういちど" under hint mode 1.
struct AverageCase {
  std::vector<int> values;
  int hintMode;
  const char* average;  // as the message area shows it
  const char* after;    // what the message area shows next: the hint, or nothing at the chime
};
void PrintTo(const AverageCase& c, std::ostream* os) { *os << c.average << ", hint mode " << c.hintMode; }

class Tani6Averages : public Tani6, public ::testing::WithParamInterface<AverageCase> {};

TEST_P(Tani6Averages, TheAverageOfTheEightIsShownBeforeTheMark) {
  const AverageCase& c = GetParam();
  v.HINT_MODE = float(c.hintMode);
  start(5, 3);
  struct Shown {
    double at;
    std::string text;
  };
  std::vector<Shown> shown;
  watching = [&](const platform::Canvas& s) {
    const std::string message = rt::trim(s.textAt(30, 0, 10));
    if (shown.empty() || shown.back().text != message) shown.push_back({w.host.clock(), message});
  };
  std::vector<int> band;
  answerInputs([&](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    const size_t n = inputs.size();
    if (n == 0) band = numbersOfRow(1);
    if (n < c.values.size()) return std::to_string(c.values[n]) + "\r";
    return rightKeys(2, s, in);
  });
  run();
  watching = nullptr;
  ASSERT_EQ(band, (std::vector<int>{5, 7, 8})) << "the band of seed 3";
  const auto average = std::find_if(shown.begin(), shown.end(), [&](const Shown& m) { return m.text == c.average; });
  ASSERT_NE(average, shown.end()) << "the average was never shown";
  ASSERT_NE(average + 1, shown.end());
  EXPECT_GE((average + 1)->at - average->at, 0.9) << "the average stood too short a time to be read";
  EXPECT_EQ((average + 1)->text, c.after);
  const bool inBand = std::string(c.after).empty();
  EXPECT_EQ(chimes(), inBand ? 2 : 0);
  EXPECT_EQ(buzzers(), inBand ? 0 : 1);
  EXPECT_EQ(v.RESULT, inBand ? "合" : "不");
}

INSTANTIATE_TEST_SUITE_P(
    BelowInAndAboveTheBand, Tani6Averages,
    ::testing::Values(AverageCase{{1, 2, 3, 4, 5, 6, 7, 8}, 0, "平均 4.5", "小さい"},
                      AverageCase{{8, 9, 10, 11, 12, 13, 14, 15}, 0, "平均11.5", "大きい"},
                      AverageCase{{1, 2, 3, 4, 5, 6, 7, 8}, 1, "平均 4.5", "もういちど"},
                      AverageCase{{2, 3, 4, 5, 6, 7, 8, 9}, 0, "平均 5.5", ""},
                      AverageCase{{1, 2, 3, 4, 6, 9, 10, 13}, 0, "平均 6.0", ""}));

// At levels 3 and 4 eight values too high average in the hundreds, which the average shows whole.
TEST_F(Tani6, AnAverageInTheHundredsIsShownWhole) {
  start(exerciseOf(2, 3), 413);
  std::vector<std::string> tries;
  for (int k = 0; k < 8; ++k) tries.push_back(std::to_string(150 - k) + "\r");
  pupilTyping(2, tries);
  forgetRowZero();
  run();
  EXPECT_TRUE(sawInRowZero("平均146.5"));
  EXPECT_TRUE(sawInRowZero("大きい"));
}

// The labels of the quantity axis, "100(m)" and "100(ﾘｯﾄﾙ)", stand whole on row 11 of the window: no
// cell and no pixel of them past its right edge.
TEST_F(Tani6, TheQuantityAxisLabelStandsWithinTheWindow) {
  for (const auto& [caption, label] : {std::pair{4, "100(m)"}, std::pair{5, "100(ﾘｯﾄﾙ)"}}) {
    SCOPED_TRACE(label);
    start(exerciseOf(caption, 1), 600 + caption);
    inputs.clear();
    pupilTyping(caption);
    run();
    EXPECT_EQ(v.RESULT, "合");
    const std::string row = screen().textAt(0, 11, 40);
    const size_t at = row.find(label);
    ASSERT_NE(at, std::string::npos) << row;
    EXPECT_GE(rt::width(row.substr(0, at)), 30) << "the label stands under the graph's right end";
    EXPECT_EQ(rt::trim(screen().textAt(40, 11, 10)), "");
    EXPECT_EQ(litPixels(screen(), 640, 33 * 11, 799, 33 * 12 - 1), 0);
  }
}

// A try that is no number ("*", told "もういちど") drives no car: the road stands as the question
// drew it, its clock at 0 in the question's colour and the cars at the start.
TEST_F(Tani6, ATryThatIsNoNumberLeavesTheRoadAsTheQuestionDrewIt) {
  for (const int caption : {6, 7, 8}) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    start(exerciseOf(caption, 1), 700 + caption);
    inputs.clear();
    forgetRowZero();
    AskedAndLater seen;
    WatchingAnswers watching = watchArea(seen, screen(), QRect(0, 99, 640, 381), units::kit::AnswerMoment::Marked);
    pupilTyping(caption, {"*\r"});
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_TRUE(sawInRowZero("もういちど"));
    ASSERT_FALSE(seen.later.isNull());
    EXPECT_TRUE(seen.later == seen.asked);
  }
}

// After a unit that left HINT_MODE 1 a wrong speed shows "もういちど"; after one that left 0, the size.
TEST_F(Tani6, TheSpeedsHintFollowsTheHintModeLeftBefore) {
  for (int mode : {1, 0}) {
    v.HINT_MODE = float(mode);
    start(exerciseOf(6, 1), 90 + mode);
    inputs.clear();
    forgetRowZero();
    pupilTyping(6, {"999\r"});
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(sawInRowZero("もういちど"), mode == 1);
    EXPECT_EQ(sawInRowZero("大きい"), mode == 0);
  }
}

struct EscCase {
  int caption, level;
  std::vector<std::string> keys;  // the last one is Esc
};
void PrintTo(const EscCase& c, std::ostream* os) {
  *os << "caption " << c.caption << " level " << c.level << ", Esc at input " << c.keys.size();
}

class Tani6Esc : public Tani6, public ::testing::WithParamInterface<EscCase> {};

TEST_P(Tani6Esc, EscInAnyInputBreaksTheRunOff) {
  const EscCase& c = GetParam();
  start(exerciseOf(c.caption, c.level), 600 + c.caption);
  pupilTyping(c.caption, c.keys);
  run();
  EXPECT_EQ(int(inputs.size()), int(c.keys.size()));
  standUp();
  expectBrokenOff("TANI6");
}

// Esc in the calculator (at the total and at the average), in the middle of the eight values, in an
// expression, in the denser district's field and in a number field.
INSTANTIATE_TEST_SUITE_P(EveryKindOfInput, Tani6Esc,
                         ::testing::Values(EscCase{1, 1, {kEscKey}}, EscCase{1, 1, {"", kEscKey}},
                                           EscCase{2, 1, {"", "", "", kEscKey}}, EscCase{3, 1, {"", kEscKey}},
                                           EscCase{3, 1, {"", "", kEscKey}}, EscCase{4, 3, {kEscKey}},
                                           EscCase{8, 2, {"", kEscKey}}));

TEST_F(Tani6, TheTimeLimitEndsTheRunAtTheTopOfAQuestion) {
  start(exerciseOf(7, 4), 120, 10);
  thinking = 6;
  pupilTyping(7);
  run();
  EXPECT_EQ(inputs.size(), 2u);
  standUp();
  expectTimeLimitEnded("TANI6");
}

}  // namespace
}  // namespace sora::test
