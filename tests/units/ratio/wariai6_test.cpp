// WARIAI6: ratios and graphs. The questions and the checks of typed answers apart from the screen,
// and pupils who count the filled circles in pixels and read the numbers off the screen, type wrong
// answers, break off or run out of time.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calculator_pupil.h"
#include "runtime/rng.h"
#include "support/answer_pupil.h"
#include "units/ratio/Wariai6.h"

namespace sora::test {
namespace {

namespace w6 = units::wariai6;

w6::Draw drawsFrom(uint32_t seed) {
  auto rng = std::make_shared<rt::Rng>(seed);
  return [rng] { return rng->rnd(); };
}

// --- Questions and checks.

TEST(Wariai6Questions, QuestionCountsAndSteps) {
  const int expected[32] = {1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 5, 4, 5, 6, 7,
                            5, 6, 2, 3, 3, 4, 2, 3, 3, 4, 4, 5, 1, 1, 2, 2};
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(w6::questionCount(n), expected[n - 1]) << "exercise " << n;
  const int steps[8][4] = {{1, 2, 2, 2}, {1, 1, 1, 1}, {2, 2, 2, 2}, {1, 1, 1, 1},
                           {1, 1, 2, 2}, {1, 1, 1, 1}, {1, 1, 1, 1}, {4, 4, 4, 4}};
  for (int c = 1; c <= 8; ++c)
    for (int L = 1; L <= 4; ++L) EXPECT_EQ(w6::stepsOf(c, L), steps[c - 1][L - 1]) << c << "/" << L;
}

TEST(Wariai6Questions, DrawsStayInTheirRanges) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const float r = drawsFrom(seed)();
    EXPECT_TRUE(w6::percentFrom(r, 99) >= 1 && w6::percentFrom(r, 99) <= 99);
    EXPECT_TRUE(w6::percentFrom(r, 59) >= 1 && w6::percentFrom(r, 59) <= 59);
    EXPECT_TRUE(w6::thousandthsFrom(r) >= 100 && w6::thousandthsFrom(r) <= 998);
    const w6::ScoreRow row = w6::scoreRowOf(int(seed % 9) + 1, drawsFrom(seed));
    EXPECT_EQ(row.n(), 5 + (int(seed % 9) + 1) % 7);
    EXPECT_TRUE(row.f() >= 1 && row.f() <= row.n());
    const w6::Counts c = w6::countsOf(drawsFrom(seed));
    EXPECT_TRUE(c.A >= 1 && c.A <= 99 && c.B >= 1 && c.B <= 99 && c.C >= 1 && c.C <= 99);
  }
  // A row in which no circle came out filled has its last one filled.
  const w6::ScoreRow none = w6::scoreRowOf(3, [] { return 0.2f; });
  EXPECT_EQ(none.f(), 1);
  EXPECT_TRUE(none.filled.back());
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(w6::priceOf(c), (c + 10) * 100);
}

struct TryCase {
  const char* typed;
  bool right;
};

void expectTries(const char* what, const std::vector<TryCase>& cases, const std::function<w6::Judged(const char*)>& judge) {
  for (const TryCase& c : cases) EXPECT_EQ(judge(c.typed).right, c.right) << what << " " << c.typed;
}

