// BUNSU6 (adding and subtracting fractions): the questions over many draws, the checks of its steps
// on the worked examples and the mends, and pupils at the screen who work every step, miss, give
// up, correct a reduced fraction and break off.
#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fraction_pupil.h"
#include "support/answer_pupil.h"
#include "units/fractions/Bunsu6.h"
#include "units/kit/pixels.h"

namespace sora::test {
namespace {

using namespace fractions;
using units::bunsu6::check;
using units::bunsu6::Judged;
using units::bunsu6::pickQuestion;
using units::bunsu6::Set;
using units::bunsu6::Typed;
using units::bunsu6::Work;
using units::kit::Fraction;
namespace unit = units::bunsu6;

// --- The questions.

Fraction first(const Work& x) { return fraction(x.n1, x.d1); }
Fraction second(const Work& x) { return fraction(x.n2, x.d2); }

TEST(Bunsu6Questions, NumbersStayInTheirRangesOverManyDraws) {
  rt::Rng rng;
  for (int draw = 0; draw < 3000; ++draw) {
    rng.reseed(draw);
    const Orders o(rng);
    const int q = draw % 5 + 1;
    Work last;
    last.n1 = draw % 7, last.n2 = draw % 5, last.d1 = draw % 9;
    for (int caption = 1; caption <= 8; ++caption) {
      SCOPED_TRACE(testing::Message() << "caption " << caption << " draw " << draw);
      const Work x = pickQuestion(caption, q, o.a, o.b, o.c, last, rng);
      EXPECT_EQ(x.set, caption <= 4 ? Set::Addition : Set::Subtraction);
      EXPECT_TRUE(x.n1 >= 1 && x.n2 >= 1 && x.d1 >= 3 && x.d2 >= 3) << x.n1 << "/" << x.d1 << " " << x.n2 << "/" << x.d2;
      switch (caption) {
        case 1:
          EXPECT_TRUE(x.d1 <= 8 && x.d2 == x.d1 && x.n1 <= x.d1 - 2);
          EXPECT_LT(x.n1 + x.n2, x.d1);
          break;
        case 2:
          EXPECT_TRUE(x.d1 >= 5 && x.d1 <= 8 && x.d2 == x.d1);
          EXPECT_TRUE(x.n1 >= 3 && x.n1 <= x.d1 - 2 && x.n2 >= 3 && x.n2 <= x.d1 - 2);
          break;
        case 3:
          EXPECT_TRUE(x.d1 <= 8 && x.n1 <= x.d1 - 2);
          EXPECT_EQ(x.d2, unit::secondDenominator(x.n1 + x.d1));
          EXPECT_LE(x.n2, x.d2 - 2);
          break;
        case 4:
          EXPECT_TRUE(x.d1 <= 8 && x.n1 <= 9 && x.n2 >= 3 && x.n2 <= 8);
          EXPECT_EQ(x.d2, unit::secondDenominator(x.n1 + x.n2 + x.d1));
          break;
        case 5:
        case 6:
          EXPECT_TRUE(x.d1 >= 4 && x.d1 <= 8 && x.d2 == x.d1 && x.n1 >= 2 && x.n1 <= x.d1);
          // Never a difference of 0 at the first step, where a typed 0 is passed over.
          EXPECT_LT(x.n2, x.n1);
          EXPECT_EQ(x.w, caption == 6 ? (last.n1 + last.n2 + last.d1) % 3 + 1 : 0);
          break;
        case 7:
          EXPECT_TRUE(x.d1 <= 9 && x.d2 <= 9);
          EXPECT_GE(first(x), second(x)) << "the first fraction is never the smaller";
          EXPECT_EQ(x.w, 0);
          break;
        default:
          EXPECT_TRUE(x.d1 <= 9 && x.n1 <= x.d1 - 2 && x.d2 >= 4 && x.d2 <= 9 && x.n2 <= x.d2 - 2);
          EXPECT_TRUE(x.w >= 1 && x.w <= 3);
          break;
      }
      if (caption >= 5 && x.d1 == x.d2) EXPECT_GT(x.n1, x.n2) << "a like difference of 0 at the first step";
    }
  }
}

// Caption 6 takes its whole part from the question before it; the first question has nothing
// before it and so the whole part 1.
TEST(Bunsu6Questions, TheWholePartOfCaption6ComesFromTheQuestionBefore) {
  rt::Rng rng;
  const Orders o(rng);
  const Work firstQuestion = pickQuestion(6, 1, o.a, o.b, o.c, Work{}, rng);
  EXPECT_EQ(firstQuestion.w, 1);
  const Work next = pickQuestion(6, 2, o.a, o.b, o.c, firstQuestion, rng);
  EXPECT_EQ(next.w, (firstQuestion.n1 + firstQuestion.n2 + firstQuestion.d1) % 3 + 1);
}

// The tapes keep 320 pixels to the whole where a question's fractions fit; where the larger would
// run past the window's right edge (up to 9/3 in caption 4), the whole shrinks until it ends at the
// edge, both tapes at that scale. Every question of every caption ends within the window.
TEST(Bunsu6Questions, TheTapesEndWithinTheWindow) {
  struct Case {
    const char* name;
    Work x;
    double whole;
  };
  for (const Case& c : {Case{"two thirds and a half", Work{.n1 = 2, .d1 = 3, .n2 = 1, .d2 = 2}, 320},
                        Case{"nineteen tenths, just within", Work{.n1 = 19, .d1 = 10, .n2 = 1, .d2 = 2}, 320},
                        Case{"nine thirds first", Work{.n1 = 9, .d1 = 3, .n2 = 3, .d2 = 5}, 608.0 / 3},
                        Case{"eight thirds second", Work{.n1 = 1, .d1 = 3, .n2 = 8, .d2 = 3}, 608.0 * 3 / 8}})
    EXPECT_DOUBLE_EQ(unit::tapeWhole(c.x), c.whole) << c.name;
  rt::Rng rng;
  for (int draw = 0; draw < 3000; ++draw) {
    rng.reseed(draw);
    const Orders o(rng);
    Work last;
    for (int caption = 1; caption <= 8; ++caption) {
      const Work x = pickQuestion(caption, draw % 5 + 1, o.a, o.b, o.c, last, rng);
      const double whole = unit::tapeWhole(x);
      EXPECT_LE(units::kit::px(31 + whole * std::max(double(x.n1) / x.d1, double(x.n2) / x.d2)), 639)
          << caption << ": " << x.n1 << "/" << x.d1 << ", " << x.n2 << "/" << x.d2;
      last = x;
    }
  }
}

// 1/3 and 3/3 look up the same second denominator (k = 4): like denominators in caption 3.
TEST(Bunsu6Questions, TheSecondDenominatorTable) {
  EXPECT_EQ(unit::secondDenominator(4), 3);
  EXPECT_EQ(unit::secondDenominator(17), 6);
  EXPECT_EQ(unit::secondDenominator(25), 4);
  units::fractions::Orders a{}, b{}, c{};
  a.fill(5), b.fill(9), c.fill(6);  // D1 = 6 MOD 6 + 3 = 3, N1 = 9 MOD 1 + 1 = 1
  rt::Rng rng;
  const Work x = pickQuestion(3, 1, a, b, c, Work{}, rng);
  EXPECT_EQ(x.d1, 3);
  EXPECT_EQ(x.d2, 3);
}

// Caption 7 puts the larger fraction first, compared exactly: 1/3 and 5/6 change places; 1/3 and
// 2/6 are equal and stay (the difference 0 is then asked over the common denominator).
TEST(Bunsu6Questions, Caption7PutsTheLargerFractionFirstComparedExactly) {
  struct Case {
    int a;
    int n1, d1, n2, d2;
  };
  const Case cases[] = {{3, 5, 6, 1, 3}, {4, 1, 3, 2, 6}};
  for (const Case& c : cases) {
    units::fractions::Orders a{}, b{}, cc{};
    a.fill(int16_t(c.a)), b.fill(5), cc.fill(6);  // the first drawn: 1/3 over D2 = 6
    rt::Rng rng;
    const Work x = pickQuestion(7, 1, a, b, cc, Work{}, rng);
    EXPECT_EQ(std::vector<int>({x.n1, x.d1, x.n2, x.d2}), std::vector<int>({c.n1, c.d1, c.n2, c.d2})) << "a = " << c.a;
  }
}

// --- The checks of the steps.

Work question(Set set, int n1, int d1, int n2, int d2, int w = 0) {
  Work x;
  x.set = set;
  x.n1 = n1, x.d1 = d1, x.n2 = n2, x.d2 = d2, x.w = w;
  return x;
}

Typed one(double v) { return {v, std::nullopt}; }
Typed two(double first, double second) { return {first, second}; }

// A step answered right: the numbers it leaves and the step it leads to.
Work rightAt(int step, const Work& x, const Typed& typed, int next) {
  const Judged j = check(step, x, typed);
  EXPECT_TRUE(j.right) << "step " << step;
  EXPECT_EQ(j.next, next) << "step " << step;
  return j.work;
}

TEST(Bunsu6Checks, TheWorkedExamplesStepByStep) {
  const Work sixthAndThird = question(Set::Addition, 1, 6, 1, 3);
  // Any common multiple of 6 and 3 is a common denominator; 3 and 9 are not.
  for (int m : {6, 12, 18, 90}) EXPECT_TRUE(check(5, sixthAndThird, one(m)).right) << m;
  for (int m : {3, 9}) EXPECT_FALSE(check(5, sixthAndThird, one(m)).right) << m;
  {
    Work x = rightAt(5, sixthAndThird, one(12), 6);
    EXPECT_TRUE(x.d1 == 12 && x.d2 == 12 && x.m == 12);
    EXPECT_FALSE(check(6, x, one(1)).right);
    x = rightAt(6, x, one(2), 7);
    x = rightAt(7, x, one(4), 8);
    x = rightAt(8, x, one(6), 3);
    EXPECT_FALSE(check(3, x, two(12, 6)).right) << "6/12 itself";
    rightAt(3, x, two(2, 1), unit::kFinished);
  }
  {
    // Mended: 45/90 reduces to 1/2, not to 3/6 (15 is not its largest common divisor).
    Work x = rightAt(5, sixthAndThird, one(90), 6);
    x = rightAt(6, x, one(15), 7);
    x = rightAt(7, x, one(30), 8);
    x = rightAt(8, x, one(45), 3);
    EXPECT_FALSE(check(3, x, two(6, 3)).right) << "3/6";
    rightAt(3, x, two(2, 1), unit::kFinished);
  }
  {
    const Work x = question(Set::Addition, 1, 8, 3, 8);
    EXPECT_FALSE(check(0, x, one(3)).right);
    rightAt(0, x, one(4), 3);
    EXPECT_FALSE(check(3, x, two(4, 2)).right) << "2/4";
    rightAt(3, x, two(2, 1), unit::kFinished);
  }
  {
    // 6/3 is a whole number: step 2 hands over to the whole number, 2.
    const Work x = question(Set::Addition, 3, 3, 3, 3);
    rightAt(0, x, one(6), 2);
    EXPECT_TRUE(unit::sumIsWhole(x));
    EXPECT_FALSE(check(4, x, one(6)).right);
    rightAt(4, x, one(2), unit::kFinished);
  }
  {
    // 8/6 = 1 2/6 = 1 1/3.
    const Work x = question(Set::Addition, 4, 6, 4, 6);
    rightAt(0, x, one(8), 2);
    EXPECT_FALSE(unit::sumIsWhole(x));
    EXPECT_FALSE(check(2, x, two(1, 8)).right);
    rightAt(2, x, two(1, 2), 3);
    EXPECT_EQ(unit::reducedResult(x), fraction(1, 3));
    rightAt(3, x, two(3, 1), unit::kFinished);
  }
  {
    // 3/6 + 3/6 = 6/6: reduced to 1/1, then the whole number 1.
    const Work x = question(Set::Addition, 3, 6, 3, 6);
    rightAt(0, x, one(6), 3);
    rightAt(3, x, two(1, 1), 4);
    rightAt(4, x, one(1), unit::kFinished);
  }
  {
    // 3 1/4 − 3/5 over 20: 5/20 − 12/20 borrows one whole, 2 25/20 − 12/20 = 2 13/20.
    Work x = question(Set::Subtraction, 1, 4, 3, 5, 3);
    x = rightAt(5, x, one(20), 6);
    x = rightAt(6, x, one(5), 7);
    x = rightAt(7, x, one(12), 8);
    EXPECT_TRUE(unit::mustBorrow(x));
    --x.w;  // the borrowing step takes the whole from the whole part
    EXPECT_FALSE(check(9, x, one(5)).right);
    x = rightAt(9, x, one(25), 8);
    EXPECT_EQ(x.n1, 25);
    EXPECT_FALSE(unit::mustBorrow(x));
    rightAt(8, x, one(13), unit::kFinished);
  }
  {
    // 4/6 − 2/3 over 6: the difference 0 is typed at step 8 and finishes the question.
    Work x = question(Set::Subtraction, 4, 6, 2, 3);
    x = rightAt(5, x, one(6), 6);
    x = rightAt(6, x, one(4), 7);
    x = rightAt(7, x, one(4), 8);
    EXPECT_FALSE(unit::ignored(8, 0.0));
    rightAt(8, x, one(0), unit::kFinished);
  }
}

// The right answer each step says (for the pupil who plays every unit) is taken at every step a
// question reaches, over many draws of every caption.
TEST(Bunsu6Checks, TheRightAnswerOfEveryStepIsTaken) {
  rt::Rng rng;
  for (int draw = 0; draw < 300; ++draw) {
    rng.reseed(draw);
    const Orders o(rng);
    for (int caption = 1; caption <= 8; ++caption) {
      Work x = pickQuestion(caption, draw % 5 + 1, o.a, o.b, o.c, Work{}, rng);
      int step = x.d1 == x.d2 ? 0 : 5;
      for (int steps = 0; step != unit::kFinished && steps < 10; ++steps) {
        // The steps that hand over at once as they are shown.
        if (step == 2 && unit::sumIsWhole(x)) step = 4;
        if (step == 8 && x.set == Set::Subtraction && unit::mustBorrow(x)) step = 9;
        const Judged j = check(step, x, unit::rightAnswer(step, x));
        ASSERT_TRUE(j.right) << "caption " << caption << " draw " << draw << " step " << step;
        x = j.work;
        step = j.next;
      }
      EXPECT_EQ(step, unit::kFinished) << "caption " << caption << " draw " << draw;
    }
  }
}

// A typed 0 or a text that is no number is passed over (no miss) at every step but step 8.
TEST(Bunsu6Checks, ZeroIsPassedOverExceptAtTheSumOverTheCommonDenominator) {
  for (int step : {0, 2, 3, 4, 5, 6, 7, 9}) {
    EXPECT_TRUE(unit::ignored(step, 0.0)) << step;
    EXPECT_TRUE(unit::ignored(step, std::nullopt)) << step;
    EXPECT_FALSE(unit::ignored(step, 3.0)) << step;
  }
  EXPECT_FALSE(unit::ignored(8, 0.0));
  EXPECT_FALSE(unit::ignored(8, std::nullopt));
  EXPECT_FALSE(check(8, question(Set::Addition, 1, 6, 2, 6), Typed{}).right) << "no number at step 8";
}

// Mended: a common denominator is a positive whole common multiple; a sign or a point makes it wrong.
TEST(Bunsu6Checks, ACommonDenominatorIsAPositiveWholeMultiple) {
  const Work x = question(Set::Subtraction, 1, 2, 1, 3);
  EXPECT_TRUE(check(5, x, one(6)).right);
  for (double m : {-6.0, -12.0, 6.5, 0.6}) EXPECT_FALSE(check(5, x, one(m)).right) << m;
}

// Mended: the reduction is by the greatest common divisor, also one above 24: over the common
// denominator 52, 39/52 − 13/52 = 26/52 is 1/2, not 2/4.
TEST(Bunsu6Checks, TheReductionIsByTheGreatestCommonDivisor) {
  const Work x = question(Set::Subtraction, 39, 52, 13, 52);
  EXPECT_EQ(unit::stepAfterResult(x), 3);
  EXPECT_EQ(unit::reducedResult(x), fraction(1, 2));
  EXPECT_TRUE(check(3, x, two(2, 1)).right);
  EXPECT_FALSE(check(3, x, two(4, 2)).right);
}

// --- Pupils at the screen.

// The question on the screen: the two fractions of the question line, the whole part in front of
// the first in subtraction, and the sign.
struct Shown {
  int n1 = 0, d1 = 0, n2 = 0, d2 = 0, w = 0;
  bool add = true;
};

Shown readQuestion(const platform::Canvas& s) {
  Shown q;
  const auto numerators = numbersIn(s.textAt(0, 2, 16)), denominators = numbersIn(s.textAt(0, 4, 16));
  q.n1 = numerators.at(0), q.n2 = numerators.at(1);
  q.d1 = denominators.at(0), q.d2 = denominators.at(1);
  const auto whole = numbersIn(s.textAt(0, 3, 8));
  q.w = whole.empty() ? 0 : whole[0];
  q.add = s.textAt(9, 3, 2) == "＋";
  return q;
}

// The steps a question asks, as a pupil works it on paper.
enum class Kind { Sum, CommonDenominator, Converted, Borrowing, MixedNumber, Reduction, WholeNumber };

struct Worked {
  std::vector<std::string> entries;  // each field's keys, Enter included
  std::vector<Kind> kinds;           // the step of each entry
  Frac value;  // the answer in lowest terms (over 1 when whole)

