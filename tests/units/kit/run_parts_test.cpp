// What every unit's run rests on: the tables of two-character numbers, the exercise taken apart, the
// pupil's tries at a field, and the mixed pairs of the timed run.
#include "support/unit_harness.h"
#include "units/addsub/timed_pairs.h"
#include "units/kit/answer_loop.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/quiz_marks.h"
#include "units/kit/size_hint.h"
#include "units/kit/timed_run.h"

namespace sora::test {
namespace {

using units::addsub::MixedPairs;
using units::kit::countField;
using units::kit::Outcome;

TEST(TableEntries, EachEntryIsTwoCharactersAndOutsideTheTableIsZero) {
  constexpr std::string_view table = " 5 61012 7";
  EXPECT_EQ(countField(table, 1), 5);
  EXPECT_EQ(countField(table, 3), 10);
  EXPECT_EQ(countField(table, 5), 7);
  EXPECT_EQ(countField(table, 6), 0);
  EXPECT_EQ(countField(table, 0), 0);
  EXPECT_EQ(countField(table, -1), 0);
  EXPECT_EQ(countField(" 5 6 ", 3), 0);  // a last entry of one blank
  EXPECT_EQ(countField(" 5 66", 3), 6);   // a last entry of one digit
  EXPECT_EQ(countField(" 5 66", 4), 0);
}

TEST(TableEntries, ACountTableReadsItsFieldsAndHoldsTheLeastItCounts) {
  constexpr auto questions = units::kit::countTable<" 5 61012 0">;
  constexpr auto steps = units::kit::countTable<" 0 3 010", 1>;
  EXPECT_EQ(questions(1), 5);
  EXPECT_EQ(questions(3), 10);
  EXPECT_EQ(questions(5), 0);
  EXPECT_EQ(questions(6), 0);
  EXPECT_EQ(steps(1), 1);  // 0 stands for one step
  EXPECT_EQ(steps(2), 3);
  EXPECT_EQ(steps(4), 10);
  EXPECT_EQ(steps(5), 1);
  // Each table is its own function, as the tests of every exercise take it.
  int (*const asFunction)(int) = questions;
  EXPECT_EQ(asFunction(2), 6);
}

struct ExerciseCase {
  int number, index, caption, level;
  bool timed;
};

TEST(ExerciseNumber, GivesIndexCaptionAndLevel) {
  const ExerciseCase cases[] = {
      {1, 8, 1, 1, false}, {4, 8, 1, 4, false}, {5, 7, 2, 1, false},
      {26, 2, 7, 2, false}, {32, 1, 8, 4, false}, {33, 0, 9, 1, true},
  };
  for (const ExerciseCase& c : cases) {
    const units::kit::Exercise e = units::kit::exerciseOf(c.number);
    EXPECT_EQ(e.index, c.index) << "exercise " << c.number;
    EXPECT_EQ(e.caption, c.caption) << "exercise " << c.number;
    EXPECT_EQ(e.level, c.level) << "exercise " << c.number;
    EXPECT_EQ(e.timedRun(), c.timed) << "exercise " << c.number;
  }
}

class SharedRun : public UnitTest {};

TEST_F(SharedRun, TheTimedRunHasItsMinute) {
  v.TIME_LIMIT = 400;
  units::kit::TimedRun timed;
  timed.begin();
  EXPECT_EQ(v.TIME_LIMIT, 60);
  EXPECT_EQ(timed.count(), 0);
}

int cues = 0;
void countCue() { ++cues; }

class Tries : public UnitTest {
protected:
  Tries() { cues = 0; }
  Outcome ask() {
    units::kit::Field field;
    field.expect(7, 10, 3);
    units::kit::Answer answer = field.answer();
    answer.pictures.showTyped = [this](double typed) { drawn.push_back(typed); };
    answer.marks.onRight = countCue;
    return units::kit::askUntilRight(answer).outcome;
  }
  std::vector<double> drawn;
};

TEST_F(Tries, ARightAnswerAfterAMissSoundsTheCue) {
  Pupil pupil;
  pupil.answer = [this](const platform::Canvas&, Field f) -> std::optional<std::string> {
    EXPECT_EQ(f.col, 10);
    EXPECT_EQ(f.row, 3);
    return v.MISS_COUNT == 0 ? "5" : "7";
  };
  seat(pupil);
  EXPECT_EQ(ask(), Outcome::Right);
  EXPECT_EQ(drawn, (std::vector<double>{5, 7}));
  EXPECT_EQ(cues, 1);
  EXPECT_EQ(v.MISS_COUNT, 1);
}

TEST_F(Tries, TheThirdMissGivesTheQuestionUpWithItsAnswerShown) {
  Pupil pupil;
  pupil.answer = [](const platform::Canvas&, Field) -> std::optional<std::string> { return "1"; };
  seat(pupil);
  EXPECT_EQ(ask(), Outcome::GivenUp);
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(cues, 0);
  EXPECT_EQ(v.RESULT, "不");
  ASSERT_FALSE(pupil.messages.empty());
  EXPECT_NE(pupil.messages.back().find("答は 7"), std::string::npos);
}

TEST_F(Tries, EscBreaksTheRunOff) {
  Pupil pupil;
  pupil.answer = [](const platform::Canvas&, Field) -> std::optional<std::string> {
    return kEscKey;
  };
  seat(pupil);
  EXPECT_EQ(ask(), Outcome::BrokenOff);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// A try is judged by the value typed: "07" and "7." are 7, "7.5" and "7a" are not.
TEST_F(Tries, ATryIsJudgedByItsValue) {
  struct Case {
    const char* typed;
    bool right;
  };
  for (const Case c : {Case{"07", true}, Case{"7.", true}, Case{"7.5", false}, Case{"+7", true}}) {
    v.MISS_COUNT = 0;
    Pupil pupil;
    int tries = 0;
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      return ++tries == 1 ? std::string(c.typed) : std::string("7");
    };
    seat(pupil);
    EXPECT_EQ(ask(), Outcome::Right) << c.typed;
    EXPECT_EQ(tries, c.right ? 1 : 2) << c.typed;
  }
}

// Read exactly, for the units that judge decimals by places: "2.30" is 2.3, a lone ":" is 0, and a
// text that is no number has no value.
TEST_F(Tries, ATypedDecimalIsReadExactly) {
  using rt::ExactDecimal;
  struct Case {
    const char* typed;
    std::optional<ExactDecimal> value;
  };
  for (const Case& c : {Case{"2.30", ExactDecimal(23, 1)}, Case{".0537", ExactDecimal(537, 4)},
                        Case{":", ExactDecimal(0)}, Case{"422", ExactDecimal(422)}, Case{"2a", std::nullopt},
                        Case{"-", std::nullopt}}) {
    v.ANSWER = c.typed;
    EXPECT_EQ(units::kit::typedDecimalAnswer(), c.value) << c.typed;
  }
}

// What a give-up shows stands at least a second and a half, whichever marks show it, or until a key,
// which the pause takes; then the question is given up.
TEST_F(Tries, WhatAGiveUpShowsStandsASecondAndAHalfOrUntilAKey) {
  enum class Marks { Shared, Quiz, OwnWithWait };
  for (const Marks marks : {Marks::Shared, Marks::Quiz, Marks::OwnWithWait}) {
    for (const bool keyPressed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "marks " << int(marks) << (keyPressed ? ", a key" : ""));
      v.MISS_COUNT = 0;
      units::kit::eraseMessageArea();
      units::kit::Field field;
      field.expect(7, 10, 3);
      units::kit::Answer answer = field.answer();
      if (marks == Marks::Quiz) units::kit::useQuizMarks(answer, 1);
      if (marks == Marks::OwnWithWait)
        answer.marks.showAnswer = [](const std::string& shown) {
          units::kit::printAt(30, 0, 2, "答は" + shown);
          platform::pf().wait(40);
        };
      std::optional<double> shownAt;
      watching = [&](const platform::Canvas& s) {
        if (!shownAt && s.rowText(0).find("答") != std::string::npos) shownAt = w.host.clock();
      };
      Pupil pupil;
      pupil.answer = [](const platform::Canvas&, Field) -> std::optional<std::string> { return "1"; };
      pupil.onWait = [&] {
        if (keyPressed && shownAt && w.host.scriptEmpty()) w.host.type("5");
      };
      seat(pupil);
      EXPECT_EQ(units::kit::askUntilRight(answer).outcome, Outcome::GivenUp);
      ASSERT_TRUE(shownAt);
      const double stood = w.host.clock() - *shownAt;
      if (keyPressed) {
        EXPECT_LT(stood, 0.7);
        EXPECT_TRUE(w.host.scriptEmpty()) << "the key was taken by the pause";
      } else {
        EXPECT_GE(stood, 1.5);
      }
      watching = nullptr;
      standUp();
    }
  }
}

// A unit that allows one miss gives the question up at the second.
TEST_F(Tries, AQuestionAllowingOneMissIsGivenUpAtTheSecond) {
  Pupil pupil;
  int tries = 0;
  pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
    ++tries;
    return "1";
  };
  seat(pupil);
  units::kit::Field field;
  field.expect(7, 10, 3);
  units::kit::Answer answer = field.answer();
  answer.judging.missesAllowed = 1;
  EXPECT_EQ(units::kit::askUntilRight(answer).outcome, Outcome::GivenUp);
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(v.RESULT, "不");
}

