// The question generators, without a screen, over many random orders and draws: every question lies
// in the range its caption and level allow, sums carry where the caption teaches carrying and never
// where it does not, and the timed runs never ask a pair twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "runtime/number.h"
#include "runtime/rng.h"
#include "shared/drill.h"
#include "support/world.h"
#include "units/addsub/Gen11.h"
#include "units/addsub/Gen12.h"
#include "units/addsub/Ka11.h"
#include "units/addsub/Ka12.h"
#include "units/addsub/Kagen1.h"
#include "units/addsub/timed_pairs.h"
#include "units/kit/timed_run.h"

namespace sora::test {
namespace {

using namespace units;

// Draws per exercise. checkTenQuestions also demands that each allowed total turns up, so this
// must stay large enough for the rarest total to appear.
constexpr int kSeeds = 400;

// Orders of 1..n as RND0 leaves them after a random draw.
void drawOrders(rt::Rng& rng, int n) { shared::fillOrders(n, rt::drawText(rng.rnd())); }

// Counts down from 8 to 1, four exercises to a step: exercises 1-4 give 8, 17-20 give 4 and 29-32
// give 1. The division is between integers and drops the remainder.
int exerciseIndex(int exercise) { return int(8 - (exercise - 1) / 4); }
// Runs 1, 2, 3, 4 and starts again, so exercise 6 has level 2.
int levelOf(int exercise) { return (exercise - 1) % 4 + 1; }

// --- KA11 and GEN11

// The totals (KA11) and minuends (GEN11) that each caption and level allows: 2-5, 3-6, 5-8, 7-10
// at levels 1 to 4 of the picture stories, 5-8 in caption 5, 7-10 in captions 6 to 8.
std::pair<int, int> allowedTotals(int exercise) {
  // Counts up where exerciseIndex counts down; the two always add up to 9 (exercise 17: caption 5,
  // index 4).
  const int caption = (exercise - 1) / 4 + 1;
  if (caption <= 4) {
    static constexpr std::pair<int, int> kByLevel[] = {{2, 5}, {3, 6}, {5, 8}, {7, 10}};
    return kByLevel[levelOf(exercise) - 1];
  }
  return caption == 5 ? std::pair{5, 8} : std::pair{7, 10};
}

// Shared by KA11 and GEN11: `pick` returns a question with a `total` and one `part` of it.
// `ordersAtEleven` is the length of the order drawn anew before question 11. A failed ASSERT
// leaves this helper at once, which is possible only because it returns void.
template <class Pick>
void checkTenQuestions(Pick pick, int ordersAtEleven) {
  auto& v = shared::vars();
  for (int exercise = 1; exercise <= 32; ++exercise) {
    const int E = exerciseIndex(exercise), L = levelOf(exercise);
    const auto [lo, hi] = allowedTotals(exercise);
    std::set<int> totals;
    // Seeded with the exercise number, so a failure comes back on the next run. The generator
    // lives outside the loop below: each round continues its stream rather than repeating the same
    // orders.
    rt::Rng rng{static_cast<uint32_t>(exercise)};
    for (int seed = 0; seed < kSeeds; ++seed) {
      drawOrders(rng, 10);
      // Goes four questions beyond the exercise's own count, so the ranges must hold there too.
      for (int q = 1; q <= units::addsub::tenQuestionCount(exercise) + 4; ++q) {
        // Index 4 and below means exercises 17 to 32. Their orders are replaced before question 11
        // is picked, so questions from 11 on read the new ones.
        if (E <= 4 && q == 11) drawOrders(rng, ordersAtEleven);
        const auto ops = pick(E, L, q, v.ORDER_B, v.ORDER_C);
        ASSERT_GE(ops.total, lo) << "exercise " << exercise << " q " << q;
        ASSERT_LE(ops.total, hi) << "exercise " << exercise << " q " << q;
        ASSERT_GE(ops.part, 1);
        ASSERT_LE(ops.part, ops.total - 1) << "both parts are at least 1";
        totals.insert(ops.total);
      }
    }
    // The asserts above keep each total between lo and hi, so the size of the set alone proves
    // that none is missing: 7 to 10 needs four distinct totals.
    EXPECT_EQ(totals.size(), size_t(hi - lo + 1)) << "every allowed total comes, exercise " << exercise;
  }
}

TEST(Ka11Questions, SumsStayWithinTheirCaptionsRangeAndBothPartsAreAtLeastOne) {
  shared::resetVars();
  // Ten places are needed in the second order, since orderIndex reaches 10 at question 19.
  checkTenQuestions(ka11::question, 10);
}

TEST(Gen11Questions, DifferencesStayWithinTheirCaptionsRangeAndAreAtLeastOne) {
  shared::resetVars();
  // From question 11 the index wraps after 9 (17 gives 9, 18 gives 1), so the second order has
  // nine places, not ten.
  checkTenQuestions(gen11::question, 9);
}

TEST(Ka11Questions, TheOrderIndexComesBackToOneAtQuestionTen) {
  // Question 10 already reads place 1 again, so question 11 reads place 2 and question 19 place
  // 10; then 20 starts over at 1.
  const std::map<int, int> expected = {{1, 1}, {9, 9}, {10, 1}, {11, 2}, {19, 10}, {20, 1}, {21, 2}};
  for (const auto& [q, i] : expected) EXPECT_EQ(ka11::orderIndex(q), i) << "q " << q;
}

TEST(Gen11Questions, QuestionTwentyRepeatsQuestionEleven) {
  // Questions 11 and 20 both read place 3 of the same nine-place order, hence the repeat.
  const std::map<int, int> expected = {{10, 10}, {11, 3}, {17, 9}, {18, 1}, {19, 2}, {20, 3}};
  for (const auto& [q, i] : expected) EXPECT_EQ(gen11::orderIndex(q), i) << "q " << q;
}

// --- The timed pairs

TEST(TimedPairs, SumsToTenAreTheSixtySixPairsOfNumbersZeroToTen) {
  const auto pairs = addsub::pairsSummingToTen();
  ASSERT_EQ(pairs.size(), 66u);
  // There are exactly 11 + 10 + ... + 1 = 66 pairs from 0 up whose sum is at most ten, so 66
  // distinct ones within these bounds are all of them.
  std::set<std::pair<int, int>> distinct;
  for (const auto& p : pairs) {
    EXPECT_GE(p.first, 0);
    EXPECT_GE(p.second, 0);
    EXPECT_LE(p.first + p.second, 10);
    distinct.insert({p.first, p.second});
  }
  EXPECT_EQ(distinct.size(), 66u);
  // Pins both ends of the list, so a change in how it is ordered shows up even when the set of
  // pairs stays the same.
  EXPECT_EQ(pairs.front(), (addsub::TimedPair{0, 0}));
  EXPECT_EQ(pairs.back(), (addsub::TimedPair{10, 0}));
}

TEST(TimedPairs, AllPairsUpToTenAreTheHundredAndTwentyOne) {
  std::set<std::pair<int, int>> distinct;
  for (const auto& p : addsub::pairsUpToTen()) {
    EXPECT_LE(std::max(p.first, p.second), 10);
    distinct.insert({p.first, p.second});
  }
  // Eleven numbers, 0 to 10, on each side: 11 * 11 = 121.
  EXPECT_EQ(distinct.size(), 121u);
}

// Mixed places are a permutation, so the questions 1.. of a run never repeat a pair; with a first
// partner of 1 the place exchanged at i = 0 never stays.
TEST(TimedPairs, MixedPlacesAreAPermutationForEveryClockSecond) {
  World w;
  for (int second = 0; second < 200; ++second) {
    // Steps of 37 share no factor with 60, so the 200 clock settings pass through each second of
    // the minute as well as many different minutes.
    w.host.setClock(9 * 3600 + second * 37);
    // The sizes are those of the two pair lists above, 66 and 121, each with its own first
    // partner.
    for (auto [n, first] : {std::pair{66, 1}, std::pair{121, 0}}) {
      auto places = kit::mixedPlaces(n, first);
      std::vector<int> sorted = places;
      std::sort(sorted.begin(), sorted.end());
      // Once sorted, place i must hold i. A repeated place would push another one out and break
      // the match.
      for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[size_t(i)], i);
    }
  }
}

// --- KAGEN1

int ones(int v) { return v % 10; }
// Zero is a multiple of ten too, so the second condition is needed to shut it out.
bool tensOnly(int v) { return v % 10 == 0 && v >= 10; }

// Describes the two numbers of a question only. The sign is not part of the shape, and carrying
// and borrowing are checked in the test itself.
struct KindRule {
  int kind;
  bool (*shape)(const kagen1::Question&);  // what "like 20 + 30" means
};

// Kinds 1 to 7 are the additions and 8 to 10 the subtractions. Kinds 1 and 8 therefore share one
// shape, as do 6 and 10. Kinds 3, 5 and 7 mirror 2, 4 and 6 with the numbers exchanged.
const KindRule kKindRules[] = {
    {1, [](const kagen1::Question& q) { return tensOnly(q.first) && tensOnly(q.second); }},
    {2, [](const kagen1::Question& q) { return tensOnly(q.first) && q.second >= 1 && q.second <= 9; }},
    {3, [](const kagen1::Question& q) { return q.first >= 1 && q.first <= 9 && tensOnly(q.second); }},
    {4, [](const kagen1::Question& q) { return q.first >= 10 && tensOnly(q.second); }},
    {5, [](const kagen1::Question& q) { return tensOnly(q.first) && q.second >= 10; }},
    {6, [](const kagen1::Question& q) { return q.first >= 10 && q.second >= 1 && q.second <= 8; }},
    {7, [](const kagen1::Question& q) { return q.first >= 1 && q.first <= 8 && q.second >= 10; }},
    {8, [](const kagen1::Question& q) { return tensOnly(q.first) && tensOnly(q.second); }},
    {9, [](const kagen1::Question& q) { return q.first >= 20 && tensOnly(q.second); }},
    {10, [](const kagen1::Question& q) { return q.first >= 10 && q.second >= 1 && q.second <= 8; }},
};

TEST(Kagen1Questions, EveryKindHasItsShapeAndNeverCarriesOrBorrows) {
  for (const KindRule& rule : kKindRules) {
    // Tries all 729 combinations of the three order values, each with 80 draws, instead of random
    // samples.
    for (int A = 1; A <= 9; ++A)
      for (int B = 1; B <= 9; ++B)
        for (int C = 1; C <= 9; ++C)
          for (int r = 0; r < 80; ++r) {
            // Takes the middle of each of 80 equal slices, from 0.00625 to 0.99375, so R is never
            // exactly 0 or 1.
            const double R = (r + 0.5) / 80;
            const kagen1::Question q = kagen1::makeQuestion(rule.kind, A, B, C, R);
            SCOPED_TRACE(testing::Message() << "kind " << rule.kind << ": " << q.first
                                            << (q.subtraction() ? " - " : " + ") << q.second);
            ASSERT_TRUE(rule.shape(q));
            ASSERT_LT(q.first, 100);
            ASSERT_LT(q.second, 100);
            if (q.subtraction()) {
              // Comparing the ones is enough: 47 - 23 passes with 7 against 3, while 43 - 27 would
              // have to borrow.
              ASSERT_GE(ones(q.first), ones(q.second)) << "no borrowing";
              // Equal numbers are ruled out as well, since their difference would be 0.
              ASSERT_GT(q.answer(), 0);
            } else {
              ASSERT_LE(ones(q.first) + ones(q.second), 9) << "no carrying";
              ASSERT_LT(q.answer(), 100);
            }
          }
  }
}

TEST(Kagen1Questions, ExercisesAskTheirKind) {
  // A 0 means that the exercise has no fixed kind; 15, 16 and everything from 23 on are such, and
  // the next test looks at how mixedKind picks for some of them.
  const int expected[24] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 0, 0, 8, 8, 9, 9, 10, 10, 0, 0};
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(kagen1::fixedKind(n), expected[n - 1]) << n;
  for (int n = 25; n <= 33; ++n) EXPECT_EQ(kagen1::fixedKind(n), 0) << n;
}

