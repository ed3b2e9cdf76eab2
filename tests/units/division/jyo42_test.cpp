// JYO42: ways of thinking about a division, worked by a pupil at the screen.
#include <set>
#include <string>
#include <vector>

#include "records/layout.h"
#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/division/Jyo42.h"
#include "units/division/break_off.h"

namespace sora::test {
namespace {

using units::jyo42::Check;
using units::jyo42::Division;
using Kind = Check::Kind;

// --- Checks of the steps.

struct ChecksCase {
  const char* name;
  int caption;
  Division q;
  int firstAmount, bundle;
  std::array<double, 4> expected;
};

// Worked questions as the numbers steps 4 to 1 expect.
TEST(Jyo42Steps, TheWorkedQuestionsExpectTheirNumbers) {
  const ChecksCase cases[] = {
      {"36 ÷ 3, 4 each first", 1, {36, 3}, 4, 0, {12, 24, 8, 12}},
      {"48 ÷ 3 as 8 x 6", 3, {48, 3}, 0, 6, {0, 2, 16, 16}},
      {"56 ÷ 4 halved", 5, {56, 4}, 0, 0, {28, 7, 7, 14}},
      {"48 ÷ 4 by the divisor rule", 6, {48, 4}, 0, 0, {6, 0, 0, 12}},
      {"36 ÷ 3, the rest first", 7, {36, 3}, 0, 0, {6, 10, 2, 12}},
      {"36 ÷ 3, the tens first", 8, {36, 3}, 0, 0, {30, 10, 2, 12}},
      {"64 ÷ 4, the rest first", 7, {64, 4}, 0, 0, {24, 10, 6, 16}},
  };
  for (const ChecksCase& c : cases) {
    const auto checks = units::jyo42::checksOf(c.caption, c.q, c.firstAmount, c.bundle);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(checks[i].expected, c.expected[i]) << c.name << ", step " << 4 - i;
  }
  const auto rule = units::jyo42::checksOf(6, {48, 4});
  EXPECT_EQ(rule[1].kind, Kind::Text);
  EXPECT_EQ(rule[1].text, "÷2");
  EXPECT_EQ(rule[2].text, "x2");
  EXPECT_EQ(units::jyo42::checksOf(3, {48, 3}, 0, 6)[0].kind, Kind::Fact);
  const auto range = units::jyo42::checksOf(1, {36, 3})[0];
  EXPECT_EQ(range.kind, Kind::Range);
  EXPECT_EQ(range.text, "12");
}

// The first amount must be a whole number between 2 and the quotient; a fractional one would share
// the counters out by fractions and leave a group size of 0.
TEST(Jyo42Steps, OnlyAWholeFirstAmountBetweenTwoAndTheQuotientIsRight) {
  struct Case {
    const char* typed;
    Division q;
    bool right;
  };
  const Case cases[] = {{"3", {36, 3}, true},     {"11", {36, 3}, true},   {"03", {36, 3}, true},
                        {"11.", {48, 4}, true},   {"2", {36, 3}, false},   {"12", {36, 3}, false},
                        {"11.75", {48, 4}, false}, {"2.5", {36, 3}, false}, {"", {36, 3}, false}};
  for (const Case& c : cases) EXPECT_EQ(units::jyo42::firstAmountRight(c.typed, c.q), c.right) << c.typed;
}

// Every fact of one-digit factors whose product is a dividend of the pool has a factor that the
// divisor divides: the bundle size is always set.
TEST(Jyo42Steps, EveryFactOfThePoolHasABundle) {
  for (int r = 1; r <= 12; ++r) {
    const Division q = units::jyo42::poolRecord(r);
    for (int f1 = 1; f1 <= 9; ++f1)
      for (int f2 = 1; f2 <= 9; ++f2)
        if (f1 * f2 == q.dividend) EXPECT_TRUE(units::jyo42::bundleOf(f1, f2, q.divisor)) << q.dividend << " " << f1;
  }
  EXPECT_EQ(units::jyo42::bundleOf(4, 9, 3), 9);
  EXPECT_EQ(units::jyo42::bundleOf(6, 6, 3), 6);
  EXPECT_EQ(units::jyo42::bundleOf(4, 6, 2), 6);
  EXPECT_EQ(units::jyo42::bundleOf(6, 4, 2), 4);
  EXPECT_EQ(units::jyo42::recordsOf(5), 6);
  EXPECT_EQ(units::jyo42::recordsOf(8), 10);
  EXPECT_EQ(units::jyo42::recordsOf(2), 12);
  EXPECT_EQ(units::jyo42::questionCount(8, 12), 6);
  EXPECT_EQ(units::jyo42::questionCount(32, 12), 5);
  EXPECT_EQ(units::jyo42::questionCount(32, 77), 1);
}

// --- Runs.

// The division of the question, from its title line "[ ## ÷ # の計算 ]".
Division questionOn(const platform::Canvas& s) {
  const std::vector<int> n = numbersIn(s.rowText(1));
  return {n[0], n[1]};
}

// A factor of a two-digit dividend whose partner is a digit too.
int firstFactor(int dividend) {
  for (int f = 9; f >= 2; --f)
    if (dividend % f == 0 && dividend / f <= 9) return f;
  return 0;
}

// The number a pupil works out from the expression written left of the field on its row.
std::optional<int> worked(const platform::Canvas& s, Field f) {
  std::string left = s.textAt(0, f.row, f.col);
  if (numbersIn(left).size() < 2) left = s.rowText(f.row);  // "48 = _  + 18": the field within
  const std::vector<int> n = numbersIn(left);
  if (n.size() < 2) return std::nullopt;
  if (left.find("÷") != std::string::npos) return n[0] / n[1];
  if (left.find("－") != std::string::npos) return n[0] - n[1];
  if (left.find("＋") != std::string::npos) return n[0] + n[1];
  if (left.find(" x ") != std::string::npos) return n[0] * n[1];
  if (left.find("+") != std::string::npos) return n[0] - n[1];  // "36 = 30 +" and "36 =    + 6"
  return std::nullopt;
}

class Jyo42 : public UnitTest {
protected:
  // Keys at every open field: the first amount 3, the fact in two keys, the relations, and otherwise
  // the number worked out on the row.
  std::string keysFor(Field f, int firstAmount = 3) {
    const Division q = questionOn(screen());
    fields.push_back(f);
    if (f == Field{7, 2}) return std::to_string(firstAmount) + "\r";
    const bool factCaption = v.EXERCISE_NO >= 9 && v.EXERCISE_NO <= 16;
    if (factCaption && f == Field{7, 3}) return std::to_string(firstFactor(q.dividend));
    if (factCaption && f == Field{11, 3}) return std::to_string(q.dividend / firstFactor(q.dividend));
    if (f == Field{9, 4}) return "/2\r";
    if (f == Field{13, 4}) return "*2\r";
    return std::to_string(worked(screen(), f).value_or(99)) + "\r";
  }
  void readingPupil() {
    pupil([this](std::optional<Field> f) { return f ? keysFor(*f) : std::string(); }, "_");
  }
  std::vector<Field> fields;
};

class Jyo42Captions : public Jyo42, public ::testing::WithParamInterface<int> {};

TEST_P(Jyo42Captions, APupilWhoReadsTheScreenWorksEveryStepAndPasses) {
  const int exercise = GetParam();
  seed(exercise);
  prepareRun("JYO42", exercise);
  readingPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  const bool fact = exercise >= 9 && exercise <= 16;
  // Four answers a question; the fact takes two fields.
  EXPECT_EQ(fields.size(), size_t((fact ? 5 : 4) * units::jyo42::questionCount(exercise, 12)));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  const int seconds = book();
  EXPECT_EQ(record("JYO42"), passRecord(exercise, seconds));
}

INSTANTIATE_TEST_SUITE_P(Levels, Jyo42Captions, ::testing::Values(1, 8, 9, 16, 17, 21, 25, 29, 32),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// Pupil 77 works 48 ÷ 3 once; the conclusion pauses 10 seconds and no closing pause follows.
// The unit keeps the hint mode 0: every step given up shows "答は" and its answer text (a number, the
// quotient of a range, a relation "÷2" or "x2"), whatever the unit before left, but the fact of
// captions 3 and 4, which has no answer text: " まちがい ", its two keys taken away.
TEST_F(Jyo42, EveryStepShowsItsAnswerTextTheFactMachigai) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, 1,
                     caption == 3 || caption == 4 ? GiveUpShows::Mistake : GiveUpShows::Answer});
  for (const int answer : {2, 3, 4}) cases.push_back({exerciseOf(6, answer), answer, 1, GiveUpShows::Answer});
  cases.push_back({exerciseOf(3, 2), 2, 1, GiveUpShows::Answer});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("JYO42", exercise);
    run();
  });
}