// A unit's own rule: a try taken back costs no miss, no buzzer and no hint, and the field opens again.
TEST_F(Tries, ATryTakenBackByTheUnitsRuleIsNoMiss) {
  using units::kit::Verdict;
  Pupil pupil;
  const std::vector<std::string> typed = {"3", "4", "3", "6"};
  size_t next = 0;
  pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
    return typed.at(next++);
  };
  seat(pupil);
  units::kit::Field field;
  field.expect(6, 10, 3);
  units::kit::Answer answer = field.answer();
  std::vector<std::string> judged;
  answer.judging.judge = [&](const std::string& typed) {
    judged.push_back(typed);
    if (typed == "3") return Verdict::Again;
    return typed == "6" ? Verdict::Right : Verdict::Wrong;
  };
  answer.marks.onRight = countCue;
  EXPECT_EQ(units::kit::askUntilRight(answer).outcome, Outcome::Right);
  EXPECT_EQ(judged, typed);
  EXPECT_EQ(v.MISS_COUNT, 1);
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(cues, 1);
}

// A key a field does not take (a letter, an arrow, a blank) deletes as Backspace does: Enter on the
// field it leaves empty tries nothing, so no miss, no buzzer and no hint, and the field waits for the
// pupil's answer. What the field takes and shows ("2*" on a line, "." on a full-width column) is a
// try that is no number: a miss told "もういちど".
TEST_F(Tries, AKeyTheFieldDoesNotTakeCostsNoTry) {
  struct Case {
    const char* input;
    units::kit::Input read;
    std::string keys;  // typed before Enter
    bool tried;
  };
  const Case cases[] = {
      {"line", units::kit::numberField(10, 3, 3), "a", false},
      {"line", units::kit::numberField(10, 3, 3), "5" + kLeft, false},
      {"line", units::kit::numberField(10, 3, 3), kRight, false},
      {"line", units::kit::numberField(10, 3, 3), " ", false},
      {"line", units::kit::numberField(10, 3, 3), "2*", true},
      {"full-width line", units::kit::fullWidthField(10, 3, 3), "1a", false},
      {"column", units::kit::pushedField(12, 3, 3), "a", false},
      {"column", units::kit::pushedField(12, 3, 3), "5" + kLeft, false},
      {"column", units::kit::pushedField(12, 3, 3), "2*", false},
      {"column from the ones", units::kit::lowestFirstField(12, 3, 3, false), " ", false},
      {"full-width column", units::kit::fullPushedField(12, 3, 3), "1a", false},
      {"full-width column", units::kit::fullPushedField(12, 3, 3), ".", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input) + ", keys " + c.keys);
    w.screen().cls();
    v.MISS_COUNT = 0;
    forgetRowZero();
    const int buzzers = soundsOf(kBuzzerMs);
    Pupil pupil;
    pupil.cursors = {"_", "＿"};
    int looks = 0;
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      return ++looks == 1 ? c.keys : std::string("7");
    };
    seat(pupil);
    units::kit::Answer answer = units::kit::answerOf(7);
    answer.read = c.read;
    EXPECT_EQ(units::kit::askUntilRight(answer).outcome, Outcome::Right);
    EXPECT_EQ(looks, 2);
    EXPECT_EQ(v.MISS_COUNT, c.tried ? 1 : 0);
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, c.tried ? 1 : 0);
    EXPECT_EQ(sawInRowZero("もういちど"), c.tried);
    standUp();
  }
}