TEST(Wariai6Questions, FractionsAndDecimalsOfTheScoreRow) {
  // 4 filled of 6.
  expectTries("fraction", {{"2", true}, {"4", false}, {"1", false}},
              [](const char* u) { return w6::fractionTry(u, "3", 4, 6); });
  EXPECT_TRUE(w6::fractionTry("4", "6", 4, 6).right);
  EXPECT_TRUE(w6::fractionTry("-2", "-3", 4, 6).right);
  EXPECT_FALSE(w6::fractionTry("2-", "3", 4, 6).right);
  // A wrong fraction's hint compares the fraction itself; one that is no number compares nothing.
  EXPECT_EQ(w6::fractionTry("1", "99", 1, 3).hint, (std::pair{1.0 / 99, 1.0 / 3}));
  EXPECT_FALSE(w6::fractionTry("2-", "3", 4, 6).hint);
  EXPECT_TRUE(w6::zeroDenominator("0"));
  EXPECT_TRUE(w6::zeroDenominator("00"));
  EXPECT_FALSE(w6::zeroDenominator("6"));
  // Cut to thousandths: 2 of 6, then 4 of 6.
  expectTries("2 of 6", {{"0.333", true}, {" .333333333333333", true}, {"0.3333", true}, {"0.33", false}, {"0.334", false}},
              [](const char* a) { return w6::decimalTry(a, 2, 6); });
  expectTries("4 of 6", {{"0.666", true}, {"0.667", false}, {" 0.666666666666667", true}},
              [](const char* a) { return w6::decimalTry(a, 4, 6); });
  const w6::Judged tooLarge = w6::decimalTry("1.2", 4, 6);
  EXPECT_TRUE(tooLarge.refused);
  EXPECT_FALSE(tooLarge.right);
  EXPECT_FALSE(w6::decimalTry("1.1", 4, 6).refused);
  EXPECT_EQ(w6::decimalTry("0.33", 2, 6).hint, (std::pair{330.0, 333.0}));
  // The percentage follows the pupil's own decimal.
  EXPECT_TRUE(w6::percentTry("33", "0.3333").right);
  EXPECT_FALSE(w6::percentTry("34", "0.3333").right);
  EXPECT_TRUE(w6::percentTry("67", " 0.666666666666667").right);
  EXPECT_TRUE(w6::percentTry("43", " 0.428571428571429").right);
  EXPECT_TRUE(w6::percentTry("43.", " 0.428571428571429").right);
  EXPECT_EQ(w6::percentOfDecimal("0.125"), 13);
}

TEST(Wariai6Questions, RatiosIn割分厘) {
  EXPECT_EQ(w6::buwariText(358), "3割 5分 8厘");
  EXPECT_EQ(w6::buwariText(308), "3割 8厘");
  EXPECT_EQ(w6::buwariText(350), "3割 5分 ");
  EXPECT_EQ(w6::buwariText(300), "3割 ");
  expectTries("308", {{"0.308", true}, {".308", true}, {"0.3080", true}, {"0.38", false}, {"308", false}},
              [](const char* v) { return w6::buwariDecimalTry(v, 308); });
  EXPECT_EQ(w6::buwariDecimalTry("999", 308).hint, (std::pair{2.0, 0.308}));
  // 5 of 11: only the calculator's quotient; then 4, 5 and 5.
  expectTries("5 of 11", {{" 0.454545454545455", true}, {"0.454", false}, {"0.455", false}},
              [](const char* a) { return w6::quotientTry(a, 5, 11); });
  EXPECT_TRUE(w6::quotientTry("0.375", 3, 8).right);
  EXPECT_FALSE(w6::quotientTry("0.428", 3, 7).right);
  EXPECT_FALSE(w6::quotientTry(" 1D+300", 3, 7).right);
  const long long t = w6::thousandthsOfDecimal(" 0.454545454545455");
  EXPECT_EQ(t, 455);
  const w6::BuwariFields all = w6::fieldsOf(t);
  EXPECT_TRUE(all.wari && all.bu && all.rin);
  EXPECT_TRUE(w6::buwariTry(4, 5, 5, t).right);
  EXPECT_FALSE(w6::buwariTry(4, 5, 4, t).right);
  const w6::BuwariFields fifth = w6::fieldsOf(w6::thousandthsOfDecimal("0.2"));
  EXPECT_TRUE(fifth.wari && !fifth.bu && !fifth.rin);  // 1 of 5: only 割
  EXPECT_TRUE(w6::buwariTry(2, 0, 0, 200).right);
  const w6::BuwariFields small = w6::fieldsOf(91);  // 1 of 11: 9分 1厘
  EXPECT_TRUE(!small.wari && small.bu && small.rin);
  EXPECT_TRUE(w6::buwariTry(10, 0, 0, 1000).right);  // a whole score row is 10割
  // A field that is no number, whichever it is, leaves the try no size to be told.
  EXPECT_FALSE(w6::buwariTry(std::nullopt, 5, 5, t).right);
  EXPECT_FALSE(w6::buwariTry(std::nullopt, 5, 5, t).hint);
  EXPECT_FALSE(w6::buwariTry(4, std::nullopt, 5, t).hint);
}

