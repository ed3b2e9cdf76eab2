// JYO41: the rules of division, four answers to a question, worked by a pupil at the screen.
#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "records/layout.h"
#include "support/answer_pupil.h"
#include "support/observing.h"
#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/division/Jyo41.h"
#include "units/division/break_off.h"

namespace sora::test {
namespace {

using units::jyo41::Family;

// --- The pools and the numbers of a question.

TEST(Jyo41Pools, EveryRecordTiesItsTwoDivisionsByItsFactorAndDividesWhole) {
  for (Family family : {Family::SameDividend, Family::SameDivisor, Family::SameQuotient}) {
    for (int r = 1; r <= units::jyo41::poolSize(family); ++r) {
      const auto f = units::jyo41::poolRecord(family, r);
      if (family == Family::SameDividend) {
        EXPECT_EQ(f[2], f[0]) << r;
      } else {
        EXPECT_EQ(f[2], f[0] * f[4]) << r;
      }
      EXPECT_EQ(f[3], f[1] * f[4]) << r;
      for (bool forward : {true, false}) {
        const auto n = units::jyo41::divisionsOf(family, r, forward);
        for (auto [dividend, divisor] : {std::pair{n.a, n.b}, std::pair{n.c, n.d}}) {
          EXPECT_EQ(dividend % divisor, 0) << r;
          EXPECT_GE(dividend / divisor, 2) << r;
          EXPECT_LE(dividend / divisor, 9) << r;
        }
      }
    }
  }
  EXPECT_EQ(units::jyo41::poolSize(Family::SameDividend), 12);
  EXPECT_EQ(units::jyo41::poolSize(Family::SameDivisor), 14);
  EXPECT_EQ(units::jyo41::poolSize(Family::TensAndHundreds), 11);
}

struct StepsCase {
  int caption, record;
  bool forward;
  std::array<std::string, 4> answers;
};

// Worked questions as the answers of steps 4, 3, 2 and 1.
TEST(Jyo41Steps, TheWorkedQuestionsAskTheirFourAnswers) {
  const StepsCase cases[] = {
      {1, 3, true, {"6", "2", "x3", "÷3"}},        // 12 ÷ 2 and 12 ÷ 6
      {4, 1, false, {"4", "2", "÷2", "÷2"}},       // 8 ÷ 2 and 4 ÷ 2
      {6, 14, false, {"2", "2", "÷2", "÷2"}},      // 16 ÷ 8 and 8 ÷ 4
      {7, 6, true, {"30÷3", "3÷3", "1", "10"}},     // 30 sheets among 3
      {8, 11, true, {"1000÷5", "10÷5", "2", "200"}},  // 1000 sheets among 5
  };
  for (const StepsCase& c : cases)
    EXPECT_EQ(units::jyo41::answersOf(c.caption, c.record, c.forward), c.answers) << "caption " << c.caption;
  const auto n = units::jyo41::divisionsOf(Family::SameDivisor, 1, false);
  EXPECT_EQ(n, (units::jyo41::Divisions{8, 2, 4, 2, 2}));
}

// Odd captions forward, even ones reversed; at level 4 the order changes from question to question.
TEST(Jyo41Steps, TheOrderOfAQuestionFollowsTheCaptionAndAtLevelFourAlternates) {
  for (int q = 1; q <= 5; ++q) {
    EXPECT_TRUE(units::jyo41::forwardOrder(1, q));
    EXPECT_FALSE(units::jyo41::forwardOrder(7, q));
    EXPECT_EQ(units::jyo41::forwardOrder(4, q), q % 2 == 1) << q;
    EXPECT_EQ(units::jyo41::forwardOrder(8, q), q % 2 == 0) << q;
    EXPECT_EQ(units::jyo41::forwardOrder(20, q), q % 2 == 1) << q;
  }
  EXPECT_EQ(units::jyo41::questionCount(1), 2);
  EXPECT_EQ(units::jyo41::questionCount(32), 5);
}

TEST(Jyo41Steps, ARunNeverTakesARecordTwice) {
  for (int start = 0; start < 60; ++start) {
    World world;
    world.host.setClock(30000 + 7 * start);
    for (int n : {11, 12, 14}) {
      const std::vector<int> order = units::jyo41::recordOrder(n);
      EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), size_t(n));
      EXPECT_EQ(*std::min_element(order.begin(), order.end()), 1);
      EXPECT_EQ(*std::max_element(order.begin(), order.end()), n);
    }
  }
}

