#include "units/addsub/within_ten.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"

namespace sora::units::addsub {

using platform::pf;

namespace {

// Two characters per exercise 1..32: the questions of the exercise.
constexpr std::string_view kQuestionCounts =
    " 4 5 6 7 5 6 7 8 5 6 7 8 6 7 8 9 4 5 6 7 6 7 8 91012141617181920";
// The smallest total of levels 1 to 4 of the picture stories: character 2L.
constexpr std::string_view kLevelBases = " 2,3,5,7";

constexpr int kTenTimedQuestions = 65;

shared::SharedVars& v() { return shared::vars(); }

}  // namespace

int tenQuestionCount(int exercise) { return countField(kQuestionCounts, exercise); }

int smallestTotal(int E, int L) {
  if (E > 4) return kLevelBases[size_t(2 * L - 1)] - '0';
  return E == 4 ? 5 : 7;
}

TenOperands tenOperands(int E, int L, int orderB, int orderC) {
  const int total = int(rt::imod(orderB, 4)) + smallestTotal(E, L);
  return {total, int(rt::imod(orderC, total - 1)) + 1};
}

TenOperands tenOperandsAt(int E, int L, int i, const Order& B, const Order& C) {
  return tenOperands(E, L, B[size_t(i)], C[size_t(i)]);
}

// --- The run

void TenDrill::run() {
  setUp();
  for (;;) {
    if (!run_.startQuestion()) return;
    v().HINT_MODE = 0;
    v().MISS_COUNT = 0;
    drawQuestion();
    const Outcome outcome = run_.askUntilRightOrGivenUp(
        [this](double typed) { drawTyped(typed); }, shared::PIPO0);
    if (outcome == Outcome::BrokenOff) return;
    if (outcome == Outcome::Right) afterRightAnswer();
    ++run_.q;
    if (!goesOn()) return;
  }
}

void TenDrill::setUp() {
  run_.begin(tenQuestionCount, kTenTimedQuestions, trackLook());
  v().RESULT = shared::kPassed;
  pf().screen().cls();
  v().START_TIME = shared::wholeSeconds();
  if (timedRun()) run_.timed.startCountdown();
  shared::RND0(10);
}

void TenDrill::header() const { shared::NO0(run_.E, run_.L, run_.q, run_.Q); }

void TenDrill::frame(int left, int bottom) const {
  pf().screen().box(left, 48, 620, bottom, 3, platform::kNoFill, platform::LineStyle::Dotted);
  header();
}

void TenDrill::drawQuestion() {
  if (timedRun()) {
    drawTimed();
    return;
  }
  if (E() <= 4 && q() == 11) shared::RND0(ordersAtEleven());
  ops_ = tenOperandsAt(E(), L(), orderIndex(q()), v().ORDER_B, v().ORDER_C);
  if (E() > 4) {
    drawStory();
    run_.field.expect(answerOf(ops_), 30, 3);
  } else {
    drawPlain();
    if (onTrack() && q() == 1) run_.track.setUp();
    run_.field.expect(answerOf(ops_), 24, 3);
  }
}

void TenDrill::drawTimed() {
  if (run_.timed.asked() == 0) timedPairs_ = MixedPairs(pairsSummingToTen(), 1);
  const TimedGrid::Place place = run_.timed.placeNextQuestion(timedGridArea());
  const int right =
      drawTimedQuestion(timedPairs_.question(run_.timed.asked()), place.column, place.row);
  run_.field.expect(right, place.column + 8, place.row);
  run_.field.rightAligned = true;
}

void TenDrill::drawTyped(double typed) {
  if (timedRun()) return;
  if (v().MISS_COUNT == 0 && E() <= 4) drawObjects();
  illustrate(typed);
}

void TenDrill::afterRightAnswer() {
  if (timedRun()) {
    run_.timed.countRight();
  } else if (onTrack()) {
    run_.track.countRightAndDrive(run_.answeredAt);
  } else {
    pf().wait(20);
  }
}

// After q has moved on: whether another question follows.
bool TenDrill::goesOn() {
  if (!timedRun() && pausesOnTrack()) pauseAfterQuestion();
  if (onTrack() && !run_.track.atGoal()) return true;
  if (!timedRun() && !pausesOnTrack()) pauseAfterQuestion();
  if (q() <= run_.Q) return true;
  if (!timedRun()) pf().wait(30);
  return false;
}

// --- Shared drawing

int drawTriangles(double typed, int most) {
  auto& s = pf().screen();
  int d = 1;
  for (; d <= most && d <= typed; ++d) {
    s.locate(2 + 3 * d, 8);
    s.print("▲");
  }
  return d - 1;
}

void drawNumberRow() {
  auto& s = pf().screen();
  s.locate(5, 9);
  s.print("１ ２ ３ ４ ５ ６ ７ ８ ９ 10");
}

void drawBall(int x, int y, int border, int fill) { pf().screen().disc(x, y, 16, border, fill); }

}  // namespace sora::units::addsub
