// BUNJYO6 (division of fractions): the questions over many draws, the checks of its entries on the
// worked examples, and pupils at the screen who work, miss, give up and break off.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drill_readers.h"
#include "support/answer_pupil.h"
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
    rng.reseed(draw);
    const Orders o(rng);
    const int q = draw % 4 + 1, carried = draw % 12;
    const unit::Random random = [&rng] { return double(rng.rnd()); };
    for (int caption = 1; caption <= 8; ++caption) {
      const Question x = pickQuestion(caption, q, o.a, o.b, o.c, carried, random);
      const auto& e = x.e;
      SCOPED_TRACE(testing::Message() << "caption " << caption << " draw " << draw);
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
          EXPECT_TRUE((e[0] == 1 || e[0] == 2) && (e[5] == 1 || e[5] == 2));
          break;
        case 6: EXPECT_TRUE(e[1] >= 1 && e[1] <= 6 && proper(e[3], e[4], 6)); break;
        case 7: {
          forms.insert(x.form);
          // The operands the form shows as whole numbers stand over 1.
          const int wholes = (e[2] == 1) + (e[4] == 1) + (e[6] == 1);
          EXPECT_EQ(wholes, 2);
          for (int k : {1, 3, 5}) EXPECT_TRUE(e[size_t(k + 1)] == 1 || proper(e[size_t(k)], e[size_t(k + 1)], 8));
          break;
        }
        default:
          EXPECT_TRUE(proper(e[1], e[2], 7) && proper(e[3], e[4], 7));
          EXPECT_TRUE(e[6] >= 2 && e[5] >= 1 && e[5] < e[6]);
          EXPECT_LE(e[2] * e[4] * e[6], 99);
          break;
      }
    }
  }
  EXPECT_EQ(forms, (std::set<int>{1, 2, 3}));
}

// With b = h = 7 the third denominator comes down to 2: 7 × 7 × 2 = 98.
TEST(Bunjyo6Questions, CaptionEightBringsTheThirdDenominatorDown) {
  unit::Orders a{}, b{}, c{};
  c[2] = 4, a[1] = 4;  // b = 4 MOD 5 + 3 = 7, h = 7
  b[2] = 1, c[1] = 1;
  const Question x = pickQuestion(8, 1, a, b, c, 0, [] { return 0.0; });
  EXPECT_EQ(x.e[2], 7);
  EXPECT_EQ(x.e[4], 7);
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
  const Question twoFifthsByFour{{{0, 2, 5, 4, 1, 1, 1}}, 1};
  const Question quarterByEighth{{{0, 1, 4, 1, 8, 0, 0}}, 1};
  const Question twoByThirdByOne{{{0, 2, 1, 1, 3, 1, 1}}, 2};  // 2 ÷ 1/3 ÷ 1
  // One numerator over two denominators: slot 1 over slots 2 and 4, slot 3 fixed at 1.
  const auto overTwo = [](int n, int d1, int d2) { return entry({{1, n}, {2, d1}, {3, 1}, {4, d2}, {5, 1}, {6, 1}}); };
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
  EXPECT_EQ(unit::stageAfterProduct(7, entry({{1, 2}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 1}})),
            Stage::SingleFraction);
  EXPECT_EQ(units::fractions::stageAfterSingle(fraction(6, 1)), Stage::WholeNumber);
  EXPECT_EQ(unit::quotientOf(7, twoByThirdByOne), Fraction(6));
  // The improper numerators of w a/b ÷ z g/h.
  const Question mixedByMixed{{{2, 1, 3, 1, 4, 1, 0}}, 1};  // 2 1/3 ÷ 1 1/4
  EXPECT_EQ(judge(mixedByMixed.improperCheck(), entry({{1, 7}, {3, 5}})), Judgement::Accepted);
  EXPECT_EQ(judge(mixedByMixed.improperCheck(), entry({{1, 7}, {3, 4}})), Judgement::Wrong);
}

// --- Pupils at the screen.

constexpr auto& readQuestion = readBunjyo6;
constexpr auto& rightEntries = bunjyo6Entries;

constexpr char kCode[] = "BUNJYO6";

class Bunjyo6 : public FractionUnitTest {
protected:
  Bytes booked() { return FractionUnitTest::booked(kCode); }
};

TEST_F(Bunjyo6, APupilWhoReadsTheScreenPassesEveryCaption) {
  const auto value = [](const platform::Canvas& s) { return productOf(readQuestion(s).factors); };
  EXPECT_EQ(passEveryCaption(kCode, 40, rightEntries, value, {4, 4, 4, 4, 4, 4, 4, 4}),
            (std::set<std::string>{"whole", "mixed", "proper"}));
}