// Mixed picks over evenly spread draws: any addition, any subtraction, or the practice mix in which
// each subtraction kind comes twice as often as each addition kind.
TEST(Kagen1Questions, MixedPicksFollowTheirShares) {
  // Counts the kinds over draws at the middle of equal slices. No draw falls on a boundary between
  // two kinds (1/7 lies between 99.5/700 and 100.5/700), so the counts can be compared exactly.
  auto shares = [](int exercise, int draws) {
    std::map<int, int> count;
    for (int i = 0; i < draws; ++i) ++count[kagen1::mixedKind(exercise, (i + 0.5) / draws)];
    return count;
  };
  EXPECT_EQ(shares(15, 700), (std::map<int, int>{{1, 100}, {2, 100}, {3, 100}, {4, 100},
                                                 {5, 100}, {6, 100}, {7, 100}}));
  EXPECT_EQ(shares(24, 300), (std::map<int, int>{{8, 100}, {9, 100}, {10, 100}}));
  for (int exercise : {25, 32, 33}) {
    // Seven additions with one share and three subtractions with two make 13 shares, and 2600 / 13
    // = 200 draws a share.
    const auto count = shares(exercise, 2600);
    for (int kind = 1; kind <= 7; ++kind) EXPECT_EQ(count.at(kind), 200) << kind;
    for (int kind = 8; kind <= 10; ++kind) EXPECT_EQ(count.at(kind), 400) << kind;
  }
}

