// BUNSU41 (grade-4 fractions (1)): the questions over many draws, the checks and the fraction digit
// entry on their edge cases, and pupils at the screen who empty, cut, fill, shorten, point, add and
// take away, miss, give up and break off.
#include <string>
#include <vector>

#include "measures_pupil.h"
#include "platform/keys.h"
#include "support/answer_pupil.h"
#include "support/wrong_try.h"
#include "units/fractions/Bunsu41.h"
#include "units/kit/size_hint.h"

namespace sora::test {
namespace {

using namespace fractions;
using units::fractions::KeyEntryState;
using units::kit::Fraction;
using units::kit::HintWord;
using units::kit::KeyAct;
namespace unit = units::bunsu41;

constexpr char kCode[] = "BUNSU41";

// --- The questions.

TEST(Bunsu41Questions, StayInTheirRangesOverManyDraws) {
  rt::Rng rng;
  for (int draw = 0; draw < 3000; ++draw) {
    rng.reseed(draw);
    Orders o(rng);
    // Exercise 12's tenth question reads entry 10, which the orders of the run leave as they found it.
    const int q = draw % 10 + 1;
    for (auto* order : {&o.a, &o.b, &o.c}) (*order)[10] = int16_t(draw % 12);
    const unit::Random random = [&rng] { return double(rng.rnd()); };
    for (int caption = 1; caption <= 8; ++caption) {
      SCOPED_TRACE(testing::Message() << "caption " << caption << " draw " << draw);
      const unit::Question x = unit::pickQuestion(caption, q, o.a, o.b, o.c, random);
      switch (caption) {
        case 1: EXPECT_TRUE(x.b >= 2 && x.b <= 8); break;
        case 2: EXPECT_TRUE(x.b >= 2 && x.b <= 9); break;
        case 3:
        case 4: EXPECT_TRUE(x.b >= 2 && x.b <= 9 && x.a >= 1 && x.a < x.b); break;
        case 5:
        case 6:
          EXPECT_TRUE((x.b == 2 || x.b == 5 || x.b == 10) && x.a >= 1 && x.a < x.b);
          // The arrow's place stands for a/b exactly.
          EXPECT_EQ(Fraction(unit::rightCount(caption, x)), *units::kit::multiply(unit::rightFraction(6, x), 10));
          break;
        default:
          EXPECT_TRUE(x.b >= 3 && x.b <= 9 && x.c >= 1 && x.c <= x.b - 2 && x.a >= 1 && x.a + x.c < x.b);
          EXPECT_LT(unit::rightFraction(caption, x), Fraction(1));
          EXPECT_GT(unit::rightFraction(caption, x), Fraction(0));
          break;
      }
    }
  }
}

// --- The checks.

TEST(Bunsu41Checks, TheDecimalOfTheLineIsReadExactly) {
  struct Case {
    const char* typed;
    Fraction right;
    bool accepted;
    HintWord hint;  // of a wrong one
  };
  const Case cases[] = {
      {"0.4", fraction(2, 5), true, {}},
      {".4", fraction(2, 5), true, {}},
      {"0.5", fraction(1, 2), true, {}},
      {".50", fraction(1, 2), true, {}},
      // Mended: a typed value within the tenth is not the value.
      {".45", fraction(2, 5), false, HintWord::Larger},
      {".55", fraction(1, 2), false, HintWord::Larger},
      {"0.6", fraction(1, 2), false, HintWord::Larger},
      {".3", fraction(2, 5), false, HintWord::Smaller},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto typed = unit::decimalTyped(c.typed);
    ASSERT_TRUE(typed);
    EXPECT_EQ(*typed == c.right, c.accepted);
    if (!c.accepted) EXPECT_EQ(units::kit::sizeWord(typed, c.right), c.hint);
  }
  // The fraction check takes every fraction of the value: 2/6 and 3/9 for 2/3 - 1/3.
  const Fraction third = unit::rightFraction(8, {.a = 1, .b = 3, .c = 1});
  EXPECT_EQ(fraction(2, 6), third);
  EXPECT_EQ(fraction(3, 9), third);
  EXPECT_NE(fraction(3, 8), third);
  // A value above 2 is judged as 2.
  EXPECT_EQ(unit::decimalTyped("9"), Fraction(2));
  EXPECT_EQ(unit::decimalTyped("2.5"), Fraction(2));
  EXPECT_FALSE(unit::decimalTyped("-."));
}

// The fraction digit entry: the denominator, the numerator, then Enter or the space bar. A zero
// denominator starts it again; after the denominator a key not asked for, Esc too, starts it again.
TEST(Bunsu41Checks, TheFractionDigitEntryKeyByKey) {
  namespace k = platform::key;
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    KeyAct last;
    std::optional<Fraction> value;  // when handed in
  };
  const std::string esc = k::kEscStr, enter = k::kEnterStr;
  const Case cases[] = {
      {"6, 2, Enter", {"6", "2", enter}, KeyAct::HandedIn, fraction(2, 6)},
      {"9, 3, space", {"9", "3", " "}, KeyAct::HandedIn, fraction(3, 9)},
      {"the numerator 0", {"5", "0", enter}, KeyAct::HandedIn, Fraction(0)},
      {"a zero denominator starts again", {"0", "3", "1", enter}, KeyAct::HandedIn, fraction(1, 3)},
      {"a letter as the denominator is ignored", {"x", "3", "1", enter}, KeyAct::HandedIn, fraction(1, 3)},
      {"a letter as the numerator starts again", {"3", "x", "4", "1", enter}, KeyAct::HandedIn, fraction(1, 4)},
      {"a left key before Enter starts again", {"3", "1", "\x1d", "4", "3", " "}, KeyAct::HandedIn, fraction(3, 4)},
      {"Esc at the denominator", {esc}, KeyAct::BrokenOff, {}},
      {"Esc at the numerator starts again, a second Esc ends", {"3", esc, esc}, KeyAct::BrokenOff, {}},
      {"Esc before Enter starts again", {"3", "1", esc, esc}, KeyAct::BrokenOff, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyEntryState state = units::fractions::startOf(unit::kFractionEntry);
    KeyAct act = KeyAct::None;
    for (const std::string& key : c.keys) {
      const auto next = units::fractions::pressEntryKey(unit::kFractionEntry, state, key);
      state = next.state;
      act = next.act;
    }
    EXPECT_EQ(act, c.last);
    if (c.value) EXPECT_EQ(units::fractions::valueOf(unit::kFractionEntry, state), c.value);
  }
}

// --- Pupils at the screen.

// What a pupil reads: the fraction to make (a over b at column 16), or the two numerators and the
// denominator of a sum or difference.
int shownA(const platform::Canvas& s) { return numberAt(s, 16, 2, 3); }
int shownB(const platform::Canvas& s) { return numberAt(s, 16, 4, 3); }

// The parts of caption 1, from the part left in the cup (its scale ends at row 336, under the cup's
// outline); of caption 2, from the pieces of the cut tape.
int cupParts(const platform::Canvas& s) { return int(240.0 / (heightOf(s, 520, 330, 3) + 6) + 0.5); }
int tapeParts(const platform::Canvas& s) { return runsOf(s, 250, 80, 480, 3); }

// The value of a sum or difference on the screen.
Frac sumShown(const platform::Canvas& s) {
  const int first = numberAt(s, 9, 1, 1), second = numberAt(s, 18, 1, 1), b = numberAt(s, 9, 3, 1);
  return {captionShown(s) == 7 ? first + second : first - second, b};
}

std::string fractionKeys(const Frac& f) { return std::to_string(f.d) + std::to_string(f.n) + kEnter; }

// Every entry of the question on the screen, each right.
std::vector<std::string> rightEntries(const platform::Canvas& s) {
  const int a = shownA(s), b = shownB(s);
  switch (captionShown(s)) {
    case 1: return {std::to_string(cupParts(s)) + kEnter};
    case 2: return {std::to_string(tapeParts(s)) + kEnter};
    case 3: return {repeated(kUp, a) + kEnter};
    case 4: return {repeated(kLeft, b - a) + kEnter};
    case 5: return {repeated(kRight, a * 10 / b) + kEnter};
    case 6: return {repeated(kRight, a * 10 / b) + kEnter, decimalOf(a, b) + kEnter};
    default: return {fractionKeys(sumShown(s))};
  }
}

class Bunsu41 : public OneKeyFractionTest {
protected:
  Bunsu41() : OneKeyFractionTest(4) {}
};

TEST_F(Bunsu41, APupilWhoReadsTheScreenPassesEveryCaption) {
  passEveryCaption(kCode, {1, 5, 9, 13, 17, 21, 25, 29}, 410, rightEntries, unit::questionCount);
}

// Exercise 12 asks ten questions; the tenth reads entry 10 of the orders, which the run's own orders
// leave: here 0, so the pupil is asked 1/2.
TEST_F(Bunsu41, TheTenthQuestionOfExercise12ReadsWhatTheOrdersLeft) {
  v.ORDER_A[10] = v.ORDER_B[10] = v.ORDER_C[10] = 0;
  Frac tenth;
  const FractionPupil& p = runWith(kCode, 12, 3, [&](const platform::Canvas& s) {
    if (headerOf(s) == "[12]10/10") tenth = {shownA(s), shownB(s)};
    return rightEntries(s);
  });
  EXPECT_EQ(p.questions, 10);
  EXPECT_EQ(tenth, (Frac{1, 2}));
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(bookedFor(kCode), passRecord(12, book()));
}

// Three wrong counts give the question up with " まちがい " after "大きい" or "小さい" each time
// (colour 6, then 2); the unit fraction is still said and written; the run is not passed and the
// shell books a failed run.
TEST_F(Bunsu41, ThreeMissesGiveTheQuestionUp) {
  runWith(kCode, 1, 5, [](const platform::Canvas& s) {
    const std::string wrong = std::to_string(cupParts(s) + 1) + kEnter;
    return std::vector<std::string>{wrong, "0" + kEnter, wrong};
  });
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(colorOf("大きい"), 6);
  EXPECT_TRUE(saw("小さい"));
  EXPECT_TRUE(saw("まちがい"));
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_NE(screen().rowText(6).find("分の１ﾃﾞｼﾘｯﾄﾙと言い"), std::string::npos);
  EXPECT_EQ(screen().textAt(12, 10, 6), "と書く");
  EXPECT_EQ(rt::trim(text(30, 0, 10)), "") << "the message area cleared for the explanation";
  EXPECT_EQ(bookedFor(kCode), failRecord(book()));
}

// The edge cases of the devices: a count of 0 draws no part and is "小さい"; the cup confirmed at
// once answers 0 ("小さい"), the tape confirmed at once the whole metre ("大きい"); a digit 0 as a
// denominator only starts the entry again.
TEST_F(Bunsu41, DevicesConfirmedAtOnceAnswerWhatTheyHold) {
  struct Case {
    int exercise;
    std::string first;  // the first try
    std::string hint;
  };
  const Case cases[] = {
      {1, "0" + kEnter, "小さい"},
      {9, kEnter, "小さい"},
      {13, kEnter, "大きい"},
      {25, "0" + kEnter, ""},  // no miss: the entry waits again for a denominator
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exercise);
    messages.clear();
    int emptyColumn = -1;  // pixels drawn at the column of caption 1's part after the first try
    runWith(
        kCode, c.exercise, 7,
        [&](const platform::Canvas& s) {
          std::vector<std::string> entries = rightEntries(s);
          if (headerOf(s).find("]1/") != std::string::npos) entries.insert(entries.begin(), c.first);
          return entries;
        },
        3000,
        [&](size_t entry) {
          if (entry == 1 && emptyColumn < 0) emptyColumn = 335 - 100 + 1 - uprightPixels(400, 100, 335, 0);
        });
    EXPECT_EQ(v.RESULT, "合");
    if (c.hint.empty()) {
      EXPECT_EQ(soundsOf(kBuzzerMs), 0);
    } else {
      EXPECT_TRUE(saw(c.hint));
    }
    if (c.exercise == 1) EXPECT_EQ(emptyColumn, 0) << "no part drawn for 0";
    w.host.sounds.clear();
  }
}

// Mended: a device given up goes back to where the question began; the cup filled to the top, the
// tape cut to nothing and the arrow at 1 m, all wrong, no longer stand beside " まちがい ". A tape cut
// to nothing and given back a part by each try is the whole metre again.
TEST_F(Bunsu41, ADeviceGivenUpGoesBackToWhereTheQuestionBegan) {
  expectWrongTriesGoAtTheGiveUp(w,
                                {{10, repeated(kUp, 9) + kEnter, {445, 100, 595, 330}},
                                 {13, repeated(kLeft, 9) + kEnter, {75, 285, 465, 315}},
                                 {14, repeated(kLeft, 9) + kRight + kEnter, {430, 285, 465, 315}},
                                 {19, repeated(kRight, 10) + kEnter, {0, 264, 639, 296}}},
                                [this](int exercise) {
                                  seed(1);
                                  prepareRun(kCode, exercise);
                                  run();
                                });
}

}  // namespace
}  // namespace sora::test