// A run that stops only on Esc: the first question given up, the others answered, and the run is
// not passed.
class ToTheLast : public units::kit::Drill {
public:
  std::vector<int> asked;

private:
  void setUp() override {
    setQuestionCount(3);
    setStop(units::kit::Stop::OnEscOnly);
  }
  units::kit::Step step() override {
    asked.push_back(number());
    units::kit::Field field;
    field.expect(number(), 10, 3);
    return units::kit::Step::ask(field.answer());
  }
};

TEST_F(SharedRun, ARunStoppingOnlyOnEscGoesOnAfterAGiveUpAndIsNotPassed) {
  v.EXERCISE_NO = 1;
  v.TIME_LIMIT = 3000;
  Pupil pupil;
  pupil.answer = [this](const platform::Canvas& s, Field) -> std::optional<std::string> {
    const int q = numbersIn(s.textAt(1, 0, 10)).at(1);
    return q == 1 ? "9" : std::to_string(q);
  };
  seat(pupil);
  ToTheLast run;
  run.run();
  EXPECT_EQ(run.asked, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
}

// A drill of two questions of two steps each, answered by a pupil: what the drill's settings change.
class StepDrill : public units::kit::Drill {
public:
  std::function<units::kit::Step(StepDrill&)> onStep;
  bool ownHeader = false;
  std::optional<units::kit::Stop> stop;
  using Drill::minuteStopsWithinQuestion;
  using Drill::missesCountOverRun;
  using Drill::timeCheckedEveryStep;
  using Drill::timed;

private:
  void setUp() override {
    setQuestionCount(2);
    setSteps(2);
    if (stop) setStop(*stop);
  }
  units::kit::Step step() override { return onStep(*this); }
  void header() const override {
    if (ownHeader) return;
    Drill::header();
  }
};

class Drills : public UnitTest {
protected:
  // Exercise 1 with a limit of 20 seconds, passed so far.
  void startWithLimit() {
    v.EXERCISE_NO = 1;
    v.TIME_LIMIT = 20;
    v.RESULT = "合";
    v.NEXT_ACTION.clear();
  }
  units::kit::Step askSeven() {
    units::kit::Field field;
    field.expect(7, 10, 3);
    return units::kit::Step::ask(field.answer());
  }
};

TEST_F(Drills, MissesMayCountOverTheWholeRun) {
  for (const bool overRun : {false, true}) {
    int tries = 0;
    Pupil pupil;
    // A miss on each question's first try.
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      return ++tries % 3 == 1 ? "1" : "7";
    };
    seat(pupil);
    StepDrill drill;
    drill.missesCountOverRun = overRun;
    drill.onStep = [this](StepDrill&) { return askSeven(); };
    v.EXERCISE_NO = 1;
    v.TIME_LIMIT = 3000;
    v.MISS_COUNT = 0;
    drill.run();
    EXPECT_EQ(v.MISS_COUNT, overRun ? 2 : 1) << overRun;
  }
}