TEST(Wariai6Questions, PercentagesAreasAndPrices) {
  expectTries("0.35 as ％", {{"35", true}, {"35.0", true}, {"0.35", false}, {"35a", false}},
              [](const char* v) { return w6::percentageTry(1, v, 35); });
  expectTries("35 ％ as a decimal", {{"0.35", true}, {".35", true}, {"35", false}},
              [](const char* v) { return w6::percentageTry(3, v, 35); });
  expectTries("7 ％", {{"0.07", true}, {".07", true}, {"0.7", false}}, [](const char* v) { return w6::percentageTry(4, v, 7); });
  // 35 ％ of 45 ㎡, 3 ％ of 7 ㎡.
  expectTries("45 ㎡", {{" 15.75", true}, {" 15.7509", true}, {" 15.759", false}, {" 15.7", false}, {"-15.75", false}},
              [](const char* a) { return w6::areaTry(a, 45, 35); });
  expectTries("7 ㎡", {{" 0.21", true}, {" 0.2", false}}, [](const char* a) { return w6::areaTry(a, 7, 3); });
  EXPECT_TRUE(w6::areaTry(" 1000.5", 45, 35).refused);
  // Told against the answer as 1000 would be, in the thousandths both are reckoned in: larger.
  EXPECT_EQ(w6::areaTry(" 1000.5", 45, 35).hint, (std::pair{1000000.0, 15750.0}));
  EXPECT_TRUE(w6::discountTry(1, " 30000.5", 1700, 2).refused);
  EXPECT_EQ(w6::discountTry(1, " 30000.5", 1700, 2).hint, (std::pair{3000000.0, 136000.0}));
  // Discounts, cut to hundredths: 1900 yen less 5 割; 1500 less 3 割; 1500 less 35 ％.
  expectTries("1900 less 5割", {{" 950", true}, {" 950.004", true}, {" 950.01", false}, {" 949.99", false}},
              [](const char* a) { return w6::discountTry(1, a, 1900, 5); });
  EXPECT_TRUE(w6::discountTry(2, " 1050", 1500, 3).right);
  EXPECT_TRUE(w6::discountTry(3, " 975", 1500, 35).right);
  EXPECT_TRUE(w6::discountTry(1, " 30001", 1500, 3).refused);
  EXPECT_FALSE(w6::discountTry(3, " 30001", 1500, 35).refused);  // levels 3 and 4 refuse nothing
  EXPECT_FALSE(w6::discountTry(4, " 1D+300", 1500, 35).right);
  EXPECT_FALSE(w6::discountTry(4, "-1D+300", 1500, 35).right);
  // The whole of which 13 ％ is 143: rounded to thousandths, then cut to yen.
  expectTries("1100", {{" 1100", true}, {" 1100.00000000001", true}, {" 1100.9", true}, {" 1099.9995", true},
                       {" 1101", false}, {" 1099.999", false}, {"-1100", false}},
              [](const char* a) { return w6::wholeTry(a, 1100); });
  EXPECT_TRUE(w6::wholeTry(" 30000.5", 1100).refused);
  EXPECT_EQ(w6::discountOf(9), 5);
}

