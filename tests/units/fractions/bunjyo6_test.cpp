// BUNJYO6 (division of fractions): the questions over many draws and the checks of its entries on the
// worked examples. Its pupils at the screen are rows of fraction_drill_test.cpp.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fraction_pupil.h"
#include "units/fractions/Bunjyo6.h"

namespace sora::test {
namespace {

using namespace fractions;
using units::bunjyo6::pickQuestion;
using units::bunjyo6::Question;
using units::fractions::Judgement;
using units::fractions::judge;
using units::fractions::Slots;
using units::fractions::Stage;
using units::kit::Fraction;
namespace unit = units::bunjyo6;

// --- The questions.

TEST(Bunjyo6Questions, NumbersStayInTheirRangesOverManyDraws) {
  rt::Rng rng;
  std::set<int> forms;
  for (int draw = 0; draw < 3000; ++draw) {
    // The draw number is the seed, so the draw named in a failure is enough to bring the same
    // numbers back.
    rng.reseed(draw);
    const Orders o(rng);
    // Since 4 divides 12, carried settles q as well: carried 7 always comes with q = 4. The 3000
    // draws therefore go through 12 pairs, 250 times each.
    const int q = draw % 4 + 1, carried = draw % 12;
    // This holds the generator by reference and shares it across the eight captions, so whatever
    // an earlier caption draws shifts what a later one gets. To replay one caption of a draw, run
    // the captions before it too.
    const unit::Random random = [&rng] { return double(rng.rnd()); };
    for (int caption = 1; caption <= 8; ++caption) {
      const Question x = pickQuestion(caption, q, o.a, o.b, o.c, carried, random);
      const auto& e = x.e;
      SCOPED_TRACE(testing::Message() << "caption " << caption << " draw " << draw);
      // The numerator stops at d - 2, so 3/5 passes and 4/5 does not; over 3 only 1 is left.
      const auto proper = [](int n, int d, int top) { return d >= 3 && d <= top && n >= 1 && n <= d - 2; };
      switch (caption) {
        case 1: EXPECT_TRUE(proper(e[1], e[2], 8) && e[3] >= 1 && e[3] <= 4 && e[4] == 1); break;
        case 2:
          EXPECT_TRUE(proper(e[1], e[2], 8) && e[3] >= 2 && e[3] <= 5 && e[4] == 1);
          EXPECT_TRUE(e[0] == 1 || e[0] == 2);
          break;
        case 3:
        case 4: EXPECT_TRUE(proper(e[1], e[2], 8) && proper(e[3], e[4], 8)); break;
        case 5:
          EXPECT_TRUE(proper(e[1], e[2], 8) && proper(e[3], e[4], 8));
          // The whole parts of the two mixed numbers stand in e[0] and e[5], outside the fractions
          // e[1]/e[2] and e[3]/e[4]. Captions 7 and 8 use e[5] as the numerator of a third operand
          // instead.
          EXPECT_TRUE((e[0] == 1 || e[0] == 2) && (e[5] == 1 || e[5] == 2));
          break;
        case 6: EXPECT_TRUE(e[1] >= 1 && e[1] <= 6 && proper(e[3], e[4], 6)); break;
        // The braces are needed: without them the jump to default would cross the initialisation
        // of wholes, which C++ rejects.
        case 7: {
          forms.insert(x.form);
          // The operands the form shows as whole numbers stand over 1.
          const int wholes = (e[2] == 1) + (e[4] == 1) + (e[6] == 1);
          EXPECT_EQ(wholes, 2);
          // With two operands over 1, this leaves exactly one real fraction, as in 2/1 ÷ 1/3 ÷
          // 1/1.
          for (int k : {1, 3, 5}) EXPECT_TRUE(e[size_t(k + 1)] == 1 || proper(e[size_t(k)], e[size_t(k + 1)], 8));
          break;
        }
        default:
          EXPECT_TRUE(proper(e[1], e[2], 7) && proper(e[3], e[4], 7));
          // The third fraction may be 1/2 or 2/3, which proper would turn down, so it has its own
          // test.
          EXPECT_TRUE(e[6] >= 2 && e[5] >= 1 && e[5] < e[6]);
          EXPECT_LE(e[2] * e[4] * e[6], 99);
          break;
      }
    }
  }
  // Checked after the loops, because a single draw shows one form only; a form that never came up
  // would fail here.
  EXPECT_EQ(forms, (std::set<int>{1, 2, 3}));
}

// With b = h = 7 the third denominator comes down to 2: 7 × 7 × 2 = 98.
TEST(Bunjyo6Questions, CaptionEightBringsTheThirdDenominatorDown) {
  unit::Orders a{}, b{}, c{};
  c[2] = 4, a[1] = 4;  // b = 4 MOD 5 + 3 = 7, h = 7
  b[2] = 1, c[1] = 1;
  // A constant in place of the generator keeps the result the same at each run.
  const Question x = pickQuestion(8, 1, a, b, c, 0, [] { return 0.0; });
  EXPECT_EQ(x.e[2], 7);
  EXPECT_EQ(x.e[4], 7);
  // A third denominator of 3 would give 7 × 7 × 3 = 147, over the limit of 99, so 2 is the largest
  // that fits.
  EXPECT_EQ(x.e[6], 2);
}

// --- The checks of the entries.

TEST(Bunjyo6Checks, TheWorkedExamples) {
  using units::fractions::mixedNumberCheck;
  using units::fractions::singleFractionCheck;
  struct Case {
    const char* name;
    units::fractions::EntryCheck check;
    Slots entry;
    Judgement judged;
  };
  // The list runs from e[0] to e[6], here 2/5 and 4/1, and the number after it is the form.
  const Question twoFifthsByFour{{{0, 2, 5, 4, 1, 1, 1}}, 1};
  const Question quarterByEighth{{{0, 1, 4, 1, 8, 0, 0}}, 1};
  const Question twoByThirdByOne{{{0, 2, 1, 1, 3, 1, 1}}, 2};  // 2 ÷ 1/3 ÷ 1
  // One numerator over two denominators: slot 1 over slots 2 and 4, slot 3 fixed at 1.
  const auto overTwo = [](int n, int d1, int d2) { return entry({{1, n}, {2, d1}, {3, 1}, {4, d2}, {5, 1}, {6, 1}}); };
  // Dividing turns the divisor over: 1/4 ÷ 1/8 becomes 1 × 8 over 4 × 1. The value is right, but 8
  // and 4 share a factor, hence Unreduced, while 1 × 1 over 4 × 8 is 1/32 and Wrong. A mixed
  // number is stricter: 2 4/10 equals 12/5 and is still Wrong.
  const Case cases[] = {
      {"2/5 ÷ 4 as 2 over 5 × 4", unit::productCheck(1, twoFifthsByFour), overTwo(2, 5, 4), Judgement::Unreduced},
      {"2/5 ÷ 4 as 1 over 5 × 2", unit::productCheck(1, twoFifthsByFour), overTwo(1, 5, 2), Judgement::Accepted},
      {"2/5 ÷ 4 with a denominator empty", unit::productCheck(1, twoFifthsByFour), overTwo(1, 5, 0),
       Judgement::Missing},
      {"2/5 ÷ 4 as 1/10", singleFractionCheck(fraction(1, 10)), entry({{1, 1}, {2, 10}}), Judgement::Accepted},
      {"1/4 ÷ 1/8 as 1 × 8 over 4 × 1", unit::productCheck(3, quarterByEighth),
       entry({{1, 1}, {2, 4}, {3, 8}, {4, 1}}), Judgement::Unreduced},
      {"1/4 ÷ 1/8 as 1 × 2 over 1 × 1", unit::productCheck(3, quarterByEighth),
       entry({{1, 1}, {2, 1}, {3, 2}, {4, 1}}), Judgement::Accepted},
      {"1/4 ÷ 1/8 not turned, 1 × 1 over 4 × 8", unit::productCheck(3, quarterByEighth),
       entry({{1, 1}, {2, 4}, {3, 1}, {4, 8}}), Judgement::Wrong},
      {"2 ÷ 1/3 ÷ 1 as 2 × 3 × 1 over 1 × 1 × 1", unit::productCheck(7, twoByThirdByOne),
       entry({{1, 2}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 1}}), Judgement::Accepted},
      {"12/5 as 2 2/5", mixedNumberCheck(fraction(12, 5)), entry({{0, 2}, {1, 2}, {2, 5}}), Judgement::Accepted},
      {"12/5 as 2 4/10", mixedNumberCheck(fraction(12, 5)), entry({{0, 2}, {1, 4}, {2, 10}}), Judgement::Wrong},
      // Mended: a common factor of 11 is a common factor.
      {"a product over 11 × 2 of 11 × 1", unit::productCheck(3, {{{0, 1, 2, 1, 1, 0, 0}}, 1}),
       entry({{1, 11}, {2, 11}, {3, 1}, {4, 2}}), Judgement::Unreduced},
  };
  for (const Case& c : cases) EXPECT_EQ(judge(c.check, c.entry), c.judged) << c.name;
  // After the product: the whole number at once for two fractions over 1s, else the single fraction.
  EXPECT_EQ(unit::stageAfterProduct(3, entry({{1, 1}, {2, 1}, {3, 2}, {4, 1}})), Stage::WholeNumber);
  EXPECT_EQ(unit::stageAfterProduct(6, entry({{1, 2}, {2, 1}, {3, 3}, {4, 1}})), Stage::WholeNumber);
  EXPECT_EQ(unit::stageAfterProduct(1, overTwo(1, 5, 2)), Stage::SingleFraction);
  // Three factors over 1s do not skip the single fraction, though their product is whole too; the
  // whole number is asked for after it, as the next check shows with 6/1.
  EXPECT_EQ(unit::stageAfterProduct(7, entry({{1, 2}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 1}})),
            Stage::SingleFraction);
  EXPECT_EQ(units::fractions::stageAfterSingle(fraction(6, 1)), Stage::WholeNumber);
  EXPECT_EQ(unit::quotientOf(7, twoByThirdByOne), Fraction(6));
  // The improper numerators of w a/b ÷ z g/h.
  const Question mixedByMixed{{{2, 1, 3, 1, 4, 1, 0}}, 1};  // 2 1/3 ÷ 1 1/4
  // Slots 1 and 3 take the numerators alone: 2 × 3 + 1 = 7 and 1 × 4 + 1 = 5.
  EXPECT_EQ(judge(mixedByMixed.improperCheck(), entry({{1, 7}, {3, 5}})), Judgement::Accepted);
  // One wrong numerator spoils the entry, even beside a right one.
  EXPECT_EQ(judge(mixedByMixed.improperCheck(), entry({{1, 7}, {3, 4}})), Judgement::Wrong);
}

}  // namespace
}  // namespace sora::test