// A hint stands only until its try is put right: the right try's chime sounds on a cleared message
// area, and no later step or question starts with it, whichever of the kit's marks wrote it.
TEST_F(Drills, AHintIsGoneWhenTheRightTryChimesAndAtEveryNewStep) {
  enum class Mark { SharedBySize, SharedTryAgain, Own };
  for (const Mark mark : {Mark::SharedBySize, Mark::SharedTryAgain, Mark::Own}) {
    SCOPED_TRACE(testing::Message() << "mark " << int(mark));
    v.HINT_MODE = mark == Mark::SharedTryAgain ? 1 : 0;
    watchChimes();
    int tries = 0;
    Pupil pupil;
    // Each step missed once ("1" for 7: "小さい"), then answered.
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      return ++tries % 2 == 1 ? "1" : "7";
    };
    seat(pupil);
    StepDrill drill;
    std::vector<int> litAtSteps;
    drill.onStep = [&](StepDrill&) {
      litAtSteps.push_back(litPixels(screen(), 480, 0, 639, 32));
      units::kit::Step step = askSeven();
      step.answer.marks.onRight = shared::PIPO0;
      if (mark == Mark::Own)
        step.answer.marks.markWrong = [](std::optional<double> typed) { units::kit::markWrongBySize(typed, 7); };
      return step;
    };
    v.EXERCISE_NO = 1;
    v.TIME_LIMIT = 3000;
    v.RESULT = "合";
    v.NEXT_ACTION.clear();
    drill.run();
    watching = nullptr;
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(tries, 8);
    EXPECT_EQ(litAtSteps, std::vector<int>(4, 0));
    EXPECT_EQ(messageAtChimes(), std::vector<int>(4, 0));
  }
}