TEST(Wariai6Questions, ThePieChartOfSeventeenTwentyThreeAndTwenty) {
  const w6::Counts c{17, 23, 20};
  ASSERT_EQ(c.T(), 60);
  expectTries("total", {{" 60", true}, {" 60.0004", true}, {" 60.001", false}, {" 59.9999", false}},
              [](const char* a) { return w6::totalTry(a, 60); });
  EXPECT_EQ(w6::roundedPercent(17, 60), 28);
  EXPECT_EQ(w6::roundedPercent(23, 60), 38);
  EXPECT_EQ(w6::roundedPercent(20, 60), 33);
  expectTries("車", {{" 28", true}, {" 28.333333333333", true}, {" 28.3", true}, {" 29", false}, {" 27.49", false}},
              [](const char* a) { return w6::shareTry(a, 17, 60); });
  expectTries("2輪", {{" 38", true}, {" 38.3", true}, {" 39", false}}, [](const char* a) { return w6::shareTry(a, 23, 60); });
  expectTries("人", {{" 33", true}, {" 33.3", true}, {" 34", true}, {" 35", false}},
              [](const char* a) { return w6::lastShareTry(a, 20, 60, 28, 38); });
  EXPECT_TRUE(w6::shareTry(" 100", 17, 60).refused);
  // A negative percentage (the calculator subtracts) is wrong; its arc ends at some turn.
  const w6::Judged negative = w6::shareTry("-130", 17, 60);
  EXPECT_FALSE(negative.refused);
  EXPECT_FALSE(negative.right);
  EXPECT_DOUBLE_EQ(w6::firstEnd(-130), -0.55);
  // The slices: 25 ％ of 車 ends at 3 o'clock; each next slice from the end before.
  EXPECT_DOUBLE_EQ(w6::firstEnd(25), 0);
  EXPECT_DOUBLE_EQ(w6::firstEnd(50), 0.25);
  EXPECT_DOUBLE_EQ(w6::firstEnd(10), 0.85);
  EXPECT_NEAR(w6::nextEnd(0.85, 30), 0.15, 1e-12);
  EXPECT_NEAR(w6::nextEnd(0.25, 30), 0.55, 1e-12);
}

// --- Runs.

// The filled and all circles of the score row at height y, counted in pixels: an outline in 15 at
// the circle's right edge, colour 5 at its centre when filled.
struct Counted {
  int f = 0, n = 0;
};
Counted circlesAt(const platform::Canvas& s, int y) {
  Counted c;
  for (int k = 1; k <= 11; ++k) {
    if (s.point(6 + 44 * k + 16, y) != 15) break;
    ++c.n;
    c.f += s.point(6 + 44 * k, y) == 5 ? 1 : 0;
  }
  return c;
}

// The thousandths written before 割, 分 and 厘 in a text row.
int buwariOn(const std::string& row) {
  int k = 0, digit = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    if (row[i] >= '0' && row[i] <= '9') digit = row[i] - '0';
    if (row.compare(i, 3, "割") == 0) k += 100 * digit;
    if (row.compare(i, 3, "分") == 0) k += 10 * digit;
    if (row.compare(i, 3, "厘") == 0) k += digit;
  }
  return k;
}

class Wariai6 : public CalculatorUnit {
protected:
  // What a pupil who reads the question types into the input, Enter included.
  std::string rightKeys(const platform::Canvas& s, Input in) {
    const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
    const auto keys = [](auto n) { return std::to_string(n) + "\r"; };
    switch (caption) {
      case 1: {
        const Counted c = circlesAt(s, 260);
        if (in.kind == Input::Calculator) return std::to_string(c.f) + "/" + keys(c.n);
        return keys(in.col < 10 ? c.n : c.f);  // the denominator, then the numerator
      }
      case 2: {
        const int p = numbersOfRow(2).back();
        if (level <= 2) return keys(p);
        return std::string(p < 10 ? "0.0" : "0.") + keys(p);
      }
      case 3: {
        const Counted c = circlesAt(s, 240);
        if (in.kind == Input::Calculator) return std::to_string(c.f) + "/" + keys(c.n);
        return keys(int(std::floor(100.0 * c.f / c.n + 0.5)));
      }
      case 4: {
        const std::vector<int> n = numbersOfRow(2);  // A, p
        return std::to_string(n[0]) + "*" + std::to_string(n[1]) + "/" + keys(100);
      }
      case 5: {
        if (level <= 2) {
          const int k = buwariOn(s.rowText(2));
          return "0." + std::to_string(k / 100) + std::to_string(k / 10 % 10) + keys(k % 10);
        }
        const Counted c = circlesAt(s, 240);
        if (in.kind == Input::Calculator) return std::to_string(c.f) + "/" + keys(c.n);
        const int t = int(std::floor(1000.0 * c.f / c.n + 0.5));
        return keys(in.col == 15 ? t / 100 : in.col == 20 ? t / 10 % 10 : t % 10);
      }
      case 6: {
        const std::vector<int> n = numbersOfRow(2);  // P, off
        const int whole = level <= 2 ? 10 : 100;
        return std::to_string(n[0]) + "*" + std::to_string(whole - n[1]) + "/" + keys(whole);
      }
      case 7: {
        const std::vector<int> n = numbersOfRow(2);  // p, the amount
        return std::to_string(n[1]) + "/" + std::to_string(n[0]) + "*" + keys(100);
      }
      default: {
        const int A = numberAt(s, 28, 9, 2), B = numberAt(s, 32, 9, 2), C = numberAt(s, 36, 9, 2);
        const int count = s.rowText(4).find("人は") != std::string::npos   ? C
                          : s.rowText(3).find("輪は") != std::string::npos ? B
                          : s.rowText(2).find("車は") != std::string::npos ? A
                                                                            : -1;
        if (count < 0) return std::to_string(A) + "+" + std::to_string(B) + "+" + keys(C);
        return std::to_string(count) + "*100/" + keys(A + B + C);
      }
    }
  }
  // A pupil who types `tries` in turn ("" reads the right answer), then the right answers.
  void pupilTyping(std::vector<std::string> tries = {}) {
    answerInputs([this, tries](const platform::Canvas& s, Input in) -> std::optional<std::string> {
      const size_t n = inputs.size();
      if (n < tries.size() && !tries[n].empty()) return tries[n];
      return rightKeys(s, in);
    });
  }
  void start(int exerciseNumber, double seedValue, int timeLimit = 3000) {
    exercise = exerciseNumber;
    seed(seedValue);
    prepareRun("WARIAI6", exercise, 12, timeLimit);
  }
  // Pixels of a colour on the row y between x0 and x1.
  int pixelsOnRow(int y, int x0, int x1, int color) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += pixel(x, y) == color ? 1 : 0;
    return n;
  }

  int exercise = 1;
};

