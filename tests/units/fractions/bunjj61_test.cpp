// BUNJJ61 (chains of operations with fractions): the questions over many draws, the checks of its
// entries on the worked examples and the mends, and pupils at the screen who work, miss, give up
// and break off.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "drill_readers.h"
#include "support/answer_pupil.h"
#include "units/fractions/Bunjj61.h"
#include "units/fractions/fraction_drill.h"

namespace sora::test {
namespace {

using namespace fractions;
using units::bunjj61::pickQuestion;
using units::bunjj61::Question;
using units::fractions::Judgement;
using units::fractions::judge;
using units::fractions::Slots;
using units::fractions::Stage;
using units::kit::Fraction;
namespace unit = units::bunjj61;

// --- The questions.

TEST(Bunjj61Questions, NumbersStayInTheirRangesOverManyDraws) {
  rt::Rng rng;
  for (int draw = 0; draw < 3000; ++draw) {
    rng.reseed(draw);
    const Orders o(rng);
    const int q = draw % 3 + 1, carried = draw % 13, lastW = draw % 9;
    for (int caption = 1; caption <= 8; ++caption) {
      const Question x = pickQuestion(caption, q, o.a, o.b, o.c, carried, lastW);
      const auto& e = x.a;
      SCOPED_TRACE(testing::Message() << "caption " << caption << " draw " << draw);
      const Fraction value = unit::valueOf(caption, x);
      if (caption <= 2) {
        // One-digit divisions; caption 2 never shows a difference of 0 or less (the second
        // denominator may have been raised to 9).
        EXPECT_TRUE(e[2] >= 3 && e[2] <= 9 && e[1] >= 1 && e[1] <= e[2] - 2);
        EXPECT_TRUE(e[4] >= 3 && e[4] <= 9 && e[3] >= 1 && e[3] <= e[4] - 2);
        if (caption == 2) EXPECT_GT(value, Fraction(0));
      } else if (caption <= 4) {
        // The chain always gives a whole number.
        EXPECT_TRUE(value.whole());
        EXPECT_TRUE(x.w >= 2 && x.w <= 8);
        EXPECT_LE(e[1], 56);
      } else {
        EXPECT_TRUE(e[2] >= 3 && e[2] <= 8 && e[4] >= 3 && e[4] <= 8);
        // The third fraction is (t/s)·(N2/D1): numerator a multiple of N2, denominator of D1.
        EXPECT_EQ(e[5] % e[3], 0);
        EXPECT_EQ(e[6] % e[2], 0);
        if (caption >= 7) {
          EXPECT_TRUE(x.tenths[0] >= 1 && x.tenths[0] <= 8 && x.tenths[1] >= 1 && x.tenths[1] <= 8);
          EXPECT_LE(x.tenths[2], 20);
          EXPECT_EQ(unit::dividesByZero(caption, x), caption == 8 && x.tenths[2] == 0);
        }
      }
    }
  }
}

// x3 rounds to 0.0 for 1/21 and 1/24 only: those questions are drawn again.
TEST(Bunjj61Questions, AThirdDecimalOfZeroIsDrawnAgain) {
  unit::Orders a{}, b{}, c{};
  a.fill(5), b.fill(3), c.fill(3);  // D1 = 8, N1 = 4, D2 = 8, N2 = 4; s = 1, t = 1
  EXPECT_FALSE(unit::dividesByZero(8, pickQuestion(8, 1, a, b, c, 0, 0)));
  c.fill(6), b[2] = 2, b[3] = 3;  // N2 = 1; s = 2 MOD 3 + 1 = 3, t = 3 MOD 3 + 1 = 1: N3/D3 = 1/24
  const Question x = pickQuestion(8, 1, a, b, c, 0, 0);
  EXPECT_EQ(x.a[5], 1);
  EXPECT_EQ(x.a[6], 24);
  EXPECT_TRUE(unit::dividesByZero(8, x));
}

// --- The checks of the entries.

TEST(Bunjj61Checks, TheWorkedExamplesAndTheMends) {
  using units::fractions::mixedNumberCheck;
  using units::fractions::singleFractionCheck;
  struct Case {
    const char* name;
    units::fractions::EntryCheck check;
    Slots entry;
    Judgement judged;
  };
  const Question quarterPlusFifth{{0, 1, 4, 1, 5, 0, 0}};
  const Question halfPlusTwoThirds{{0, 2, 4, 4, 6, 0, 0}};  // 2 ÷ 4 + 4 ÷ 6
  const Question chain{{0, 21, 24, 32, 0, 0, 0}};             // 21 ÷ 24 × 32
  const Question thirds{{0, 1, 3, 2, 5, 4, 6}};               // 1/3 × 2/5 ÷ 4/6
  const Question decimals{{0, 1, 3, 1, 4, 1, 2}, {3, 3, 5}};  // 0.3 ÷ 0.3 ÷ 0.5
  const auto twoOverOne = [](int n1, int n2, int d) { return entry({{1, n1}, {3, n2}, {2, d}, {4, 1}}); };
  const auto three = [](int n1, int d1, int n2, int d2, int n3, int d3) {
    return entry({{1, n1}, {2, d1}, {3, n2}, {4, d2}, {5, n3}, {6, d3}});
  };
  const Case cases[] = {
      {"1 ÷ 4 + 1 ÷ 5 as 1/4 and 1/5", unit::firstCheck(1, quarterPlusFifth),
       entry({{1, 1}, {2, 4}, {3, 1}, {4, 5}}), Judgement::Accepted},
      {"1 ÷ 4 + 1 ÷ 5 as 2/8 and 1/5", unit::firstCheck(1, quarterPlusFifth),
       entry({{1, 2}, {2, 8}, {3, 1}, {4, 5}}), Judgement::Accepted},
      {"1 ÷ 4 + 1 ÷ 5 as 4/1 and 1/5", unit::firstCheck(1, quarterPlusFifth),
       entry({{1, 4}, {2, 1}, {3, 1}, {4, 5}}), Judgement::Wrong},
      {"(5 + 4) over 20", unit::secondCheck(1, quarterPlusFifth), twoOverOne(5, 4, 20), Judgement::Accepted},
      // Mended: compared exactly, not to the thousandth.
      {"(20 + 3) over 51", unit::secondCheck(1, quarterPlusFifth), twoOverOne(20, 3, 51), Judgement::Wrong},
      {"9/20", singleFractionCheck(fraction(9, 20)), entry({{1, 9}, {2, 20}}), Judgement::Accepted},
      {"1 ÷ 4 − 1 ÷ 5 as (5 − 4) over 20", unit::secondCheck(2, quarterPlusFifth), twoOverOne(5, 4, 20),
       Judgement::Accepted},
      {"1 ÷ 4 − 1 ÷ 5 as (10 − 8) over 40", unit::secondCheck(2, quarterPlusFifth), twoOverOne(10, 8, 40),
       Judgement::Accepted},
      {"1 ÷ 4 − 1 ÷ 5 as (4 − 5) over 20", unit::secondCheck(2, quarterPlusFifth), twoOverOne(4, 5, 20),
       Judgement::Wrong},
      {"2 ÷ 4 + 4 ÷ 6 as (6 + 8) over 12", unit::secondCheck(1, halfPlusTwoThirds), twoOverOne(6, 8, 12),
       Judgement::Accepted},
      {"14/12", singleFractionCheck(fraction(7, 6)), entry({{1, 14}, {2, 12}}), Judgement::Unreduced},
      {"7/6", singleFractionCheck(fraction(7, 6)), entry({{1, 7}, {2, 6}}), Judgement::Accepted},
      {"7/6 as 1 1/6", mixedNumberCheck(fraction(7, 6)), entry({{0, 1}, {1, 1}, {2, 6}}), Judgement::Accepted},
      {"7/6 as 1 2/12", mixedNumberCheck(fraction(7, 6)), entry({{0, 1}, {1, 2}, {2, 12}}), Judgement::Wrong},
      {"2 ÷ 4 + 2 ÷ 4 as 4/4", singleFractionCheck(fraction(1, 1)), entry({{1, 4}, {2, 4}}), Judgement::Unreduced},
      {"21 ÷ 24 × 32: 1 over 24", unit::firstCheck(3, chain), entry({{1, 1}, {2, 24}}), Judgement::Accepted},
      {"21 ÷ 24 × 32: 2 over 48", unit::firstCheck(3, chain), entry({{1, 2}, {2, 48}}), Judgement::Wrong},
      {"21 × 32 over 24", unit::secondCheck(3, chain), twoOverOne(21, 32, 24), Judgement::Unreduced},
      {"7 × 4 over 1", unit::secondCheck(3, chain), twoOverOne(7, 4, 1), Judgement::Accepted},
      {"1/3 × 2/5 ÷ 4/6: the divisor as 6/4", unit::firstCheck(5, thirds), entry({{1, 6}, {2, 4}}),
       Judgement::Accepted},
      {"the divisor as 3/2", unit::firstCheck(5, thirds), entry({{1, 3}, {2, 2}}), Judgement::Accepted},
      {"the divisor not turned", unit::firstCheck(5, thirds), entry({{1, 4}, {2, 6}}), Judgement::Wrong},
      {"1 × 2 × 6 over 3 × 5 × 4", unit::secondCheck(5, thirds), three(1, 3, 2, 5, 6, 4), Judgement::Unreduced},
      {"1 × 1 × 1 over 1 × 5 × 1", unit::secondCheck(5, thirds), three(1, 1, 1, 5, 1, 1), Judgement::Accepted},
      {"a field left empty", unit::secondCheck(5, thirds), three(1, 1, 1, 5, 1, 0), Judgement::Missing},
      // Mended: a decimal as a fraction of its own value only: 3/10 or 6/20 for 0.3, not 1/3 or 7/20.
      {"0.3 as 3/10", unit::firstCheck(8, decimals), three(3, 10, 3, 10, 5, 10), Judgement::Accepted},
      {"0.3 as 6/20", unit::firstCheck(8, decimals), three(6, 20, 3, 10, 1, 2), Judgement::Accepted},
      {"0.3 as 1/3", unit::firstCheck(8, decimals), three(1, 3, 3, 10, 1, 2), Judgement::Wrong},
      {"0.3 as 7/20", unit::firstCheck(8, decimals), three(7, 20, 3, 10, 1, 2), Judgement::Wrong},
      {"caption 7's third as N3/D3", unit::firstCheck(7, decimals), three(3, 10, 3, 10, 2, 4), Judgement::Accepted},
      {"caption 7's third as its decimal", unit::firstCheck(7, decimals), three(3, 10, 3, 10, 5, 10),
       Judgement::Accepted},
      {"caption 7's third beside it", unit::firstCheck(7, decimals), three(3, 10, 3, 10, 4, 10), Judgement::Wrong},
  };
  for (const Case& c : cases) EXPECT_EQ(judge(c.check, c.entry), c.judged) << c.name;
  EXPECT_EQ(unit::valueOf(3, chain), Fraction(28));
  EXPECT_EQ(unit::valueOf(5, thirds), fraction(1, 5));
  EXPECT_EQ(unit::valueOf(8, decimals), fraction(2, 1));
  EXPECT_EQ(units::fractions::stageAfterSingle(fraction(7, 6)), Stage::MixedNumber);
}

// --- Pupils at the screen.

constexpr auto& readQuestion = readBunjj61;
constexpr auto& rightEntries = bunjj61Entries;

constexpr char kCode[] = "BUNJJ61";

class Bunjj61 : public FractionUnitTest {
protected:
  Bytes booked() { return FractionUnitTest::booked(kCode); }
};

TEST_F(Bunjj61, APupilWhoReadsTheScreenPassesEveryCaption) {
  const auto value = [](const platform::Canvas& s) { return readQuestion(s).value; };
  EXPECT_EQ(passEveryCaption(kCode, 20, rightEntries, value, {3, 3, 3, 2, 2, 2, 2, 2}),
            (std::set<std::string>{"whole", "mixed", "proper"}));
}

// The third miss of a question ends the run at once, as a break-off: " まちがい ", RESULT "不",
// NEXT_ACTION Esc, no further question, a failed run booked without an end screen.
TEST_F(Bunjj61, AQuestionGivenUpEndsTheRunAtOnce) {
  const FractionPupil& p = runWith(kCode, 3, 31, [](const platform::Canvas& s) {
    const Read r = readQuestion(s);
    const std::string wrong = rowKeys({{r.first[0].n + 1, r.first[0].d}, r.first[1]});
    return std::vector<std::string>{wrong, wrong, wrong};
  });
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "\x1b");
  EXPECT_EQ(p.questions, 1);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(rt::trim(text(30, 0, 10)), "まちがい");
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
}

// After "入力不足" in the common-denominator step the digits typed next are shown in colour 6; the
// cursor stays on the field where it stood. Esc then breaks the run off.
TEST_F(Bunjj61, AfterAnEmptyFieldTheDigitsShowInTheColourOfTheMessage) {
  runWith(kCode, 1, 32, [](const platform::Canvas& s) {
    const Read r = readQuestion(s);
    return std::vector<std::string>{chainFirstKeys(1, r.first), kEnter, std::to_string(r.second[0].d) + "\x1b"};
  });
  EXPECT_EQ(v.NEXT_ACTION, "\x1b");
  EXPECT_EQ(v.MISS_COUNT, 0);
  EXPECT_TRUE(saw("入力不足"));
  const platform::Cell& digit = screen().cellAt(10, 11);
  EXPECT_NE(digit.ch, "");
  EXPECT_EQ(digit.color, 6);
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
}

// A wrong whole number is a miss with the buzzer each time, yet never gives the question up.
TEST_F(Bunjj61, TheWholeNumberStepHasNoTryLimit) {
  runWith(kCode, 9, 33, [](const platform::Canvas& s) {
    std::vector<std::string> keys = rightEntries(s);
    const int value = readQuestion(s).value.n;
    keys.insert(keys.end() - 1, {numberKeys(value + 1), numberKeys(value + 2), numberKeys(value + 3),
                                 numberKeys(value + 4)});
    return keys;
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.MISS_COUNT, 4);
  EXPECT_EQ(soundsOf(kBuzzerMs), 4);
}

// A wrong whole number's "もういちど" still stands when the pupil looks up a second later to type
// again, as after every other wrong try: in the captions of products (3 to 8) as well.
TEST_F(Bunjj61, TryAgainStillStandsWhenThePupilLooksUpToTypeAgainAtTheWholeNumber) {
  struct Case {
    int caption;
    double seedValue;
  };
  for (const Case& c : {Case{3, 35}, Case{4, 36}, Case{8, 43}}) {
    SCOPED_TRACE(testing::Message() << "caption " << c.caption);
    std::string seen;
    bool whole = false;
    size_t wrongAt = 0;  // the entry after the wrong whole number
    FractionPupil p;
    p.looksAfter = 1;
    p.plan = [&](const platform::Canvas& s) {
      std::vector<std::string> keys = rightEntries(s);
      const Frac value = readQuestion(s).value;
      whole = value.d == 1;
      keys.insert(keys.end() - 1, numberKeys(value.n + 1));
      wrongAt = keys.size() - 1;
      return keys;
    };
    p.beforeEntry = [&](size_t n) {
      if (n != wrongAt) return;
      seen = rt::trim(text(30, 0, 10));
      w.keepScreen("bunjj61-whole-number-again-" + std::to_string(c.caption));
    };
    seed(c.seedValue);
    seatFractionPupil(w, p);
    prepareRun(kCode, exerciseOf(c.caption, 1));
    run();
    ASSERT_TRUE(whole) << "the question of this draw has no whole value";
    EXPECT_EQ(seen, "もういちど");
    EXPECT_EQ(v.MISS_COUNT, 1);
    EXPECT_EQ(v.RESULT, "合");
  }
}

// The widest number each field takes, typed into every field of each step: two digits, three in the
// single fraction. Each number of the work line stands a blank cell clear of the sign after it and on
// a bar at least as wide as its ink.
TEST_F(Bunjj61, TheWidestNumbersStandClearOfTheirSignsAndOnTheirBars) {
  const std::string n = "48";
  const std::string one = n + kUp + n;                           // layout 1, from the denominator
  const std::string overOne = n + kUp + n + kRight + n;          // layout 3, from the denominator
  const std::string two = n + kUp + n + kRight + n + kDown + n;  // from the first denominator
  const std::string three = two + kRight + n + kUp + n;
  const std::string single = "480" + kUp + "480";
  const std::string mixed = n + kUp + n + kDown + n;  // from the whole part
  const TypedStep cases[] = {
      {"divisions as fractions", 1, 0, two, 4, 6},   {"common denominator", 1, 1, overOne, 3, 10},
      {"common denominator", 2, 1, overOne, 3, 10},  {"reciprocal", 3, 0, one, 2, 6},
      {"product", 3, 1, overOne, 3, 10},             {"reciprocal", 4, 0, one, 2, 6},
      {"product", 4, 1, overOne, 3, 10},             {"reciprocal", 5, 0, one, 2, 6},
      {"product", 5, 1, three, 6, 10},               {"reciprocal", 6, 0, one, 2, 6},
      {"product", 6, 1, three, 6, 10},               {"decimals as fractions", 7, 0, three, 6, 6},
      {"product", 7, 1, three, 6, 10},               {"product", 8, 1, three, 6, 10},
      {"single fraction", 1, 2, single, 2, 10, -1, "４８０"},
      {"mixed number", 1, 3, mixed, 2, 10, -1, "４８", true},
  };
  // The mixed number's seed draws a question of an improper value.
  for (const TypedStep& c : cases)
    expectNumbersClearAndOnTheirBars(kCode, c, c.mixed ? 66 : 70 + c.caption, rightEntries);
}

}  // namespace
}  // namespace sora::test