// "入力不足" (in red, the right-or-wrong box left as it is) and "約分を" count no miss; a letter is
// typed into the field here, and a field holding only letters is not filled.
TEST_F(Bunjyo6, AnEmptyFieldALetterAndAnUnreducedProductCountNoMiss) {
  runWith(kCode, 1, 5, [](const platform::Canvas& s) {
    const std::vector<Frac> c = crossCancelled(readQuestion(s).factors);
    std::vector<std::string> keys = {"a" + kEnter};
    keys.push_back(overTwoKeys(2 * c[0].n, 2 * c[0].d, c[1].d));
    for (const std::string& k : rightEntries(s)) keys.push_back(k);
    return keys;
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.MISS_COUNT, 0);
  EXPECT_EQ(colorOf("入力不足"), 2);
  EXPECT_EQ(colorOf("約分を"), 2);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// Backspace is not typed into a field: it drops what was typed, and the field keeps its slot.
TEST_F(Bunjyo6, BackspaceIsNotEchoed) {
  runWith(kCode, 1, 5, [](const platform::Canvas& s) {
    std::vector<std::string> keys = {"7" + std::string("\b") + kEnter};
    for (const std::string& k : rightEntries(s)) keys.push_back(k);
    return keys;
  });
  EXPECT_TRUE(saw("入力不足"));
  EXPECT_EQ(v.MISS_COUNT, 0);
  EXPECT_EQ(v.RESULT, "合");
}

// Two wrong improper numerators and a wrong product: " まちがい " after the third miss, and the run
// ends at the top of the next question without showing the answer.
TEST_F(Bunjyo6, TheThirdMissOfAQuestionOverAllItsStepsGivesItUp) {
  const FractionPupil& p = runWith(kCode, 6, 21, [](const platform::Canvas& s) {
    const Read r = readQuestion(s);
    const std::vector<Frac> c = crossCancelled(r.factors);
    return std::vector<std::string>{numberKeys(r.impropers[0] + 1), numberKeys(r.impropers[0] + 2),
                                    numberKeys(r.impropers[0]), overTwoKeys(c[0].n + 1, c[0].d, c[1].d)};
  });
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(p.questions, 1);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "まちがい");
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
}

// A wrong try's "もういちど" still stands when the pupil looks up a second later to type again: at the
// improper numerator (captions 2 and 4) and at the whole number, as at every other step.
TEST_F(Bunjyo6, TryAgainStillStandsWhenThePupilLooksUpToTypeAgain) {
  struct Case {
    const char* step;
    int exercise;
    double seedValue;
  };
  const Case cases[] = {{"improper numerator", exerciseOf(2, 1), 31},
                        {"improper numerator", exerciseOf(4, 1), 32},
                        {"whole number", 24, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << ", exercise " << c.exercise);
    std::vector<std::string> seen;
    FractionPupil p;
    p.looksAfter = 1;
    int wrongQuestion = 0;  // the first question with such a step, where he types one wrong try
    size_t wrongAt = 0;     // the entry after the wrong one
    p.plan = [&](const platform::Canvas& s) {
      const Read r = readQuestion(s);
      std::vector<std::string> keys = rightEntries(s);
      if (wrongQuestion) return keys;
      const Frac value = productOf(r.factors);
      if (!r.impropers.empty()) {
        keys.insert(keys.begin(), numberKeys(r.impropers[0] + 1));
        wrongAt = 1;
      } else if (value.d == 1) {
        keys.insert(keys.end() - 1, numberKeys(value.n + 1));
        wrongAt = keys.size() - 1;
      } else {
        return keys;
      }
      wrongQuestion = p.questions + 1;  // counted once the plan is made
      return keys;
    };
    p.beforeEntry = [&](size_t n) {
      if (p.questions == wrongQuestion && n == wrongAt) seen.push_back(rt::trim(text(30, 0, 10)));
    };
    seed(c.seedValue);
    seatFractionPupil(w, p);
    prepareRun(kCode, c.exercise);
    run();
    ASSERT_GT(wrongQuestion, 0) << "no question of this draw had the step";
    EXPECT_EQ(seen, std::vector<std::string>{"もういちど"});
    EXPECT_EQ(v.RESULT, "合");
  }
}

// The widest number each field takes, typed into every field of each step: two digits in the
// improper numerators, the product and the mixed number, three in the single fraction. Each number of
// the work line stands a blank cell clear of the sign after it and on a bar at least as wide as its
// ink.
TEST_F(Bunjyo6, TheWidestNumbersStandClearOfTheirSignsAndOnTheirBars) {
  const std::string n = "48";
  const std::string overTwo = n + kRight + n + kUp + n;           // layout 3, from the first denominator
  const std::string two = n + kUp + n + kRight + n + kDown + n;  // two fractions, from the first denominator
  const std::string three = two + kRight + n + kUp + n;
  const std::string single = "480" + kUp + "480";               // from the denominator
  const std::string mixed = n + kUp + n + kDown + n;             // from the whole part
  const TypedStep cases[] = {
      {"product", 1, 0, overTwo, 3, 6},
      {"improper numerator", 2, 0, n, 1, 6, 226},
      {"product", 2, 1, overTwo, 3, 10},
      {"product", 3, 0, two, 4, 6},
      {"improper numerator", 4, 0, n, 1, 6},
      {"product", 4, 1, two, 4, 10},
      {"improper numerators", 5, 0, n + kRight + n, 2, 6},
      {"product", 5, 1, two, 4, 10},
      {"product", 6, 0, two, 4, 6},
      {"product", 7, 0, three, 6, 6},
      {"product", 8, 0, three, 6, 6, 212},
      {"single fraction", 1, 1, single, 2, 10, -1, "４８０"},
      {"single fraction", 2, 2, single, 2, 10, -1, "４８０"},
      {"mixed number", 6, 2, mixed, 2, 10, -1, "４８", true},
  };
  // The mixed number's seed draws a question of an improper value.
  for (const TypedStep& c : cases)
    expectNumbersClearAndOnTheirBars(kCode, c, c.mixed ? 61 : 60 + c.caption, rightEntries);
}

TEST_F(Bunjyo6, EscInAFieldBreaksTheRunOff) {
  runWith(kCode, 5, 22, [](const platform::Canvas&) { return std::vector<std::string>{"\x1b"}; });
  EXPECT_EQ(v.NEXT_ACTION, "\x1b");
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
}

// A wrong whole number is a miss with the buzzer, yet the step has no try limit: after two misses
// in the question a third and a fourth wrong number still do not end it.
TEST_F(Bunjyo6, TheWholeNumberStepCountsMissesButNeverGivesUp) {
  int wholeSteps = 0;
  const FractionPupil& p = runWith(kCode, 24, 3, [&wholeSteps](const platform::Canvas& s) {
    std::vector<std::string> keys = rightEntries(s);
    const Frac value = productOf(readQuestion(s).factors);
    if (value.d == 1 && wholeSteps++ == 0) {
      // Two wrong products first, then four wrong whole numbers.
      const std::vector<Frac> c = crossCancelled(readQuestion(s).factors);
      const std::string wrong = rowKeys({{c[0].n + 1, c[0].d}, c[1]});
      keys.insert(keys.begin(), {wrong, wrong});
      keys.insert(keys.end() - 1, {numberKeys(value.n + 1), numberKeys(value.n + 2), numberKeys(value.n + 3),
                                   numberKeys(value.n + 4)});
    }
    return keys;
  });
  ASSERT_GT(wholeSteps, 0) << "no question of this draw ended in a whole number";
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 6);
  EXPECT_EQ(p.next, p.entries.size());
}

