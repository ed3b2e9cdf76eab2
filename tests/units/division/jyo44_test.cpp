// JYO44: division by a two-digit divisor, worked by a pupil at the screen.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/division/Jyo44.h"
#include "units/kit/size_hint.h"

namespace sora::test {
namespace {

using units::jyo44::Ask;
using units::jyo44::Chooser;
using units::jyo44::Row;
using units::jyo44::Written;
using units::jyo44::WrittenStep;

// --- The written division, step by step.

struct StepRow {
  int counter;
  Ask ask;
  int expected = 0;
  int col = 0, row = 0;
};

void expectSteps(Row q, const std::vector<StepRow>& rows) {
  const std::vector<WrittenStep> steps = units::jyo44::writtenSteps(units::jyo44::writtenOf(q));
  const std::string name = std::to_string(q.a) + " ÷ " + std::to_string(q.b);
  ASSERT_EQ(steps.size(), rows.size()) << name;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string at = name + ", step " + std::to_string(rows[i].counter);
    EXPECT_EQ(steps[i].counter, rows[i].counter) << at;
    EXPECT_EQ(steps[i].ask, rows[i].ask) << at;
    if (rows[i].ask == Ask::Pass || rows[i].ask == Ask::Move) continue;
    EXPECT_EQ(steps[i].expected, rows[i].expected) << at;
    if (rows[i].ask != Ask::Place) EXPECT_EQ(Field(steps[i].col, steps[i].row), Field(rows[i].col, rows[i].row)) << at;
  }
}

TEST(Jyo44Steps, TheWorkedDivisionsAskTheirNumbersAtTheirPlaces) {
  // 316 ÷ 4 = 79 r 0: the quotient starts over the tens (k = 2); no tens partial products.
  expectSteps({316, 4}, {{13, Ask::Place, 2},
                         {12, Ask::Wide, 7, 9, 2},
                         {11, Ask::Number, 28, 29, 2},
                         {10, Ask::Pass},
                         {9, Ask::Wide, 28, 9, 4},
                         {8, Ask::Wide, 3, 9, 5},
                         {7, Ask::Wide, 6, 11, 5},
                         {6, Ask::Wide, 9, 11, 2},
                         {5, Ask::Number, 36, 29, 4},
                         {4, Ask::Pass},
                         {3, Ask::Wide, 36, 11, 6},
                         {2, Ask::Wide, 0, 11, 7},
                         {1, Ask::Move}});
  // One-digit quotients end with the move of step 7.
  expectSteps({96, 33}, {{13, Ask::Place, 1},
                         {12, Ask::Wide, 2, 9, 2},
                         {11, Ask::Number, 6, 29, 2},
                         {10, Ask::Number, 60, 29, 3},
                         {9, Ask::Wide, 66, 9, 4},
                         {8, Ask::Wide, 30, 9, 5},
                         {7, Ask::Move}});
  expectSteps({56, 14}, {{13, Ask::Place, 1},
                         {12, Ask::Wide, 4, 9, 2},
                         {11, Ask::Number, 16, 29, 2},
                         {10, Ask::Number, 40, 29, 3},
                         {9, Ask::Wide, 56, 9, 4},
                         {8, Ask::Wide, 0, 9, 5},
                         {7, Ask::Move}});
  // A divisor ending in 0 passes its ones partial products over.
  expectSteps({240, 20}, {{13, Ask::Place, 2},
                          {12, Ask::Wide, 1, 9, 2},
                          {11, Ask::Pass},
                          {10, Ask::Number, 20, 29, 3},
                          {9, Ask::Wide, 20, 9, 4},
                          {8, Ask::Wide, 4, 9, 5},
                          {7, Ask::Wide, 0, 11, 5},
                          {6, Ask::Wide, 2, 11, 2},
                          {5, Ask::Pass},
                          {4, Ask::Number, 40, 29, 5},
                          {3, Ask::Wide, 40, 11, 6},
                          {2, Ask::Wide, 0, 11, 7},
                          {1, Ask::Move}});
  // A second quotient digit 0: its products are 0 and the remainder is what was brought down.
  expectSteps({607, 56}, {{13, Ask::Place, 2},
                          {12, Ask::Wide, 1, 9, 2},
                          {11, Ask::Number, 6, 29, 2},
                          {10, Ask::Number, 50, 29, 3},
                          {9, Ask::Wide, 56, 9, 4},
                          {8, Ask::Wide, 4, 9, 5},
                          {7, Ask::Wide, 7, 11, 5},
                          {6, Ask::Wide, 0, 11, 2},
                          {5, Ask::Number, 0, 29, 4},
                          {4, Ask::Number, 0, 29, 5},
                          {3, Ask::Wide, 0, 11, 6},
                          {2, Ask::Wide, 47, 11, 7},
                          {1, Ask::Move}});
  // 85 ÷ 7, the demonstration's question: place 1, digits 1 and 2, products 7 and 14, remainder 1.
  expectSteps({85, 7}, {{13, Ask::Place, 2},
                        {12, Ask::Wide, 1, 7, 2},
                        {11, Ask::Number, 7, 29, 2},
                        {10, Ask::Pass},
                        {9, Ask::Wide, 7, 7, 4},
                        {8, Ask::Wide, 1, 7, 5},
                        {7, Ask::Wide, 5, 9, 5},
                        {6, Ask::Wide, 2, 9, 2},
                        {5, Ask::Number, 14, 29, 4},
                        {4, Ask::Pass},
                        {3, Ask::Wide, 14, 9, 6},
                        {2, Ask::Wide, 1, 9, 7},
                        {1, Ask::Move}});
}

// Every row of every list is one the steps can work: a quotient of one or two digits, whole in
// captions 1, 2 and 8.
TEST(Jyo44Lists, EveryRowHasAQuotientOfOneOrTwoDigits) {
  for (int exercise = 1; exercise <= 32; ++exercise)
    for (const Row& r : units::jyo44::listOf(exercise)) {
      const std::string name = "exercise " + std::to_string(exercise) + ": " + std::to_string(r.a) + " ÷ " +
                               std::to_string(r.b);
      EXPECT_GE(r.a / r.b, 1) << name;
      EXPECT_LT(r.a / r.b, 100) << name;
      if (exercise <= 8 || exercise >= 29) EXPECT_EQ(r.a % r.b, 0) << name;
    }
  EXPECT_EQ(units::jyo44::listOf(1).size(), 16u);
  EXPECT_EQ(units::jyo44::listOf(12).size(), 45u);
  EXPECT_EQ(units::jyo44::listOf(12)[15], (Row{336, 4}));
  EXPECT_EQ(units::jyo44::listOf(12).back(), (Row{840, 28}));
  EXPECT_EQ(units::jyo44::listOf(29)[0], (Row{15, 5, 100}));
}

TEST(Jyo44Place, TheArrowsMoveThePlaceWithinTheDividend) {
  const auto press = [](Chooser c, const std::string& key) { return units::jyo44::choosePlace(c, key); };
  Chooser c{0, 3};
  EXPECT_EQ(press(c, kLeft).state.k, 0);
  EXPECT_EQ(units::jyo44::placeName(c), "千");
  EXPECT_EQ(units::jyo44::quotientDigits(c), 4);
  c = press(press(c, kRight).state, kRight).state;
  EXPECT_EQ(c.k, 2);
  EXPECT_EQ(units::jyo44::placeName(c), "十");
  EXPECT_EQ(units::jyo44::quotientDigits(c), 2);
  EXPECT_EQ(units::jyo44::takenPart(316, c), 310);
  EXPECT_EQ(press(press(c, kRight).state, kRight).state.k, 3);
  EXPECT_EQ(press(c, kEnter).act, units::kit::KeyAct::HandedIn);
  EXPECT_EQ(press(c, kEscKey).act, units::kit::KeyAct::BrokenOff);
  EXPECT_EQ(units::jyo44::takenPart(316, {0, 3}), 0);
}

// The relations of caption 8 and their hints, where ÷100 is right, as the unit's own examples
// have them: the number without its sign is "大きい", a product "小さい"; only what names no divisor
// at all, or the right divisor written otherwise, is "もういちど".
TEST(Jyo44Rules, ARelationIsRightOnlyAsTheDivisionSignAndItsNumber) {
  using units::kit::HintWord;
  struct Case {
    const char* typed;
    HintWord hint;
  };
  const Case cases[] = {{"100", HintWord::Larger},  {"x100", HintWord::Smaller}, {"÷10", HintWord::Smaller},
                        {"÷1000", HintWord::Larger}, {"10", HintWord::Smaller},   {"x1000", HintWord::Smaller},
                        {"÷", HintWord::Again},      {"x", HintWord::Again},      {"x0", HintWord::Again},
                        {"2÷", HintWord::Again},     {"÷0100", HintWord::Again}};
  EXPECT_EQ(units::jyo44::relationOf(100), "÷100");
  for (const Case& c : cases) {
    EXPECT_NE(std::string(c.typed), units::jyo44::relationOf(100));
    EXPECT_EQ(units::jyo44::relationHint(c.typed, 100), c.hint) << c.typed;
  }
}

TEST(Jyo44Rules, TheTryColourFollowsTheMissesOfTheQuestion) {
  const int expected[] = {5, 5, 5, 6, 6, 6, 3, 3, 3};
  for (int misses = 0; misses <= 8; ++misses) EXPECT_EQ(units::jyo44::tryColor(misses), expected[misses]) << misses;
}

// --- Runs.

// The numbers a pupil reads off the written form: the divisor left of the bracket, the dividend.
struct Form {
  int divisor = 0, dividend = 0;
};
std::optional<Form> formOn(const platform::Canvas& s) {
  const std::vector<int> left = numbersIn(s.textAt(0, 3, 6)), right = numbersIn(s.textAt(6, 3, 10));
  if (left.empty() || right.empty()) return std::nullopt;
  return Form{left[0], right[0]};
}

// What a pupil who knows written division types at a field of captions 3 to 7: by the field's row
// and whether it stands over the first or the second digit of the quotient; at column 29 the
// product of the prompt left of it.
std::optional<std::string> writtenAnswer(const platform::Canvas& s, Field f) {
  const std::optional<Form> form = formOn(s);
  if (!form) return std::nullopt;
  const int a = form->dividend, b = form->divisor;
  const int digits = int(std::to_string(a).size()), places = int(std::to_string(a / b).size());
  const int k = digits - places + 1;
  const int scale = places == 2 ? 10 : 1;
  const int firstPart = a / scale, q1 = firstPart / b, r1 = firstPart - q1 * b;
  const int second = r1 * 10 + a % 10, q2 = second / b;
  if (f.col == 29) {
    const std::vector<int> n = numbersIn(s.textAt(19, f.row, 10));
    if (n.size() < 2) return std::nullopt;
    return std::to_string(n[0] * n[1]);
  }
  const bool first = f.col == 5 + 2 * k;
  if (!first && f.col != 7 + 2 * k) return std::nullopt;
  switch (f.row) {
    case 2: return std::to_string(first ? q1 : q2);
    case 4: return std::to_string(q1 * b);
    case 5: return std::to_string(first ? r1 : a % 10);
    case 6: return std::to_string(q2 * b);
    case 7: return std::to_string(second - q2 * b);
  }
  return std::nullopt;
}

// The sharing captions and the rule of division: the division written on the field's row, or the
// relation between the dividends (and divisors) of rows 4 and 8.
std::optional<std::string> barAnswer(const platform::Canvas& s, Field f) {
  if (f.row == 6) {
    const std::vector<int> big = numbersIn(s.rowText(4)), small = numbersIn(s.rowText(8));
    if (big.size() < 2 || small.size() < 2) return std::nullopt;
    return "/" + std::to_string(f.col < 10 ? big[0] / small[0] : big[1] / small[1]);
  }
  const std::vector<int> n = numbersIn(s.textAt(0, f.row, f.col));
  if (n.size() < 2) return std::nullopt;
  return std::to_string(n[0] / n[1]);
}

// The place a pupil picks with the arrow keys: the leading digits of the dividend that hold the
// divisor at least once.
std::string placeKeys(const platform::Canvas& s) {
  const std::optional<Form> form = formOn(s);
  if (!form) return "";
  const std::string digits = std::to_string(form->dividend);
  int k = 1;
  while (std::stoi(digits.substr(0, size_t(k))) < form->divisor) ++k;
  return repeated(kRight, k) + kEnter;
}

class Jyo44 : public UnitTest {
protected:
  // A pupil who answers every field and the place chooser; `twist` says what he types instead at
  // answer n (1, 2, ...), the place's keys included.
  void seatPupil(std::function<std::optional<std::string>(int, const std::string&)> twist = {}) {
    p.cursors = {"_", "＿"};
    p.answer = [this, twist](const platform::Canvas& s, Field f) -> std::optional<Typed> {
      const bool bars = s.textAt(1, 1, 4) == "あめ" || s.rowText(4).find("÷") != std::string::npos;
      const std::optional<std::string> right = bars ? barAnswer(s, f) : writtenAnswer(s, f);
      if (!right) {
        ADD_FAILURE() << "no question read at (" << f.col << "," << f.row << ")\n" << screenText(s);
        return Typed(kEscKey);
      }
      rights.push_back(*right);
      if (twist)
        if (auto other = twist(int(rights.size()), *right)) return Typed(*other);
      return Typed(*right);
    };
    p.onWait = [this, twist] {
      // The chooser waits with its question in row 1; he answers it once a try.
      if (screen().textAt(1, 1, 10) != "何の位から") return;
      if (!giveUpsShown().empty()) return;  // he reads the answer given up
      const std::pair<int, int> attempt{headerQuestion(screen()), int(v.MISS_COUNT)};
      if (attempt == lastChoice) return;
      lastChoice = attempt;
      std::string keys = placeKeys(screen());
      rights.push_back(keys);
      if (twist)
        if (auto other = twist(int(rights.size()), keys)) keys = *other;
      w.host.type(keys);
    };
    seat(p);
  }
  Pupil p;
  std::vector<std::string> rights;
  std::pair<int, int> lastChoice{-1, -1};
};

class Jyo44Captions : public Jyo44, public ::testing::WithParamInterface<int> {};

TEST_P(Jyo44Captions, APupilWhoReadsTheScreenPassesAndThePassIsBooked) {
  const int exercise = GetParam();
  seed(exercise);
  prepareRun("JYO44", exercise);
  seatPupil();
  run();
  EXPECT_EQ(v.NEXT_ACTION, "") << screenText(screen());
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  expectPassBooked("JYO44", exercise);
}

// Wrong every time: the third miss gives a sharing question up, the ninth a written or rule one,
// showing that step's answer; the run fails.
TEST_P(Jyo44Captions, TooManyMissesGiveTheStepUpAndFailTheRun) {
  const int exercise = GetParam();
  seed(exercise + 50);
  prepareRun("JYO44", exercise);
  seatPupil([](int, const std::string& right) -> std::optional<std::string> {
    if (right.find(kEnter) != std::string::npos) return kLeft + kEnter;  // the place: one too far left
    return wrongAnswer(right);
  });
  run();
  const size_t allowed = exercise <= 8 ? 3 : 9;
  EXPECT_EQ(rights.size(), allowed);
  EXPECT_EQ(soundsOf(kBuzzerMs), int(allowed));
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(headerQuestion(screen()), 1);
  EXPECT_FALSE(giveUpsShown().empty());
  expectFailBooked("JYO44");
}

INSTANTIATE_TEST_SUITE_P(EveryCaption, Jyo44Captions, ::testing::Values(1, 8, 9, 12, 13, 20, 21, 25, 29, 32),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// Pupil 77 takes the first rows as they are stored: exercise 12 begins with 84 ÷ 21, 13 ÷ 2, 62 ÷ 7.
TEST_F(Jyo44, Pupil77TakesTheFirstRowsInStoredOrder) {
  prepareRun("JYO44", 12, 77);
  std::vector<std::pair<int, int>> seen;
  seatPupil();
  p.onField = [&](int) {
    if (const std::optional<Form> f = formOn(screen()); f && (seen.empty() || seen.back() != std::pair(f->dividend, f->divisor)))
      seen.emplace_back(f->dividend, f->divisor);
  };
  run();
  EXPECT_EQ(v.RESULT, "合");
  const std::vector<std::pair<int, int>> first = {{84, 21}, {13, 2}, {62, 7}, {32, 5}};
  EXPECT_EQ(seen, first);
}

// Caption 3 asks the place and the first quotient digit; the rest writes itself, each number with
// a beep. Pupil 77's 84 ÷ 21, 13 ÷ 2 and 62 ÷ 7 have one-digit quotients: the product and the
// difference of each are written, 56 and 6 the last.
TEST_F(Jyo44, TheDemonstrationAsksTwoAnswersAndWritesTheRestWithABeep) {
  prepareRun("JYO44", 9, 77);
  seatPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(rights.size(), 6u);  // place and first digit, three questions
  EXPECT_EQ(w.host.beeps, 6);
  EXPECT_EQ(numberAt(screen(), 7, 4, 4), 56);
  EXPECT_EQ(numberAt(screen(), 7, 5, 4), 6);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// Exercise 9 draws from the 15 rows of its own list, never 336 ÷ 4 of exercise 12's.
TEST_F(Jyo44, ExerciseNineNeverShowsTheRowOfTheCombinedList) {
  std::set<std::pair<int, int>> seen;
  for (int s = 0; s < 10; ++s) {
    seed(400 + s);
    prepareRun("JYO44", 9);
    seatPupil();
    p.onField = [&](int) {
      if (const std::optional<Form> f = formOn(screen())) seen.emplace(f->dividend, f->divisor);
    };
    run();
    standUp();
  }
  EXPECT_EQ(seen.count({336, 4}), 0u);
  EXPECT_GT(seen.size(), 6u);
}

// Misses of a written question: the try's colour is 5, then 6 after the third, 3 after the sixth.
TEST_F(Jyo44, TheAnswerColourDarkensWithTheMissesOfTheQuestion) {
  seed(3);
  prepareRun("JYO44", 13);
  std::vector<int> colours;
  seatPupil([&](int n, const std::string& right) -> std::optional<std::string> {
    if (n == 1) return std::nullopt;  // the place
    colours.push_back(int(v.SYMBOL_COLOR));
    return wrongAnswer(right);
  });
  run();
  const std::vector<int> expected = {5, 5, 5, 6, 6, 6, 3, 3, 3};
  EXPECT_EQ(colours, expected);
  EXPECT_TRUE(sawInRowZero("大きい"));
}

// Every hint stands whole within the screen's forty columns, "もういちど" too: a try that is no
// number (exercise 1, 60 ÷ 10: "9", then "."), and a relation that names no divisor, its "÷" alone
// (caption 8, where "÷" and the number are right). Read in pixels: the canvas reaches past the
// screen, so the text of a cut word would read whole.
TEST_F(Jyo44, EveryHintStandsWholeOnTheScreen) {
  struct Case {
    int exercise;
    std::function<std::optional<std::string>(int n, const std::string& right)> twist;
  };
  const Case cases[] = {
      {1,
       [](int n, const std::string&) -> std::optional<std::string> {
         if (n == 1) return "9";
         if (n == 2) return ".";
         return std::nullopt;
       }},
      {29,
       [](int n, const std::string& right) -> std::optional<std::string> {
         if (n == 1 && right.rfind("/", 0) == 0) return std::string("/");
         return std::nullopt;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    int inkPastTheEdge = 0;
    watching = [&inkPastTheEdge](const platform::Canvas& s) {
      for (int y = 0; y < 33; ++y)
        for (int x = 641; x < 700; ++x) inkPastTheEdge += s.point(x, y) != 0 ? 1 : 0;
    };
    forgetRowZero();
    rights.clear();
    seed(c.exercise);
    prepareRun("JYO44", c.exercise);
    seatPupil(c.twist);
    run();
    standUp();
    const std::string shown = shownInRowZero("もういちど");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(rt::width(shown.substr(0, shown.find("もういちど"))), 30) << shown;
    EXPECT_EQ(inkPastTheEdge, 0);
    EXPECT_EQ(v.RESULT, "合");
  }
}

// Caption 8 as a pupil meets it (seed 1, exercise 29, where ÷10 is right): the number without its
// sign is told "大きい", the product ("*10", shown x10) "小さい", with a miss each; the right relation
// then passes.
TEST_F(Jyo44, ARelationWithoutItsSignOrAProductIsToldItsSize) {
  seed(1);
  prepareRun("JYO44", 29);
  std::vector<std::string> hints;
  seatPupil([&](int n, const std::string& right) -> std::optional<std::string> {
    if (n == 2) hints.push_back(rt::trim(screen().textAt(30, 0, 10)));
    if (n == 1) return right.substr(1);
    if (n == 2) return "*" + right.substr(1);
    if (n == 3) hints.push_back(rt::trim(screen().textAt(30, 0, 10)));
    return std::nullopt;
  });
  run();
  standUp();
  ASSERT_EQ(rights.size() >= 3 ? rights[0] : "", "/10");
  EXPECT_EQ(hints, (std::vector<std::string>{"大きい", "小さい"}));
  EXPECT_EQ(v.RESULT, "合");
}

// Caption 8's bars grow with the dividend: 150 ÷ 30 (shown as 1500 ÷ 300) would make its bar 750
// pixels long at 5 pixels a unit; it is drawn shorter, so that it ends at the window's edge and
// nothing of it stands past. A run of five questions that asks it is played.
TEST_F(Jyo44, TheLongestBarEndsWithinTheWindow) {
  bool asked = false;
  for (int seedNo = 1; seedNo <= 30 && !asked; ++seedNo) {
    seed(seedNo);
    prepareRun("JYO44", 32);
    int past = 0;
    seatPupil();
    // The window's drawing area ends at x 639; what is drawn past it stays on the canvas.
    p.onField = [&](int) {
      if (screen().rowText(4).find("1500 ÷") != std::string::npos) asked = true;
    };
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "合");
    for (int x = 640; x < platform::Canvas::kWidth; ++x)
      for (int y = 33; y < 480; ++y) past += screen().point(x, y) > 0 ? 1 : 0;
    EXPECT_EQ(past, 0) << "seed " << seedNo;
  }
  EXPECT_TRUE(asked);
}

// A try that is no number, at each kind of field: "." alone (the full-width cells take it), "2*" (a
// product's field takes "2x"; in the one full-width cell of the shares the "*" finds the cell full
// and wipes it, and Enter then waits on). Each is told "もういちど" with the buzzer. A "*" alone, which
// no digit cell takes, deletes: Enter on the empty cell tries nothing, no hint, no buzzer. Either
// way the picture under the question, the shares or the divisor's boxes, stays as it was.
TEST_F(Jyo44, ATryThatIsNoNumberIsToldAgainAndDrawsNothing) {
  struct Case {
    int exercise;
    int answer;  // the pupil's answer that is tried (the place is his first in a written caption)
    const char* typed;
    bool tried;
  };
  const Case cases[] = {{1, 1, "*", false}, {1, 1, ".", true}, {13, 2, "*", false}, {13, 2, ".", true},
                        {13, 3, "2*", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise) + ", " + c.typed + " at answer " +
                 std::to_string(c.answer));
    rights.clear();
    lastChoice = {-1, -1};
    seed(c.exercise);
    prepareRun("JYO44", c.exercise);
    QImage before;
    int changed = -1, buzzers = soundsOf(kBuzzerMs);
    std::string hint;
    seatPupil([&](int n, const std::string&) -> std::optional<std::string> {
      if (n == c.answer) {
        before = screen().image().copy();
        buzzers = soundsOf(kBuzzerMs);
        return std::string(c.typed);
      }
      if (n == c.answer + 1) {
        changed = 0;
        for (int y = 330; y < 480; ++y)
          for (int x = 0; x < 640; ++x) changed += before.pixel(x, y) != screen().image().pixel(x, y);
        hint = rt::trim(text(30, 0, 10));
        buzzers = soundsOf(kBuzzerMs) - buzzers;
        return kEscKey;
      }
      return std::nullopt;
    });
    run();
    standUp();
    EXPECT_EQ(hint, c.tried ? "もういちど" : "");
    EXPECT_EQ(buzzers, c.tried ? 1 : 0);
    EXPECT_EQ(changed, 0);
  }
}

// The place given up: the cursor stands over the right place and the place's name is told, in the
// give-up's colour; nothing stands where the last wrong place was.
TEST_F(Jyo44, APlaceGivenUpStandsAtTheRightPlaceInTheGiveUpsColour) {
  seed(60);
  prepareRun("JYO44", 13);
  seatPupil([](int, const std::string&) -> std::optional<std::string> { return kLeft + kEnter; });
  run();
  ASSERT_FALSE(rights.empty());
  const int k = int(std::count(rights[0].begin(), rights[0].end(), kRight[0]));
  EXPECT_EQ(pixel(80 + 32 * k, 80), units::kit::kGivenUpColor) << screenText(screen());
  EXPECT_EQ(pixel(80, 80), 0);  // the cursor of the last try, left of the dividend
  EXPECT_EQ(rt::trim(text(7, 2, 2)), "");
  EXPECT_EQ(screen().cellAt(26, 1).color, units::kit::kGivenUpColor);
}

// A place far to the left or a quotient digit too large makes the divisor's boxes many times as
// long as the dividend's bar: they run to the window's edge, their top and bottom lines cut there,
// and nothing of them is drawn past it (exercise 13: the place handed in at once, the thousands or
// hundreds; then the digit 9).
TEST_F(Jyo44, BoxesTooLongForTheWindowAreCutAtItsEdge) {
  seed(3);
  prepareRun("JYO44", 13);
  int past = 0, atTheEdge = 0;
  watching = [&](const platform::Canvas& s) {
    for (int y = 365; y <= 424; ++y)  // the dividend's bar and the divisor's row
      for (int x = 640; x < platform::Canvas::kWidth; ++x) past += s.point(x, y) > 0 ? 1 : 0;
    if (s.point(639, 396) == 14 && s.point(639, 424) == 14 && s.point(639, 410) == 0) ++atTheEdge;
  };
  seatPupil([&](int n, const std::string&) -> std::optional<std::string> {
    if (n == 1) return kEnter;  // the place left of the dividend
    if (n == 3) return std::string("9");
    return std::nullopt;
  });
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 2);
  EXPECT_GT(atTheEdge, 0);
  EXPECT_EQ(past, 0);
}

TEST_F(Jyo44, EscAtThePlaceChooserBreaksTheRunOff) {
  prepareRun("JYO44", 17);
  seatPupil([](int, const std::string&) -> std::optional<std::string> { return kEscKey; });
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  standUp();
  expectFailBooked("JYO44");
}

// Each question sets the hint mode 0: a give-up shows "答は" and the give-up text of the step asked
// (a quotient, a number of digits, "÷" and a divisor) in every caption, whatever the unit before left.
TEST_F(Jyo44, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("JYO44", exercise);
    run();
  });
}

}  // namespace
}  // namespace sora::test