// No step begins with a message of the step or question before it, whoever wrote it: a unit's own
// mark that the loop was not told of, or the answer of a question given up in a run that goes on,
// erased from where a long one begins. A timed run that goes on under a give-up keeps its answer
// through the next question.
TEST_F(Drills, NoStepBeginsWithAMessageOfTheStepOrQuestionBefore) {
  struct Case {
    const char* name;
    int exercise;
    bool ownMark;  // else the first try is missed to the give-up
    std::vector<std::string> atSteps;  // row 0 from column 24 as each step begins
  };
  const std::string givenUp = "答は1000÷5";
  const Case cases[] = {
      {"a mark of the unit's own", 1, true, {"", "", "", ""}},
      {"a give-up in a run that goes on", 1, false, {"", "", ""}},
      {"a give-up in the timed run", 33, false, {"", givenUp, givenUp}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units::kit::eraseBox(0, 0, 639, 479);
    int tries = 0;
    Pupil pupil;
    // Each step missed once, then answered; or the first one missed to its give-up.
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      ++tries;
      if (c.ownMark) return tries % 2 == 1 ? "1" : "7";
      return tries <= 3 ? "1" : "7";
    };
    seat(pupil);
    StepDrill drill;
    drill.ownHeader = true;
    drill.stop = c.exercise == 33 ? std::nullopt : std::optional(units::kit::Stop::OnEscOnly);
    std::vector<std::string> atSteps;
    drill.onStep = [&](StepDrill&) {
      atSteps.push_back(rt::trim(text(24, 0, 16)));
      units::kit::Step step = askSeven();
      step.answer.shown = "1000÷5";
      if (c.ownMark)
        step.answer.marks.markWrong = [](std::optional<double>) {
          shared::vars().MISS_COUNT += 1;
          units::kit::printAt(30, 0, 2, "ちがうよ");
          shared::BU0();
        };
      return step;
    };
    v.EXERCISE_NO = int16_t(c.exercise);
    v.TIME_LIMIT = 3000;
    v.RESULT = "合";
    v.NEXT_ACTION.clear();
    drill.run();
    standUp();
    EXPECT_EQ(atSteps, c.atSteps);
  }
}

TEST_F(Drills, AStepMayBreakTheRunOff) {
  StepDrill drill;
  int steps = 0;
  drill.onStep = [&](StepDrill&) {
    ++steps;
    return units::kit::Step::breakOff();
  };
  v.EXERCISE_NO = 1;
  v.TIME_LIMIT = 3000;
  drill.run();
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// In the timed run the minute is tested before every step, or, where the unit says so, only at the
// top of a question, so that a question once begun is finished.
TEST_F(Drills, TheMinuteMayBeTestedOnlyBetweenQuestions) {
  for (const bool withinQuestion : {true, false}) {
    Pupil pupil;
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      w.host.after(25);
      return "7";
    };
    seat(pupil);
    StepDrill drill;
    drill.ownHeader = true;
    drill.minuteStopsWithinQuestion = withinQuestion;
    int steps = 0;
    drill.onStep = [&](StepDrill&) {
      ++steps;
      return askSeven();
    };
    v.EXERCISE_NO = 33;
    v.NEXT_ACTION.clear();
    drill.run();
    // 25 seconds a step: the minute is over during the second question.
    EXPECT_EQ(steps, withinQuestion ? 3 : 4) << withinQuestion;
    EXPECT_EQ(v.NEXT_ACTION, "RF0S");
    EXPECT_EQ(drill.timed.count(), withinQuestion ? 1 : 2) << withinQuestion;
    EXPECT_EQ(text(1, 0, 8), "        ") << "the unit drew no header";
  }
}