TEST_F(Jyo42, Pupil77WorksFortyEightByThreeOnceWithATenSecondPause) {
  seed(70);
  prepareRun("JYO42", 17, 77);
  double lastAnswer = 0;
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    EXPECT_EQ(screen().rowText(1), "[ 48 ÷ 3 の計算 ]");
    lastAnswer = w.host.clock();
    return keysFor(*f);
  }, "_");
  run();
  EXPECT_EQ(fields.size(), 4u);
  EXPECT_EQ(v.RESULT, "合");
  const double pause = w.host.clock() - lastAnswer;
  EXPECT_GE(pause, 10);
  EXPECT_LT(pause, 12);
  EXPECT_EQ(text(1, 8, 6), "だから");
  EXPECT_EQ(text(0, 9, 13), " 48 ÷ 3 = 16");
}

// Captions 1 and 2 with 36 ÷ 3 and a first amount of 4 (the question of pupil 77 is 48 ÷ 3: with 4
// each, 36 are left, 12 each, 16 in all). The first sharing fills the upper boxes, the second the
// lower ones, and the conclusion adds them.
TEST_F(Jyo42, TakingTheSameNumberEachTwiceAddsUpToTheQuotient) {
  seed(71);
  prepareRun("JYO42", 1, 77);
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    if (f == Field{12, 4}) {
      EXPECT_EQ(text(2, 4, 9), "48 － 12=");
      for (int box = 0; box < 3; ++box)
        for (int m = 0; m < 4; ++m) EXPECT_EQ(pixel(362 + 80 * box + 9, 187 - 16 * m + 6), 13) << box;
      EXPECT_EQ(pixel(362 + 9, 187 - 16 * 4 + 6), 0);
    }
    if (f == Field{12, 6}) EXPECT_EQ(text(2, 6, 9), "36 ÷ 3 =");
    if (f == Field{12, 8}) {
      EXPECT_EQ(text(2, 8, 9), " 4 ＋12 =");
      w.keepScreen("division-jyo42_sharing");
    }
    return keysFor(*f, 4);
  }, "_");
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(2, 10, 12), "48 ÷ 3 = 16");
}