  bool asks(Kind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }
  // The entry of the n-th field of a kind of step (0: its first).
  size_t entryOf(Kind kind, size_t n = 0) const {
    return size_t(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin()) + n;
  }
};

std::string field(int n) { return std::to_string(n) + kEnter; }

// `multiple` times the least common denominator is the one he chooses.
Worked work(const Shown& q, int multiple = 1) {
  Worked p;
  const auto add = [&p](Kind kind, int n) {
    p.kinds.push_back(kind);
    p.entries.push_back(field(n));
  };
  int n1 = q.n1, n2 = q.n2, d = q.d1;
  if (q.d1 != q.d2) {
    d = std::lcm(q.d1, q.d2) * multiple;
    add(Kind::CommonDenominator, d);
    n1 = q.n1 * (d / q.d1), n2 = q.n2 * (d / q.d2);
    add(Kind::Converted, n1);
    add(Kind::Converted, n2);
    if (!q.add && n1 < n2) {
      n1 += d;
      add(Kind::Borrowing, n1);
    }
  }
  const int r = q.add ? n1 + n2 : n1 - n2;
  add(Kind::Sum, r);
  if (q.add && r > d) {
    if (r % d == 0) {
      add(Kind::WholeNumber, r / d);
      p.value = {r / d, 1};
      return p;
    }
    add(Kind::MixedNumber, r / d);
    add(Kind::MixedNumber, r % d);
  }
  const int part = q.add && r > d ? r % d : r;
  const int g = std::gcd(part, d);
  p.value = {r / std::gcd(r, d), d / std::gcd(r, d)};
  if (part != 0 && g > 1) {
    add(Kind::Reduction, d / g);
    add(Kind::Reduction, part / g);
    if (q.add && r == d) add(Kind::WholeNumber, 1);
  }
  return p;
}

constexpr char kCode[] = "BUNSU6";

class Bunsu6 : public FractionUnitTest {
protected:
  Bytes booked() { return FractionUnitTest::booked(kCode); }

