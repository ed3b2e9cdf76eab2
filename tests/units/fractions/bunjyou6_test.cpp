// BUNJYOU6 (multiplication of fractions): the questions over many draws, the checks of its entries
// on the worked examples, and what pupils at the screen meet of its own. What it shares with BUNJYO6
// and BUNJJ61 is held by fraction_drill_test.cpp.
#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "drill_readers.h"
#include "support/answer_pupil.h"
#include "units/fractions/Bunjyou6.h"
#include "units/fractions/fraction_drill.h"

namespace sora::test {
namespace {

using namespace fractions;
using units::bunjyou6::pickQuestion;
using units::bunjyou6::Question;
using units::fractions::Judgement;
using units::fractions::kNotWhole;
using units::fractions::Slots;
using units::fractions::Stage;
using units::kit::Fraction;
namespace unit = units::bunjyou6;

// --- The questions.

TEST(Bunjyou6Questions, NumbersStayInTheirRangesOverManyDraws) {
  rt::Rng rng;
  for (int draw = 0; draw < 3000; ++draw) {
    rng.reseed(draw);
    const Orders o(rng);
    const int q = draw % 4 + 1, carried = draw % 12;
    const unit::Random random = [&rng] { return double(rng.rnd()); };
    for (int caption = 1; caption <= 8; ++caption) {
      const Question x = pickQuestion(caption, q, o.a, o.b, o.c, carried, random);
      const auto& e = x.e;
      SCOPED_TRACE(testing::Message() << "caption " << caption << " draw " << draw);
      // Every fraction shown is proper, with a numerator of at least 1.
      const auto proper = [](int n, int d) { return n >= 1 && n <= d - 2; };
      switch (caption) {
        case 1:
        case 2:
        case 6:
          EXPECT_TRUE(e[2] >= 3 && e[2] <= 8 && proper(e[1], e[2]));
          EXPECT_TRUE(e[3] >= 2 && e[3] <= 5 && e[4] == 1);
          if (caption == 2) EXPECT_TRUE(e[0] == 1 || e[0] == 2);
          break;
        case 3:
        case 4:
          EXPECT_TRUE(e[2] >= 3 && e[2] <= 8 && proper(e[1], e[2]));
          EXPECT_TRUE(e[4] >= 3 && e[4] <= 8 && proper(e[3], e[4]));
          if (caption == 4) EXPECT_TRUE(e[0] == 1 || e[0] == 2);
          break;
        case 5:
          EXPECT_TRUE(e[2] >= 3 && e[2] <= 5 && proper(e[1], e[2]));
          EXPECT_TRUE(e[4] >= 3 && e[4] <= 5 && proper(e[3], e[4]));
          EXPECT_TRUE((e[0] == 1 || e[0] == 2) && (e[5] == 1 || e[5] == 2));
          break;
        case 7:
          EXPECT_TRUE(e[4] >= 3 && e[4] <= 8 && proper(e[1], e[4]) && proper(e[3], e[4]) &&
                      proper(e[5], e[4]));
          EXPECT_TRUE(x.order >= 1 && x.order <= 3);
          break;
        default:
          EXPECT_TRUE(e[2] >= 3 && e[2] <= 7 && proper(e[1], e[2]));
          EXPECT_TRUE(e[4] >= 3 && e[4] <= 7 && proper(e[3], e[4]));
          EXPECT_TRUE(e[6] >= 2 && e[5] >= 1 && e[5] < e[6]);
          EXPECT_LE(e[2] * e[4] * e[6], 99);
          break;
      }
    }
  }
}

// --- The checks of the entries.

Question question(std::array<int, 7> e) { return {{e}, 1}; }

TEST(Bunjyou6Checks, TheWorkedExamples) {
  using units::fractions::judge;
  using units::fractions::mixedNumberCheck;
  using units::fractions::singleFractionCheck;
  struct Case {
    const char* name;
    units::fractions::EntryCheck check;
    Slots entry;
    Judgement judged;
  };
  const Question twoFifthsTimesThree = question({0, 2, 5, 3, 1, 0, 0});
  const Question quarterTimesTwo = question({0, 1, 4, 2, 1, 0, 0});
  const Question twoFifthsTimesThreeEighths = question({0, 2, 5, 3, 8, 0, 0});
  const Question twoEighthsFourThree = question({0, 4, 1, 2, 8, 3, 1});  // 2/8 × 4 × 3, caption 7
  const Case cases[] = {
      {"2/5 × 3 as 2 × 3 over 5", unit::productCheck(1, twoFifthsTimesThree), entry({{1, 2}, {3, 3}, {2, 5}, {4, 1}}),
       Judgement::Accepted},
      {"2/5 × 3 as 3 × 2 over 5", unit::productCheck(1, twoFifthsTimesThree), entry({{1, 3}, {3, 2}, {2, 5}, {4, 1}}),
       Judgement::Accepted},
      {"2/5 × 3 as 6/5", singleFractionCheck(fraction(6, 5)), entry({{1, 6}, {2, 5}}), Judgement::Accepted},
      {"6/5 as 1 1/5", mixedNumberCheck(fraction(6, 5)), entry({{0, 1}, {1, 1}, {2, 5}}), Judgement::Accepted},
      {"1/4 × 2 as 1 × 2 over 4", unit::productCheck(1, quarterTimesTwo), entry({{1, 1}, {3, 2}, {2, 4}, {4, 1}}),
       Judgement::Unreduced},
      {"1/4 × 2 as 1 × 1 over 2", unit::productCheck(1, quarterTimesTwo), entry({{1, 1}, {3, 1}, {2, 2}, {4, 1}}),
       Judgement::Accepted},
      {"1/4 × 2 with an empty field", unit::productCheck(1, quarterTimesTwo), entry({{1, 1}, {2, 2}, {4, 1}}),
       Judgement::Missing},
      {"2/5 × 3/8 as 2 × 3 over 5 × 8", unit::productCheck(3, twoFifthsTimesThreeEighths),
       entry({{1, 2}, {2, 5}, {3, 3}, {4, 8}}), Judgement::Unreduced},
      {"2/5 × 3/8 as 1 × 3 over 5 × 4", unit::productCheck(3, twoFifthsTimesThreeEighths),
       entry({{1, 1}, {2, 5}, {3, 3}, {4, 4}}), Judgement::Accepted},
      {"2/5 × 3/8 as 3/20 over 1 × 1", unit::productCheck(3, twoFifthsTimesThreeEighths),
       entry({{1, 3}, {2, 20}, {3, 1}, {4, 1}}), Judgement::Accepted},
      {"2/5 × 3/8 as 2/5 × 3/9", unit::productCheck(3, twoFifthsTimesThreeEighths),
       entry({{1, 2}, {2, 5}, {3, 3}, {4, 9}}), Judgement::Wrong},
      {"2/8 × 4 × 3, a whole number over 1", unit::productCheck(7, twoEighthsFourThree),
       entry({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 3}, {6, 1}}), Judgement::Accepted},
      {"2/8 × 4 × 3 with the whole number's 1 left out", unit::productCheck(7, twoEighthsFourThree),
       entry({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 3}}), Judgement::Missing},
      {"12/5 as 2 2/5", mixedNumberCheck(fraction(12, 5)), entry({{0, 2}, {1, 2}, {2, 5}}), Judgement::Accepted},
      {"12/5 as 2 4/10", mixedNumberCheck(fraction(12, 5)), entry({{0, 2}, {1, 4}, {2, 10}}), Judgement::Wrong},
      // Mended: lowest terms means no common factor but 1, however large.
      {"1/2 as 11/22", singleFractionCheck(fraction(1, 2)), entry({{1, 11}, {2, 22}}), Judgement::Unreduced},
      {"1/2 as 13/26", singleFractionCheck(fraction(1, 2)), entry({{1, 13}, {2, 26}}), Judgement::Unreduced},
      {"11/60 as 121/660", singleFractionCheck(fraction(11, 60)), entry({{1, 121}, {2, 660}}), Judgement::Unreduced},
      {"1 as 11/11", singleFractionCheck(fraction(1, 1)), entry({{1, 11}, {2, 11}}), Judgement::Unreduced},
      // Mended: a sign or a point is no whole number: "-3" over "-2" is not 3/2.
      {"3/2 as -3 over -2", singleFractionCheck(fraction(3, 2)), entry({{1, kNotWhole}, {2, kNotWhole}}),
       Judgement::Wrong},
      {"a point in one field", singleFractionCheck(fraction(3, 2)), entry({{1, 3}, {2, kNotWhole}}), Judgement::Wrong},
      {"an empty field before a sign", singleFractionCheck(fraction(3, 2)), entry({{1, kNotWhole}}), Judgement::Missing},
  };
  for (const Case& c : cases) EXPECT_EQ(judge(c.check, c.entry), c.judged) << c.name;
  // Caption 5's improper numerators: both exact.
  const Question mixedTimesMixed = question({1, 1, 3, 2, 5, 2, 0});  // 1 1/3 × 2 2/5
  EXPECT_EQ(judge(mixedTimesMixed.improperCheck(), entry({{1, 4}, {3, 12}})), Judgement::Accepted);
  EXPECT_EQ(judge(mixedTimesMixed.improperCheck(), entry({{1, 4}, {3, 11}})), Judgement::Wrong);
  EXPECT_EQ(judge(mixedTimesMixed.improperCheck(), entry({{1, 4}})), Judgement::Missing);
}