// 48 ÷ 3 typed as 8 x 6: six bundles of 8 in three group boxes of two bundles; no conclusion.
TEST_F(Jyo42, TheFactLaysTheCountersOutInBundles) {
  seed(72);
  prepareRun("JYO42", 9, 77);
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    if (f == Field{7, 3}) return "8";
    if (f == Field{11, 3}) return "6";
    if (f == Field{12, 5}) {
      EXPECT_EQ(text(2, 5, 8), "6 ÷ 3 =");
      for (int c = 0; c < 6; ++c) {
        for (int m = 0; m < 8; ++m) EXPECT_EQ(pixel(360 + 30 * c + 9, 200 - 16 * m - 6), 13) << c << " " << m;
        EXPECT_EQ(pixel(360 + 30 * c + 9, 200 - 16 * 8 - 6), 0) << c;
      }
      EXPECT_EQ(pixel(354, 150), 11);  // the first group box's left edge
      EXPECT_EQ(pixel(354 + 60, 150), 11);
      w.keepScreen("division-jyo42_bundles");
    }
    if (f == Field{12, 7}) EXPECT_EQ(text(2, 7, 8), " 8 x 2 =");
    return keysFor(*f);
  }, "_");
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(1, 9, 9), "48 ÷ 3 =");
  EXPECT_EQ(text(1, 10, 6), "      ");  // no conclusion
}