TEST(Kagen1Questions, NewOrdersComeAtQuestionsNineEighteenAndSoOn) {
  // The index runs one ahead of the question and wraps after 9, so question 8 reads place 9 and
  // question 9 reads place 1.
  EXPECT_EQ(kagen1::orderIndex(1), 2);
  EXPECT_EQ(kagen1::orderIndex(8), 9);
  EXPECT_EQ(kagen1::orderIndex(9), 1);
  EXPECT_EQ(kagen1::orderIndex(18), 1);
}

// --- KA12

TEST(Ka12Questions, WarmUpsStayWithinTheirLevelsRange) {
  // Lowest and highest value for levels 1 to 4: the top stays at 8 while the bottom drops by one a
  // level.
  const std::pair<int, int> partner[] = {{5, 8}, {4, 8}, {3, 8}, {2, 8}};
  const std::pair<int, int> first[] = {{4, 8}, {3, 8}, {2, 8}, {1, 8}};
  for (int level = 1; level <= 4; ++level) {
    std::set<int> shown, firsts;
    for (int A = 1; A <= 10; ++A) {
      shown.insert(ka12::partnerQuestion(level, A));
      // Caption 2 is addressed by levels 5 to 8, hence the 4 added here, while partnerQuestion
      // takes 1 to 4.
      const int a = ka12::smallFirstAddend(4 + level, A);
      firsts.insert(a);
      for (int r = 0; r < 100; ++r) {
        const int b = ka12::smallSecondAddend(a, r / 100.0);
        ASSERT_GE(b, 1);
        ASSERT_LE(a + b, 10) << "caption 2 sums stay up to ten";
      }
    }
    // A std::set is sorted, so its first and last elements are the smallest and largest values.
    // Equality here means that both ends are reached, not merely respected.
    EXPECT_EQ(*shown.begin(), partner[level - 1].first);
    EXPECT_EQ(*shown.rbegin(), partner[level - 1].second);
    EXPECT_EQ(*firsts.begin(), first[level - 1].first);
    EXPECT_EQ(*firsts.rbegin(), first[level - 1].second);
  }
}