// The whole number is typed, with its "＝" written again at (1,9), in 7 at its first try and after a
// wrong one in the colour of the "もういちど" just shown: 6 after the question's first miss, 2 after
// its second.
TEST_F(Bunjyo6, AWholeNumberTriedAgainIsTypedInTheColourOfTheLastMessage) {
  bool whole = false, typing = false;
  size_t planned = 0;
  int wholeSteps = 0;
  std::vector<int> equalsColours;
  // Each try's first digit at (5,9) as it was drawn, its text and colour (not the field's "＿").
  std::vector<std::pair<std::string, int>> digits;
  const auto messagesSeen = watching;
  watching = [&](const platform::Canvas& s) {
    messagesSeen(s);
    const platform::Cell& c = s.cellAt(5, 9);
    const bool digit = !c.ch.empty() && c.ch != " " && c.ch != "＿";
    if (typing && digit && (digits.empty() || digits.back() != std::pair{c.ch, c.color})) digits.push_back({c.ch, c.color});
  };
  runWith(
      kCode, 24, 3,
      [&](const platform::Canvas& s) {
        typing = false;
        std::vector<std::string> keys = rightEntries(s);
        const Frac value = productOf(readQuestion(s).factors);
        whole = value.d == 1 && wholeSteps++ == 0;
        // Wrong by 10 and 20, so that each try's first digit differs from the last's.
        if (whole) keys.insert(keys.end() - 1, {numberKeys(value.n + 10), numberKeys(value.n + 20)});
        planned = keys.size();
        return keys;
      },
      3000,
      [&](size_t entry) {
        typing = whole && entry + 3 >= planned;
        if (!typing) return;
        const platform::Canvas& s = w.screen();
        ASSERT_EQ(s.textAt(1, 9, 2), "＝") << "try " << entry + 4 - planned;
        equalsColours.push_back(s.cellAt(1, 9).color);
      });
  ASSERT_GT(wholeSteps, 0) << "no question of this draw ended in a whole number";
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 2);
  EXPECT_EQ(equalsColours, (std::vector<int>{7, 6, 2}));
  std::vector<int> digitColours;
  for (const auto& [ch, colour] : digits) digitColours.push_back(colour);
  digitColours.resize(std::min<size_t>(digitColours.size(), 3));
  EXPECT_EQ(digitColours, (std::vector<int>{7, 6, 2}));
}

}  // namespace
}  // namespace sora::test