TEST(Bunjyou6Checks, WhatFollowsTheSingleFraction) {
  EXPECT_EQ(units::fractions::stageAfterSingle(fraction(6, 5)), Stage::MixedNumber);
  EXPECT_EQ(units::fractions::stageAfterSingle(fraction(3, 1)), Stage::WholeNumber);
  EXPECT_EQ(units::fractions::stageAfterSingle(fraction(1, 1)), Stage::WholeNumber);
  EXPECT_EQ(units::fractions::stageAfterSingle(fraction(1, 2)), Stage::Done);
}

// --- Pupils at the screen.

constexpr auto& readQuestion = readBunjyou6;
constexpr auto& rightEntries = bunjyou6Entries;

constexpr char kCode[] = "BUNJYOU6";

class Bunjyou6 : public FractionUnitTest {
protected:
  Bytes booked() { return FractionUnitTest::booked(kCode); }
};

// "入力不足" takes the colour of the misses the question has counted: 5, 6 and 3 after 0, 1 and 2
// misses, not the colour the digits are typed in. Here at caption 5's improper numerators, handed in
// empty, then wrong, then with the first emptied by a third digit, and so on.
TEST_F(Bunjyou6, AnEmptyFieldIsToldInTheColourOfTheMisses) {
  int questions = 0;
  runWith(kCode, exerciseOf(5, 1), 7, [&questions](const platform::Canvas& s) {
    std::vector<std::string> keys;
    if (questions++ == 0) {
      const std::vector<int> i = readQuestion(s).impropers;
      keys = {kEnter, numeratorsKeys(i.at(0) + 1, i.at(1)), "123" + kEnter, numeratorsKeys(i.at(0) + 2, i.at(1)),
              "123" + kEnter};
    }
    for (const std::string& k : rightEntries(s)) keys.push_back(k);
    return keys;
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.MISS_COUNT, 2);
  std::vector<int> colours;
  for (size_t i = 0; i < messages.size(); ++i)
    if (messages[i].find("入力不足") != std::string::npos) colours.push_back(messageColors[i]);
  EXPECT_EQ(colours, (std::vector<int>{5, 6, 3}));
}

// "入力不足" and "約分を" stand until the pupil has read them: a second after each, when he looks up to
// type again, they are still there. So in the product steps that the run marks (captions 1, 2, 4, 5
// and 6) and at caption 5's improper numerators, which are asked again without a miss.
TEST_F(Bunjyou6, AMessageStillStandsWhenThePupilLooksUpToTypeAgain) {
  for (const int caption : {1, 2, 4, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "caption " << caption);
    const int exercise = exerciseOf(caption, 1);
    std::vector<std::string> expected;  // at each look, what the entry before should have left
    std::vector<std::string> seen;
    FractionPupil p;
    p.looksAfter = 1;
    p.plan = [&](const platform::Canvas& s) {
      const Read r = readQuestion(s);
      std::vector<std::string> keys;
      const auto entry = [&](const std::string& k, const std::string& leaves) {
        keys.push_back(k);
        expected.push_back(leaves);
      };
      if (caption == 2 || caption == 4) entry(numberKeys(r.impropers[0]), "");
      if (caption == 5) {
        entry(kEnter, "入力不足");
        entry(numeratorsKeys(r.impropers[0], r.impropers[1]), "");
      }
      entry(kEnter, "入力不足");
      // The first factor doubled above and below: the value is right, the terms are not the lowest.
      std::vector<Frac> doubled = r.factors;
      doubled[0] = {2 * doubled[0].n, 2 * doubled[0].d};
      if (caption == 4 || caption == 5)
        entry(rowKeys(doubled), "約分を");
      else
        entry(twoOverOneKeys(doubled[0].n, doubled[1].n, doubled[0].d), "約分を");
      entry(productKeys(kBunjyou6Writing, caption, crossCancelled(r.factors)), "");
      for (const std::string& k : closingKeys(productOf(r.factors))) entry(k, "");
      return keys;
    };
    p.beforeEntry = [&](size_t n) {
      if (n > 0) seen.push_back(rt::trim(text(30, 0, 10)));
    };
    seed(40 + caption);
    seatFractionPupil(w, p);
    prepareRun(kCode, exercise);
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.MISS_COUNT, 0);
    ASSERT_EQ(seen.size() + 1, expected.size());
    for (size_t n = 0; n < seen.size(); ++n)
      if (!expected[n].empty()) EXPECT_EQ(seen[n], expected[n]) << "looking up after entry " << n;
  }
}

