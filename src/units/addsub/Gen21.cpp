// GEN21 " ひきざんのひっさん": two-digit written subtraction worked one digit at a time, ones first.
// The minuend's ones stand as counters on an upper row, the subtrahend's on a lower row, and each
// typed digit is framed on the lower row after the subtrahend, so the pupil sees whether the two
// together reach the minuend. When a ten must be borrowed, an arrow key shows it broken into ten
// ones. Captions 7 and 8 check the difference by adding it to the subtrahend; exercise 33 is the
// timed run.
#include "units/addsub/Gen21.h"

#include <string>
#include <string_view>

#include "platform/keys.h"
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

namespace gen21 {

namespace {

using addsub::clearCells;
using addsub::ColumnForm;
using addsub::Outcome;
using addsub::fillBlack;
using addsub::printAt;
using addsub::tryFrameColor;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

constexpr std::string_view kQuestionCounts =
    " 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 3 4 5 6 2 3 3 4";

constexpr const char* kCaptions[8] = {
    "[1] ３５－  ８＝  ------", "[2] ７２－  ６＝  ------", "[3] れんしゅう (1) -----",
    "[4] ６８－２３＝  ------", "[5] ９０－５４＝  ------", "[6] れんしゅう (2) -----",
    "[7] た し か め   ------", "[8] た し か め  -------",
};

// Kinds 1..8 of a timed question, as the captions whose subtractions they ask.
constexpr int kCaptionOfTimedKind[9] = {0, 5, 4, 6, 5, 4, 3, 2, 1};

constexpr int kEveryone = 77;

// What each value of the step counter does, from s = 1 up.
enum class Step { SetUp, Tens, TensCheck, Result, CheckSetUp, CheckCarry, CheckTens, Final };
constexpr Step kPlainPlan[] = {Step::Result, Step::TensCheck, Step::Tens, Step::SetUp};
constexpr Step kCheckPlan[] = {Step::Final,     Step::TensCheck,  Step::CheckTens,
                               Step::CheckCarry, Step::CheckSetUp, Step::Result,
                               Step::TensCheck, Step::Tens,       Step::SetUp};

enum class Signal { None, NextQuestion, Jump, EndRun };

// Which digit the current step asks; the frame of a typed digit depends on it.
enum class Asked { Ones, Tens, CheckOnes, CheckTens };

const ColumnForm kForm{3, 5, "－", 229, false};
const ColumnForm kCheckForm{3, 5, "＋", 230, false};
const ColumnForm kTimedForm{30, 4, "－", 196, false};
const addsub::TimedPanel kTimedPanel{kTimedForm, 165, 267, 163, 264, 4};

// The two rows of counters and ten blocks.
constexpr int kUpperY = 317, kLowerY = 377;
constexpr int kUpperBlockY = 300, kLowerBlockY = 360;

enum class TimedState { Question = 3, TensPrompt = 2, Completion = 1 };

struct Run {
  int exercise = 0, index = 0, level = 0, caption = 0;
  int count = 0, left = 0, number = 1;
  int steps = 0, step = 0;
  Signal signal = Signal::None;
  Question question;
  bool borrowing = false;  // the question's ones borrow a ten
  int right = 0;
  Asked asked = Asked::Ones;
  int answerCol = 0, answerRow = 0;
  // The timed run.
  addsub::TimedRun timed;
  TimedState timedState = TimedState::Question;
  int onesTyped = 0;
  addsub::TimedGrid::Place gridPlace{};
};


// --- Small drawing helpers.

void upperCounter(int i, int color) { addsub::drawCounter(34 * i, kUpperY, color); }
void lowerCounter(int i, int color) { addsub::drawCounter(34 * i, kLowerY, color); }
void tenBlock(int i, int y, int color) { addsub::drawTenBlock(34 * i - 18, y, color, 0); }

void askDigit(Run& run, Asked asked, int digit, int col) {
  run.asked = asked;
  run.right = digit;
  run.answerCol = col;
  run.answerRow = kForm.answerRow();
}

// --- The own digit entry.

bool isDigitKey(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= ':'; }

std::string nextKey() {
  for (;;) {
    std::string key = pf().inkey();
    if (!key.empty()) return key;
  }
}

// Waits, starting with `key`, for a digit or ":" (echoed in full width, left in ANSWER) or Esc.
// False on Esc; ANSWER then keeps what it held.
bool takeDigitKey(int col, int row, std::string key) {
  auto& s = pf().screen();
  for (;; key = nextKey()) {
    if (key == rt::kEsc) return false;
    if (!isDigitKey(key)) continue;
    s.locate(col, row);
    shared::BOX0(2, 0);
    s.print(rt::toFullWidth(key));
    shared::vars().ANSWER = key;
    return true;
  }
}

void drawCursor(int col, int row) {
  auto& s = pf().screen();
  s.locate(col, row);
  shared::BOX0(2, 0);
  s.print("＿");
  s.newline();
}

bool readDigit(int col, int row) {
  drawCursor(col, row);
  return takeDigitKey(col, row, nextKey());
}

// The down-arrow key drawn in the blank of the borrow prompt.
void drawDownKey() {
  const int color = tryFrameColor();
  auto& s = pf().screen();
  s.polyline({{508, 132}, {540, 132}, {540, 164}, {508, 164}, {508, 132}}, color);
  s.polyline({{524, 138}, {524, 158}, {530, 152}}, color);
  s.polyline({{524, 158}, {518, 152}}, color);
}

// The borrowed ten broken into ten ones that join the minuend's ones, one click each.
void explainBorrow(const Question& q) {
  auto& s = pf().screen();
  printAt(18, 3, 7, "十から一くりさがって");
  addsub::drawTenBlock(342, 260, 13, 0);
  shared::PI0();
  pf().wait(60);
  for (int i = 1; i <= 10; ++i) {
    s.box(342, 297 - 4 * i, 373, 302 - 4 * i, 0, kSameAsEdge);
    upperCounter(q.a0 + i, 13);
    shared::PI0();
  }
  addsub::drawSmallOne(addsub::kBorrowMarkX);
  pf().wait(30);
  addsub::writeOnesSum(17, 2, 10 + q.a0, "-", q.b0);
}

// The ones digit of a borrowing question: a prompt offers the arrow keys that show the borrow.
bool readDigitWithBorrowPrompt(const Run& run) {
  auto& s = pf().screen();
  const int symbolColor = int(shared::vars().SYMBOL_COLOR);
  printAt(20, 4, 6, "(くりさがり   )");
  drawDownKey();
  s.color(symbolColor);
  drawCursor(run.answerCol, run.answerRow);
  const std::string key = nextKey();
  if (key == platform::key::str(platform::key::kDown) ||
      key == platform::key::str(platform::key::kRight))
    explainBorrow(run.question);
  s.boxBy(288, 132, 352, 33, 0, kSameAsEdge);
  s.color(symbolColor);
  return takeDigitKey(run.answerCol, run.answerRow, key);
}

// --- The steps of a question.

void setUp(Run& run) {
  const auto& v = shared::vars();
  const int i = run.number;
  run.question = pickQuestion(run.caption, v.ORDER_A[i], v.ORDER_B[i], v.ORDER_C[i]);
  const Question& q = run.question;
  addsub::newQuestionScreen(run.index, run.level, run.number, run.count);
  addsub::drawQuestionRules(10);
  run.borrowing = q.borrow() == 1;
  addsub::drawColumnForm(kForm, q.minuend(), q.subtrahend());
  for (int k = 1; k <= q.a0; ++k) upperCounter(k, 9);
  for (int k = 1; k <= q.b0; ++k) lowerCounter(k, 11);
  // The ones to work out: the minuend's with the borrowed ten when there is one.
  addsub::writeQuestionAndOnes(kForm, 2, q.minuend(), q.subtrahend(), 10 * q.borrow() + q.a0, q.b0);
  askDigit(run, Asked::Ones, q.onesDigit(), kForm.onesColumn());
}

// " 5 - 2 - 1": the tens to take away and the ten lent to the ones.
void writeTensSum(const Question& q) {
  addsub::WorkingLine line;
  line.first = rt::numText(float(q.a1));
  if (q.b1 != 0) line.second = (q.a1 != 0 ? " -" : "") + rt::numText(float(q.b1));
  if (q.borrow()) line.one = " - 1";
  addsub::writeWorkingLine(18, 6, line);
}

void tensStep(Run& run) {
  const Question& q = run.question;
  addsub::writeAnswerDigit(kForm.onesColumn(), kForm.answerRow(), q.onesDigit(), 7);
  pf().screen().boxBy(0, 290, 639, 120, 0, kSameAsEdge);
  for (int i = 1; i <= q.a1; ++i) tenBlock(i, kUpperBlockY, 9);
  for (int i = 1; i <= q.b1; ++i) tenBlock(i, kLowerBlockY, 11);
  if (q.borrow()) tenBlock(q.b1 + 1, kLowerBlockY, 13);
  if (q.borrow() && q.difference() < 10) {
    // The borrow took the only ten: no tens digit to ask.
    pf().wait(50);
    shared::PI0();
    pf().wait(1);
    run.signal = Signal::NextQuestion;
  }
  printAt(18, 5, 7, "十のくらいのけいさん");
  askDigit(run, Asked::Tens, q.tensDigit(), kForm.tensColumn());
  if ((q.a1 == 0 || q.b1 == 0) && !q.borrow()) {
    run.step -= 1;  // nothing to work out: the tens are simply written down
    printAt(18, 7, 7, "十のくらいの こたえは");
    return;
  }
  writeTensSum(q);
}

void resultStep(Run& run) {
  addsub::writeAnswerDigit(kForm.tensColumn(), kForm.answerRow(), run.question.tensDigit(), 7);
  run.signal = run.caption <= 6 ? Signal::NextQuestion : Signal::Jump;
}

// The check sum difference + subtrahend is worked like a sum of KA21, its rows 2 pixels further right.
void checkSetUp(Run& run) {
  const Question& q = run.question;
  fillBlack(0, 35, 639, 479);
  addsub::writeCheckHeading(kForm, q.minuend(), q.subtrahend(), q.difference());
  addsub::drawColumnForm(kCheckForm, q.difference(), q.subtrahend());
  addsub::drawOnesCounters(q.d0(), q.b0, 2);
  pf().screen().boxBy(16, 350, 340, 54, 13, kNoFill, LineStyle::Dotted);
  addsub::writeQuestionAndOnes(kCheckForm, 3, q.difference(), q.subtrahend(), q.d0(), q.b0);
  askDigit(run, Asked::CheckOnes, (q.d0() + q.b0) % 10, kForm.onesColumn());
}

void checkCarryStep(Run& run) {
  if (run.question.checkCarry()) addsub::runCarryAnimation({2, false});
  run.signal = Signal::Jump;
}

void checkTensStep(Run& run) {
  const Question& q = run.question;
  addsub::writeAnswerDigit(kForm.onesColumn(), kForm.answerRow(), (q.d0() + q.b0) % 10, 7);
  pf().screen().boxBy(0, 350, 639, 60, 0, kSameAsEdge);
  addsub::drawTenBlocks(q.d1(), q.b1, q.checkCarry(), 2, 0);
  clearCells(18, 4, 22);
  printAt(18, 5, 7, "十のくらいのけいさん");
  addsub::writeWorkingLine(18, 6, {rt::numText(float(q.d1())), " +" + rt::numText(float(q.b1)),
                                   q.checkCarry() ? " + 1" : "", "  = "});
  askDigit(run, Asked::CheckTens, q.d1() + q.b1 + q.checkCarry(), kForm.tensColumn());
}

void finalStep(Run& run) {
  const Question& q = run.question;
  addsub::writeAnswerDigit(kForm.tensColumn(), kForm.answerRow(), q.d1() + q.b1 + q.checkCarry(), 7);
  addsub::writeWhole(3, q.difference(), "＋", q.subtrahend(), q.minuend());
  pf().beep();
  printAt(16, 8, 2, "ひくすうとこたえをたすと");
  shared::TIMER0(6);
  pf().beep();
  printAt(18, 9, 2, "ひかれるすうになる");
  shared::TIMER0(7);
  run.signal = Signal::NextQuestion;
}

Step stepAt(const Run& run) {
  return run.caption <= 6 ? kPlainPlan[run.step - 1] : kCheckPlan[run.step - 1];
}

void runStep(Run& run) {
  switch (stepAt(run)) {
    case Step::SetUp: setUp(run); break;
    case Step::Tens: tensStep(run); break;
    case Step::TensCheck: run.signal = Signal::Jump; break;  // a tens digit never reaches 10
    case Step::Result: resultStep(run); break;
    case Step::CheckSetUp: checkSetUp(run); break;
    case Step::CheckCarry: checkCarryStep(run); break;
    case Step::CheckTens: checkTensStep(run); break;
    case Step::Final: finalStep(run); break;
  }
}

// After a borrowing ones digit the borrowed ten stands as ten more counters on the minuend's row.
void showBorrowedTen(const Question& q) {
  for (int i = 1; i <= 10; ++i) upperCounter(q.a0 + i, 13);
  pf().beep();
  pf().wait(70);
}

// The typed digit framed on the lower row after what is taken away (or, in the check sum, after
// what is added): a right digit ends the frame where the minuend (the sum) ends.
void drawTypedFrame(const Run& run, int typed) {
  const Question& q = run.question;
  auto& s = pf().screen();
  const int width = 34 * typed;
  switch (run.asked) {
    case Asked::Ones:
      s.boxBy(16 + 34 * q.b0, 350, width, 54, tryFrameColor(), kNoFill, LineStyle::Dotted);
      if (run.borrowing) showBorrowedTen(q);
      break;
    case Asked::Tens:
      s.boxBy(16 + 34 * (q.b1 + q.borrow()), 350, width, 54, tryFrameColor(), kNoFill, LineStyle::Solid);
      break;
    case Asked::CheckOnes: s.boxBy(356, 350, width, 54, tryFrameColor(), kNoFill, LineStyle::Dotted); break;
    case Asked::CheckTens: s.boxBy(16, 350, width, 54, tryFrameColor(), kNoFill, LineStyle::Dotted); break;
  }
}

bool readAnswer(const Run& run) {
  if (run.borrowing && run.step == run.steps) return readDigitWithBorrowPrompt(run);
  return readDigit(run.answerCol, run.answerRow);
}

Outcome takeDigit(Run& run) {
  for (;;) {
    const addsub::Try t = addsub::takeTry(rt::numText(float(run.right)), [&] { return readAnswer(run); });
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
    clearCells(20, 0, 20);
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
    shared::TIMER0(3);
    clearCells(30, 0, 16);
  }
}

// --- The timed run.

void timedQuestion(Run& run) {
  const auto& v = shared::vars();
  const addsub::TimedDraw draw = addsub::drawTimedQuestion(run.number);
  const int i = draw.place;
  run.question = pickQuestion(captionOfTimedKind(draw.kind), v.ORDER_A[i], v.ORDER_B[i], v.ORDER_C[i]);
  const Question& q = run.question;
  run.gridPlace = addsub::showTimedQuestion(kTimedPanel, run.timed, q.minuend(), q.subtrahend());
  addsub::writeTimedPrompt(8, 6, "１のｸﾗｲの");
  run.right = q.onesDigit();
  run.answerCol = kTimedForm.onesColumn();
  run.answerRow = kTimedForm.answerRow();
  run.timedState = TimedState::TensPrompt;
}

void timedTensPrompt(Run& run) {
  const Question& q = run.question;
  clearCells(29, 7, 10);
  addsub::writeAnswerDigit(kTimedForm.onesColumn(), kTimedForm.answerRow(), q.onesDigit(),
                           int(shared::vars().SYMBOL_COLOR));
  clearCells(30, 8, 2);
  addsub::writeTimedPrompt(8, 7, "10のｸﾗｲの");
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

// Checked before every step. The everyone number keeps no best count, so its run ends with the
// request the time check left.
void timedEndOfTime(Run& run) {
  if (!run.timed.timeIsUp()) return;
  auto& v = shared::vars();
  run.timed.showTimeUp();
  if (v.PUPIL_NO != kEveryone) {
    run.timed.raiseBest();
    v.NEXT_ACTION = shared::kTimedRunOver;
  }
  run.signal = Signal::EndRun;
}

void runTimedStep(Run& run) {
  switch (run.timedState) {
    case TimedState::Question: timedQuestion(run); break;
    case TimedState::TensPrompt: timedTensPrompt(run); break;
    case TimedState::Completion: timedCompletion(run); break;
  }
}

// One timed digit, tried until right, broken off or given up: a click when right; a forgotten
// borrow is pointed out.
Outcome takeTimedDigit(Run& run) {
  const Question& q = run.question;
  const bool tensAsked = run.timedState == TimedState::Completion;
  for (;;) {
    const addsub::Try t = addsub::takeTry(rt::numText(float(run.right)),
                                          [&] { return readDigit(run.answerCol, run.answerRow); });
    if (t.end != addsub::TryEnd::Typed) return addsub::outcomeOf(t);
    if (t.typed == run.right) {
      addsub::markTimedRight(run.timed, tensAsked);
      return Outcome::Right;
    }
    if (tensAsked && q.borrow() && t.typed == q.a1 - q.b1) printAt(29, 7, 2, "くりさがり");
    shared::NG0(t.typed, run.right);
  }
}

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

// The run counts from the START_TIME the shell set just before the call.
Run startRun() {
  auto& v = shared::vars();
  Run run;
  v.RUN_MODE.clear();
  run.exercise = v.EXERCISE_NO;
  run.count = run.left = questionCount(run.exercise);
  run.steps = run.exercise < 25 ? 4 : 9;
  if (run.exercise == 33) {
    run.count = run.left = addsub::kTimedQuestions;
    run.steps = 1;
    run.timed.begin();
  }
  const addsub::Exercise e = addsub::exerciseOf(run.exercise);
  run.index = e.index;
  run.level = e.level;
  run.caption = e.caption;
  shared::RND0(9);
  if (run.exercise == 33) run.timed.startCountdown();
  return run;
}

}  // namespace

Question pickQuestion(int caption, int A, int B, int C) {
  Question q;
  switch (caption) {
    case 1:  // two-digit - one-digit, no borrowing
      q.a0 = A;
      q.b0 = B % q.a0 + 1;
      q.a1 = C;
      break;
    case 2:  // 10..18 - one-digit, borrowing
      q.b0 = B;
      q.a0 = C % q.b0;
      q.a1 = 1;
      break;
    case 3:  // two-digit - one-digit, borrowing or not
      q.a1 = B;
      q.a0 = A;
      q.b0 = C % 8 + 2;
      break;
    case 4:  // two-digit - two-digit, no borrowing
    case 7:
      q.a0 = A % 8 + 2;
      q.b0 = B % (q.a0 - 1) + 1;
      q.a1 = C % 7 + 3;
      q.b1 = (B + C + A) % (q.a1 - 2) + 1;
      break;
    case 5:  // two-digit - two-digit, borrowing
    case 8:
      q.b0 = B;
      q.a0 = C % q.b0;
      q.a1 = A % 7 + 3;
      q.b1 = (B + C + A) % (q.a1 - 2) + 1;
      break;
    default:  // 6: practice of both
      return pickQuestion(B % 2 == 1 ? 5 : 4, A, B, C);
  }
  return q;
}

int captionOfTimedKind(int kind) { return kCaptionOfTimedKind[kind]; }

int questionCount(int exercise) { return addsub::countField(kQuestionCounts, exercise); }

}  // namespace gen21

void GEN21T() { addsub::describeUnit({" ひきざんのひっさん", "GEN21", gen21::kCaptions, "33", " ひきざんのひっさん"}); }

void GEN21M() {
  gen21::Run run = gen21::startRun();
  if (run.exercise == 33)
    gen21::runTimed(run);
  else
    gen21::runExercise(run);
}

}  // namespace sora::units