// The fact entry: backspace or the left arrow asks the first factor again, Enter is passed over,
// a letter is shown and passed over, ":" is 0 (a wrong fact, told "もういちど"), and three wrong facts give " まちがい ",
// after which neither factor of the last stands.
TEST_F(Jyo42, TheFactEntryTakesTwoKeysAndCanBeCorrected) {
  seed(73);
  prepareRun("JYO42", 9, 77);
  std::vector<std::string> hints;
  int second = 0;
  // A letter at the second factor takes the cursor's place: the pupil looks there too.
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    std::optional<Field> f = findCursor(screen(), "_");
    if (!f && text(11, 3, 1) == "a") f = Field{11, 3};
    if (!f) return;
    if (*f == Field{7, 3}) {
      host.type("7");
      return;
    }
    ++second;
    if (second == 1) {
      host.type("\b");  // the first factor again
    } else if (second == 2) {
      host.type("\r");  // no glyph: the cursor stays, and the pupil sees it again
    } else if (second == 3) {
      EXPECT_EQ(*f, (Field{11, 3}));
      host.type("a");
    } else if (second == 4) {
      host.type("\x1d");  // the left arrow: the first factor again
    } else {
      hints.push_back(rt::trim(text(30, 0, 10)));
      host.type(":");
    }
  });
  forgetRowZero();
  run();
  const std::vector<std::string> giveUps = giveUpsShown();
  EXPECT_EQ(second, 7);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(hints, (std::vector<std::string>{"", "もういちど", "もういちど"}));
  ASSERT_EQ(giveUps.size(), 1u);
  EXPECT_NE(giveUps[0].find("まちがい"), std::string::npos);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(text(7, 3, 1), " ");
  EXPECT_EQ(text(11, 3, 1), " ");
}

// The range step's hints: a first amount that is too large (the quotient itself too) is "大きい",
// too small "小さい", and the third miss shows the quotient.
TEST_F(Jyo42, AFirstAmountOutOfItsRangeIsToldLargerOrSmaller) {
  seed(74);
  prepareRun("JYO42", 1, 77);  // 48 ÷ 3
  std::vector<std::string> hints;
  const char* tries[] = {"16", "2", "1"};
  size_t at = 0;
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    EXPECT_EQ(*f, (Field{7, 2}));
    if (at > 0) hints.push_back(rt::trim(text(30, 0, 10)));
    return at < 3 ? std::string(tries[at++]) + "\r" : std::string("\x1b");
  }, "_");
  forgetRowZero();
  run();
  const std::vector<std::string> giveUps = giveUpsShown();
  EXPECT_EQ(hints, (std::vector<std::string>{"大きい", "小さい"}));
  EXPECT_EQ(v.RESULT, "不");
  ASSERT_EQ(giveUps.size(), 1u);
  EXPECT_NE(giveUps[0].find("答は16"), std::string::npos) << giveUps[0];
}

// Caption 6: only "÷2" and then "x2" are right; a wrong relation is told "もういちど" and given up
// with the relation.
TEST_F(Jyo42, TheRelationsOfTheDivisorRuleAreTextAndGivenUpAsText) {
  seed(75);
  prepareRun("JYO42", 21, 77);
  std::vector<std::string> hints;
  int atRelation = 0;
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    if (f != Field{9, 4}) return keysFor(*f);
    if (atRelation > 0) hints.push_back(rt::trim(text(30, 0, 10)));
    const char* wrong[] = {"2\r", "*2\r", "/3\r"};
    EXPECT_EQ(text(8, 0, 22), "↓の関係は「x○,÷○」");
    return wrong[atRelation++];
  }, "_");
  forgetRowZero();
  run();
  const std::vector<std::string> giveUps = giveUpsShown();
  EXPECT_EQ(atRelation, 3);
  EXPECT_EQ(hints, (std::vector<std::string>{"もういちど", "もういちど"}));
  ASSERT_EQ(giveUps.size(), 1u);
  EXPECT_NE(giveUps[0].find("答は÷2"), std::string::npos) << giveUps[0];
}