// The left key narrows the mixed number's whole part to one digit: a pupil who typed two there and
// comes back to put the right one sees that digit alone when he looks up to hand it in, nothing of
// the second digit before, and what he sees is what is judged right.
TEST_F(Bunjyou6, AWholePartRetypedAfterTheLeftKeyShowsOnlyItsNewDigit) {
  struct Look {
    std::string whole;
    int inkAfter;
  };
  std::vector<Look> looks;
  std::vector<std::string> wholes;
  FractionPupil p;
  p.looksAfter = 1;
  p.plan = [&wholes](const platform::Canvas& s) {
    std::vector<std::string> keys = rightEntries(s);
    const Frac value = productOf(readQuestion(s).factors);
    // Only one digit fits after the left key: a whole part of two digits is typed at once.
    if (value.d == 1 || value.n < value.d || value.n / value.d > 9) return keys;
    const std::string whole = std::to_string(value.n / value.d);
    wholes.push_back(rt::toFullWidth(whole) + "  ");
    keys.back() = "48" + kUp + std::to_string(value.n % value.d) + kDown + std::to_string(value.d) + kLeft + whole;
    keys.push_back(kEnter);
    return keys;
  };
  p.beforeEntry = [&](size_t n) {
    if (p.entries[n] != kEnter) return;
    int ink = 0;  // in the whole part's third and fourth cells, where the 8 of 48 stood
    for (int y = 33 * 10; y < 33 * 11; ++y)
      for (int x = 16 * 6; x < 16 * 8; ++x) ink += pixel(x, y) != 0 ? 1 : 0;
    looks.push_back({text(4, 10, 4), ink});
    w.keepScreen("BUNJYOU6-whole-part-retyped");
  };
  seed(62);
  seatFractionPupil(w, p);
  prepareRun(kCode, exerciseOf(2, 2));
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.MISS_COUNT, 0);
  ASSERT_FALSE(looks.empty()) << "no mixed number in this draw";
  ASSERT_EQ(looks.size(), wholes.size());
  for (size_t q = 0; q < looks.size(); ++q) {
    EXPECT_EQ(looks[q].whole, wholes[q]);
    EXPECT_EQ(looks[q].inkAfter, 0);
  }
}

