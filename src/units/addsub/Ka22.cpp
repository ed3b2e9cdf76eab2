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

using addsub::Piece;
using addsub::printAt;
using addsub::RunKind;
using addsub::tryFrameColor;
using platform::kNoFill;
using platform::LineStyle;
using platform::pf;

constexpr std::string_view kQuestionCounts =
    " 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 4 6 81011121314";
constexpr std::string_view kStepCounts =
    " 3 3 3 3 3 3 3 3 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4";

constexpr const char* kCaptions[8] = {
    "[1]  ７１ ＋ ６８ ＝ ---", "[2]  ５８ ＋ ６７ ＝ ---", "[3] １６３＋２３４＝ ---",
    "[4] ３１８＋４２７＝ ---", "[5] １７４＋３６５＝ ---", "[6] ２４８＋１８６＝ ---",
    "[7] ちょうせん（１）----", "[8] ちょうせん（２）----",
};

constexpr int kGridSteps = 4;
constexpr int kCounterTop = 360;

const addsub::LargeForm& kForm = addsub::kColumnForm;

using Signal = addsub::LargeRun::Signal;
enum class Outcome { Finished, GivenUp, BrokenOff, TimeUp };

struct Run : addsub::LargeRun {
  int steps = 0;
  Question question;
};

void clearCounterStrip() { pf().screen().box(0, 350, 639, 406, 0, platform::kSameAsEdge); }

void expectDigit(Run& run, int place) {
  run.place = place;
  run.expected = run.question.digit(place);
}

// --- The column-form steps (captions 1 to 6).

// " 3 + 4 + 1": a column's two digits and, at level 1, the carry it receives.
void writeColumnSum(int row, int a, int b, bool showCarry) {
  addsub::writeWorkingLine(20, row,
                           {rt::numText(float(a)), " +" + rt::numText(float(b)), showCarry ? " + 1" : "", ""});
}

void firstStep(Run& run) {
  const Question& q = run.question = pickQuestion(run.caption, addsub::entriesAt(run.own, run.number));
  addsub::newQuestionScreen(run.index, run.level, run.number, run.count);
  addsub::drawQuestionRules(12);
  addsub::drawLargeForm(kForm, q.first(), q.second(), "＋");
  addsub::drawPieces(Piece::One, 1, q.a1, kCounterTop, 9);
  addsub::drawPieces(Piece::One, q.a1 + 1, q.b1, kCounterTop, 11);
  addsub::writeLargeQuestionAndOnes(q.first(), q.second(), "＋", q.a1, q.b1);
  expectDigit(run, 0);
}

// The digits of the tens or the hundreds, and the carry the column receives.
struct Column {
  Piece piece;
  int a, b;
  int carriedIn;
};
Column columnAt(const Question& q, int place) {
  if (place == 1) return {Piece::Ten, q.a10, q.b10, q.onesCarry()};
  return {Piece::Hundred, q.a100, q.b100, q.tensCarry()};
}

// The tens or the hundreds: the digit before written again, the column's pieces with the carry they
// receive (shown at level 1), the heading and the working line.
void columnStep(Run& run, int place) {
  const Column c = columnAt(run.question, place);
  const bool showCarry = run.level == 1 && c.carriedIn;
  addsub::rewriteDigit(kForm, place - 1, run.question.digit(place - 1));
  clearCounterStrip();
  addsub::drawPieces(c.piece, 1, c.a, kCounterTop, 9);
  addsub::drawPieces(c.piece, c.a + 1, c.b, kCounterTop, 11);
  if (showCarry) addsub::drawPiece(c.piece, c.a + c.b + 1, kCounterTop, 13);
  addsub::writePlaceHeading(place);
  writeColumnSum(2 * place + 3, c.a, c.b, showCarry);
  expectDigit(run, place);
}

void closingStep(Run& run) {
  addsub::rewriteDigit(kForm, run.place, run.expected);
  run.signal = Signal::NextQuestion;
}