  // A run of exercise n in which the first question that asks a kind of step is worked as `twist`
  // says (from its right entries); every other question is worked right. True when one asked it.
  bool runTwisting(int exercise, double seedValue, Kind kind,
                   std::function<std::vector<std::string>(const Worked&)> twist) {
    bool twisted = false;
    runWith(kCode, exercise, seedValue, [&](const platform::Canvas& s) {
      const Worked p = work(readQuestion(s));
      if (twisted || !p.asks(kind)) return p.entries;
      twisted = true;
      return twist(p);
    });
    return twisted;
  }

  // A run whose first question with a two-field step of `kind` is broken off with Esc in its second
  // field; true when one asked it. The break-off is checked and booked here.
  bool breakOffInTheSecondField(Kind kind, int exercise, double seedValue) {
    const bool asked = runTwisting(exercise, seedValue, kind, [kind](const Worked& p) {
      std::vector<std::string> entries(p.entries.begin(), p.entries.begin() + long(p.entryOf(kind, 1)));
      entries.push_back(kEscKey);
      return entries;
    });
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    const int seconds = book();
    EXPECT_EQ(booked(), failRecord(seconds));
    return asked;
  }
};

TEST_F(Bunsu6, APupilWhoReadsTheScreenPassesEveryCaptionThroughEveryStep) {
  std::set<Kind> kinds;
  int questions = 0;
  const auto right = [&](const platform::Canvas& s) {
    const Worked p = work(readQuestion(s), ++questions % 3 == 0 ? 2 : 1);
    kinds.insert(p.kinds.begin(), p.kinds.end());
    return p.entries;
  };
  const auto value = [](const platform::Canvas& s) { return work(readQuestion(s)).value; };
  const std::set<std::string> values = passEveryCaption(kCode, 70, right, value, {6, 6, 6, 4, 6, 6, 6, 4});
  EXPECT_EQ(kinds, (std::set<Kind>{Kind::Sum, Kind::CommonDenominator, Kind::Converted, Kind::Borrowing,
                                   Kind::MixedNumber, Kind::Reduction, Kind::WholeNumber}));
  EXPECT_EQ(values, (std::set<std::string>{"whole", "mixed", "proper"}));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// Two misses at the common denominator and a third at the second numerator give the question up
// with " まちがい ", no answer shown; the run ends before the next question, not passed.
TEST_F(Bunsu6, AQuestionGivenUpEndsTheRunBeforeTheNextQuestion) {
  const bool asked = runTwisting(25, 61, Kind::CommonDenominator, [](const Worked& p) {
    const int m = std::stoi(p.entries[0]);
    const int n2 = std::stoi(p.entries[2]);
    return std::vector<std::string>{field(m + 1), field(m + 1), p.entries[0], p.entries[1], field(n2 + 1)};
  });
  ASSERT_TRUE(asked);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(headerQuestion(screen()), 1);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_TRUE(saw("まちがい"));
  EXPECT_FALSE(saw("答は"));
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
}

// A typed 0, or a sign alone, at the first field is passed over: no miss, no sound.
TEST_F(Bunsu6, ZeroIsPassedOverWithoutAMiss) {
  runWith(kCode, 25, 62, [](const platform::Canvas& s) {
    std::vector<std::string> entries = work(readQuestion(s)).entries;
    entries.insert(entries.begin(), {field(0), "-" + kEnter});
    return entries;
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_FALSE(saw("もういちど"));
}

// "0" alone as the reduced numerator goes back to the reduced denominator with no miss; "00" is
// judged as 0 and is a miss.
TEST_F(Bunsu6, ZeroAsTheReducedNumeratorCorrectsTheDenominator) {
  const bool asked = runTwisting(4, 63, Kind::Reduction, [](const Worked& p) {
    std::vector<std::string> entries = p.entries;
    const size_t numerator = p.entryOf(Kind::Reduction, 1);
    const std::string denominator = entries[numerator - 1];
    entries.insert(entries.begin() + long(numerator), {field(0), denominator, "00" + kEnter, denominator});
    return entries;
  });
  ASSERT_TRUE(asked);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_TRUE(saw("(0:なおす)"));
  EXPECT_EQ(soundsOf(kBuzzerMs), 1) << "only \"00\"";
}

// Esc in the second field of a two-field step breaks the run off at once, booked as a failed run.
TEST_F(Bunsu6, EscInTheSecondFieldOfTheMixedNumberBreaksTheRunOff) {
  ASSERT_TRUE(breakOffInTheSecondField(Kind::MixedNumber, 8, 65));
  EXPECT_EQ(soundsOf(kClickMs), 1) << "the click between the two fields";
}

TEST_F(Bunsu6, EscInTheSecondFieldOfTheReductionBreaksTheRunOff) {
  ASSERT_TRUE(breakOffInTheSecondField(Kind::Reduction, 4, 66));
  EXPECT_TRUE(saw("(0:なおす)"));
}

// A reduction after a mixed number stands behind it: its "＝" at column 32, the digit of the whole
// part at column 34 and the reduced denominator asked at column 37.
TEST_F(Bunsu6, AReductionAfterAMixedNumberStandsBehindIt) {
  std::optional<size_t> reduction;
  std::optional<Field> cursor;
  std::string whole, equals, expectedWhole;
  runWith(
      kCode, 8, 70,
      [&](const platform::Canvas& s) {
        const Shown q = readQuestion(s);
        const Worked p = work(q);
        reduction.reset();
        if (!cursor && p.asks(Kind::MixedNumber) && p.asks(Kind::Reduction)) {
          reduction = p.entryOf(Kind::Reduction);
          expectedWhole = std::to_string((q.n1 + q.n2) / q.d1);
        }
        return p.entries;
      },
      3000,
      [&](size_t entry) {
        if (!reduction || entry != *reduction || cursor) return;
        cursor = findCursor(screen());
        whole = text(34, 3, 1);
        equals = text(32, 3, 2);
      });
  ASSERT_TRUE(cursor) << "a mixed number to reduce";
  EXPECT_EQ(*cursor, (Field{37, 4}));
  EXPECT_EQ(equals, "＝");
  EXPECT_EQ(whole, expectedWhole);
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test