TEST(Ka12Questions, EveryWayOfCarryingPassesTenAndItsStepsAddUp) {
  using ka12::Way;
  for (Way way : {Way::TenFromFirst, Way::TenFromSecond, Way::FiveOutOfEach}) {
    for (int A = 1; A <= 9; ++A)
      for (int B = 1; B <= 9; ++B) {
        const ka12::Sum s = ka12::carryingSum(way, A, B);
        SCOPED_TRACE(testing::Message() << int(way) << ": " << s.a << " + " << s.b);
        ASSERT_GE(s.total(), 11) << "the sum carries";
        ASSERT_LE(s.total(), 15);
        ASSERT_LE(std::max(s.a, s.b), 9);
        // Steps are numbered backwards: 3 is the first, 2 the second and 1 the total. For 8 + 5 by
        // TenFromFirst they are 2 (8 + 2 = 10), 3 (10 + 3) and 13.
        const int first = ka12::stepAnswer(way, s, 3), second = ka12::stepAnswer(way, s, 2);
        EXPECT_EQ(ka12::stepAnswer(way, s, 1), s.total());
        switch (way) {
          case Way::TenFromFirst:
            EXPECT_EQ(s.a + first, 10);             // a and what makes ten
            EXPECT_EQ(10 + second, s.total());      // ten and what is left of b
            EXPECT_GE(s.a, 7);
            break;
          case Way::TenFromSecond:
            EXPECT_EQ(s.b + first, 10);
            EXPECT_EQ(10 + second, s.total());
            EXPECT_GE(s.b, 7);
            break;
          case Way::FiveOutOfEach:
            EXPECT_GE(s.a, 5);
            EXPECT_GE(s.b, 5);
            // An addend of exactly 5 leaves nothing beyond the five, so its step is skipped: 5 + 6
            // skips step 3 and asks 1 at step 2. The two checks below therefore look only at
            // addends above 5.
            EXPECT_EQ(ka12::stepSkipped(way, s, 3), s.a == 5);
            EXPECT_EQ(ka12::stepSkipped(way, s, 2), s.b == 5);
            if (s.a > 5) EXPECT_EQ(first, s.a - 5);
            if (s.b > 5) EXPECT_EQ(second, s.b - 5);
            break;
        }
      }
  }
}