// The shared time check runs at the top of each question, or, where the unit says so, before each
// of its steps too: then the time limit ends the run between two steps of a question.
TEST_F(Drills, TheTimeLimitMayEndTheRunBetweenSteps) {
  for (const bool everyStep : {false, true}) {
    Pupil pupil;
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      w.host.after(25);
      return "7";
    };
    seat(pupil);
    StepDrill drill;
    drill.timeCheckedEveryStep = everyStep;
    int steps = 0;
    drill.onStep = [&](StepDrill&) {
      ++steps;
      return askSeven();
    };
    startWithLimit();
    drill.run();
    // 25 seconds a step: the limit is over after the first step.
    EXPECT_EQ(steps, everyStep ? 1 : 2) << everyStep;
    EXPECT_EQ(v.NEXT_ACTION, "END9");
    EXPECT_EQ(v.RESULT, "不");
  }
}

// A run that goes on past its time limit says "時間です" at every later question and through its
// steps, in the time check's colour, where a step clears row 0 for its own drawing as it begins.
TEST_F(Drills, TheTimeIsSaidThroughEveryStepOfARunThatGoesOn) {
  std::vector<std::string> said;
  std::vector<int> colors;
  Pupil pupil;
  pupil.answer = [&](const platform::Canvas& s, Field) -> std::optional<std::string> {
    said.push_back(s.textAt(30, 0, 8));
    colors.push_back(s.cellAt(30, 0).color);
    w.host.after(15);
    return "7";
  };
  seat(pupil);
  StepDrill drill;
  drill.stop = units::kit::Stop::OnEscOnly;
  drill.onStep = [this](StepDrill&) {
    units::kit::eraseCells(20, 0, 20);
    return askSeven();
  };
  startWithLimit();
  drill.run();
  // 15 seconds a step: the limit is over at the top of the second question.
  EXPECT_EQ(said, (std::vector<std::string>{"        ", "        ", "時間です", "時間です"}));
  EXPECT_EQ(colors.back(), 2);
  EXPECT_EQ(v.NEXT_ACTION, "END9");
}

// Two fresh platforms at the same clock second draw the same mixed order.
TEST(MixedPairsOrder, TheQuestionsAskThePairsInTheOrderOfMixedPlaces) {
  const auto pairs = units::addsub::pairsSummingToTen();
  std::vector<int> places;
  {
    World first;
    first.host.setClock(36000);
    places = units::kit::mixedPlaces(int(pairs.size()), 1);
  }
  World second;
  second.host.setClock(36000);
  const MixedPairs mixed(pairs, 1);
  for (int k = 0; k < int(pairs.size()); ++k)
    EXPECT_EQ(mixed.question(k), pairs[size_t(places[size_t(k)])]) << "question " << k;
}

// A second pass mixes the first pass's order again with the generator's next numbers; every place
// stays once.
TEST(MixedPlaces, ASecondPassMixesTheFirstPassesOrderAgain) {
  std::vector<int> twice;
  {
    World first;
    first.host.setClock(36000);
    twice = units::kit::mixedPlaces(15, 0, 2);
  }
  World second;
  second.host.setClock(36000);
  std::vector<int> once = units::kit::mixedPlaces(15, 0);
  EXPECT_NE(once, twice);
  for (size_t i = 0; i < once.size(); ++i)
    std::swap(once[i], once[size_t(rt::intFloor(platform::pf().rnd() * 15))]);
  EXPECT_EQ(once, twice);
  std::sort(twice.begin(), twice.end());
  for (int k = 0; k < 15; ++k) EXPECT_EQ(twice[size_t(k)], k);
}

}  // namespace
}  // namespace sora::test