class Wariai6Captions : public Wariai6, public ::testing::WithParamInterface<int> {};

// Caption c at level (c MOD 4) + 1, so that every kind of question comes once.
TEST_P(Wariai6Captions, APupilWhoReadsTheQuestionsPassesAndThePassIsBooked) {
  const int caption = GetParam(), level = caption % 4 + 1;
  start(exerciseOf(caption, level), 700 + caption);
  pupilTyping();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  const int Q = w6::questionCount(exercise), steps = w6::stepsOf(caption, level);
  EXPECT_EQ(chimes(), Q * steps);
  EXPECT_EQ(buzzers(), 0);
  EXPECT_EQ(headerQuestion(screen()), Q);
  if (caption == 1 && level >= 2) EXPECT_EQ(int(inputs.size()), 3 * Q);
  standUp();
  expectPassBooked("WARIAI6", exercise);
}

// The first question is given up after three misses; the pupil answers every later one right, and
// the run goes on to its last question, then is not passed.
TEST_P(Wariai6Captions, AGivenUpQuestionIsPassedOverAndTheRunIsNotPassed) {
  const int caption = GetParam(), level = 4 - caption % 4;
  start(exerciseOf(caption, level), 800 + caption);
  std::vector<std::string> wrong(3, "1\r");
  if (caption == 1) wrong = {"9\r", "1\r", "9\r", "1\r", "9\r", "1\r"};  // 1 of 9, a denominator and a numerator
  if (caption == 2 && level >= 3) wrong = {"9\r", "9\r", "9\r"};
  if (caption == 8) wrong = {"1\r", "2\r", "3\r"};
  pupilTyping(wrong);
  run();
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(buzzers(), 3);
  const int Q = w6::questionCount(exercise), steps = w6::stepsOf(caption, level);
  EXPECT_EQ(chimes(), (Q - 1) * steps);
  EXPECT_EQ(headerQuestion(screen()), Q);
  EXPECT_TRUE(sawInRowZero("まちがい"));
  EXPECT_FALSE(sawInRowZero("答は"));
  standUp();
  expectFailBooked("WARIAI6");
}

INSTANTIATE_TEST_SUITE_P(EveryCaption, Wariai6Captions, ::testing::Range(1, 9));

