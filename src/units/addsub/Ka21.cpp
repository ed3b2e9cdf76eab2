// KA21 "たしざんのひっさん": two-digit written addition worked one digit at a time, ones first. Every
// sum stands three ways at once: written across, in column form with the answer row the pupil fills,
// and as counters for the ones and ten blocks for the tens, over which each typed digit is framed.
// Captions 7 and 8 check a sum by adding the numbers the other way round; exercise 33 is the timed
// run, worked in a small column form beside a grid of the sums answered.
#include "units/addsub/Ka21.h"

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/column_form.h"
#include "units/addsub/column_timed.h"
#include "units/addsub/timed_run.h"
#include "units/addsub/written_common.h"
#include "units/registry.h"

namespace sora::units {

namespace ka21 {

namespace {

using addsub::clearCells;
using addsub::ColumnForm;
using addsub::Outcome;
using addsub::fillBlack;
using addsub::printAt;
using platform::kNoFill;
using platform::LineStyle;
using platform::pf;

constexpr std::string_view kQuestionCounts =
    " 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 2 3 3 4 3 3 4 4";
constexpr std::string_view kStepCounts =
    " 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 51010101010101010";

constexpr const char* kCaptions[8] = {
    "[1] ２３＋  ４＝  ------", "[2] ４８＋  ６＝  ------", "[3] ３　＋７１＝  ------",
    "[4] ４　＋５９＝  ------", "[5] １２＋４３＝  ------", "[6] ２７＋３５＝  ------",
    "[7] た し か め   ------", "[8] た し か め  -------",
};

// Kinds 1..8 of a timed question, as the captions whose sums they ask.
constexpr int kCaptionOfTimedKind[9] = {0, 6, 5, 6, 5, 4, 3, 2, 1};

// What each value of the step counter does, from s = 1 up.
enum class Step { SetUp, Carry, Tens, TensCheck, Result, Swap, Final };
constexpr Step kPlainPlan[] = {Step::Result, Step::TensCheck, Step::Tens, Step::Carry, Step::SetUp};
constexpr Step kCheckPlan[] = {Step::Final,  Step::TensCheck, Step::Tens,      Step::Carry,
                               Step::Swap,   Step::Result,    Step::TensCheck, Step::Tens,
                               Step::Carry,  Step::SetUp};

// A step may end the question, end itself without asking a digit (Jump) or, in the timed run, end
// the run.
enum class Signal { None, NextQuestion, Jump, EndRun };

// The column forms: exercises 1 to 32 on the left, the timed run in its panel on the right.
const ColumnForm kForm{3, 5, "＋", 230, true};
const ColumnForm kTimedForm{30, 3, "＋", 164, true};
const addsub::TimedPanel kTimedPanel{kTimedForm, 169, 272, 190, 266, 3};

enum class TimedState { Question = 3, TensPrompt = 2, Completion = 1 };

struct Run {
  int exercise = 0, index = 0, level = 0, caption = 0;
  int count = 0, left = 0, number = 1;  // questions in all, still to come, the current one
  int steps = 0, step = 0;
  Signal signal = Signal::None;
  Question question;
  int right = 0;  // the digit the current step asks
  int answerCol = 0, answerRow = 0;
  int sumRow = 2;  // row of the sum written across
  // The timed run.
  addsub::TimedRun timed;
  TimedState timedState = TimedState::Question;
  int onesTyped = 0;
  addsub::TimedGrid::Place gridPlace{};
};


// --- The steps of a question.

void askDigit(Run& run, int digit, int col) {
  run.right = digit;
  run.answerCol = col;
  run.answerRow = kForm.answerRow();
}

// From the column form on: what the set-up and the swap step both show of the sum.
void showSum(Run& run) {
  const Question& q = run.question;
  fillBlack(0, 132, 200, 165);
  addsub::drawColumnForm(kForm, q.first(), q.second());
  addsub::drawOnesCounters(q.a0, q.b0, 0);
  addsub::writeQuestionAndOnes(kForm, run.sumRow, q.first(), q.second(), q.a0, q.b0);
  askDigit(run, q.onesDigit(), kForm.onesColumn());
  if (q.carry()) pf().screen().boxBy(14, 356, 340, 42, 13, kNoFill, LineStyle::Dotted);
}

void setUp(Run& run) {
  const auto& v = shared::vars();
  const int i = run.number;
  run.question = pickQuestion(run.caption, v.ORDER_A[i], v.ORDER_B[i], v.ORDER_C[i]);
  addsub::newQuestionScreen(run.index, run.level, run.number, run.count);
  addsub::drawQuestionRules(10);
  run.sumRow = 2;
  showSum(run);
}

void carryStep(Run& run) {
  if (run.question.carry()) addsub::runCarryAnimation({0, true});
  run.signal = Signal::Jump;
}

// "4 + 1  = ", "2 + 3 + 1  = ": the tens to add, the carried one in its own colour.
void writeTensSum(const Question& q) {
  addsub::WorkingLine line;
  if (q.a1 != 0) line.first = rt::numText(float(q.a1));
  if (q.b1 != 0) line.second = (q.a1 != 0 ? " +" : "") + rt::numText(float(q.b1));
  if (q.carry()) line.one = " + 1";
  line.equals = "  = ";
  addsub::writeWorkingLine(18, 6, line);
}

void tensStep(Run& run) {
  const Question& q = run.question;
  addsub::writeAnswerDigit(kForm.onesColumn(), kForm.answerRow(), q.onesDigit(), 7);
  pf().screen().boxBy(0, 355, 639, 44, 0, platform::kSameAsEdge);
  addsub::drawTenBlocks(q.a1, q.b1, q.carry(), 0, -1);
  clearCells(18, 4, 22);
  printAt(18, 5, 7, "十のくらいのけいさん");
  askDigit(run, q.tensDigit(), kForm.tensColumn());
  if ((q.a1 == 0 || q.b1 == 0) && !q.carry()) {
    run.step -= 1;  // nothing to work out: the tens are simply written down
    printAt(18, 7, 7, "十のくらいの こたえは");
    return;
  }
  writeTensSum(q);
}

void writeTensAnswer(const Question& q) {
  addsub::writeAnswerDigit(kForm.tensColumn(), kForm.answerRow(), q.tensDigit(), 7);
}

void resultStep(Run& run) {
  const Question& q = run.question;
  writeTensAnswer(q);
  if (run.caption <= 6) {
    run.signal = Signal::NextQuestion;
    return;
  }
  addsub::writeCheckHeading(kForm, q.first(), q.second(), q.sum());
  run.signal = Signal::Jump;
}

void swapStep(Run& run) {
  run.question = run.question.swapped();
  clearCells(2, 7, 12);
  for (int row = 3; row <= 6; ++row) clearCells(18, row, 20);
  run.sumRow = 3;
  showSum(run);
}

void finalStep(Run& run) {
  const Question& q = run.question;
  clearCells(5, 7, 4);
  writeTensAnswer(q);
  clearCells(1, 3, 12);
  addsub::writeWhole(3, q.first(), "＋", q.second(), q.sum());
  clearCells(18, 7, 20);
  printAt(18, 7, 2, "さかさでたしてもおなじ");
  pf().wait(80);
  run.signal = Signal::NextQuestion;
}

Step stepAt(const Run& run) {
  return run.caption <= 6 ? kPlainPlan[run.step - 1] : kCheckPlan[run.step - 1];
}

void runStep(Run& run) {
  switch (stepAt(run)) {
    case Step::SetUp: setUp(run); break;
    case Step::Carry: carryStep(run); break;
    case Step::Tens: tensStep(run); break;
    case Step::TensCheck: run.signal = Signal::Jump; break;  // a tens digit never reaches 10
    case Step::Result: resultStep(run); break;
    case Step::Swap: swapStep(run); break;
    case Step::Final: finalStep(run); break;
  }
}

// The typed digit framed over the counters or blocks it stands for: a right digit ends the frame
// where the counters end.
void drawTypedFrame(const Run& run, int typed) {
  const bool onesAsked = run.answerCol == kForm.onesColumn();
  const int left = onesAsked && run.question.carry() ? 356 : 12;
  pf().screen().boxBy(left, 356, 34 * typed, 42, addsub::tryFrameColor(), kNoFill, LineStyle::Dotted);
}

// A try at the digit asked: typed, or the question given up or broken off.
addsub::Try tryDigit(const Run& run) {
  return addsub::takeTry(rt::numText(float(run.right)),
                         [&] { return addsub::readCell(run.answerCol, run.answerRow); });
}

// One digit, tried until right, broken off, or given up after the question's third miss.
Outcome takeDigit(Run& run) {
  for (;;) {
    const addsub::Try t = tryDigit(run);
    if (t.end != addsub::TryEnd::Typed) return addsub::outcomeOf(t);
    drawTypedFrame(run, t.typed);
    if (t.typed == run.right) {
      shared::PIPO0();
      return Outcome::Right;
    }
    shared::NG0(t.typed, run.right);
  }
}

// The steps of one question, from s = S down to 1. False when the pupil broke off.
bool workQuestion(Run& run) {
  for (; run.step > 0; --run.step) {
    run.signal = Signal::None;
    shared::NO0(run.index, run.level, run.number, run.count);
    runStep(run);
    if (run.signal == Signal::NextQuestion) return true;
    if (run.signal == Signal::Jump) continue;
    const Outcome outcome = takeDigit(run);
    if (outcome == Outcome::BrokenOff) return false;
    if (outcome == Outcome::GivenUp) return true;
  }
  return true;
}

void runExercise(Run& run) {
  auto& v = shared::vars();
  while (run.left > 0) {
    shared::T0LMT();
    if (v.RESULT == shared::kNotPassed) return;
    v.MISS_COUNT = 0;
    run.step = run.steps;
    shared::NO0(run.index, run.level, run.number, run.count);
    clearCells(20, 0, 20);
    if (!workQuestion(run)) return;
    ++run.number;
    --run.left;
    pf().wait(50);
    clearCells(30, 0, 16);
  }
}

// --- The timed run.

void timedQuestion(Run& run) {
  const auto& v = shared::vars();
  auto& s = pf().screen();
  const addsub::TimedDraw draw = addsub::drawTimedQuestion(run.number);
  const int i = draw.place;
  run.question = pickQuestion(captionOfTimedKind(draw.kind), v.ORDER_A[i], v.ORDER_B[i], v.ORDER_C[i]);
  const Question& q = run.question;
  run.gridPlace = addsub::showTimedQuestion(kTimedPanel, run.timed, q.first(), q.second());
  s.color(6);
  s.locate(31, 7);
  s.printUsing("#＋#", {double(q.a0), double(q.b0)});
  addsub::writeTimedPrompt(9, 6, "１のｸﾗｲの");
  run.right = q.onesDigit();
  run.answerCol = kTimedForm.onesColumn();
  run.answerRow = kTimedForm.answerRow();
  run.timedState = TimedState::TensPrompt;
}

void timedTensPrompt(Run& run) {
  const Question& q = run.question;
  auto& s = pf().screen();
  addsub::writeAnswerDigit(kTimedForm.onesColumn(), kTimedForm.answerRow(), q.onesDigit(),
                           int(shared::vars().SYMBOL_COLOR));
  clearCells(31, 7, 4);
  s.color(7);
  s.printUsing("#＋#", {double(q.a1), double(q.b1)});
  clearCells(30, 9, 9);
  clearCells(30, 10, 8);
  addsub::writeTimedPrompt(9, 7, "10のｸﾗｲの");
  run.right = q.tensDigit();
  run.answerCol = kTimedForm.tensColumn();
  run.onesTyped = addsub::typedNumber();
  run.timedState = TimedState::Completion;
}

void timedCompletion(Run& run) {
  addsub::writeTimedResult(kTimedForm, run.gridPlace, run.onesTyped, addsub::typedNumber());
  run.timedState = TimedState::Question;
  run.signal = Signal::NextQuestion;
}

// Checked before every step: once the time is up the run saves its count and ends.
void timedEndOfTime(Run& run) {
  if (!run.timed.timeIsUp()) return;
  run.timed.finish();
  run.timed.drawCount();
  run.signal = Signal::EndRun;
}

void runTimedStep(Run& run) {
  switch (run.timedState) {
    case TimedState::Question: timedQuestion(run); break;
    case TimedState::TensPrompt: timedTensPrompt(run); break;
    case TimedState::Completion: timedCompletion(run); break;
  }
}

// One timed digit, tried until right, broken off or given up: a click when right; a forgotten carry
// is pointed out.
Outcome takeTimedDigit(Run& run) {
  const bool tensAsked = run.timedState == TimedState::Completion;
  for (;;) {
    const addsub::Try t = tryDigit(run);
    if (t.end != addsub::TryEnd::Typed) return addsub::outcomeOf(t);
    if (t.typed == run.right) {
      addsub::markTimedRight(run.timed, tensAsked);
      return Outcome::Right;
    }
    if (tensAsked && t.typed == run.question.a1 + run.question.b1) printAt(30, 8, 2, "くりあがり");
    shared::NG0(t.typed, run.right);
  }
}

// False when the run is over.
bool workTimedQuestion(Run& run) {
  for (;;) {
    timedEndOfTime(run);
    shared::NO0(0, 1, run.number, run.count);
    runTimedStep(run);
    if (run.signal == Signal::NextQuestion) return true;
    if (run.signal == Signal::EndRun) return false;
    const Outcome outcome = takeTimedDigit(run);
    if (outcome == Outcome::BrokenOff) return false;
    if (outcome == Outcome::GivenUp) return true;
  }
}

void runTimed(Run& run) {
  auto& v = shared::vars();
  while (run.left > 0) {
    run.timedState = TimedState::Question;
    shared::T0LMT();
    run.signal = Signal::None;
    v.MISS_COUNT = 0;
    if (!workTimedQuestion(run)) return;
    ++run.number;
    --run.left;
  }
}

Question questionOf(const addsub::TwoDigitSum& d) { return {d.a1, d.a0, d.b1, d.b0}; }

Run startRun() {
  auto& v = shared::vars();
  Run run;
  v.RUN_MODE.clear();
  run.exercise = v.EXERCISE_NO;
  run.count = run.left = questionCount(run.exercise);
  run.steps = stepCount(run.exercise);
  if (run.exercise == 33) {
    run.count = run.left = addsub::kTimedQuestions;
    run.timed.begin();
  }
  const addsub::Exercise e = addsub::exerciseOf(run.exercise);
  run.index = e.index;
  run.level = e.level;
  run.caption = e.caption;
  shared::RND0(9);
  v.START_TIME = shared::wholeSeconds();
  fillBlack(0, 0, 639, 469);
  if (run.exercise == 33) run.timed.startCountdown();
  return run;
}

}  // namespace

Question pickQuestion(int caption, int A, int B, int C) {
  Question q;
  switch (caption) {
    case 1:  // two-digit + one-digit, no carrying
      q.a0 = A % 8 + 1;
      q.a1 = B;
      q.b0 = C % (9 - q.a0) + 1;
      break;
    case 2:  // two-digit + one-digit, carrying
      q.b0 = A;
      q.a0 = 9 - B % q.b0;
      q.a1 = C % 8 + 1;
      break;
    case 3:  // one-digit + two-digit, no carrying
      q.b1 = B % 8 + 1;
      q.a0 = A % 8 + 1;
      q.b0 = C % (9 - q.a0) + 1;
      break;
    case 4:  // one-digit + two-digit, carrying
      q.a0 = A;
      q.b0 = 9 - B % q.a0;
      q.b1 = C % 8 + 1;
      break;
    case 5:  // two-digit + two-digit, no carrying
    case 7:
      return questionOf(addsub::twoDigitSum(false, A, B, C));
    default:  // 6 and 8: two-digit + two-digit, carrying
      return questionOf(addsub::twoDigitSum(true, A, B, C));
  }
  return q;
}

int captionOfTimedKind(int kind) { return kCaptionOfTimedKind[kind]; }

int questionCount(int exercise) { return addsub::countField(kQuestionCounts, exercise); }

int stepCount(int exercise) { return addsub::countField(kStepCounts, exercise); }

}  // namespace ka21

void KA21T() { addsub::describeUnit({" たしざんのひっさん", "KA21", ka21::kCaptions, "33", "たしざんのひっさん"}); }

void KA21M() {
  ka21::Run run = ka21::startRun();
  if (run.exercise == 33)
    ka21::runTimed(run);
  else
    ka21::runExercise(run);
}

}  // namespace sora::units
