// BUNSU51 (grade-5 fractions): the questions over many draws, the checks and the two-key entry on
// their edge cases, and pupils at the screen who share tapes, write divisions and decimals as
// fractions, find equal fractions, reduce, find common denominators, miss, give up and break off.
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "measures_pupil.h"
#include "platform/keys.h"
#include "support/answer_pupil.h"
#include "support/observing.h"
#include "units/fractions/Bunsu51.h"
#include "units/kit/answer_loop.h"

namespace sora::test {
namespace {

using namespace fractions;
using units::fractions::KeyEntryState;
using units::kit::Fraction;
using units::kit::KeyAct;
namespace unit = units::bunsu51;

constexpr char kCode[] = "BUNSU51";

// --- The questions.

TEST(Bunsu51Questions, StayInTheirRangesOverManyDraws) {
  rt::Rng rng;
  for (int draw = 0; draw < 3000; ++draw) {
    rng.reseed(draw);
    const Orders o(rng);
    const int level = draw % 4 + 1;
    const unit::Random random = [&rng] { return double(rng.rnd()); };
    for (int caption = 1; caption <= 8; ++caption) {
      SCOPED_TRACE(testing::Message() << "caption " << caption << " level " << level << " draw " << draw);
      // Captions 6 to 8 read entry q + 1: their counts keep it within the nine drawn.
      const int q = draw % (caption >= 6 ? 8 : 9) + 1;
      const unit::Question x = unit::pickQuestion(caption, level, q, o.a, o.b, o.c, random);
      const Fraction value = *Fraction::of(x.a, x.b);
      switch (caption) {
        case 1:
        case 2:
        case 3: EXPECT_TRUE(x.a >= 1 && x.a <= 3 && x.b >= 3 && x.b <= 9); break;
        case 4: EXPECT_TRUE(x.b >= 2 && x.b <= 8 && x.a >= 1 && x.a < x.b); break;
        case 5:
          EXPECT_EQ(x.b, level <= 2 ? 10 : 100);
          EXPECT_TRUE(x.a >= 1 && x.a < x.b);
          EXPECT_EQ(*Fraction::of(x.numerator, x.shown), value) << "the numerator asked is the value's";
          EXPECT_EQ(x.shown != x.b, level % 2 == 0 && x.a % 2 == 0);
          break;
        case 6:
        case 7: {
          EXPECT_TRUE(x.a >= 1 && x.a < x.b);
          // An equal fraction of one-digit terms other than the one shown is always there.
          const Fraction lowest = value.lowestTerms();
          EXPECT_LE(lowest.denominator(), caption == 6 ? 7 : 8);
          EXPECT_NE(lowest.numerator(), x.a);
          break;
        }
        default:
          EXPECT_TRUE(x.b >= 2 && x.b <= 9 && x.a >= 1 && x.a < x.b);
          EXPECT_TRUE(x.d >= 2 && x.d <= 9 && x.c >= 1 && x.c < x.d && x.d != x.b);
          EXPECT_LE(std::lcm(x.b, x.d), 99) << "the least common denominator fits the field";
          break;
      }
    }
  }
}

// --- The checks.

TEST(Bunsu51Checks, SharesDivisionsAndDecimals) {
  const unit::Question third = {.a = 1, .b = 3};
  EXPECT_TRUE(unit::shareRight(third, fraction(2, 6))) << "2 ÷ 6 for 1 ÷ 3";
  EXPECT_FALSE(unit::shareRight(third, fraction(3, 1)));
  // 2 m in 5 parts: the denominator is typed first, so "5", "2" is 2/5 and "2", "5" is 5/2.
  const auto entry = unit::twoKeyEntry(2);
  const auto typed = [&entry](std::vector<std::string> keys) {
    KeyEntryState state = units::fractions::startOf(entry);
    for (const std::string& key : keys) state = units::fractions::pressEntryKey(entry, state, key).state;
    return *units::fractions::valueOf(entry, state);
  };
  const unit::Question twoFifths = {.a = 2, .b = 5};
  EXPECT_TRUE(unit::shareRight(twoFifths, typed({"5", "2", " "})));
  EXPECT_FALSE(unit::shareRight(twoFifths, typed({"2", "5", " "})));
  // Caption 1 takes the dividend first.
  const auto division = unit::twoKeyEntry(1);
  KeyEntryState state = units::fractions::startOf(division);
  for (const char* key : {"2", "6"}) state = units::fractions::pressEntryKey(division, state, key).state;
  EXPECT_EQ(units::fractions::valueOf(division, state), fraction(1, 3));

  // 0.4: at level 1 over 10, wanting 4; at level 2 over 5, wanting 2 and nothing else.
  rt::Rng rng;
  const Orders o(rng);
  const unit::Random fourTenths = [] { return 0.35; };
  const unit::Question level1 = unit::pickQuestion(5, 1, 1, o.a, o.b, o.c, fourTenths);
  const unit::Question level2 = unit::pickQuestion(5, 2, 1, o.a, o.b, o.c, fourTenths);
  EXPECT_EQ(std::vector<int>({level1.shown, level1.numerator}), std::vector<int>({10, 4}));
  EXPECT_EQ(std::vector<int>({level2.shown, level2.numerator}), std::vector<int>({5, 2}));
  EXPECT_TRUE(unit::decimalRight(level1, "4"));
  EXPECT_TRUE(unit::decimalRight(level2, "2"));
  EXPECT_TRUE(unit::decimalRight(level2, "2."));
  EXPECT_FALSE(unit::decimalRight(level2, "4"));
  // 0.07 at level 3: over 100.
  const unit::Question hundredths = unit::pickQuestion(5, 3, 1, o.a, o.b, o.c, [] { return 0.065; });
  EXPECT_EQ(std::vector<int>({hundredths.shown, hundredths.numerator}), std::vector<int>({100, 7}));
}

TEST(Bunsu51Checks, EqualFractionsOtherThanTheOneShown) {
  struct Case {
    int a, b, n, d;
    bool right;
  };
  const Case cases[] = {
      {2, 4, 1, 2, true},  {2, 4, 4, 8, true},  {2, 4, 2, 4, false}, {2, 4, 3, 4, false},
      {6, 9, 2, 3, true},  {6, 9, 6, 9, false},
      // An equal fraction that is not in lowest terms is right too.
      {12, 18, 4, 6, true}, {12, 18, 2, 3, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(unit::equalFractionRight({.a = c.a, .b = c.b}, c.n, c.d), c.right)
        << c.n << "/" << c.d << " for " << c.a << "/" << c.b;
}

// 1/2 and 3/5: any common multiple is a common denominator; over 10 the numerators are 5 and 6.
// Mended: only a positive whole number is one; 0, a sign alone, a point alone and -6 are wrong.
TEST(Bunsu51Checks, CommonDenominators) {
  const unit::Question x = {.a = 1, .b = 2, .c = 3, .d = 5};
  EXPECT_EQ(unit::commonDenominator(x, "10"), 10);
  EXPECT_EQ(unit::commonDenominator(x, "20"), 20);
  EXPECT_EQ(unit::commonDenominator(x, "10."), 10);
  for (const char* wrong : {"15", "5", "0", "-", ".", "-6", "-10", ""})
    EXPECT_FALSE(unit::commonDenominator(x, wrong)) << wrong;
  const unit::Question sixthsAndThirds = {.a = 1, .b = 6, .c = 1, .d = 3};
  EXPECT_FALSE(unit::commonDenominator(sixthsAndThirds, "-6"));
  EXPECT_EQ(unit::commonDenominator(sixthsAndThirds, "6"), 6);
  EXPECT_TRUE(unit::numeratorRight(1, 2, 10, "5"));
  EXPECT_TRUE(unit::numeratorRight(3, 5, 10, "6"));
  EXPECT_TRUE(unit::numeratorRight(3, 5, 20, "12"));
  EXPECT_FALSE(unit::numeratorRight(3, 5, 10, "3"));
}

// The two-key entry: keys 1 to 9 only; a first key that is not one is ignored, a second starts the
// entry again, as does a third that is not Enter or the space bar; Esc always breaks off.
TEST(Bunsu51Checks, TheTwoKeyEntryKeyByKey) {
  namespace k = platform::key;
  const std::string esc = k::kEscStr, enter = k::kEnterStr;
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    KeyAct last;
    std::optional<Fraction> value;
  };
  const Case cases[] = {
      {"3, 1, Enter", {"3", "1", enter}, KeyAct::HandedIn, fraction(1, 3)},
      {"a first 0 or letter is ignored", {"0", "x", "3", "1", " "}, KeyAct::HandedIn, fraction(1, 3)},
      {"a second 0 starts again", {"3", "0", "4", "3", enter}, KeyAct::HandedIn, fraction(3, 4)},
      {"a third key starts again", {"3", "1", "2", "5", "2", enter}, KeyAct::HandedIn, fraction(2, 5)},
      {"Esc first", {esc}, KeyAct::BrokenOff, {}},
      {"Esc second", {"3", esc}, KeyAct::BrokenOff, {}},
      {"Esc third", {"3", "1", esc}, KeyAct::BrokenOff, {}},
  };
  const auto entry = unit::twoKeyEntry(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyEntryState state = units::fractions::startOf(entry);
    KeyAct act = KeyAct::None;
    for (const std::string& key : c.keys) {
      const auto next = units::fractions::pressEntryKey(entry, state, key);
      state = next.state;
      act = next.act;
    }
    EXPECT_EQ(act, c.last);
    if (c.value) EXPECT_EQ(units::fractions::valueOf(entry, state), c.value);
  }
}

// --- Pupils at the screen.

std::string keys(int first, int second) { return std::to_string(first) + std::to_string(second) + kEnter; }

std::vector<std::string> rightEntries(const platform::Canvas& s) {
  const std::vector<int> question = numbersIn(s.rowText(2));
  switch (captionShown(s)) {
    case 1: return {keys(question.at(0), question.at(1))};
    case 2:
    case 3:
    case 4: return {keys(question.at(1), question.at(0))};
    case 5: {
      const Fraction decimal = *units::kit::typedFraction(rt::trim(s.textAt(4, 2, 5)));
      const int shown = numbersIn(s.textAt(29, 3, 4)).at(0);
      return {std::to_string(decimal.numerator() * shown / decimal.denominator()) + kEnter};
    }
    case 6:
    case 7: {
      const Fraction lowest = fraction(numberAt(s, 25, 1, 4), numberAt(s, 25, 3, 4)).lowestTerms();
      return {keys(int(lowest.denominator()), int(lowest.numerator()))};
    }
    default: {
      const int a = numberAt(s, 0, 1, 3), b = numberAt(s, 0, 3, 3), c = numberAt(s, 6, 1, 3), d = numberAt(s, 6, 3, 3);
      const int common = std::lcm(b, d);
      return {std::to_string(common) + kEnter, std::to_string(a * common / b) + kEnter,
              std::to_string(c * common / d) + kEnter};
    }
  }
}

class Bunsu51 : public OneKeyFractionTest {
protected:
  Bunsu51() : OneKeyFractionTest(5) {}
};

TEST_F(Bunsu51, APupilWhoReadsTheScreenPassesEveryCaption) {
  passEveryCaption(kCode, {1, 6, 11, 16, 17, 22, 27, 32}, 510, rightEntries, unit::questionCount);
}

// Three misses spread over the three steps of a common denominator end the question with
// " まちがい " after "もういちど" each time; the run is not passed.
TEST_F(Bunsu51, ThreeMissesOverTheStepsGiveTheQuestionUp) {
  runWith(kCode, 30, 5, [](const platform::Canvas& s) {
    const std::vector<std::string> right = rightEntries(s);
    return std::vector<std::string>{"1" + kEnter, right[0], "99" + kEnter, right[1], "99" + kEnter};
  });
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(colorOf("もういちど"), 6);
  EXPECT_TRUE(saw("まちがい"));
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(bookedFor(kCode), failRecord(book()));
}

// Mended: what the wrong tries drew goes with the give-up, which shows no answer: the length lines
// of a division, the ticks of a denominator typed (with the lines of equal fractions), the ticks
// of a common denominator.
TEST_F(Bunsu51, TheTriesLinesGoAtTheGiveUp) {
  struct Case {
    int exercise;
    std::vector<std::string> tries;
    int x1, y1, y2;  // the pixels the tries drew in
  };
  const Case cases[] = {
      {13, {"91" + kEnter, "92" + kEnter, "93" + kEnter}, 40, 300, 316},
      // Ninths are never equal to the fraction shown.
      {21, {"91" + kEnter, "92" + kEnter, "94" + kEnter}, 32, 270, 310},
      {29, {"1" + kEnter, "97" + kEnter, "89" + kEnter}, 32, 256, 304},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exercise);
    int drawnAtGiveUp = -1;
    WatchingAnswers watching([&](units::kit::AnswerMoment m, const units::kit::Answer&) {
      if (m != units::kit::AnswerMoment::GivenUp) return;
      drawnAtGiveUp = 0;
      for (int y = c.y1; y <= c.y2; ++y)
        for (int x = c.x1; x < 640; ++x) drawnAtGiveUp += pixel(x, y) != 0 ? 1 : 0;
    });
    bool asked = false;
    runWith(kCode, c.exercise, 5, [&](const platform::Canvas&) {
      if (std::exchange(asked, true)) return std::vector<std::string>{kEscKey};
      return c.tries;
    });
    EXPECT_EQ(drawnAtGiveUp, 0);
    EXPECT_TRUE(saw("まちがい"));
    removeRecordFile(kCode);
  }
}

// Mended: a common denominator of 0 or -6 is a miss like any wrong one, and draws no ticks.
TEST_F(Bunsu51, AZeroOrNegativeCommonDenominatorIsAMiss) {
  int ticks = -1;
  runWith(
      kCode, 29, 6,
      [](const platform::Canvas& s) {
        std::vector<std::string> entries = rightEntries(s);
        entries.insert(entries.begin(), {"0" + kEnter, "-6" + kEnter});
        return entries;
      },
      3000,
      [&](size_t entry) {
        if (entry != 2) return;
        ticks = 0;
        for (int y = 256; y < 256 + 2 * 16; ++y)
          for (int x = 0; x < 640; ++x) ticks += pixel(x, y) != 0 ? 1 : 0;
      });
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 2);
}

// Mended: the next question of caption 4 starts with the last keys erased from the cells where they
// stood, before its keys are asked again.
TEST_F(Bunsu51, TheLastKeysAreErasedForTheNextQuestion) {
  std::vector<std::string> left;
  runWith(kCode, 13, 7, rightEntries, 3000, [&](size_t) {
    if (headerOf(screen()).find("]2/") != std::string::npos && left.empty())
      left = {text(30, 1, 2), text(30, 3, 2)};
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(left, (std::vector<std::string>{"  ", "  "}));
}

// The time limit is checked at the top of each step of a common denominator: the run ends between
// them, before the numerators are asked.
TEST_F(Bunsu51, TheTimeLimitEndsTheRunBetweenTheSteps) {
  runWith(kCode, 29, 11, rightEntries, 3);
  EXPECT_EQ(text(12, 2, 12), "共通の分母は") << "the numerators' step never drawn";
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(text(30, 0, 8), "時間です");
}

}  // namespace
}  // namespace sora::test