// --- Runs.

// "x3" from x to y where y = 3x, "÷3" where x = 3y, as typed with the keys "*" and "/".
std::string relationKeys(int from, int to) {
  return to > from ? "*" + std::to_string(to / from) : "/" + std::to_string(from / to);
}

// The answer a pupil reads off the screen at the field.
std::optional<std::string> answerOnScreen(const platform::Canvas& s, Field f) {
  const std::vector<int> first = numbersIn(s.textAt(0, 2, 12)), second = numbersIn(s.textAt(0, 6, 12));
  if (f == Field{12, 2}) return std::to_string(first[0] / first[1]);
  if (f == Field{12, 6}) return std::to_string(second[0] / second[1]);
  if (f.row == 4 && f.col == 4) return relationKeys(first[0], second[0]);
  if (f.row == 4 && (f.col == 9 || f.col == 10)) return relationKeys(first[1], second[1]);
  if (f.row == 4 && f.col == 13) return relationKeys(first[0] / first[1], second[0] / second[1]);
  // Sheets: "####を##人にわけると" and "###まいを１たばに".
  const std::vector<int> sheets = numbersIn(s.rowText(2));
  const std::vector<int> bundle = numbersIn(s.rowText(7));
  if (f == Field{1, 4}) return std::to_string(sheets[0]) + "/" + std::to_string(sheets[1]);
  if (f == Field{2, 9}) return std::to_string(sheets[0] / bundle[0]) + "/" + std::to_string(sheets[1]);
  if (f == Field{11, 9}) return std::to_string(sheets[0] / sheets[1] / bundle[0]);
  if (f == Field{11, 4}) return std::to_string(sheets[0] / sheets[1]);
  return std::nullopt;
}

class Jyo41 : public UnitTest {
protected:
  void readingPupil() {
    pupil.answer = [this](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      fields.push_back(f);
      return answerOnScreen(s, f);
    };
    seat(pupil);
  }
  Pupil pupil;
  std::vector<Field> fields;
};

class Jyo41Captions : public Jyo41, public ::testing::WithParamInterface<int> {};

TEST_P(Jyo41Captions, APupilWhoReadsTheScreenAnswersAllFourStepsAndPasses) {
  const int exercise = GetParam();
  seed(exercise);
  prepareRun("JYO41", exercise);
  readingPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  const size_t steps = 4 * size_t(units::jyo41::questionCount(exercise));
  EXPECT_EQ(fields.size(), steps);
  EXPECT_EQ(soundsOf(kChimeMs), int(steps));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  expectPassBooked("JYO41", exercise);
}

INSTANTIATE_TEST_SUITE_P(Levels, Jyo41Captions, ::testing::Values(1, 5, 9, 13, 17, 21, 25, 29, 4, 32),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// The rule screen of step 2: its arrow, the legend of the relation keys and the counters dealt.
// Each question starts under the hint mode 0: a first quotient given up shows "答は" and the quotient
// whatever the unit before left; a miss at a later step of captions 1 to 6 turns the hints to
// "もういちど", and its give-up shows " まちがい " with the try taken away; captions 7 and 8 keep the
// mode 0 and show the answer at every step.
TEST_F(Jyo41, TheFirstQuotientAndCaptionsSevenAndEightShowTheAnswerTheLaterStepsMachigai) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 6; ++caption) {
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, 1, GiveUpShows::Answer});
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 2 + caption % 3, 0, GiveUpShows::Mistake});
  }
  for (int caption = 7; caption <= 8; ++caption)
    for (const int answer : {1, 2, 3}) cases.push_back({exerciseOf(caption, answer), answer, 1, GiveUpShows::Answer});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("JYO41", exercise);
    run();
  });
}

