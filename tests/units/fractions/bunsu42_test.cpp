// BUNSU42 (grade-4 fractions (2)): the questions over many draws, the mixed-number entry and the
// checks on their edge cases, and pupils at the screen who fill, shorten, count cups and tapes, tell
// kinds of fractions, point, add and take away mixed numbers, miss, give up and break off.
#include <string>
#include <vector>

#include "measures_pupil.h"
#include "platform/keys.h"
#include "support/answer_pupil.h"
#include "support/wrong_try.h"
#include "units/fractions/Bunsu42.h"

namespace sora::test {
namespace {

using namespace fractions;
using units::fractions::KeyEntryState;
using units::kit::Fraction;
using units::kit::KeyAct;
namespace unit = units::bunsu42;
using unit::Kind;

constexpr char kCode[] = "BUNSU42";

Fraction mixed(int w, int n, int d) { return *units::kit::add(Fraction(w), fraction(n, d)); }

// --- The questions.

TEST(Bunsu42Questions, StayInTheirRangesOverManyDraws) {
  rt::Rng rng;
  for (int draw = 0; draw < 3000; ++draw) {
    rng.reseed(draw);
    Orders o(rng);
    for (auto* order : {&o.a, &o.b, &o.c}) (*order)[10] = int16_t(draw % 12);
    const int q = draw % 9 + 1, level = draw % 4 + 1;
    for (int caption = 1; caption <= 8; ++caption) {
      SCOPED_TRACE(testing::Message() << "caption " << caption << " level " << level << " draw " << draw);
      // Captions 7 and 8 ask at most 7 questions, so that q + 1 stays within the orders drawn.
      const unit::Question x = unit::pickQuestion(caption, level, caption >= 7 ? q % 7 + 1 : q, o.a, o.b, o.c);
      const Fraction first = unit::firstValue(caption, x);
      switch (caption) {
        case 1:
        case 2:
        case 6:
          if (caption == 6)
            EXPECT_TRUE(x.b == 2 || x.b == 5 || x.b == 10);
          else
            EXPECT_TRUE(x.b >= 2 && x.b <= 9);
          EXPECT_TRUE(x.a >= 1 && x.a < x.b);
          break;
        case 3:
        case 4:
          EXPECT_TRUE(x.b >= 2 && x.b <= 7 && x.a >= 1 && x.a < x.b && x.w >= 0 && x.w <= 6);
          EXPECT_EQ(unit::wholeAsked(caption, x), x.w);
          break;
        case 5:
          EXPECT_TRUE(x.b >= 2 && x.b <= 9 && x.a >= 1);
          EXPECT_EQ(x.kind == Kind::Proper, x.a < x.b && x.w == 0);
          if (x.kind == Kind::Improper) EXPECT_TRUE(x.a >= x.b && (x.a == x.b || x.a % x.b != 0));
          if (x.kind == Kind::Mixed) EXPECT_TRUE(x.w >= 1 && x.a >= 1 && x.a < x.b && x.w * x.b + x.a <= 9);
          if (level >= 3) EXPECT_NE(x.kind, Kind::Proper);
          break;
        case 7:
          EXPECT_TRUE(x.b >= 4 && x.b <= 9 && x.w <= 2 && x.w2 <= 2 && x.a >= 1 && x.a2 >= 1);
          EXPECT_FALSE(first.whole()) << "the sum has a fraction part";
          if (level <= 2) EXPECT_LT(x.a + x.a2, x.b) << "no carry";
          EXPECT_EQ(unit::wholeAsked(caption, x), int(first.numerator() / first.denominator()));
          break;
        default:
          EXPECT_TRUE(x.b >= 3 && x.b <= 9 && x.a >= 1 && x.a < x.b && x.a2 >= 1 && x.a2 < x.b && x.a != x.a2);
          EXPECT_GE(mixed(x.w, x.a, x.b), mixed(x.w2, x.a2, x.b)) << "the first is never below the second";
          EXPECT_GT(first, Fraction(0));
          EXPECT_EQ(unit::wholeAsked(caption, x), int(first.numerator() / first.denominator()));
          break;
      }
    }
  }
}

// Caption 5's kinds, as the orders draw them: m = ORDER_A(q) (plus d at levels 3 and 4) over
// d = ORDER_B(q) MOD 8 + 2.
TEST(Bunsu42Questions, TheKindsOfFractions) {
  struct Case {
    int level, orderA, orderB;
    int w, a, b;
    Kind kind;
    int wholeOfConversion;
  };
  const Case cases[] = {
      {1, 4, 2, 0, 4, 4, Kind::Improper, 1},  // 4/4
      {1, 9, 1, 0, 10, 3, Kind::Improper, 3},  // 9/3 shown as 10/3
      {1, 6, 1, 2, 1, 3, Kind::Mixed, 0},  // 6/3 shown as 2 1/3
      {1, 2, 3, 0, 2, 5, Kind::Proper, 0},
      {3, 7, 0, 0, 9, 2, Kind::Improper, 4},  // 7 + 2 = 9/2, converted to 4 1/2
      {3, 1, 3, 1, 1, 5, Kind::Mixed, 0},  // 1 + 5 = 6/5, shown as 1 1/5, converted to 6/5
  };
  for (const Case& c : cases) {
    rt::Rng rng;
    Orders o(rng);
    o.a[1] = int16_t(c.orderA);
    o.b[1] = int16_t(c.orderB);
    const unit::Question x = unit::pickQuestion(5, c.level, 1, o.a, o.b, o.c);
    SCOPED_TRACE(testing::Message() << c.orderA << " over " << c.orderB);
    EXPECT_EQ(std::vector<int>({x.w, x.a, x.b}), std::vector<int>({c.w, c.a, c.b}));
    EXPECT_EQ(x.kind, c.kind);
    EXPECT_EQ(unit::firstValue(5, x), Fraction(int(c.kind)));
    EXPECT_EQ(unit::secondValue(5, x), mixed(c.w, c.a, c.b));
    EXPECT_EQ(unit::wholeAsked(5, x), c.wholeOfConversion);
  }
}

// Captions 3 and 8 on their edges: no whole part, one whole, a borrow.
TEST(Bunsu42Questions, WholePartsAndBorrowing) {
  rt::Rng rng;
  Orders o(rng);
  o.b[1] = 7;  // w = 0
  o.b[2] = 1;  // w = 1
  EXPECT_EQ(unit::wholeAsked(3, unit::pickQuestion(3, 1, 1, o.a, o.b, o.c)), 0);
  EXPECT_EQ(unit::wholeAsked(3, unit::pickQuestion(3, 1, 2, o.a, o.b, o.c)), 1);
  // 3 2/5 - 1 3/5 at level 3: b = 5 (ORDER_A 1), a1 2 (ORDER_C 0), a2 3 (ORDER_B 2), so a borrow;
  // w1 = 1 + ORDER_A(2) MOD 5 = 3, w2 = ORDER_C(2) MOD 3 = 1.
  o.a[1] = 1, o.c[1] = 0, o.b[1] = 2, o.a[2] = 2, o.c[2] = 4;
  const unit::Question x = unit::pickQuestion(8, 3, 1, o.a, o.b, o.c);
  EXPECT_EQ(std::vector<int>({x.w, x.a, x.w2, x.a2, x.b}), std::vector<int>({3, 2, 1, 3, 5}));
  EXPECT_EQ(unit::firstValue(8, x), fraction(9, 5));
  EXPECT_EQ(unit::wholeAsked(8, x), 1) << "one less than 3 - 1";
}

// --- The mixed-number entry.

TEST(Bunsu42Entry, TheMixedNumberEntryKeyByKey) {
  namespace k = platform::key;
  const std::string esc = k::kEscStr, enter = k::kEnterStr;
  struct Case {
    const char* name;
    bool whole;
    std::vector<std::string> keys;
    KeyAct last;
    std::optional<Fraction> value;
  };
  const Case cases[] = {
      {"1 2/3", true, {"1", "3", "2", enter}, KeyAct::HandedIn, mixed(1, 2, 3)},
      {"0 and 5/3 for 1 2/3", true, {"0", "3", "5", " "}, KeyAct::HandedIn, fraction(5, 3)},
      {"no whole part asked", false, {"4", "3", enter}, KeyAct::HandedIn, fraction(3, 4)},
      {"a letter at the whole part changes nothing", true, {"x", "2", "5", "1", enter}, KeyAct::HandedIn, mixed(2, 1, 5)},
      {"a zero denominator is asked again", true, {"1", "0", "4", "1", enter}, KeyAct::HandedIn, mixed(1, 1, 4)},
      {"a letter at the denominator goes back to the whole part, even when none is asked", false,
       {"x", "2", "3", "1", enter}, KeyAct::HandedIn, mixed(2, 1, 3)},
      {"a letter at the numerator goes back to the denominator", true, {"1", "3", "x", "4", "3", enter},
       KeyAct::HandedIn, mixed(1, 3, 4)},
      {"another key at the hand-in starts again", true, {"1", "3", "2", "x", "2", "3", "1", enter},
       KeyAct::HandedIn, mixed(2, 1, 3)},
      {"Esc at the whole part", true, {esc}, KeyAct::BrokenOff, {}},
      {"Esc at the denominator", false, {esc}, KeyAct::BrokenOff, {}},
      {"Esc at the numerator", true, {"1", "3", esc}, KeyAct::BrokenOff, {}},
      {"Esc at the hand-in starts again, then ends", true, {"1", "3", "2", esc, esc}, KeyAct::BrokenOff, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto entry = unit::mixedNumberEntry(0, 0, c.whole);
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

// The entry as a kit input says how a pupil types a value at it: a fraction as it is written, one
// digit a stage, or other digits worth it; nothing for what no digits make.
TEST(Bunsu42Entry, ItsInputTypesAValueADigitAStage) {
  struct Case {
    const char* value;
    bool whole;
    std::string keys;  // without Enter; empty: none
  };
  const Case cases[] = {
      {"1 2/3", true, "132"},  {"3/4", false, "43"},  {"4/8", false, "84"}, {"5/3", true, "035"},
      {"2", false, "12"},      {"2*", true, ""},      {"19", true, ""},     {"3/0", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const auto entry = unit::mixedNumberEntry(0, 0, c.whole);
    KeyEntryState state;
    const std::string keys = units::fractions::keyEntryInput(entry, state).keys(c.value);
    EXPECT_EQ(keys, c.keys.empty() ? "" : c.keys + platform::key::kEnterStr);
  }
  EXPECT_EQ(units::fractions::writtenIn(unit::mixedNumberEntry(0, 0, true), fraction(7, 3)), "2 1/3");
  EXPECT_EQ(units::fractions::writtenIn(unit::mixedNumberEntry(0, 0, false), fraction(6, 8)), "6/8");
}

// --- Pupils at the screen.

// The fraction to make or to place, at column 16.
Frac shown(const platform::Canvas& s) { return {numberAt(s, 16, 2, 3), numberAt(s, 16, 4, 3)}; }

// A mixed number read off caption 3's cups: the full cups stand left of the cup filled in part,
// whose parts alone are marked by dotted lines (the last at row 186, 16 pixels in from its left);
// its liquid rises from row 426.
Frac cupsShown(const platform::Canvas& s, int& whole) {
  int left = 640;
  for (int y = 184; y <= 188; ++y)
    for (int x = 0; x < left; ++x)
      if (s.point(x, y) == 14) left = x;
  whole = int((left - 16 - 200) / 40.0 + 0.5);
  const int x = 200 + 40 * whole + 60;
  int lines = 0, top = 426;
  for (int y = 150; y <= 426; ++y) {
    if (s.point(x, y) == 14 || s.point(x + 1, y) == 14) ++lines;
    if ((s.point(x, y) == 3 || s.point(x + 1, y) == 3) && y < top) top = y;
  }
  const double h = 240.0 / lines;
  return {int((426 - top) / h + 0.5), lines};
}

// The same off caption 4's tapes: whole metres 400 pixels long, then the part, its ticks dotted.
Frac tapesShown(const platform::Canvas& s, int& whole) {
  whole = 0;
  while (s.point(16 + 399, 234 + 28 * whole) == 3) ++whole;
  const int y = 234 + 28 * whole;
  int ticks = 0;
  for (int x = 10; x <= 420; ++x)
    if (s.point(x, y + 6) == 14 || s.point(x, y + 7) == 14 || s.point(x, y + 8) == 14) {
      ++ticks;
      x += 3;
    }
  int length = 0;
  while (s.point(17 + length, y + 3) == 3 || s.point(17 + length, y + 3) == 14) ++length;
  const int b = ticks - 1;
  return {int((length + 1) * b / 400.0 + 0.5), b};
}

// The keys of a mixed number: the whole part when it is asked, the denominator, the numerator.
std::string mixedKeys(int whole, const Frac& f, bool wholeAsked) {
  return (wholeAsked ? std::to_string(whole) : "") + std::to_string(f.d) + std::to_string(f.n) + kEnter;
}
std::string mixedKeys(const Frac& value) {
  return mixedKeys(value.n / value.d, {value.n % value.d, value.d}, value.n >= value.d);
}

Frac sumShown(const platform::Canvas& s) {
  const int a1 = numberAt(s, 9, 2, 3), w1 = numberAt(s, 6, 3, 1), b = numberAt(s, 9, 4, 3);
  const int a2 = numberAt(s, 18, 2, 3), w2 = numberAt(s, 16, 3, 1);
  const int first = w1 * b + a1, second = w2 * b + a2;
  return {captionShown(s) == 7 ? first + second : first - second, b};
}

std::vector<std::string> rightEntries(const platform::Canvas& s) {
  const Frac f = shown(s);
  switch (captionShown(s)) {
    case 1: return {repeated(kUp, f.n) + kEnter};
    case 2: return {repeated(kLeft, f.d - f.n) + kEnter};
    case 3: {
      int w = 0;
      const Frac part = cupsShown(s, w);
      return {mixedKeys(w, part, w != 0)};
    }
    case 4: {
      int w = 0;
      const Frac part = tapesShown(s, w);
      return {mixedKeys(w, part, w != 0)};
    }
    case 5: {
      const int w = numberAt(s, 5, 3, 3), m = numberAt(s, 9, 2, 4), d = numberAt(s, 9, 4, 3);
      const int kind = w != 0 ? 3 : m < d ? 1 : 2;
      std::vector<std::string> keys = {std::to_string(kind) + kEnter};
      if (exerciseShown(s) >= 19)
        keys.push_back(kind == 2 ? mixedKeys(m / d, {m % d, d}, true) : mixedKeys(0, {w * d + m, d}, false));
      return keys;
    }
    case 6: return {repeated(kRight, f.n * 10 / f.d) + kEnter, decimalOf(f.n, f.d) + kEnter};
    default: return {mixedKeys(sumShown(s))};
  }
}

class Bunsu42 : public OneKeyFractionTest {
protected:
  Bunsu42() : OneKeyFractionTest(4) {}
};

// The third miss gives a question up silently: its hint and buzzer were given, and no "答は" nor
// " まちがい " is added; the device or entry of the try is taken away, whatever hint mode the unit
// before left.
TEST_F(Bunsu42, EveryCaptionGivesAQuestionUpSilently) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, double(caption % 2 == 0), GiveUpShows::Silent});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("BUNSU42", exercise);
    run();
  });
}

TEST_F(Bunsu42, APupilWhoReadsTheScreenPassesEveryCaption) {
  passEveryCaption(kCode, {2, 6, 10, 14, 19, 22, 27, 31}, 420, rightEntries, unit::questionCount);
}

// The third miss gives the question up with no message and no pause: "大きい" or "小さい" after the
// buzzer each time, then nothing more; the run ends not passed. Mended: the last hint went on
// standing beside the entry given up, which no longer shows the try it told.
TEST_F(Bunsu42, TheThirdMissEndsTheQuestionSilently) {
  runWith(kCode, 29, 5, [](const platform::Canvas& s) {
    const Frac value = sumShown(s);
    const std::string wrong = mixedKeys({value.n + 1, value.d});
    return std::vector<std::string>{wrong, wrong, wrong};
  });
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(colorOf("大きい"), 6);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_FALSE(saw("まちがい"));
  EXPECT_FALSE(saw("答"));
  EXPECT_EQ(rt::trim(text(30, 0, 10)), "") << "the last hint goes with the try given up";
  EXPECT_EQ(bookedFor(kCode), failRecord(book()));
}

// Mended: the litre cup filled to the top and the metre of tape cut to nothing, both wrong, go back
// to where the question began when it is given up, and the last "大きい" or "小さい" goes with them;
// so does a tape cut to nothing and given back a part by each try, its ends as they stood.
TEST_F(Bunsu42, ADeviceGivenUpGoesBackToWhereTheQuestionBegan) {
  expectWrongTriesGoAtTheGiveUp(w,
                                {{2, repeated(kUp, 9) + kEnter, {445, 160, 595, 390}},
                                 {8, repeated(kLeft, 9) + kEnter, {20, 285, 410, 315}},
                                 {7, repeated(kLeft, 9) + kRight + kEnter, {376, 285, 412, 315}}},
                                [this](int exercise) {
                                  seed(1);
                                  prepareRun(kCode, exercise);
                                  run();
                                });
}

// Caption 5 hints with "もう一度"; its two steps count their misses together; at the conversion the
// whole part is asked when the improper fraction is shown.
TEST_F(Bunsu42, TheKindsAskAgainInKanji) {
  runWith(kCode, 19, 8, [](const platform::Canvas& s) {
    std::vector<std::string> keys = rightEntries(s);
    if (headerOf(s).find("]1/") != std::string::npos) keys.insert(keys.begin(), "4" + kEnter);
    return keys;
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(colorOf("もう一度"), 6);
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
}

// Devices confirmed at once: the litre cup answers 0 ("小さい"), the tape the whole metre
// ("大きい"), the arrow its place 0.
TEST_F(Bunsu42, DevicesConfirmedAtOnceAnswerWhatTheyHold) {
  struct Case {
    int exercise;
    std::string first;
    std::string hint;
  };
  const Case cases[] = {{1, kRight, "小さい"}, {5, kUp, "大きい"}, {21, "x", "小さい"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exercise);
    messages.clear();
    runWith(kCode, c.exercise, 7, [&](const platform::Canvas& s) {
      std::vector<std::string> entries = rightEntries(s);
      if (headerOf(s).find("]1/") != std::string::npos) entries.insert(entries.begin(), c.first);
      return entries;
    });
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_TRUE(saw(c.hint));
  }
}

// The decimal step replaces the question's "に" by "＝" before the field.
TEST_F(Bunsu42, TheDecimalIsAskedAfterTheEqualsSign) {
  std::string line;
  runWith(kCode, 21, 4, rightEntries, 3000, [&](size_t entry) {
    if (entry == 1 && line.empty()) line = text(19, 3, 7);
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(line, "   ＝ _");
}

// A decimal that is no number, the right tenths with "*" after them (".3*" where 0.3 is right), is
// told "もういちど" and puts no triangle on the line at 0.3: nothing changes beside the field's row
// and the message row (read as pixels, since the triangle is no text).
TEST_F(Bunsu42, ADecimalThatIsNoNumberMarksNothingOnTheLine) {
  QImage before;
  int changed = -1;
  std::string hint;
  runWith(kCode, 21, 4, [](const platform::Canvas& s) {
    std::vector<std::string> entries = rightEntries(s);
    entries[1] = entries[1].substr(1, 2) + "*" + kEnter;
    entries.push_back(kEscKey);
    return entries;
  }, 3000, [&](size_t entry) {
    if (entry == 1 && before.isNull()) before = screen().image().copy();
    if (entry == 2 && changed < 0) {
      changed = changedOutsideRows(before, screen().image(), {0, 3});
      hint = rt::trim(text(30, 0, 10));
    }
  });
  EXPECT_EQ(hint, "もういちど");
  EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace sora::test
