// BUNJJ62 (fractions of time and ratio): the questions over many draws, the checks of its fraction
// entries on the worked examples and the mends, its one-fraction editor's keys, and pupils at the
// screen who answer every caption, miss, give up and break off.
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "fraction_pupil.h"
#include "support/answer_pupil.h"
#include "units/fractions/Bunjj62.h"
#include "units/fractions/fraction_editor.h"

namespace sora::test {
namespace {

using namespace fractions;
using units::bunjj62::pickQuestion;
using units::bunjj62::Question;
using units::fractions::Judgement;
using units::fractions::judge;
using units::fractions::kNotWhole;
using units::kit::Fraction;
namespace unit = units::bunjj62;

// --- The questions.

TEST(Bunjj62Questions, NumbersStayInTheirRangesOverManyDraws) {
  rt::Rng rng;
  std::set<int> words;
  for (int draw = 0; draw < 3000; ++draw) {
    rng.reseed(draw);
    const Orders o(rng);
    const int q = draw % 5 + 1;
    for (int caption = 1; caption <= 8; ++caption) {
      SCOPED_TRACE(testing::Message() << "caption " << caption << " draw " << draw);
      const Question x = pickQuestion(caption, q, o.a, o.b, o.c);
      EXPECT_TRUE(x.word >= 0 && x.word <= 7);
      words.insert(x.word);
      switch (caption) {
        case 1:
        case 3: EXPECT_TRUE(x.v >= 3 && x.v <= 59) << x.v; break;
        case 5:
        case 6:
          EXPECT_TRUE(x.bigB >= 2 && x.bigB <= 10);
          EXPECT_TRUE(x.bigA >= 1 && x.bigA <= 2 * x.bigB);
          break;
        default:
          EXPECT_TRUE(x.b >= 2 && x.b <= 6 && x.a >= 1 && x.a < x.b);
          // The answer is a whole number: b divides 60.
          EXPECT_EQ(60 % x.b, 0);
          if (caption >= 7) EXPECT_TRUE(x.x >= 60 && x.x <= 540 && x.x % 60 == 0);
          EXPECT_EQ(unit::numberAsked(caption, x) * x.b, (caption <= 4 ? 60 : x.x) * x.a);
          break;
      }
    }
  }
  EXPECT_EQ(words.size(), 8u);
  EXPECT_EQ(unit::unitWord(0), "cm");
  EXPECT_EQ(unit::unitWord(6), "cm");
}

// --- The checks of the fraction entries.

Question minutes(int v) {
  Question x;
  x.v = v;
  return x;
}
Question ratio(int a, int b) {
  Question x;
  x.bigA = a, x.bigB = b;
  return x;
}
Question partOf(int x, int a, int b) {
  Question q;
  q.x = x, q.a = a, q.b = b;
  return q;
}

TEST(Bunjj62Checks, TheWorkedExamplesAndTheMends) {
  struct Case {
    const char* name;
    int caption;
    Question question;
    int numerator, denominator;
    Judgement judged;
  };
  const Case cases[] = {
      {"20 minutes as 1/3", 1, minutes(20), 1, 3, Judgement::Accepted},
      {"20 minutes as 2/6", 1, minutes(20), 2, 6, Judgement::Unreduced},
      {"20 minutes as 20/60", 1, minutes(20), 20, 60, Judgement::Unreduced},
      {"20 minutes as 1/4", 1, minutes(20), 1, 4, Judgement::Wrong},
      {"a denominator of 0", 1, minutes(20), 1, 0, Judgement::Impossible},
      {"no numerator", 1, minutes(20), 0, 3, Judgement::Missing},
      {"30 seconds as 15 over the given 30", 3, minutes(30), 15, 30, Judgement::Unreduced},
      // Mended: 121/660 has the common factor 11.
      {"11 minutes as 121/660", 1, minutes(11), 121, 660, Judgement::Unreduced},
      {"11 minutes as 11/60", 1, minutes(11), 11, 60, Judgement::Accepted},
      // Mended: a sign or a point in a field is a wrong answer, not 3/2.
      {"6 of 4 as -3 over -2", 5, ratio(6, 4), kNotWhole, kNotWhole, Judgement::Wrong},
      {"6 of 4 as 3/2", 5, ratio(6, 4), 3, 2, Judgement::Accepted},
      {"6 of 4 as 6/4", 5, ratio(6, 4), 6, 4, Judgement::Unreduced},
      {"4 of 2 as 2/1", 6, ratio(4, 2), 2, 1, Judgement::Accepted},
      {"a ratio's denominator of 0", 5, ratio(4, 2), 2, 0, Judgement::Missing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(judge(unit::fractionCheck(c.caption, c.question), entry({{1, c.numerator}, {2, c.denominator}})),
              c.judged)
        << c.name;
  EXPECT_EQ(unit::numberAsked(2, partOf(0, 1, 4)), 15);
  EXPECT_EQ(unit::numberAsked(7, partOf(180, 2, 3)), 120);
  // The scales: 6 pixels a minute (15 minutes end at the mark of 40 + 90), 300 to the whole.
  EXPECT_EQ(unit::lengthOfNumber(2, partOf(0, 1, 4), 15), 90);
  EXPECT_EQ(unit::lengthOfNumber(7, partOf(180, 2, 3), 120), 200);
  EXPECT_EQ(unit::lengthOfFraction(1, fraction(1, 3)), 120);
  EXPECT_EQ(unit::lengthOfFraction(5, fraction(3, 2)), 450);
}

// --- The editor.

struct Typist {
  units::fractions::EditorState state;
  explicit Typist(int width) { units::fractions::startAt(unit::kProfile, state, 1, {13, 1}, width, 2); }
  Typist& keys(const std::string& script) {
    for (char k : script) state = units::fractions::pressKey(unit::kProfile, state, std::string(1, k)).state;
    return *this;
  }
  int slot() const { return state.slot(unit::kProfile); }
};

TEST(Bunjj62Editor, UpAndTheSidewaysKeysGoToTheNumeratorAndDownToTheDenominator) {
  EXPECT_EQ(Typist(3).slot(), 2) << "every question starts at the denominator";
  for (const std::string& key : {kUp, kLeft, kRight}) {
    EXPECT_EQ(Typist(3).keys(key).slot(), 1);
    EXPECT_EQ(Typist(3).keys(kUp + kDown + key).slot(), 1) << "also after down";
  }
  EXPECT_EQ(Typist(3).keys(kUp + kDown).slot(), 2);
}

TEST(Bunjj62Editor, AKeyIntoAFullFieldEmptiesIt) {
  Typist three(3);
  three.keys("123");
  EXPECT_EQ(three.state.typed, "123");
  three.keys("4");
  EXPECT_EQ(three.state.typed, "");
  EXPECT_EQ(three.state.values[2], 0);
  EXPECT_EQ(three.keys("5" + kUp).state.values[2], 5);
  Typist two(2);
  two.keys("12" + kEnter);
  EXPECT_EQ(two.state.values[2], 12);
  EXPECT_EQ(Typist(2).keys("123" + kEnter).state.values[2], 0) << "the third key empties a field of two";
  EXPECT_EQ(Typist(3).keys("-3" + kEnter).state.values[2], kNotWhole);
  EXPECT_EQ(Typist(3).keys("1.5" + kEnter).state.values[2], kNotWhole);
}

// --- Pupils at the screen.

// The answer of the question on the screen, as a fraction in lowest terms (a number over 1).
Frac answerOn(const platform::Canvas& s) {
  const int caption = captionShown(s);
  const auto reduced = [](int n, int d) { return Frac{n / std::gcd(n, d), d / std::gcd(n, d)}; };
  switch (caption) {
    case 1:
    case 3: return reduced(numberAt(s, 7, 4, 2), 60);
    case 2:
    case 4: return {60 * numberAt(s, 7, 3, 3) / numberAt(s, 7, 5, 3), 1};
    case 5:
    case 6: {
      const auto ab = numbersIn(s.textAt(4, 4, 16));
      return reduced(ab.at(0), ab.at(1));
    }
    default: return {numberAt(s, 5, 4, 4) * numberAt(s, 16, 3, 3) / numberAt(s, 16, 5, 3), 1};
  }
}

std::vector<std::string> rightEntries(const platform::Canvas& s) {
  const int caption = captionShown(s);
  const Frac f = answerOn(s);
  if (caption == 2 || caption == 4 || caption >= 7) return {numberKeys(f.n)};
  std::vector<std::string> entries = {oneFractionKeys(f)};
  if (f.d == 1) entries.push_back(numberKeys(f.n));
  return entries;
}

constexpr char kCode[] = "BUNJJ62";

class Bunjj62 : public FractionUnitTest {
protected:
  Bytes booked() { return FractionUnitTest::booked(kCode); }
};

TEST_F(Bunjj62, APupilWhoReadsTheScreenPassesEveryCaption) {
  EXPECT_EQ(passEveryCaption(kCode, 40, rightEntries, answerOn, {5, 5, 5, 5, 5, 5, 5, 5}),
            (std::set<std::string>{"whole", "mixed", "proper"}));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// The third wrong answer ends the run at once with " まちがい ": the not-passed screen and a failed
// run. Each wrong answer stands as a dotted outline in the colour of the misses before it.
TEST_F(Bunjj62, AQuestionGivenUpEndsTheRunAtOnceNotPassed) {
  int right = 0;
  const FractionPupil& p = runWith(kCode, 5, 41, [&right](const platform::Canvas& s) {
    right = answerOn(s).n;
    return std::vector<std::string>{numberKeys(right + 5), numberKeys(right + 10), numberKeys(right + 15)};
  });
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(p.questions, 1);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(rt::trim(text(30, 0, 10)), "まちがい");
  // 6 pixels a minute from x = 40: the ends of the three outlines, in 11, 13 and 7.
  const int colors[] = {11, 13, 7};
  for (int k = 0; k < 3; ++k) {
    const int end = 40 + 6 * (right + 5 * (k + 1));
    EXPECT_GE(uprightPixels(end, 284, 324, colors[k]), 15) << "outline " << k;
  }
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
  EXPECT_EQ(text(10, 4, 14), "また がんばろう");
}

// Esc typed after a key of the entry, not at its first, breaks the run off too.
TEST_F(Bunjj62, EscAfterAKeyOfTheEntryBreaksTheRunOff) {
  runWith(kCode, 17, 42, [](const platform::Canvas&) { return std::vector<std::string>{"3" + kEscKey}; });
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
}

// A ratio of twice the whole (A = 2B): its bar runs to the scale's double length and the right
// answer's outline a pixel further, both within the window.
TEST_F(Bunjj62, TwiceTheWholeEndsWithinTheWindow) {
  bool twice = false;
  for (int s = 1; s <= 60 && !twice; ++s) {
    screen().forgetReach();
    runWith(kCode, 18, 100 + s, [&twice](const platform::Canvas& c) {
      const Frac f = answerOn(c);
      twice = twice || (f.n == 2 && f.d == 1);
      return rightEntries(c);
    });
  }
  ASSERT_TRUE(twice) << "a ratio of twice the whole";
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_LE(screen().reach().right(), 639);
}

// In the whole-number step after n/1, wrong numbers only buzz, any number of times, and count no
// miss; Esc there breaks the run off.
TEST_F(Bunjj62, TheWholeNumberStepBuzzesWithoutAMiss) {
  bool whole = false;
  runWith(kCode, 20, 44, [&whole](const platform::Canvas& s) {
    std::vector<std::string> entries = rightEntries(s);
    if (whole || entries.size() < 2) return entries;
    whole = true;
    const int n = answerOn(s).n;
    entries.insert(entries.end() - 1, {numberKeys(n + 1), numberKeys(n + 2), numberKeys(n + 3), numberKeys(n + 4)});
    return entries;
  });
  ASSERT_TRUE(whole) << "a ratio that is a whole number";
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 4);
  EXPECT_FALSE(saw("もういちど"));
  EXPECT_FALSE(saw("まちがい"));
}

// Caption 1: Enter at once, and a typed denominator with no numerator, give "入力不足" (the given
// time stands unseen in the denominator); a typed denominator 0 gives "できない"; none is a miss.
// The right fraction then passes.
TEST_F(Bunjj62, EmptyAndZeroFieldsAreNoMiss) {
  runWith(kCode, 1, 45, [](const platform::Canvas& s) {
    const Frac f = answerOn(s);
    return std::vector<std::string>{kEnter, std::to_string(f.d) + kEnter, "0" + kEnter,
                                    std::to_string(f.d) + kUp + std::to_string(f.n) + kEnter};
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_TRUE(saw("入力不足"));
  EXPECT_EQ(colorOf("入力不足"), 2);
  EXPECT_TRUE(saw("できない"));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

}  // namespace
}  // namespace sora::test