// The try lines of a step stand 6 pixels apart, each try's below or above the one before, through
// the question's give-up: the fraction, the decimal and the percentage of the score row, the decimal
// of a ratio in 割, the percentage of a decimal; the pie chart of caption 8 draws none.
TEST_F(Wariai6, TheTryLinesStandThroughTheGiveUp) {
  const std::vector<TriesRecordCase> cases = {{exerciseOf(1, 1), 1},        {exerciseOf(3, 4), 2},
                                              {exerciseOf(3, 2), 2},        {exerciseOf(5, 2), 1},
                                              {exerciseOf(2, 3), 1},        {exerciseOf(8, 1), 1, false}};
  expectTriesRecords(w, cases, [this](int exercise) {
    prepareRun("WARIAI6", exercise);
    run();
  });
}

TEST_F(Wariai6, EachTryDrawsItsLine6PixelsBelowTheOneBefore) {
  start(exerciseOf(2, 1), 81);
  bool looked = false;
  answerInputs([this](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    if (inputs.size() == 0) return "10\r";
    if (inputs.size() == 1) return "20\r";
    if (inputs.size() == 2) {
      EXPECT_EQ(pixelsOnRow(180, 0, 639, 11), 41);
      EXPECT_EQ(pixelsOnRow(186, 0, 639, 13), 81);
      EXPECT_TRUE(sawInRowZero("小さい") || sawInRowZero("大きい"));
    }
    return rightKeys(s, in);
  });
  onPause = [this, &looked] {
    if (looked || chimes() != 1) return;
    looked = true;
    const int p = numbersOfRow(2).back();
    EXPECT_EQ(pixelsOnRow(192, 0, 639, 7), 4 * p + 1);
  };
  run();
  EXPECT_TRUE(looked);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(buzzers(), 2);
}

// The percentage and the area come from the generator restarted at -1000 × the order's value: two
// runs whose orders differ but for those values ask the same question.
TEST_F(Wariai6, TheSameOrderValuesDrawTheSameQuestion) {
  std::vector<std::string> questions;
  for (int parity : {0, 1}) {
    exercise = exerciseOf(4, 1);
    prepareRun("WARIAI6", exercise);
    seed(seedWhere(w, [parity](const shared::SharedVars& o) {
      return o.ORDER_A[1] == 4 && o.ORDER_C[1] == 6 && o.ORDER_B[1] % 2 == parity;
    }));
    answerInputs([this, &questions](const platform::Canvas& s, Input in) -> std::optional<std::string> {
      if (headerQuestion(screen()) == 1) questions.push_back(text(4, 2, 20));
      return rightKeys(s, in);
    });
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.ORDER_B[1] % 2, parity);
  }
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0], questions[1]);
}

TEST_F(Wariai6, ANegativePercentageOnThePieIsWrongAndTheRunGoesOn) {
  start(exerciseOf(8, 1), 82);
  pupilTyping({"", "0-130\r"});
  run();
  EXPECT_EQ(buzzers(), 1);
  EXPECT_EQ(chimes(), 4);
  EXPECT_EQ(v.RESULT, "合");
  // The pie is whole: its three slices in 5, 3 and 9 fill the circle.
  int colored = 0, slices = 0;
  for (int color : {5, 3, 9}) {
    int n = 0;
    for (int y = 180; y <= 420; ++y) n += pixelsOnRow(y, 24, 264, color);
    slices += n > 0 ? 1 : 0;
    colored += n;
  }
  EXPECT_EQ(slices, 3);
  EXPECT_GT(colored, 40000);  // of the disc's 45,000
}

// 車 right, then 2輪 missed three times: its arcs go with the give-up, and the rim shows the outline
// and the slice of 車 only.
TEST_F(Wariai6, AGivenUpShareTakesItsArcsOffThePie) {
  start(exerciseOf(8, 1), 89);
  int wrongs = 0;
  answerInputs([&](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    const bool twoWheels = s.rowText(3).find("輪は") != std::string::npos && s.rowText(4).find("人は") == std::string::npos;
    if (!twoWheels || in.kind != Input::Calculator) return rightKeys(s, in);
    const int A = numberAt(s, 28, 9, 2), B = numberAt(s, 32, 9, 2), C = numberAt(s, 36, 9, 2);
    const int right = int(std::floor(100.0 * B / (A + B + C) + 0.5));
    ++wrongs;
    return std::to_string(right + (right < 50 ? 10 : -10) * wrongs) + "\r";
  });
  run();
  ASSERT_EQ(wrongs, 3);
  EXPECT_EQ(v.RESULT, "不");
  w.keepScreen("ratio-wariai6_share_given_up");
  int slice = 0;
  for (int y = 178; y <= 422; ++y) {
    for (int x = 22; x <= 266; ++x) {
      const int c = pixel(x, y);
      ASSERT_TRUE(c == 0 || c == 1 || c == 5) << "colour " << c << " at " << x << "," << y;
      slice += c == 5 ? 1 : 0;
    }
  }
  EXPECT_GT(slice, 0);
}