TEST(Ka12Questions, TheFivesWayUsesItsSevenPairs) {
  std::set<std::pair<int, int>> pairs;
  for (int A = 1; A <= 9; ++A) {
    // B stays at 1 because A alone must reach all seven pairs; the nine values of A collapse to
    // seven in the set.
    const auto s = ka12::carryingSum(ka12::Way::FiveOutOfEach, A, 1);
    pairs.insert({s.a, s.b});
  }
  // The addends are 5 to 7, without 5 + 5, which does not pass ten, and without 7 + 7.
  EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{5, 6}, {5, 7}, {6, 5}, {6, 6}, {6, 7}, {7, 5}, {7, 6}}));
}

// --- GEN12

TEST(Gen12Questions, WarmUpsStayWithinTheirRange) {
  const std::pair<int, int> onesRange[] = {{4, 8}, {3, 8}, {2, 8}, {1, 8}};
  for (int level = 1; level <= 4; ++level) {
    std::set<int> seen;
    for (int A = 1; A <= 10; ++A) seen.insert(gen12::teenOnes(level, A));
    EXPECT_EQ(*seen.begin(), onesRange[level - 1].first);
    EXPECT_EQ(*seen.rbegin(), onesRange[level - 1].second);
  }
  std::set<int> differences;
  for (int A = 1; A <= 10; ++A) differences.insert(gen12::fromTenDifference(A));
  // Ten order values give nine differences, so at least one of them comes from two places.
  EXPECT_EQ(differences, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Gen12Questions, EveryWayOfBorrowingBorrowsAndItsStepsAddUp) {
  using gen12::Way;
  struct Range {
    Way way;
    int minuendLo, minuendHi;
  };
  // The smallest and largest minuend expected of each way; both must be met by the end of its
  // loops.
  for (const Range& r : {Range{Way::FromTenAddOnes, 11, 17}, Range{Way::SplitSubtrahend, 11, 15},
                         Range{Way::TwoParts, 11, 15}}) {
    std::set<int> minuends;
    for (int A = 1; A <= 10; ++A)
      for (int i = 0; i < 100; ++i) {
        const gen12::Difference d = gen12::borrowingDifference(r.way, A, i / 100.0);
        SCOPED_TRACE(testing::Message() << int(r.way) << ": " << d.minuend() << " - " << d.b);
        minuends.insert(d.minuend());
        ASSERT_LT(d.minuend() % 10, d.b) << "the ones of the minuend are too few: a borrow";
        ASSERT_LE(d.b, 9);
        // Step 1 asks the whole difference except in SplitSubtrahend, where it asks a part of the
        // subtrahend, checked further down.
        if (r.way != Way::SplitSubtrahend) ASSERT_EQ(gen12::stepAnswer(r.way, d, 1), d.a);
        // For 13 - 8 the steps are 3, the ones put aside, and 2, left of the ten; together they
        // make the difference 5.
        if (r.way == Way::FromTenAddOnes) {
          EXPECT_EQ(gen12::stepAnswer(r.way, d, 3), d.minuend() - 10);  // the ones apart
          EXPECT_EQ(gen12::stepAnswer(r.way, d, 2), 10 - d.b);           // from the ten
        }
        if (r.way == Way::TwoParts)  // down to ten, then the rest from ten
          EXPECT_EQ(gen12::stepAnswer(r.way, d, 3) + gen12::stepAnswer(r.way, d, 2), d.b);
        // Here step 1 is what remains of b after the minuend's ones are taken off: 13 - 5 splits
        // the 5 into 3 and 2.
        if (r.way == Way::SplitSubtrahend)
          EXPECT_EQ(d.minuend() - 10 + gen12::stepAnswer(r.way, d, 1), d.b);
      }
    EXPECT_EQ(*minuends.begin(), r.minuendLo);
    EXPECT_EQ(*minuends.rbegin(), r.minuendHi);
  }
}

TEST(Gen12Questions, MixedAndRaceWaysFollowTheOrders) {
  using gen12::Way;
  // The argument is a value from an order, not a question number. For 1 to 3 mixedWay gives three
  // different ways; raceWay agrees with it at 1 but not at 2.
  EXPECT_EQ(gen12::mixedWay(3), Way::FromTenAddOnes);
  EXPECT_EQ(gen12::mixedWay(1), Way::TwoParts);
  EXPECT_EQ(gen12::mixedWay(2), Way::FromTen);
  EXPECT_EQ(gen12::raceWay(2), Way::FromTenAddOnes);
  EXPECT_EQ(gen12::raceWay(1), Way::TwoParts);
}

}  // namespace
}  // namespace sora::test