// The levels, bars and ticks of a step's wrong tries go once it is right: the next step deals and asks
// on the screen a pupil right at once sees.
TEST_F(Jyo41, TheRightAnswerLeavesNoPictureOfAWrongTry) {
  expectRightTriesAlone(w, {{1}, {6}, {11}, {16}, {21}, {26}, {29}, {32}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("JYO41", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Jyo41, TheRuleScreenAsksTheRelationWithItsKeys) {
  seed(60);
  prepareRun("JYO41", 1);
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    if (f == Field{9, 4}) {
      EXPECT_EQ(text(8, 0, 22), "↓の関係は「x○,÷○」");
      EXPECT_EQ(text(10, 10, 10), "[Ｘ]は[＊]");
      EXPECT_EQ(text(10, 11, 10), "[÷]は[／]");
      EXPECT_EQ(pixel(136, 150), 3);  // the arrow under the divisors
      EXPECT_EQ(pixel(369, 195), 13);  // the first upper box holds a counter
      w.keepScreen("division-jyo41_rule");
    }
    return answerOnScreen(s, f);
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "合");
}

// Two wrong first quotients, then a wrong second one: from the second step's miss on the hint is
// "もういちど", and the give-up shows " まちがい ". Three wrong first quotients give "答は" and it.
TEST_F(Jyo41, MissesCountOverTheStepsAndTheHintFollowsTheStep) {
  struct Case {
    std::vector<bool> wrong;
    std::string giveUp;
  };
  int quotient = 0, failedRuns = 0;
  for (const Case& c : {Case{{true, true, false, true}, "まちがい"}, Case{{true, true, true}, "答は"}}) {
    seed(61);
    prepareRun("JYO41", 9);
    Pupil p;
    size_t tries = 0;
    std::vector<std::string> hints;
    p.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      if (tries > 0) hints.push_back(rt::trim(text(30, 0, 10)));
      const std::string right = *answerOnScreen(s, f);
      if (f == Field{12, 2}) quotient = std::stoi(right);
      const bool wrong = tries < c.wrong.size() && c.wrong[tries];
      ++tries;
      return wrong ? std::to_string(std::stoi(right) + 1) : right;
    };
    seat(p);
    forgetRowZero();
    run();
    const std::vector<std::string> giveUps = giveUpsShown();
    EXPECT_EQ(v.RESULT, "不");
    ASSERT_EQ(giveUps.size(), 1u);
    EXPECT_NE(giveUps[0].find(c.giveUp), std::string::npos) << giveUps[0];
    if (c.giveUp == "答は") {
      EXPECT_NE(giveUps[0].find("答は" + std::to_string(quotient)), std::string::npos);
      EXPECT_EQ(hints, (std::vector<std::string>{"大きい", "大きい"}));
    } else {
      EXPECT_EQ(hints[0], "大きい");
    }
    book();
    EXPECT_EQ(records::decodeUnitRecord(record("JYO41")).fails, ++failedRuns);
  }
}

// A relation is text: "2" or "x2" where "÷2" is right are wrong, and so is a relation ending in 0,
// which draws nothing; the letter keys enter nothing.
TEST_F(Jyo41, ARelationIsRightOnlyAsItsSignAndFactor) {
  seed(62);
  prepareRun("JYO41", 5);  // caption 2: reverse, so the divisor relation is "÷f"
  int tries = 0;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    const std::string right = *answerOnScreen(s, f);
    if (f == Field{9, 4} && tries++ == 0) {
      EXPECT_EQ(right[0], '/');
      return std::string("a/0");
    }
    if (f == Field{9, 4} && tries == 2) {
      EXPECT_EQ(pixel(362, 224), 0);  // no bar for a factor of 0
      EXPECT_EQ(rt::trim(text(30, 0, 10)), "もういちど");
    }
    return right;
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
}

// Answers are compared as text: a quotient typed with a leading zero is wrong.
TEST_F(Jyo41, AQuotientWithALeadingZeroIsWrong) {
  seed(63);
  prepareRun("JYO41", 1);
  int tries = 0;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    const std::string right = *answerOnScreen(s, f);
    if (f == Field{12, 2} && tries++ == 0) return "0" + right;
    return right;
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 1) << "the first try was marked wrong";
}

// A quotient tried far too large (99, the most its field takes) draws its level up to the row below
// the header and no further: the header row as the try began, in exercise 10 and at level 1.
TEST_F(Jyo41, ATriedLevelStopsBelowTheHeaderRow) {
  for (const int exercise : {10, 1}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    prepareRun("JYO41", exercise);
    QImage atTry, atMiss;
    WatchingAnswers watching([&](units::kit::AnswerMoment m, const units::kit::Answer&) {
      if (m == units::kit::AnswerMoment::Try && atTry.isNull()) atTry = screen().image().copy(0, 0, 480, 33);
      if (m == units::kit::AnswerMoment::Missed && atMiss.isNull()) atMiss = screen().image().copy(0, 0, 480, 33);
    });
    int tries = 0;
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      return tries++ == 0 ? std::string("99") : std::string(kEscKey);
    };
    seat(pupil);
    run();
    standUp();
    ASSERT_FALSE(atMiss.isNull());
    EXPECT_TRUE(atMiss == atTry) << "the try drew into the header row";
  }
}