// The calculator's decimal of caption 5 is refused at no size: 5 for a share of the score row draws
// its line from x = 28 at row 274 on to the window's edge, and nothing past it.
TEST_F(Wariai6, ATryLineFarPastTheWholeEndsAtTheWindowsEdge) {
  start(exerciseOf(5, 3), 85);
  int line = -1;
  QRect reach;
  answerInputs([&](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    if (inputs.empty()) {
      screen().forgetReach();
      return "5\r";
    }
    if (inputs.size() == 1) {
      line = pixelsOnRow(274, 0, 639, 11);
      reach = screen().reach();
    }
    return rightKeys(s, in);
  });
  run();
  EXPECT_EQ(line, 640 - 28);
  EXPECT_TRUE(QRect(0, 0, 640, 480).contains(reach)) << "drawn out to x " << reach.right();
  EXPECT_EQ(buzzers(), 1);
}

// A term of the fraction that is no number is told "もういちど" and draws no line.
TEST_F(Wariai6, AFractionWithATermThatIsNoNumberDrawsNoLine) {
  start(exerciseOf(1, 1), 84);
  std::string told;
  int line = -1;
  answerInputs([&](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    if (inputs.empty()) return "2*\r";
    if (inputs.size() == 1) return "1\r";
    if (inputs.size() == 2) {
      told = rt::trim(text(30, 0, 10));
      line = pixelsOnRow(336, 0, 639, 11);
    }
    return rightKeys(s, in);
  });
  run();
  EXPECT_EQ(told, "もういちど");
  EXPECT_EQ(line, 0);
  EXPECT_EQ(buzzers(), 1);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Wariai6, AZeroDenominatorIsAskedAgainWithoutAMiss) {
  start(exerciseOf(1, 1), 83);
  std::vector<std::string> messages;
  answerInputs([this, &messages](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    messages.push_back(text(30, 0, 7));
    if (inputs.empty()) return "0\r";
    return rightKeys(s, in);
  });
  run();
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[1], inputs[0]);
  EXPECT_EQ(messages[1], "[0は×]");
  EXPECT_EQ(buzzers(), 0);
  EXPECT_EQ(v.RESULT, "合");
}

// The fraction's hint compares the fraction typed, not the pair of an earlier try: after a decimal
// given up as too big (0.99), 1/99 is told "小さい". A 割/分/厘 try with a field that is no number is
// told "もういちど", whichever field it is.
TEST_F(Wariai6, AHintComparesTheTryItselfOrSaysTryAgain) {
  v.HINT_MODE = 0;
  start(exerciseOf(1, 2), 86);
  std::string afterFraction;
  answerInputs([&](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    const size_t n = inputs.size();
    if (n >= 2 && n <= 4) return "0.99\r";  // question 1's decimal, given up
    if (n == 5) return "99\r";
    if (n == 6) return "1\r";
    if (n == 7) afterFraction = rt::trim(text(30, 0, 10));
    return rightKeys(s, in);
  });
  run();
  EXPECT_TRUE(sawInRowZero("大きい")) << "0.99 was too big";
  EXPECT_EQ(afterFraction, "小さい");

  standUp();
  exercise = exerciseOf(5, 3);
  prepareRun("WARIAI6", exercise);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 6; }));  // 11 circles
  int fieldsOfTheTry = 0;
  std::string afterBuwari;
  const int buzzersBefore = buzzers();
  answerInputs([&](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    if (in.kind == Input::Calculator || !afterBuwari.empty()) return rightKeys(s, in);
    if (buzzers() > buzzersBefore) {
      afterBuwari = rt::trim(text(30, 0, 10));
      return rightKeys(s, in);
    }
    return ++fieldsOfTheTry == 1 ? "*\r" : rightKeys(s, in);
  });
  run();
  EXPECT_GE(fieldsOfTheTry, 2) << "the field that is no number was not the try's last";
  EXPECT_EQ(afterBuwari, "もういちど");
  EXPECT_EQ(v.RESULT, "合");
}