// The left key's one digit lasts for that try only: a pupil who came back with it to a whole part of
// two digits (35/3 = 11 2/3 in this draw) and handed in what fitted types the right mixed number at
// the next try and passes, whether the second digit had emptied the field ("入力不足", no miss) or
// the first alone was judged (a miss).
struct WholePartHandedIn {
  const char* name;
  bool firstDigitOnly;
  const char* message;
  int missesEach;
};
void PrintTo(const WholePartHandedIn& c, std::ostream* os) { *os << c.name; }

class Bunjyou6WholePart : public Bunjyou6, public testing::WithParamInterface<WholePartHandedIn> {};

TEST_P(Bunjyou6WholePart, OfTwoDigitsCanBeTypedAgainAtTheNextTry) {
  const WholePartHandedIn& c = GetParam();
  int twoDigitWholes = 0;
  FractionPupil p;
  p.plan = [&](const platform::Canvas& s) {
    std::vector<std::string> keys = rightEntries(s);
    const Frac value = productOf(readQuestion(s).factors);
    if (value.d == 1 || value.n / value.d < 10) return keys;
    ++twoDigitWholes;
    const std::string whole = std::to_string(value.n / value.d);
    const std::string fraction = kUp + std::to_string(value.n % value.d) + kDown + std::to_string(value.d);
    keys.insert(keys.end() - 1, whole + fraction + kLeft + (c.firstDigitOnly ? whole.substr(0, 1) : whole) + kEnter);
    return keys;
  };
  p.looksAfter = 1;
  p.beforeEntry = [&](size_t n) {
    if (n + 1 == p.entries.size()) w.keepScreen(std::string("BUNJYOU6-whole-part-") + c.name + "-last-entry");
  };
  seed(62);
  seatFractionPupil(w, p);
  prepareRun(kCode, exerciseOf(2, 2));
  run();
  ASSERT_GT(twoDigitWholes, 0) << "no whole part of two digits in this draw";
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(p.next, p.entries.size()) << "the right mixed number taken at the next try";
  EXPECT_TRUE(saw(c.message));
  EXPECT_EQ(soundsOf(kBuzzerMs), twoDigitWholes * c.missesEach);
}