// Captions 7 and 8: the tens go into their box and the rest into its own; each share box gets a
// column of ten, then a column of the rest's share.
TEST_F(Jyo42, BlocksOfTenAreSharedAColumnEachThenTheRest) {
  for (int exercise : {25, 29}) {
    seed(76);
    prepareRun("JYO42", exercise, 77);  // 48 ÷ 3: 30 and a rest of 18
    pupil([&](std::optional<Field> f) -> std::string {
      if (!f) return "";
      if (f->row == 3) {
        if (exercise == 25)
          EXPECT_EQ(text(1, 3, 9), "48 = 30 +");
        else
          EXPECT_EQ(text(9, 3, 4), "+ 18");
        // The box filled first: the tens (three columns of ten) or the rest (10 and 8).
        const int columns = exercise == 25 ? 3 : 2;
        for (int c = 0; c < columns; ++c) EXPECT_EQ(pixel(360 + 120 * (exercise == 25 ? 0 : 1) + 30 * c + 9, 194), 13);
      }
      if (f->row == 6) {
        for (int box = 0; box < 3; ++box)
          for (int m = 0; m < 10; ++m) EXPECT_EQ(pixel(360 + 80 * box + 9, 400 - 16 * m - 6), 13);
      }
      if (f->row == 8) {
        for (int box = 0; box < 3; ++box)
          for (int m = 0; m < 6; ++m) EXPECT_EQ(pixel(390 + 80 * box + 9, 400 - 16 * m - 6), 13);
        EXPECT_EQ(text(1, 8, 9), "10 ＋ 6 =");
        w.keepScreen("division-jyo42_tens_" + std::to_string(exercise));
      }
      return keysFor(*f);
    }, "_");
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(text(0, 10, 13), " 48 ÷ 3 = 16");
  }
}

// Captions 5 and 6 draw from the six records with divisors 3 and 4, never one twice.
TEST_F(Jyo42, HalvesAndTheRuleTakeDivisorsThreeAndFourOnce) {
  for (int exercise : {20, 24}) {
    seed(77 + exercise);
    prepareRun("JYO42", exercise);
    std::set<std::pair<int, int>> seen;
    pupil([&](std::optional<Field> f) -> std::string {
      if (!f) return "";
      const Division q = questionOn(screen());
      EXPECT_TRUE(q.divisor == 3 || q.divisor == 4) << q.divisor;
      seen.insert({q.dividend, q.divisor});
      return keysFor(*f);
    }, "_");
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(seen.size(), 5u);
  }
}

TEST_F(Jyo42, EscAndTheTimeLimitEndTheRun) {
  seed(80);
  prepareRun("JYO42", 5);
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    return fields.size() == 2 ? std::string("\x1b") : keysFor(*f);
  }, "_");
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  int seconds = book();
  EXPECT_EQ(record("JYO42"), failRecord(seconds));

  // The first question is finished past the limit; the run ends at the top of the next.
  fields.clear();
  seed(81);
  prepareRun("JYO42", 5, 12, 5);
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    w.host.after(2);
    return keysFor(*f);
  }, "_");
  run();
  EXPECT_EQ(fields.size(), 4u);
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
}

// Esc at a key of the fact that captions 3 and 4 ask as two keys: at its first factor, or at its
// second once the first is typed. The run is broken off there and a failed run is booked; nothing
// was missed, so the result stands passed.
struct FactEsc {
  const char* name;
  int exercise;
  Field escAt;     // the first factor (7,3) or the second (11,3)
  int occurrence;  // Esc the occurrence-th time the pupil sees that cell
};

void PrintTo(const FactEsc& c, std::ostream* os) { *os << c.name; }

class Jyo42FactEsc : public Jyo42, public ::testing::WithParamInterface<FactEsc> {};

TEST_P(Jyo42FactEsc, EscAtEitherKeyOfTheFactBreaksTheRunOff) {
  const FactEsc& c = GetParam();
  seed(90 + c.exercise);
  prepareRun("JYO42", c.exercise);
  int seenAt = 0;
  bool escaped = false, askedAfterEsc = false;
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    if (escaped) {
      if (!askedAfterEsc) ADD_FAILURE() << "the cursor stands at (" << f->col << "," << f->row << ") after Esc";
      askedAfterEsc = true;
      return "";  // the script runs dry
    }
    if (*f == c.escAt && ++seenAt == c.occurrence) {
      escaped = true;
      return kEscKey;
    }
    return keysFor(*f);
  }, "_");
  run();
  ASSERT_TRUE(escaped);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  const int seconds = book();
  EXPECT_EQ(record("JYO42"), failRecord(seconds));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Jyo42FactEsc,
    ::testing::Values(FactEsc{"FirstFactorCaption3", 9, {7, 3}, 1}, FactEsc{"SecondFactorCaption3", 10, {11, 3}, 1},
                      FactEsc{"SecondFactorCaption4", 13, {11, 3}, 1},
                      FactEsc{"SecondFactorOfTheThirdQuestion", 16, {11, 3}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
