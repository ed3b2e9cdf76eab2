// JYO43: long division by a one-digit divisor, worked step by step by a pupil at the screen.
#include <set>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/division/Jyo43.h"
#include "units/division/Jyo43_pictures.h"
#include "units/division/long_division.h"

namespace sora::test {
namespace {

using units::jyo43::Division;
using units::jyo43::WorkStep;

// --- The steps of worked questions.

struct Row {
  int counter, expected, col, row;
  bool endsQuestion = false;
};

void expectSteps(int caption, Division q, const std::vector<Row>& rows) {
  const std::vector<WorkStep> steps = units::jyo43::stepsOf(caption, q);
  ASSERT_EQ(steps.size(), rows.size()) << q.dividend << " ÷ " << q.divisor;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string name = std::to_string(q.dividend) + " ÷ " + std::to_string(q.divisor) + ", step " +
                             std::to_string(rows[i].counter);
    EXPECT_EQ(steps[i].counter, rows[i].counter) << name;
    EXPECT_EQ(steps[i].expected, rows[i].expected) << name;
    EXPECT_EQ(Field(steps[i].col, steps[i].row), Field(rows[i].col, rows[i].row)) << name;
    EXPECT_EQ(steps[i].endsQuestion, rows[i].endsQuestion) << name;
  }
  EXPECT_TRUE(steps.back().last || steps.back().endsQuestion);
}

TEST(Jyo43Steps, ThreeDigitQuotientsAreWorkedPlaceByPlace) {
  expectSteps(8, {948, 7},
              {{12, 1, 4, 2}, {11, 7, 4, 4}, {10, 2, 4, 5}, {9, 4, 6, 5}, {8, 3, 6, 2}, {7, 21, 4, 6},
               {6, 3, 6, 7}, {5, 8, 8, 7}, {4, 5, 8, 2}, {3, 35, 6, 8}, {2, 3, 8, 9}});
  // A tens digit 0: its product 0 is asked under its own digit, and nothing is left after 412.
  expectSteps(7, {412, 4},
              {{12, 1, 4, 2}, {11, 4, 4, 4}, {10, 0, 4, 5}, {9, 1, 6, 5}, {8, 0, 6, 2}, {7, 0, 6, 6},
               {6, 1, 6, 7}, {5, 2, 8, 7}, {4, 3, 8, 2}, {3, 12, 6, 8}, {2, 0, 8, 9}});
  // A ones digit 0 ends the question at its "かける".
  const std::vector<WorkStep> zero = units::jyo43::stepsOf(7, {840, 4});
  EXPECT_EQ(zero[8].expected, 0);
  EXPECT_TRUE(zero[9].endsQuestion);
  EXPECT_STREQ(zero[9].label, "かける");
}

TEST(Jyo43Steps, TwoAndOneDigitQuotientsAndTheReasoningScreens) {
  expectSteps(5, {74, 3},
              {{7, 2, 4, 2}, {6, 6, 4, 4}, {5, 1, 4, 5}, {4, 4, 6, 5}, {3, 4, 6, 2}, {2, 12, 4, 6}, {1, 2, 6, 7}});
  EXPECT_TRUE(units::jyo43::stepsOf(4, {90, 9})[5].endsQuestion);
  expectSteps(1, {30, 4}, {{4, 7, 6, 2}, {3, 28, 4, 4}, {2, 2, 6, 5}});
  expectSteps(3, {36, 3}, {{4, 6, 11, 3}, {3, 10, 11, 5}, {2, 2, 12, 6}, {1, 12, 11, 7}});
  expectSteps(6, {484, 4}, {{8, 1, 14, 3}, {7, 100, 11, 2}, {6, 2, 14, 4}, {5, 20, 12, 3}, {4, 1, 13, 4}, {3, 121, 11, 5}});
}

// Operands over the whole range of the random numbers, the ends included: a quotient of the
// family's digits, the remainder 1..d-1 where the caption has one, a two-digit dividend below 100,
// and each step's number the written division's.
TEST(Jyo43Questions, OperandsStayInRangeAndTheStepsFollowTheWrittenDivision) {
  const double randoms[] = {0.0, 0.01, 0.2, 0.37, 0.5, 0.71, 0.9, 0.99999};
  for (int caption : {1, 2, 4, 5, 7, 8})
    for (double rd : randoms)
      for (double rq : randoms)
        for (int order = 1; order <= 10; ++order) {
          const Division q = units::jyo43::writtenQuestion(caption, rd, rq, order);
          const std::string name = "caption " + std::to_string(caption) + ": " + std::to_string(q.dividend) +
                                   " ÷ " + std::to_string(q.divisor);
          const int Q = q.quotient(), r = q.remainder();
          const bool exact = caption == 4 || caption == 7;
          EXPECT_EQ(r == 0, exact) << name;
          EXPECT_LT(r, q.divisor) << name;
          if (caption <= 2) {
            EXPECT_TRUE(Q >= 1 && Q <= 9 && q.dividend > 10 && q.dividend < 100) << name;
          } else if (caption <= 5) {
            EXPECT_TRUE(Q >= 10 && Q <= 99 && q.dividend < 100) << name;
          } else {
            EXPECT_TRUE(Q >= 102 && q.dividend < 1000) << name;
          }
          const auto places = units::division::placesOf(q.dividend, q.divisor);
          int quotient = 0;
          for (const auto& p : places) quotient = quotient * 10 + p.digit;
          EXPECT_EQ(quotient, Q) << name;
          EXPECT_EQ(places.back().difference, r) << name;
          const std::vector<WorkStep> steps = units::jyo43::stepsOf(caption, q);
          EXPECT_EQ(steps.front().expected, places.front().digit) << name;
          if (steps.back().last) EXPECT_EQ(steps.back().expected, r) << name;
        }
  // Divisor 9 with a quotient's random number of exactly 0 would give 9 x 11 + r.
  const Division nine = units::jyo43::writtenQuestion(5, 0.99, 0.0, 3);
  EXPECT_EQ(nine.divisor, 9);
  EXPECT_EQ(nine.quotient(), 10);
  EXPECT_EQ(units::jyo43::writtenQuestion(4, 0.99, 0.0, 3).dividend, 99);
  EXPECT_EQ(units::jyo43::writtenQuestion(4, 0.99, 0.5, 3).dividend, 90);
}

TEST(Jyo43Questions, TheListsHoldWhatTheirScreensDivide) {
  for (int row = 1; row <= 12; ++row) {
    const Division b = units::jyo43::listRow(3, row);
    EXPECT_EQ((b.dividend - 10 * b.divisor) % b.divisor, 0) << b.dividend;
  }
  for (int row = 1; row <= 24; ++row) {
    const Division a = units::jyo43::listRow(6, row);
    for (char c : std::to_string(a.dividend)) EXPECT_EQ((c - '0') % a.divisor, 0) << a.dividend;
  }
  EXPECT_EQ(units::jyo43::rowsDrawn(3), 10);
  EXPECT_EQ(units::jyo43::rowsDrawn(6), 20);
}

// --- The pictures.

class Jyo43Pictures : public UnitTest {};

// A quotient digit 0 gives a move nothing to share: it draws nothing and never clicks.
TEST_F(Jyo43Pictures, AMoveWithNothingAShareDrawsNothing) {
  units::jyo43::blockPicture(40, 80);
  const QImage before = screen().image().copy();
  const int clicks = soundsOf(kClickMs);
  units::jyo43::tensMoveTwo(0, 0, 8);
  units::jyo43::onesMoveTwo(80, 80, 0, 8);
  units::jyo43::onesMoveThree(80, 4, 0, 412, 0, 0, 4);
  units::jyo43::tensMoveThree(80, 4, 0, 0, 4);
  units::jyo43::restShareMove(0, 0, 3);
  units::jyo43::tensMovePlace(404, 0, 4);
  units::jyo43::onesMovePlace(440, 0, 4);
  EXPECT_EQ(screen().image(), before);
  EXPECT_EQ(soundsOf(kClickMs), clicks);
}

// The two-digit ones move deals the units that are left after the tens and stands the remainder right
// of the last share: every one of its blocks whole on the screen and outside the frames, to be
// counted. 87 ÷ 7 leaves 3, which would fall at x 600 and 634 if they went on as shares.
TEST_F(Jyo43Pictures, TheRemainderOfTheOnesMoveStandsWholeOnTheScreen) {
  struct Case {
    int D, d;
  };
  for (const Case c : {Case{87, 7}, Case{85, 7}, Case{74, 3}, Case{77, 6}, Case{95, 8}}) {
    const int Q = c.D / c.d, r = c.D % c.d;
    SCOPED_TRACE(std::to_string(c.D) + " ÷ " + std::to_string(c.d));
    screen().box(0, 0, 639, 479, 0, platform::kSameAsEdge);
    units::jyo43::blockPicture(40, c.D);
    units::jyo43::sharesAtBase(c.d, 400);
    units::jyo43::tensMoveTwo(Q / 10 * c.d, Q / 10, c.d);
    units::jyo43::onesMoveTwo((Q / 10) * c.d, c.D, Q % 10, c.d);
    // Right of the last frame (x 594), only whole blocks of 19 x 13 pixels, as many as are left.
    int lit = 0;
    for (int x = 595; x < 640; ++x)
      for (int y = 200; y < 420; ++y) lit += pixel(x, y) == 13;
    EXPECT_EQ(lit, r * 19 * 13);
    w.keepScreen("jyo43-remainder-" + std::to_string(c.D) + "-" + std::to_string(c.d));
  }
}

// --- Runs.

// The written form as a pupil reads it: divisor and dividend in row 3; the quotient's digits over
// the dividend's in row 2; under them each place's product and difference, each ending under the
// digit it belongs to, and the digit brought down beside the difference.
std::optional<Typed> writtenAnswer(const platform::Canvas& s, Field f) {
  const std::vector<int> n = numbersIn(s.textAt(0, 3, 12));
  if (n.size() < 2) return std::nullopt;
  const int d = n[0], D = n[1];
  const int digits = int(std::to_string(D).size());
  const int places = int(std::to_string(D / d).size());
  std::string work = std::to_string(D);
  int partial = std::stoi(work.substr(0, size_t(digits - places + 1)));
  for (int i = 0; i < places; ++i) {
    const int under = 4 + 2 * (digits - places + i);  // the column of this place's dividend digit
    const int digit = partial / d, product = digit * d, difference = partial - product;
    const auto endsUnder = [&](int value) { return under - 2 * (int(std::to_string(value).size()) - 1); };
    if (f == Field{under, 2}) return std::to_string(digit);
    if (f == Field{endsUnder(product), 4 + 2 * i}) return std::to_string(product);
    if (f == Field{endsUnder(difference), 5 + 2 * i}) return std::to_string(difference);
    if (i + 1 < places) {
      const int next = work[size_t(digits - places + i + 1)] - '0';
      if (f == Field{under + 2, 5 + 2 * i}) return std::to_string(next);
      partial = difference * 10 + next;
    }
  }
  return std::nullopt;
}

// The reasoning screens: the division written left of the field, the rest of "36 = 30 +", and the
// title's division after "合わせると".
std::optional<Typed> reasoningAnswer(const platform::Canvas& s, Field f) {
  const std::string left = s.textAt(0, f.row, f.col);
  const std::vector<int> n = numbersIn(left);
  if (left.find("合わせると") != std::string::npos) {
    const std::vector<int> title = numbersIn(s.rowText(1));
    return std::to_string(title[0] / title[1]);
  }
  if (n.size() < 2) return std::nullopt;
  if (left.find("÷") != std::string::npos) return std::to_string(n[n.size() - 2] / n.back());
  if (left.find("+") != std::string::npos) return std::to_string(n[0] - n[1]);
  return std::nullopt;
}

std::optional<Typed> answerOnScreen(const platform::Canvas& s, Field f) {
  return s.textAt(0, 1, 1) == "[" ? reasoningAnswer(s, f) : writtenAnswer(s, f);
}

class Jyo43 : public UnitTest {
protected:
  // A pupil who answers every field right and looks at the screen before each field.
  void seatLookingPupil(std::function<void()> look) {
    looking.cursors = {"_", "＿"};
    looking.answer = [](const platform::Canvas& s, Field f) { return answerOnScreen(s, f); };
    looking.onField = [look](int) { look(); };
    looking.onWait = look;
    seat(looking);
  }
  Pupil looking;
};
class Jyo43Captions : public Jyo43, public ::testing::WithParamInterface<int> {};

TEST_P(Jyo43Captions, APupilWhoReadsTheFormPassesAndThePassIsBooked) {
  seed(GetParam());
  passRun("JYO43", GetParam(), answerOnScreen);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

TEST_P(Jyo43Captions, ThreeMissesGiveTheStepUpWithItsAnswerAndFailTheRun) {
  seed(GetParam() + 100);
  failRun("JYO43", GetParam(), answerOnScreen);
}

INSTANTIATE_TEST_SUITE_P(EveryCaption, Jyo43Captions, ::testing::Values(1, 8, 9, 16, 17, 21, 25, 32),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// Caption 4 draws the tens that the first quotient digit takes as a line from under the blocks,
// slanting down toward the last of them; it ends at the window's bottom edge, none of it past.
// Each question sets the hint mode 0: a step given up shows "答は" and its answer in every caption,
// whatever the unit before left.
TEST_F(Jyo43, EveryCaptionGivesAStepUpWithItsAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer, 3), [this](int exercise) {
    prepareRun("JYO43", exercise);
    run();
  });
}

// The shares a wrong try draws go once it is right: the next step is asked on the screen a pupil
// right at once sees.
TEST_F(Jyo43, TheRightAnswerLeavesNoPictureOfAWrongTry) {
  expectRightTriesAlone(w, {{1, 4}, {2, 4}, {3, 4}, {4, 4}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("JYO43", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Jyo43, TheTensLineEndsAtTheWindowsEdge) {
  for (const int exercise : {13, 16}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    prepareRun("JYO43", exercise);
    int onScreen = 0, past = 0;
    seatLookingPupil([&] {
      for (int x = 40; x < 300; ++x)
        for (int y = 420; y < platform::Canvas::kHeight; ++y)
          if (screen().point(x, y) == 12) ++(y < 480 ? onScreen : past);
    });
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_GT(onScreen, 0);
    EXPECT_EQ(past, 0);
  }
}

// One miss in the first step and two in the third give the question up at the third step, with
// that step's number.
TEST_F(Jyo43, MissesCountOverAllTheStepsOfAQuestion) {
  seed(5);
  prepareRun("JYO43", 5);
  seatReadingPupil(answerOnScreen, [](int field, const Answered& a) -> std::optional<std::string> {
    if (field == 1 || field == 4 || field == 5) return wrongAnswer(a.right);
    return std::nullopt;
  });
  run();
  ASSERT_EQ(answered.size(), 5u);
  EXPECT_EQ(answered[3].at, answered[4].at);
  EXPECT_NE(answered[0].at, answered[3].at);
  EXPECT_TRUE(answerShown(answered.back().right));
  EXPECT_EQ(v.RESULT, "不");
}

// Caption 1 ends each question with the division and its remainder under "だから".
TEST_F(Jyo43, TheOneDigitQuotientEndsWithTheDivisionAndItsRemainder) {
  seed(9);
  prepareRun("JYO43", 1);
  std::set<std::string> endings;
  seatLookingPupil([&] {
    if (trimmedAt(screen(), 1, 9, 6) == "だから") endings.insert(trimmedAt(screen(), 2, 10, 20));
  });
  run();
  ASSERT_FALSE(endings.empty());
  for (const std::string& ending : endings) {
    const std::vector<int> n = numbersIn(ending);
    ASSERT_EQ(n.size(), 4u) << ending;
    EXPECT_EQ(n[0] / n[1], n[2]) << ending;
    EXPECT_EQ(n[0] % n[1], n[3]) << ending;
    EXPECT_NE(ending.find("あまり"), std::string::npos) << ending;
  }
}

// Caption 6 draws its questions from the first 20 rows of its list only.
TEST_F(Jyo43, TheByPlaceScreensNeverShowTheLastRowsOfTheirList) {
  std::set<std::string> seen;
  for (int s = 0; s < 12; ++s) {
    seed(300 + s);
    prepareRun("JYO43", 24);
    seatLookingPupil([&] { seen.insert(rt::trim(screen().textAt(0, 1, 12))); });
    run();
    standUp();
  }
  for (const char* never : {"[ 648 ÷ 2 ]", "[ 684 ÷ 2 ]", "[ 846 ÷ 2 ]", "[ 864 ÷ 2 ]"}) EXPECT_EQ(seen.count(never), 0u) << never;
  EXPECT_GT(seen.size(), 5u);
}

}  // namespace
}  // namespace sora::test
