// The question generators of the written units, checked over every entry of the random orders (and
// over many seeds where the units draw from the random generator) against what each caption allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "runtime/rng.h"
#include "shared/vars.h"
#include "support/world.h"
#include "units/addsub/Gen21.h"
#include "units/addsub/Gen22.h"
#include "units/addsub/Ka21.h"
#include "units/addsub/Ka22.h"
#include "units/addsub/Kagen3.h"
#include "units/addsub/large_column.h"

namespace sora::test {
namespace {

namespace addsub = units::addsub;

// Calls f(A, B, C) for every triple of order entries 1..9.
template <class F>
void forEveryTriple(F f) {
  // The three nested loops make 9 x 9 x 9 = 729 calls, few enough for the tests to run through
  // eight captions on each triple.
  for (int A = 1; A <= 9; ++A)
    for (int B = 1; B <= 9; ++B)
      for (int C = 1; C <= 9; ++C) f(A, B, C);
}

// Calls f(entries) for every choice of B..G in 1..9 (A as given).
template <class F>
void forEveryEntrySet(int A, F f) {
  // One object serves as both loop counters and argument, so f must only read it; changing a field
  // would upset the loops. The six free entries give 9^6 = 531441 calls, which is why A stays
  // fixed and the checks inside should remain cheap.
  addsub::OrderEntries e;
  e.A = A;
  for (e.B = 1; e.B <= 9; ++e.B)
    for (e.C = 1; e.C <= 9; ++e.C)
      for (e.D = 1; e.D <= 9; ++e.D)
        for (e.E = 1; e.E <= 9; ++e.E)
          for (e.F = 1; e.F <= 9; ++e.F)
            for (e.G = 1; e.G <= 9; ++e.G) f(e);
}

bool isDigit(int d) { return d >= 0 && d <= 9; }

// --- KA21

TEST(Ka21Questions, EveryCaptionAsksTheSumsItsCaptionNames) {
  // Captions share a case below where they ask the same kind of sum: 5 with 7, and 6 with 8 under
  // default. An ASSERT that fails inside the lambda leaves only that call, and the sweep goes on
  // with the next triple.
  forEveryTriple([](int A, int B, int C) {
    for (int caption = 1; caption <= 8; ++caption) {
      const units::ka21::Question q = units::ka21::pickQuestion(caption, A, B, C);
      SCOPED_TRACE(::testing::Message() << "caption " << caption << ": " << q.first() << "+" << q.second());
      ASSERT_TRUE(isDigit(q.a1) && isDigit(q.a0) && isDigit(q.b1) && isDigit(q.b0));
      EXPECT_LT(q.sum(), 100);
      EXPECT_LE(q.tensDigit(), 9);
      const bool carries = q.carry() == 1;
      switch (caption) {
        case 1:
          // Without a carry the ones add up to 9 at most, so a second number of 1 or more holds
          // the first to 98, as in 98 + 1 = 99.
          EXPECT_TRUE(q.first() >= 11 && q.first() <= 98 && q.second() >= 1 && q.second() <= 8 && !carries);
          break;
        // The carry raises the tens by one, so a1 stops at 8: 89 + 1 = 90 still has two digits,
        // while a 9 in the tens would reach 100.
        case 2: EXPECT_TRUE(q.b1 == 0 && q.a1 >= 1 && q.a1 <= 8 && q.b0 >= 1 && carries); break;
        case 3:
          EXPECT_TRUE(q.first() >= 1 && q.first() <= 8 && q.second() >= 11 && q.second() <= 88 && !carries);
          break;
        case 4: EXPECT_TRUE(q.a1 == 0 && q.b1 >= 1 && q.b1 <= 8 && carries); break;
        case 5:
        case 7: EXPECT_TRUE(q.a1 >= 1 && q.b1 >= 1 && q.a1 + q.b1 <= 9 && !carries); break;
        // The tens may add up to 8 only, since the carry makes that 9. With a1 at least 1, this
        // also holds b1 to 7.
        default: EXPECT_TRUE(q.a1 >= 1 && q.b1 >= 1 && q.b1 <= 7 && q.a1 + q.b1 <= 8 && carries); break;
      }
    }
  });
}

// The range checks above would pass even if the generator never came near its limits. The flags
// therefore gather over the whole sweep and are tested once after it, as a single triple need not
// show either case.
TEST(Ka21Questions, TheEdgeCasesOfTheCaptionsComeUp) {
  bool tenExactly = false, zeroOnes = false;
  forEveryTriple([&](int A, int B, int C) {
    const auto two = units::ka21::pickQuestion(2, A, B, C);
    // Adding 1 carries only from a 9, so a0 has no other choice here, and 9 + 1 leaves a 0 in the
    // ones.
    if (two.b0 == 1) {
      EXPECT_EQ(two.a0, 9);
      tenExactly = tenExactly || two.onesDigit() == 0;
    }
    zeroOnes = zeroOnes || units::ka21::pickQuestion(5, A, B, C).a0 == 0;
  });
  EXPECT_TRUE(tenExactly);
  EXPECT_TRUE(zeroOnes);
}

TEST(Ka21Questions, CountsStepsAndTimedKinds) {
  using namespace units::ka21;
  // The arguments are exercise numbers, taken on both sides of a change: 24 has nine questions of
  // five steps, 25 two questions of ten steps. Exercise 33 is the timed run, which has no fixed
  // count here and gives 0.
  EXPECT_EQ(questionCount(1), 5);
  EXPECT_EQ(questionCount(24), 9);
  EXPECT_EQ(questionCount(25), 2);
  EXPECT_EQ(questionCount(32), 4);
  EXPECT_EQ(questionCount(33), 0);
  EXPECT_EQ(stepCount(24), 5);
  EXPECT_EQ(stepCount(25), 10);
  // Indexed by kind - 1. Captions 5 and 6 each serve two kinds, and 7 and 8 serve none.
  const int captions[] = {6, 5, 6, 5, 4, 3, 2, 1};
  for (int kind = 1; kind <= 8; ++kind) EXPECT_EQ(captionOfTimedKind(kind), captions[kind - 1]);
}

// --- GEN21

TEST(Gen21Questions, EveryCaptionAsksTheSubtractionsItsCaptionNames) {
  forEveryTriple([](int A, int B, int C) {
    for (int caption = 1; caption <= 8; ++caption) {
      const units::gen21::Question q = units::gen21::pickQuestion(caption, A, B, C);
      SCOPED_TRACE(::testing::Message() << "caption " << caption << ": " << q.minuend() << "-" << q.subtrahend());
      ASSERT_TRUE(isDigit(q.a1) && isDigit(q.a0) && isDigit(q.b1) && isDigit(q.b0));
      EXPECT_GE(q.difference(), 0);
      EXPECT_EQ(10 * q.tensDigit() + q.onesDigit(), q.difference());
      const bool borrows = q.borrow() == 1;
      // A one-digit difference is allowed only where the minuend's single ten is used up, as in 12
      // - 5 = 7. Captions 4, 5, 7 and 8 keep b1 at least two below a1, so a ten is left even after
      // a borrow: 31 - 19 = 12.
      if (q.difference() < 10) EXPECT_TRUE(caption == 2 || (caption == 3 && q.a1 == 1 && borrows));
      switch (caption) {
        case 1: EXPECT_TRUE(q.minuend() >= 11 && q.b1 == 0 && q.b0 >= 1 && !borrows); break;
        // The minuend ends at 18 because 19 can't borrow: no single digit is greater than its 9.
        case 2: EXPECT_TRUE(q.minuend() >= 10 && q.minuend() <= 18 && q.b1 == 0 && borrows); break;
        case 3: EXPECT_TRUE(q.minuend() >= 11 && q.b1 == 0 && q.b0 >= 2); break;
        case 4:
        case 7: EXPECT_TRUE(q.a1 >= 3 && q.b1 >= 1 && q.b1 <= q.a1 - 2 && !borrows); break;
        case 5:
        case 8: EXPECT_TRUE(q.a1 >= 3 && q.b1 >= 1 && q.b1 <= q.a1 - 2 && borrows); break;
        // Only caption 6 gets here. It mixes the two kinds by the parity of B: an odd B must give
        // the very question of caption 5, an even B that of caption 4.
        default: {
          const auto same = units::gen21::pickQuestion(B % 2 == 1 ? 5 : 4, A, B, C);
          EXPECT_TRUE(q.minuend() == same.minuend() && q.subtrahend() == same.subtrahend());
        }
      }
    }
  });
}

// Difference plus subtrahend is worked place by place. For 52 - 27 = 25 the ones give 5 + 7 = 12,
// so checkCarry is 1, and the tens give 2 + 2 + 1 = 5, the minuend's tens again.
TEST(Gen21Questions, TheCheckSumGivesBackTheMinuend) {
  forEveryTriple([](int A, int B, int C) {
    for (int caption : {7, 8}) {
      const auto q = units::gen21::pickQuestion(caption, A, B, C);
      EXPECT_EQ(10 * q.d1() + q.d0() + q.subtrahend(), q.minuend());
      EXPECT_EQ(q.d1() + q.b1 + q.checkCarry(), q.a1);
      EXPECT_EQ(q.checkCarry(), caption == 8 ? 1 : 0);  // the borrow comes back as a carry
    }
  });
}

TEST(Gen21Questions, CountsAndTimedKinds) {
  using namespace units::gen21;
  EXPECT_EQ(questionCount(25), 3);
  EXPECT_EQ(questionCount(32), 4);
  const int captions[] = {5, 4, 6, 5, 4, 3, 2, 1};
  for (int kind = 1; kind <= 8; ++kind) EXPECT_EQ(captionOfTimedKind(kind), captions[kind - 1]);
}

// --- KA22

TEST(Ka22Questions, TwoDigitCaptionsNeverReachAHundred) {
  // Only A, B and C vary; the other four entries stay at 1, which keeps this sweep at 729 sets.
  forEveryTriple([](int A, int B, int C) {
    const addsub::OrderEntries e{A, B, C, 1, 1, 1, 1};
    const auto one = units::ka22::pickQuestion(1, e), two = units::ka22::pickQuestion(2, e);
    EXPECT_TRUE(one.a100 == 0 && one.b100 == 0 && one.onesCarry() == 0 && one.tensCarry() == 0);
    EXPECT_TRUE(two.a100 == 0 && two.b100 == 0 && two.onesCarry() == 1 && two.tensCarry() == 0);
    EXPECT_LT(two.sum(), 100);
    EXPECT_GE(two.a10, 1);
  });
}

TEST(Ka22Questions, ThreeDigitCaptionsCarryExactlyWhereTheirCaptionSays) {
  forEveryEntrySet(1, [](const addsub::OrderEntries& e) {
    for (int caption = 3; caption <= 6; ++caption) {
      const auto q = units::ka22::pickQuestion(caption, e);
      ASSERT_TRUE(isDigit(q.a1) && isDigit(q.b1) && isDigit(q.a10) && isDigit(q.b10));
      // The two carry checks together tell the captions apart: 3 has no carry, 4 one from the
      // ones, 5 one from the tens, 6 both.
      EXPECT_EQ(q.onesCarry(), caption == 4 || caption == 6 ? 1 : 0) << caption;
      EXPECT_EQ(q.tensCarry(), caption >= 5 ? 1 : 0) << caption;
      // Hundreds adding up to 8 leave room for the carry from the tens, so the sum stays at three
      // digits.
      EXPECT_TRUE(q.a100 >= 1 && q.b100 >= 1 && q.a100 + q.b100 <= 8);
      EXPECT_LT(q.sum(), 1000);
      EXPECT_EQ(100 * q.digit(2) + 10 * q.digit(1) + q.digit(0), q.sum());
    }
  });
}

TEST(Ka22Questions, CountsAndSteps) {
  using namespace units::ka22;
  EXPECT_EQ(questionCount(5), 4);
  EXPECT_EQ(questionCount(28), 10);
  EXPECT_EQ(questionCount(32), 14);
  EXPECT_EQ(questionCount(33), 0);
  EXPECT_EQ(stepCount(8), 3);
  EXPECT_EQ(stepCount(9), 4);
}

// --- GEN22

TEST(Gen22Questions, EachRuleBorrowsWhereItsNameSays) {
  using units::gen22::Rule;
  forEveryEntrySet(1, [](const addsub::OrderEntries& e) {
    for (Rule rule : {Rule::W, Rule::X, Rule::Y, Rule::Z}) {
      const auto q = units::gen22::pickQuestion(rule, e);
      ASSERT_TRUE(isDigit(q.m1) && isDigit(q.s1) && isDigit(q.m10) && isDigit(q.s10));
      ASSERT_GE(q.difference(), 0);
      // Unequal ones digits mean that the difference never ends in 0.
      EXPECT_NE(q.m1, q.s1);
      EXPECT_EQ(100 * q.digit(2) + 10 * q.digit(1) + q.digit(0), q.difference());
      switch (rule) {
        case Rule::W: EXPECT_TRUE(!q.onesBorrow() && !q.tensBorrow()); break;
        // The ones borrow takes one from the minuend's tens, so equal tens digits fall short and
        // must borrow too; with unequal tens the rule asks for no second borrow.
        case Rule::X: EXPECT_TRUE(q.onesBorrow() && q.tensBorrow() == (q.s10 == q.m10 ? 1 : 0)); break;
        // Here the ones take nothing from the tens, so equal tens digits need no borrow, and
        // unequal ones must have the subtrahend's digit the larger.
        case Rule::Y: EXPECT_TRUE(!q.onesBorrow() && q.tensBorrow() == (q.m10 != q.s10 ? 1 : 0)); break;
        case Rule::Z: EXPECT_TRUE(q.onesBorrow() && q.tensBorrow()); break;
      }
      if (q.digit(2) == 0) EXPECT_EQ(rule, Rule::X);
      // With the subtrahend's hundreds taken away (captions 1 to 3) the difference keeps three digits.
      auto twoDigit = q;
      twoDigit.s100 = 0;
      EXPECT_GE(twoDigit.difference(), 100);
    }
  });
}

TEST(Gen22Questions, TheExampleWithEqualTensBorrowsTwice) {
  // Entries that make 352 - 157 under the rule of caption 5.
  const auto q = units::gen22::pickQuestion(units::gen22::Rule::X, {0, 6, 2, 3, 4, 7, 2});
  // Worked by place: 12 - 7 = 5 after a borrow, then the tens have 4 left against 5 and borrow, 14
  // - 5 = 9, and the hundreds give 3 - 1 - 1 = 1.
  EXPECT_EQ(q.minuend(), 352);
  EXPECT_EQ(q.subtrahend(), 157);
  EXPECT_EQ(q.onesBorrow(), 1);
  EXPECT_EQ(q.tensBorrow(), 1);
  EXPECT_EQ(q.difference(), 195);
}

TEST(Gen22Questions, ACaptionsRuleAndAPlacePastTheDrawnOnes) {
  using units::gen22::Rule;
  const Rule rules[] = {Rule::X, Rule::Y, Rule::Z, Rule::W, Rule::X, Rule::Y, Rule::Z};
  for (int caption = 1; caption <= 7; ++caption) {
    EXPECT_EQ(units::gen22::ruleOfCaption(caption), rules[caption - 1]);
    EXPECT_EQ(units::gen22::twoDigitSubtrahend(caption), caption <= 3);
  }
  // The tenth question of a ten-question caption reads entries past the nine drawn places: all 0.
  addsub::OwnOrders own;
  // The sweeps start their entries at 1, so this is the check that the rule still borrows twice on
  // zeros: 410 - 121 = 289.
  const auto q = units::gen22::pickQuestion(Rule::Z, addsub::entriesAt(own, 10));
  EXPECT_EQ(q.minuend(), 410);
  EXPECT_EQ(q.subtrahend(), 121);
  EXPECT_TRUE(q.onesBorrow() && q.tensBorrow());
}

// --- The seven orders

TEST(SevenOrders, EveryOrderIsAMixOfOneToNineOverManySeeds) {
  World w;
  shared::resetVars();
  for (int seed = 1; seed <= 300; ++seed) {
    // drawSevenOrders is handed no generator, so the world's own is seeded before each draw to
    // make a failing seed repeatable.
    w.pf().rng().reseed(seed);
    addsub::OwnOrders own;
    addsub::drawSevenOrders(own);
    std::set<std::vector<int>> distinct;
    for (int k = 0; k < 7; ++k) {
      std::vector<int> order;
      for (int i = 1; i <= 9; ++i) {
        // entriesAt gives the entries of the seven orders at one place; picking entry k at places
        // 1 to 9 puts order k back together.
        const addsub::OrderEntries e = addsub::entriesAt(own, i);
        const int entries[] = {e.A, e.B, e.C, e.D, e.E, e.F, e.G};
        order.push_back(entries[k]);
      }
      distinct.insert(order);
      // A copy is sorted, because the set needs the drawn sequence: sorted, the orders would all
      // look alike. Equality with 1 to 9 rules out both repeats and gaps.
      std::vector<int> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "seed " << seed << " order " << k;
    }
    // Two orders may happen to agree; what must not happen is one order serving seven times.
    EXPECT_GT(distinct.size(), 1u);
    const addsub::OrderEntries past = addsub::entriesAt(own, 10);
    EXPECT_EQ(past.A + past.B + past.C + past.D + past.E + past.F + past.G, 0);
  }
  shared::resetVars();
}

// --- KAGEN3

TEST(Kagen3Questions, DrawnNumbersStayInTheirRangesOverManySeeds) {
  using namespace units::kagen3;
  rt::Rng random;
  for (int seed = 1; seed <= 2000; ++seed) {
    random.reseed(seed);
    for (Kind kind : {Kind::WrittenAddition, Kind::WrittenSubtraction, Kind::MentalAddition,
                      Kind::MentalSubtraction}) {
      const Question q = drawQuestion(kind, random);
      const bool written = isWritten(kind);
      EXPECT_GE(q.result(), 0);
      EXPECT_EQ(q.subtract, isSubtraction(kind));
      if (written) {
        EXPECT_TRUE(q.a >= 1000 && q.a <= 9999 && q.b >= 1000 && q.b <= 9999);
      } else {
        EXPECT_TRUE(q.a >= 10 && q.a <= 99 && q.b >= 10 && q.b <= 99);
        // With b at most 97 the largest sum is 99 + 97 = 196, the limit checked next.
        if (!q.subtract) EXPECT_LE(q.b, 97);
        EXPECT_LE(q.result(), 196);
      }
    }
  }
}

TEST(Kagen3Questions, ThePlacesOfAResultWithTheirCarriesAndBorrows) {
  using namespace units::kagen3;
  rt::Rng random;
  for (int seed = 1; seed <= 2000; ++seed) {
    random.reseed(seed);
    for (Kind kind : {Kind::WrittenAddition, Kind::WrittenSubtraction}) {
      const Question q = drawQuestion(kind, random);
      const Places pl = workOut(q);
      int value = 0;
      // Place 1 is the ones, so the digits are read from the highest place down to rebuild the
      // number.
      for (int p = pl.count; p >= 1; --p) value = 10 * value + pl.result[size_t(p)];
      EXPECT_EQ(value, q.result());
      // The count leaves out leading zeros, yet a result of 0 still has one place, as its text "0"
      // does.
      EXPECT_EQ(std::to_string(q.result()).size(), size_t(pl.count));
      for (int p = 1, unit = 1; p <= 4; ++p, unit *= 10) {
        // The lowest p digits of each number decide what leaves place p. In 3000 - 2999 the first
        // three places borrow (0 < 9, 0 < 99, 0 < 999) and the fourth doesn't. A carry is stored
        // under the place it enters, hence the index p + 1.
        const int lowA = q.a % (unit * 10), lowB = q.b % (unit * 10);
        if (q.subtract)
          EXPECT_EQ(pl.borrows[size_t(p)], lowA < lowB) << q.a << "-" << q.b << " place " << p;
        else
          EXPECT_EQ(pl.carryInto[size_t(p) + 1], lowA + lowB >= unit * 10) << q.a << "+" << q.b;
      }
    }
  }
}

TEST(Kagen3Questions, TheExamplesPlaces) {
  using namespace units::kagen3;
  // 5678 + 4444 = 10122 carries out of each of its four places, so a fifth place holds the last
  // carry.
  const Places sum = workOut({5678, 4444, false});
  EXPECT_EQ(sum.count, 5);
  for (int p = 2; p <= 5; ++p) EXPECT_TRUE(sum.carryInto[size_t(p)]) << p;
  EXPECT_EQ(sum.result[5], 1);
  // The borrows run through three places and leave 1, so only one place counts.
  const Places difference = workOut({3000, 2999, true});
  EXPECT_EQ(difference.count, 1);
  EXPECT_EQ(difference.result[1], 1);
  EXPECT_EQ(workOut({4321, 4321, true}).count, 1);
  const Kind kinds[] = {Kind::WrittenAddition,    Kind::WrittenAddition,    Kind::MentalAddition,
                        Kind::WrittenAddition,    Kind::WrittenSubtraction, Kind::WrittenSubtraction,
                        Kind::MentalSubtraction,  Kind::WrittenSubtraction};
  // Captions 3 and 7 are the mental ones; the other six are written.
  for (int caption = 1; caption <= 8; ++caption) EXPECT_EQ(kindOfCaption(caption), kinds[caption - 1]);
  EXPECT_EQ(questionCount(1), 2);
  EXPECT_EQ(questionCount(13), 4);
  EXPECT_EQ(questionCount(16), 10);
}

}  // namespace
}  // namespace sora::test