// Captions 7 and 8: a wrong division is told "もういちど" (its number would be no part of the
// question), and given up with the division.
TEST_F(Jyo41, AWrongDivisionOfSheetsIsToldToTryAgainAndGivenUpWithTheDivision) {
  seed(63);
  prepareRun("JYO41", 25);
  std::vector<std::string> hints;
  std::string division;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    if (pupil.fieldsSeen > 1) hints.push_back(rt::trim(text(30, 0, 10)));
    const std::vector<int> n = numbersIn(s.rowText(2));
    division = std::to_string(n[0]) + "÷" + std::to_string(n[1]);
    EXPECT_EQ(f, (Field{1, 4}));
    return std::to_string(n[1]) + "/" + std::to_string(n[0]);  // the numbers the wrong way round
  };
  seat(pupil);
  run();
  EXPECT_EQ(hints, (std::vector<std::string>{"もういちど", "もういちど"}));
  ASSERT_FALSE(pupil.messages.empty());
  EXPECT_NE(pupil.messages.back().find("答は" + division), std::string::npos) << pupil.messages.back();
  EXPECT_EQ(v.RESULT, "不");
}

// A division given up is too long for the message area: "答は1000÷5" begins at column 24. The screen
// the run ends on, which stands through the closing pause, holds nothing of it, not a cut "答は10".
TEST_F(Jyo41, ADivisionGivenUpLeavesNothingOfItsAnswerWhenTheRunEnds) {
  seed(4);
  prepareRun("JYO41", 32);
  pupil.answer = [](const platform::Canvas&, Field) -> std::optional<std::string> { return "98"; };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "不");
  ASSERT_FALSE(pupil.messages.empty());
  EXPECT_NE(pupil.messages.front().find("答は1000÷"), std::string::npos) << pupil.messages.front();
  EXPECT_EQ(litPixels(screen(), 16 * 24, 0, 639, 32), 0) << screen().rowText(0);
}

// The screens of the sheets: the division in sheets, the bundles, the ticks of the right answer.
TEST_F(Jyo41, SheetsAreBundledAndSharedAsTheStepsGo) {
  seed(64);
  prepareRun("JYO41", 29);
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    const std::vector<int> n = numbersIn(s.rowText(2));
    EXPECT_EQ(s.textAt(0, 2, 20), rt::formatUsing("####を##人にわけると", {double(n[0]), double(n[1])}));
    if (f == Field{2, 9}) EXPECT_EQ(text(1, 7, 17), "100まいを１たばに");
    if (f == Field{11, 4}) {
      EXPECT_EQ(text(4, 10, 14), std::string(14, ' '));  // the bundle question is gone
      EXPECT_EQ(text(4, 5, 14), "一人に何まい？");
      w.keepScreen("division-jyo41_sheets");
    }
    return answerOnScreen(s, f);
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Jyo41, EscAtAnyStepBreaksTheRunOff) {
  seed(65);
  prepareRun("JYO41", 13);
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    if (pupil.fieldsSeen == 3) return kEscKey;
    return answerOnScreen(s, f);
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  const int seconds = book();
  EXPECT_EQ(record("JYO41"), failRecord(seconds));
}

// The limit passes at the third of the first question's four steps: the question is finished, and
// the run ends at the next one's top.
TEST_F(Jyo41, AQuestionUnderWayWhenTheLimitPassesIsFinished) {
  seed(67);
  prepareRun("JYO41", 1, 12, 5);
  readingPupil();
  pupil.thinking = 2;
  run();
  EXPECT_EQ(fields.size(), 4u);
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  expectFailBooked("JYO41");
}

// The time limit is looked at only at the top of a question: one passing in the last still passes.
TEST_F(Jyo41, ATimeLimitPassingInTheLastQuestionStillPasses) {
  seed(66);
  prepareRun("JYO41", 1, 12, 20);
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    if (pupil.fieldsSeen == 5) w.host.after(30);
    return answerOnScreen(s, f);
  };
  seat(pupil);
  run();
  EXPECT_EQ(pupil.fieldsSeen, 8);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
}

}  // namespace
}  // namespace sora::test
