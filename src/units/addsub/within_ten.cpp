#include "units/addsub/within_ten.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/zu_icons.h"

namespace sora::units::addsub {

using platform::pf;

namespace {

// Two characters per exercise 1..32: the questions of the exercise.
constexpr std::string_view kQuestionCounts =
    " 4 5 6 7 5 6 7 8 5 6 7 8 6 7 8 9 4 5 6 7 6 7 8 91012141617181920";
// The smallest total of levels 1 to 4 of the picture stories: character 2L.
constexpr std::string_view kLevelBases = " 2,3,5,7";

constexpr int kTimedQuestions = 65;

shared::SharedVars& v() { return shared::vars(); }

}  // namespace

int tenQuestionCount(int exercise) {
  if (exercise < 1 || exercise > 32) return 0;
  return int(rt::val(kQuestionCounts.substr(size_t(2 * exercise - 2), 2)));
}

int smallestTotal(int E, int L) {
  if (E > 4) return kLevelBases[size_t(2 * L - 1)] - '0';
  return E == 4 ? 5 : 7;
}

TenOperands tenOperands(int E, int L, int orderB, int orderC) {
  const int total = int(rt::imod(orderB, 4)) + smallestTotal(E, L);
  return {total, int(rt::imod(orderC, total - 1)) + 1};
}

// --- The run

void TenDrill::run() {
  setUp();
  for (;;) {
    if (timedRun() && timed_.timeIsUp()) {
      timed_.finish();
      return;
    }
    shared::T0LMT();
    if (v().RESULT == shared::kNotPassed && E_ > 2) return;
    if (v().RUN_MODE == shared::kRunOver) return;
    header();
    v().HINT_MODE = 0;
    v().MISS_COUNT = 0;
    drawQuestion();
    const Outcome outcome = askUntilRightOrGivenUp();
    if (outcome == Outcome::BrokenOff) return;
    if (outcome == Outcome::Right) afterRightAnswer();
    ++q_;
    if (!goesOn()) return;
  }
}

void TenDrill::setUp() {
  zuPicture();
  n_ = v().EXERCISE_NO;
  v().RUN_MODE.clear();
  Q_ = tenQuestionCount(n_);
  track_ = RaceTrack(trackLook(), Q_);
  if (timedRun()) {
    Q_ = kTimedQuestions;
    timed_.begin();
  }
  E_ = int(8 - rt::idiv(n_ - 1, 4));
  L_ = int(rt::imod(n_, 4));
  if (L_ == 0) L_ = 4;
  v().RESULT = shared::kPassed;
  pf().screen().cls();
  v().START_TIME = shared::wholeSeconds();
  if (timedRun()) timed_.startCountdown();
  shared::RND0(10);
}

void TenDrill::header() const { shared::NO0(E_, L_, q_, Q_); }

void TenDrill::frame(int left, int bottom) const {
  pf().screen().box(left, 48, 620, bottom, 3, platform::kNoFill, platform::LineStyle::Dotted);
  header();
}

void TenDrill::drawQuestion() {
  if (timedRun()) {
    drawTimed();
    return;
  }
  if (E_ <= 4 && q_ == 11) shared::RND0(ordersAtEleven());
  const int i = orderIndex(q_);
  ops_ = tenOperands(E_, L_, v().ORDER_B[size_t(i)], v().ORDER_C[size_t(i)]);
  right_ = answerOf(ops_);
  if (E_ > 4) {
    drawStory();
    fieldColumn_ = 30;
  } else {
    drawPlain();
    if (onTrack() && q_ == 1) track_.setUp();
    fieldColumn_ = 24;
  }
  fieldRow_ = 3;
  answerText_ = rt::numText(float(right_));
}

void TenDrill::drawTimed() {
  if (timed_.asked() == 0) {
    timedPairs_ = pairsSummingToTen();
    timedPlaces_ = mixedPlaces(int(timedPairs_.size()), 1);
  }
  const int k = timed_.nextQuestion();
  const TimedGrid::Place place = TimedGrid{}.place(k);
  if (place.startsScreen) clearTimedScreen();
  timed_.drawRecordLine();
  pf().screen().color(7);
  right_ = drawTimedQuestion(timedPairs_[size_t(timedPlaces_[size_t(k)])], place.column, place.row);
  fieldColumn_ = place.column + 8;
  fieldRow_ = place.row;
  answerText_ = rt::numText(float(right_));
}

TenDrill::Outcome TenDrill::askUntilRightOrGivenUp() {
  for (;;) {
    if (v().MISS_COUNT > 2) {
      shared::X0LMT(answerText_);
      return Outcome::GivenUp;
    }
    shared::CLE0();
    pf().screen().color(int(v().SYMBOL_COLOR));
    readAnswer();
    if (v().ANSWER == rt::kEsc) {
      v().NEXT_ACTION = rt::kEsc;
      return Outcome::BrokenOff;
    }
    const double typed = rt::val(v().ANSWER);
    if (!timedRun()) {
      if (v().MISS_COUNT == 0 && E_ <= 4) drawObjects();
      illustrate(typed);
    }
    if (typed == right_) {
      shared::PIPO0();
      return Outcome::Right;
    }
    shared::NG0(typed, right_);
  }
}

void TenDrill::readAnswer() const {
  if (timedRun())
    shared::IN0G(fieldColumn_, fieldRow_, 2, "", "押上");
  else
    shared::IN0(fieldColumn_, fieldRow_, 2, "");
}

void TenDrill::afterRightAnswer() {
  if (timedRun()) {
    timed_.countRight();
  } else if (onTrack()) {
    if (track_.countRight()) track_.drawCar(double(track_.rightCount()) / track_.raceCount());
  } else {
    pf().wait(20);
  }
}

// After q has moved on: whether another question follows.
bool TenDrill::goesOn() {
  if (!timedRun() && pausesOnTrack()) pauseAfterQuestion();
  if (onTrack() && !track_.atGoal()) return true;
  if (!timedRun() && !pausesOnTrack()) pauseAfterQuestion();
  if (q_ <= Q_) return true;
  if (!timedRun()) pf().wait(30);
  return false;
}

// --- Shared drawing

void clearMessageArea() {
  pf().screen().locate(30, 0);
  shared::BOX0(16, 0);
}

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