// --- The grid steps (captions 7 and 8, and the timed run).

void gridSetUp(Run& run) {
  const addsub::OrderEntries entries = addsub::nextGridEntries(run);
  const int caption = 6 - int(rt::intFloor(4 * pf().rnd()));
  const Question& q = run.question = pickQuestion(caption, entries);
  addsub::showGridQuestion(run, q.first(), q.second(), "＋");
  expectDigit(run, 0);
}

void gridClosing(Run& run) {
  addsub::writeGridResult(run.gridPlace, run.question.sum());
  ++run.completed;
  run.signal = Signal::NextQuestion;
}

void runStep(Run& run) {
  const int place = run.steps - run.step;  // the digit this step asks; the last step asks none
  if (run.step == 1) {
    run.kind == RunKind::Column ? closingStep(run) : gridClosing(run);
  } else if (place == 0) {
    run.kind == RunKind::Column ? firstStep(run) : gridSetUp(run);
  } else if (run.kind != RunKind::Column) {
    expectDigit(run, place);
  } else {
    columnStep(run, place);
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
  if (run.kind != RunKind::Timed || !run.timed.timeIsUp()) return false;
  addsub::endTimedRun(run.timed);
  return true;
}

Outcome workDigits(Run& run) {
  for (;;) {
    if (run.signal == Signal::NextQuestion) return Outcome::Finished;
    const addsub::Try t = addsub::tryDigitAsked(run);
    if (t.end == addsub::TryEnd::GivenUp) return Outcome::GivenUp;
    if (t.end == addsub::TryEnd::BrokenOff) return Outcome::BrokenOff;
    if (run.kind == RunKind::Column) drawTypedFrame(run, t.typed);
    if (t.typed == run.expected) {
      addsub::markRightDigit(run);
      --run.step;
      if (timeIsUp(run)) return Outcome::TimeUp;
      runStep(run);
    } else {
      shared::NG0(t.typed, run.expected);
      if (run.kind == RunKind::Column) showCarryHint(run, t.typed);
    }
  }
}

void runQuestions(Run& run) {
  auto& v = shared::vars();
  for (;;) {
    if (timeIsUp(run)) return;
    shared::T0LMT();
    if (v.NEXT_ACTION == shared::kTimeUp) return;
    if (run.kind == RunKind::Column && v.RESULT == shared::kNotPassed) return;
    v.HINT_MODE = 0;
    v.MISS_COUNT = 0;
    run.step = run.steps;
    run.signal = Signal::None;
    shared::NO0(run.index, run.level, run.number, run.count);
    runStep(run);
    const Outcome outcome = workDigits(run);
    if (outcome == Outcome::BrokenOff || outcome == Outcome::TimeUp) return;
    if (!addsub::nextQuestionFollows(run, outcome == Outcome::GivenUp)) return;
  }
}

Run startRun() {
  Run run;
  addsub::startLargeRun(run, kQuestionCounts, 6);
  run.steps = run.kind == RunKind::Column ? addsub::countField(kStepCounts, run.exercise) : kGridSteps;
  return run;
}

}  // namespace

int Question::digit(int place) const { return addsub::digitAt(sum(), place); }

Question pickQuestion(int caption, const addsub::OrderEntries& e) {
  Question q;
  if (caption == 1 || caption == 2) {  // two digits: caption 1 no carry, 2 a carry from the ones
    const addsub::TwoDigitSum d = addsub::twoDigitSum(caption == 2, e.A, e.B, e.C);
    q.a10 = d.a1;
    q.a1 = d.a0;
    q.b10 = d.b1;
    q.b1 = d.b0;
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

void KA22T() { addsub::describeUnit({"  大きな数のたしざん", "KAN22", ka22::kCaptions, "33", "大きな数のたしざん"}); }

void KA22M() {
  ka22::Run run = ka22::startRun();
  ka22::runQuestions(run);
}

}  // namespace sora::units