// A two-digit denominator or numerator keeps a blank cell before the "分の" or the "→" after it.
TEST_F(Wariai6, TwoDigitsOfAFractionKeepABlankBeforeTheSignAfterThem) {
  start(exerciseOf(1, 2), 87);
  answerInputs([&](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    if (in.kind == Input::Calculator) return rightKeys(s, in);
    const Counted c = circlesAt(s, 260);
    const int k = 99 / c.n;  // the fraction written with two-digit terms
    return std::to_string((in.col < 10 ? c.n : c.f) * k) + "\r";
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  w.keepScreen("wariai6-two-digit-fraction");
  const std::string row = screen().rowText(4);
  const size_t over = row.find("分の"), arrow = row.find("→");
  ASSERT_NE(over, std::string::npos) << row;
  ASSERT_NE(arrow, std::string::npos) << row;
  EXPECT_EQ(numbersIn(row.substr(0, over)).size(), 1u) << row;
  EXPECT_EQ(row[over - 1], ' ') << row;
  EXPECT_EQ(row[arrow - 1], ' ') << row;
  EXPECT_EQ(row.substr(arrow + std::string("→").size(), 1), " ") << row;
}

// Esc in the numerator and in the 分 field goes back to the field before.
TEST_F(Wariai6, EscInASecondFieldGoesBackToTheFirst) {
  start(exerciseOf(1, 1), 84);
  pupilTyping({"", kEscKey});
  run();
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(inputs[2], inputs[0]);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
}

TEST_F(Wariai6, EscInTheBuFieldGoesBackToTheWariField) {
  exercise = exerciseOf(5, 3);
  prepareRun("WARIAI6", exercise);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 6; }));  // 11 circles
  bool backed = false;
  answerInputs([this, &backed](const platform::Canvas& s, Input in) -> std::optional<std::string> {
    if (!backed && in.kind == Input::Field && in.col == 20) {
      backed = true;
      return kEscKey;
    }
    return rightKeys(s, in);
  });
  run();
  EXPECT_TRUE(backed);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(buzzers(), 0);
}

struct EscCase {
  int caption, level;
  std::vector<std::string> keys;  // the last one is Esc
};
void PrintTo(const EscCase& c, std::ostream* os) {
  *os << "caption " << c.caption << " level " << c.level << ", Esc at input " << c.keys.size();
}

class Wariai6Esc : public Wariai6, public ::testing::WithParamInterface<EscCase> {};

TEST_P(Wariai6Esc, EscInAFirstFieldOrTheCalculatorBreaksTheRunOff) {
  const EscCase& c = GetParam();
  start(exerciseOf(c.caption, c.level), 900 + c.caption);
  pupilTyping(c.keys);
  run();
  EXPECT_EQ(int(inputs.size()), int(c.keys.size()));
  standUp();
  expectBrokenOff("WARIAI6");
}

// The denominator, the calculator of a decimal, the percentage, the 割 field, a price, the pie.
INSTANTIATE_TEST_SUITE_P(EveryKindOfInput, Wariai6Esc,
                         ::testing::Values(EscCase{1, 2, {kEscKey}}, EscCase{1, 2, {"", "", kEscKey}},
                                           EscCase{3, 1, {"", kEscKey}}, EscCase{5, 4, {"", kEscKey}},
                                           EscCase{2, 3, {kEscKey}}, EscCase{6, 1, {kEscKey}},
                                           EscCase{8, 3, {"", "", kEscKey}}));

TEST_F(Wariai6, TheTimeLimitEndsTheRunAtTheTopOfAQuestion) {
  start(exerciseOf(2, 4), 85, 10);
  thinking = 6;
  pupilTyping();
  run();
  EXPECT_EQ(inputs.size(), 2u);
  standUp();
  expectTimeLimitEnded("WARIAI6");
}

}  // namespace
}  // namespace sora::test
