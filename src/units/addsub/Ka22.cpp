// KA22 "大きな数のたしざん": written addition of two- and three-digit numbers, typed one digit at a
// time from the ones up, while the digits of the current column stand as counters (ones, "10" boxes,
// "百" boxes) over which the typed digit is framed, and a forgotten carry is pointed out. Captions 7
// and 8 are challenge runs of mixed sums listed in a grid; exercise 33 is the timed run on the same
// grid.
#include "units/addsub/Ka22.h"

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/large_column.h"
#include "units/addsub/timed_run.h"
#include "units/addsub/written_common.h"
#include "units/registry.h"

namespace sora::units {

namespace ka22 {

namespace {

using addsub::LargeForm;
using addsub::Piece;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;
using addsub::clearCells;
using addsub::fillBlack;
using addsub::printAt;
using addsub::tryFrameColor;

constexpr std::string_view kQuestionCounts =
    " 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 4 6 81011121314";
constexpr std::string_view kStepCounts =
    " 3 3 3 3 3 3 3 3 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4";

constexpr const char* kCaptions[8] = {
    "[1]  ７１ ＋ ６８ ＝ ---", "[2]  ５８ ＋ ６７ ＝ ---", "[3] １６３＋２３４＝ ---",
    "[4] ３１８＋４２７＝ ---", "[5] １７４＋３６５＝ ---", "[6] ２４８＋１８６＝ ---",
    "[7] ちょうせん（１）----", "[8] ちょうせん（２）----",
};

constexpr int kTimedQuestions = 99;
constexpr int kTriesAllowed = 2;
constexpr int kGridSteps = 4;
constexpr int kCounterTop = 360;

const LargeForm kForm{3, 5};

enum class Kind { Column, Challenge, Timed };
enum class Signal { None, NextQuestion };
enum class Outcome { Finished, GivenUp, BrokenOff, TimeUp };

struct Run {
  int exercise = 0, caption = 0, level = 0, index = 0;
  Kind kind = Kind::Column;
  int count = 0, number = 1;
  int steps = 0, step = 0;
  Signal signal = Signal::None;
  Question question;
  int place = 0;     // the digit asked: 0 ones, 1 tens, 2 hundreds
  int expected = 0;
  int gridCount = 0, completed = 0;
  addsub::TimedGrid::Place gridPlace{};
  addsub::OwnOrders own;
  addsub::TimedRun timed;
};

void clearCounterStrip() { pf().screen().box(0, 350, 639, 406, 0, kSameAsEdge); }

void expectDigit(Run& run, int place) {
  run.place = place;
  run.expected = run.question.digit(place);
}

// --- The column-form steps (captions 1 to 6).

// " 3 + 4 + 1": a column's two digits and, at level 1, the carry it receives.
void writeColumnSum(int row, int a, int b, bool showCarry) {
  auto& s = pf().screen();
  s.locate(20, row);
  s.color(4);
  s.print(rt::numText(float(a)));
  s.color(5);
  s.print(" +" + rt::numText(float(b)));
  s.color(6);
  if (showCarry) s.print(" + 1");
}

void firstStep(Run& run) {
  const Question& q = run.question = pickQuestion(run.caption, addsub::entriesAt(run.own, run.number));
  auto& s = pf().screen();
  s.box(0, 0, 639, 479, 0, kSameAsEdge);
  shared::NO0(run.index, run.level, run.number, run.count);
  printAt(2, 1, 7, "============");
  printAt(2, 3, 7, "============");
  addsub::drawLargeForm(kForm, q.first(), q.second(), "＋");
  addsub::drawPieces(Piece::One, 1, q.a1, kCounterTop, 9);
  addsub::drawPieces(Piece::One, q.a1 + 1, q.b1, kCounterTop, 11);
  s.locate(3, 2);
  s.color(4);
  s.printUsing("### ", {double(q.first())});
  s.color(5);
  s.printUsing("＋ ### ", {double(q.second())});
  printAt(18, 2, 7, "一のくらいのこたえ");
  s.locate(20, 3);
  s.color(4);
  s.printNumber(float(q.a1));
  s.color(5);
  s.print("+");
  s.printNumber(float(q.b1));
  expectDigit(run, 0);
}

void tensStep(Run& run) {
  const Question& q = run.question;
  const bool showCarry = run.level == 1 && q.onesCarry();
  pf().screen().color(7);
  addsub::rewriteDigit(kForm, 0, q.digit(0));
  clearCounterStrip();
  addsub::drawPieces(Piece::Ten, 1, q.a10, kCounterTop, 9);
  addsub::drawPieces(Piece::Ten, q.a10 + 1, q.b10, kCounterTop, 11);
  if (showCarry) addsub::drawPiece(Piece::Ten, q.a10 + q.b10 + 1, kCounterTop, 13);
  clearCells(18, 4, 22);
  printAt(18, 4, 7, "十のくらいのこたえ");
  writeColumnSum(5, q.a10, q.b10, showCarry);
  expectDigit(run, 1);
}

void hundredsStep(Run& run) {
  const Question& q = run.question;
  const bool showCarry = run.level == 1 && q.tensCarry();
  pf().screen().color(7);
  addsub::rewriteDigit(kForm, 1, q.digit(1));
  clearCounterStrip();
  addsub::drawPieces(Piece::Hundred, 1, q.a100, kCounterTop, 9);
  addsub::drawPieces(Piece::Hundred, q.a100 + 1, q.b100, kCounterTop, 11);
  if (showCarry) addsub::drawPiece(Piece::Hundred, q.a100 + q.b100 + 1, kCounterTop, 13);
  // Cleared, not overwritten: a carry hint may still stand in this row.
  clearCells(18, 6, 22);
  printAt(18, 6, 7, "百のくらいのこたえ");
  writeColumnSum(7, q.a100, q.b100, showCarry);
  expectDigit(run, 2);
}

void closingStep(Run& run) {
  pf().screen().color(7);
  addsub::rewriteDigit(kForm, run.place, run.expected);
  run.signal = Signal::NextQuestion;
}

// --- The grid steps (captions 7 and 8, and the timed run).

void gridSetUp(Run& run) {
  auto& p = pf();
  p.randomizeFromClock();
  const int i = run.number % 9 + 1;
  if (run.number % 9 == 0) addsub::drawSevenOrders(run.own);
  const int caption = 6 - int(rt::intFloor(4 * p.rnd()));
  const Question& q = run.question = pickQuestion(caption, addsub::entriesAt(run.own, i));
  run.gridPlace = addsub::placeGridQuestion(++run.gridCount);
  if (run.kind == Kind::Timed) run.timed.drawRecordLine(3);
  addsub::drawGridQuestion(run.gridPlace, q.first(), q.second(), "＋");
  expectDigit(run, 0);
}

void gridClosing(Run& run) {
  addsub::writeGridResult(run.gridPlace, run.question.sum());
  ++run.completed;
  run.signal = Signal::NextQuestion;
}

const LargeForm& formOf(const Run& run) { return run.kind == Kind::Column ? kForm : addsub::kGridForm; }

void runStep(Run& run) {
  const int place = run.steps - run.step;  // the digit this step asks; the last step asks none
  if (run.step == 1) {
    run.kind == Kind::Column ? closingStep(run) : gridClosing(run);
  } else if (place == 0) {
    run.kind == Kind::Column ? firstStep(run) : gridSetUp(run);
  } else if (run.kind != Kind::Column) {
    expectDigit(run, place);
  } else {
    place == 1 ? tensStep(run) : hundredsStep(run);
  }
}

// --- Marking a digit of a column-form question.

// The typed digit framed over the counters it stands for: past the first ten slots when the column
// carries, so that a right digit ends where the column's counters end.
void drawTypedFrame(const Run& run, int typed) {
  const Question& q = run.question;
  auto& s = pf().screen();
  int carryOut = 0;
  if (run.place == 0) carryOut = q.onesCarry();
  if (run.place == 1) carryOut = q.tensCarry();
  if (run.place == 1 && q.onesCarry()) addsub::drawPiece(Piece::Ten, q.a10 + q.b10 + 1, kCounterTop, 13);
  if (run.place == 2 && q.tensCarry())
    addsub::drawPiece(Piece::Hundred, q.a100 + q.b100 + 1, kCounterTop, 13);
  if (carryOut) s.boxBy(12, 350, 340, 56, tryFrameColor(), kNoFill, LineStyle::Solid);
  s.boxBy(12, 350, 34 * typed + 340 * carryOut, 56, tryFrameColor(), kNoFill, LineStyle::Dotted);
}

// A wrong digit that leaves out the carry the column receives.
void showCarryHint(const Run& run, int typed) {
  const Question& q = run.question;
  const bool tensForgot = run.place == 1 && typed == (q.a10 + q.b10) % 10;
  const bool hundredsForgot = run.place == 2 && typed == q.a100 + q.b100;
  if (!tensForgot && !hundredsForgot) return;
  const int row = tensForgot ? 5 : 7;
  printAt(27, row, 6, "+ 1");
  printAt(24, row + 1, 6, "くりあがりは！");
  if (tensForgot)
    addsub::drawPiece(Piece::Ten, q.a10 + q.b10 + 1, kCounterTop, 13);
  else
    addsub::drawPiece(Piece::Hundred, q.a100 + q.b100 + 1, kCounterTop, 13);
}

// --- The run.

// Made at the top of every timed question and after every right digit: once the time is up the run
// saves its count and ends.
bool timeIsUp(Run& run) {
  if (run.kind != Kind::Timed || !run.timed.timeIsUp()) return false;
  run.timed.showTimeUp();
  run.timed.drawRecordLine(3);
  run.timed.raiseBest();
  shared::vars().NEXT_ACTION = shared::kTimedRunOver;
  return true;
}

void markRight(Run& run) {
  if (run.kind == Kind::Timed) {
    shared::PI0();
    if (run.place == 2) run.timed.countRight();
  } else {
    shared::PIPO0();
  }
}

Outcome workDigits(Run& run) {
  auto& v = shared::vars();
  for (;;) {
    if (run.signal == Signal::NextQuestion) return Outcome::Finished;
    if (v.MISS_COUNT > kTriesAllowed) {
      shared::X0LMT(rt::numText(float(run.expected)));
      return Outcome::GivenUp;
    }
    shared::CLE0();
    pf().screen().color(int(v.SYMBOL_COLOR));
    shared::IN0SZ(formOf(run).digitColumn(run.place), formOf(run).answerRow(), "");
    if (v.ANSWER == rt::kEsc) {
      v.NEXT_ACTION = rt::kEsc;
      return Outcome::BrokenOff;
    }
    const int typed = int(rt::val(v.ANSWER));
    if (run.kind == Kind::Column) drawTypedFrame(run, typed);
    if (typed == run.expected) {
      markRight(run);
      --run.step;
      if (timeIsUp(run)) return Outcome::TimeUp;
      runStep(run);
    } else {
      shared::NG0(typed, run.expected);
      if (run.kind == Kind::Column) showCarryHint(run, typed);
    }
  }
}

// False when the run is over.
bool nextQuestionFollows(Run& run, Outcome outcome) {
  auto& v = shared::vars();
  if (outcome == Outcome::BrokenOff || outcome == Outcome::TimeUp) return false;
  if (run.kind == Kind::Column) pf().wait(30);
  ++run.number;
  switch (run.kind) {
    case Kind::Column:
      if (outcome == Outcome::GivenUp) return false;
      if (run.number <= run.count) return true;
      break;
    case Kind::Challenge:
      if (run.completed < run.count) return true;
      break;
    case Kind::Timed: return true;
  }
  v.RESULT = shared::kPassed;
  return false;
}

void runQuestions(Run& run) {
  auto& v = shared::vars();
  for (;;) {
    if (timeIsUp(run)) return;
    shared::T0LMT();
    if (v.NEXT_ACTION == shared::kTimeUp) return;
    if (run.kind == Kind::Column && v.RESULT == shared::kNotPassed) return;
    v.HINT_MODE = 0;
    v.MISS_COUNT = 0;
    run.step = run.steps;
    run.signal = Signal::None;
    shared::NO0(run.index, run.level, run.number, run.count);
    runStep(run);
    if (!nextQuestionFollows(run, workDigits(run))) return;
  }
}

Run startRun() {
  auto& v = shared::vars();
  Run run;
  v.RUN_MODE.clear();
  run.exercise = v.EXERCISE_NO;
  addsub::drawSevenOrders(run.own);
  run.count = addsub::countField(kQuestionCounts, run.exercise);
  run.steps = addsub::countField(kStepCounts, run.exercise);
  const addsub::Exercise e = addsub::exerciseOf(run.exercise);
  run.caption = e.caption;
  run.level = e.level;
  run.index = e.index;
  run.kind = run.caption <= 6 ? Kind::Column : Kind::Challenge;
  if (run.exercise == 33) {
    run.kind = Kind::Timed;
    run.count = kTimedQuestions;
    run.timed.begin();
  }
  if (run.kind != Kind::Column) run.steps = kGridSteps;
  v.START_TIME = shared::wholeSeconds();
  if (run.kind != Kind::Column) v.RUN_MODE = addsub::kTimedRunMode;
  shared::RND0(9);
  return run;
}

}  // namespace

int Question::digit(int place) const {
  const int value = sum();
  return place == 0 ? value % 10 : place == 1 ? value / 10 % 10 : value / 100 % 10;
}

Question pickQuestion(int caption, const addsub::OrderEntries& e) {
  Question q;
  if (caption == 1) {  // two digits, no carry
    q.b1 = e.A;
    q.a1 = (e.C + e.A) % (10 - q.b1);
    q.b10 = e.B % 8 + 1;
    q.a10 = e.C % (9 - q.b10) + 1;
    return q;
  }
  if (caption == 2) {  // two digits, carry from the ones
    q.a1 = e.A;
    q.b1 = 9 - e.B % q.a1;
    q.b10 = (e.C + e.A) % 7 + 1;
    q.a10 = e.C % (8 - q.b10) + 1;
    return q;
  }
  // Three digits: caption 3 no carry, 4 from the ones, 5 from the tens, 6 from both.
  const bool onesCarry = caption == 4 || caption == 6;
  const bool tensCarry = caption >= 5;
  if (onesCarry) {
    q.a1 = e.B;
    q.b1 = 9 - e.C % q.a1;
  } else {
    q.a1 = e.B % 9 + 1;
    q.b1 = e.C % (10 - q.a1);
  }
  if (tensCarry) {
    q.a10 = e.D;
    q.b10 = 9 - e.E % q.a10;
  } else if (onesCarry) {  // the carried one must still fit
    q.a10 = e.D % 8 + 1;
    q.b10 = e.E % (9 - q.a10);
  } else {
    q.a10 = e.D % 9 + 1;
    q.b10 = e.E % (10 - q.a10);
  }
  q.a100 = e.F % 7 + 1;
  q.b100 = e.G % (8 - q.a100) + 1;
  return q;
}

int questionCount(int exercise) { return addsub::countField(kQuestionCounts, exercise); }

int stepCount(int exercise) { return addsub::countField(kStepCounts, exercise); }

}  // namespace ka22

void KA22T() {
  auto& v = shared::vars();
  v.UNIT_TITLE = "  大きな数のたしざん";
  v.UNIT_CODE = "KAN22";
  for (int i = 0; i < 8; ++i) v.CAPTION[size_t(i) + 1] = ka22::kCaptions[i];
  v.UNIT_MODE = "33";
  v.HELP_TOPIC = "大きな数のたしざん";
}

void KA22M() {
  ka22::Run run = ka22::startRun();
  ka22::runQuestions(run);
}

}  // namespace sora::units