INSTANTIATE_TEST_SUITE_P(HandedIn, Bunjyou6WholePart,
                         testing::Values(WholePartHandedIn{"SecondDigitEmptiedIt", false, "入力不足", 0},
                                         WholePartHandedIn{"FirstDigitAlone", true, "もういちど", 1}),
                         [](const testing::TestParamInfo<WholePartHandedIn>& info) { return info.param.name; });

// An entry that is done leaves no cursor mark behind: only the field being typed into shows one.
TEST_F(Bunjyou6, OnlyTheFieldBeingTypedIntoShowsACursorMark) {
  std::vector<int> marks;  // cursor-coloured pixels on the mark rows of both work lines
  runWith(kCode, 1, 8, rightEntries, 3000, [&](size_t) {
    // A number field shows its own cursor instead.
    if (findCursor(screen(), "＿")) return;
    int n = 0;
    for (int y : {33 * 6, 33 * 7, 33 * 8, 33 * 10, 33 * 11, 33 * 12})
      for (int x = 0; x < 400; ++x) n += pixel(x, y) == unit::kProfile.cursorColor ? 1 : 0;
    marks.push_back(n);
  });
  ASSERT_GE(marks.size(), 2u);
  for (size_t entry = 0; entry < marks.size(); ++entry) {
    EXPECT_GE(marks[entry], 10) << "entry " << entry;
    EXPECT_LE(marks[entry], 16) << "entry " << entry << ": one dotted mark of 30 pixels";
  }
}

}  // namespace
}  // namespace sora::test
