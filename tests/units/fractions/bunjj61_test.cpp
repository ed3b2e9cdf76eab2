// BUNJJ61 (chains of operations with fractions): the questions over many draws, the checks of its
// entries on the worked examples and the mends, and what a pupil at the screen meets of its own. What
// it shares with BUNJYO6 and BUNJYOU6 is held by fraction_drill_test.cpp.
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

constexpr char kCode[] = "BUNJJ61";

class Bunjj61 : public FractionUnitTest {
protected:
  Bytes booked() { return FractionUnitTest::booked(kCode); }
};

// After "入力不足" in the common-denominator step the digits typed next are shown in colour 6; the
// cursor stays on the field where it stood. Esc then breaks the run off.
TEST_F(Bunjj61, AfterAnEmptyFieldTheDigitsShowInTheColourOfTheMessage) {
  runWith(kCode, 1, 32, [](const platform::Canvas& s) {
    const Read r = readBunjj61(s);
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

}  // namespace
}  // namespace sora::test
