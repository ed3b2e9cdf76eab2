#include "units/kit/drill.h"

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/run_end.h"

namespace sora::units::kit {

namespace {
using platform::pf;
shared::SharedVars& v() { return shared::vars(); }
}  // namespace

void Drill::run() {
  runQuestions();
  if (timed.timeUpShown()) timed.holdTimeUp();
}

void Drill::runQuestions() {
  begin();
  setUp();
  if (!keepsShellClock) v().START_TIME = shared::wholeSeconds();
  if (timedRun()) timed.startCountdown();
  for (;;) {
    if (!questionStarts()) return;
    const Outcome outcome = askQuestion();
    lastOutcome_ = outcome;
    if (outcome == Outcome::BrokenOff || outcome == Outcome::RunOver) return;
    if (outcome == Outcome::Right) questionRight();
    ++number_;
    afterQuestion(outcome);
    if (!goesOn()) {
      endOfQuestions();
      return;
    }
  }
}

void Drill::begin() {
  v().RUN_MODE.clear();
  beginAsPassed();
  exercise_ = exerciseOf(v().EXERCISE_NO);
  if (timedRun()) {
    timed.begin();
    stop_ = Stop::OnTimeLimit;
  }
}

void Drill::setRace(const TrackLook& look) {
  track = RaceTrack(look, count_);
  stop_ = Stop::OnRaceOver;
}

bool Drill::goesOn() const { return racing() ? !track.atGoal() : number_ <= count_; }

void Drill::header() const { shared::NO0(exercise_.index, exercise_.level, number_, count_); }

// The timed run's minute is tested before the shared time check, whose "END9" it replaces. Both
// write on a message area cleared of the question before, unless the run ends already.
bool Drill::questionStarts() {
  questionBegins(headerShows());
  if (lastOutcome_ && !runIsOver()) clearMessageArea(true);
  if (timedRun() && timed.timeIsUp()) {
    finishTimedRun(true);
    return false;
  }
  shared::T0LMT();
  if (runIsOver()) return false;
  if (!missesCountOverRun) v().MISS_COUNT = 0;
  if (hintMode_) v().HINT_MODE = *hintMode_;
  header();
  return true;
}

// The stop rule: what ends the run before the next question, as the run stands.
bool Drill::runIsOver() const {
  const bool timeUp = v().NEXT_ACTION == shared::kTimeUp;
  if (v().RUN_MODE == shared::kRunOver) return true;
  switch (stop_) {
    case Stop::OnFail: return v().RESULT == shared::kNotPassed;
    case Stop::OnTimeLimit:
    case Stop::OnTimeLimitOnly: return timeUp;
    case Stop::OnRaceOver:
    case Stop::OnEscOnly: return false;
  }
  return false;
}

// In the timed run the minute is tested before every step, so that no new step is drawn after it.
Outcome Drill::askQuestion() {
  for (stepsLeft_ = steps_; stepsLeft_ > 0; --stepsLeft_) {
    if (!firstStep() && v().NEXT_ACTION != shared::kTimeUp) clearMessageArea(false);
    if (timedRun() && minuteStopsWithinQuestion && !firstStep() && timed.timeIsUp()) {
      finishTimedRun(true);
      return Outcome::RunOver;
    }
    if (timeCheckedEveryStep && !firstStep()) {
      shared::T0LMT();
      if (v().NEXT_ACTION == shared::kTimeUp) return Outcome::RunOver;
    }
    Step s = step();
    if (s.kind == Step::Kind::EndQuestion) return Outcome::Right;
    if (s.kind == Step::Kind::BreakOff) {
      endBrokenOff();
      return Outcome::BrokenOff;
    }
    if (s.kind == Step::Kind::Skip) continue;
    keepTimeUpSaid();
    if (hintModeStands_ && v().HINT_MODE != 0 && s.answer.play.showsNoAnswer.empty())
      s.answer.play.showsNoAnswer = "the hint mode that the unit before left is not 0";
    const Outcome outcome = askUntilRight(s.answer, givenUpLeavesScreen()).outcome;
    if (outcome != Outcome::Right) return outcome;
  }
  return Outcome::Right;
}

// A run that goes on past its time limit says "時間です" at every question, as its check wrote it,
// through the question's steps: a step that clears row 0 for its own drawing has it written again
// before the pupil is asked. The step's colour and drawing position stand for its answer.
void Drill::keepTimeUpSaid() const {
  auto& s = pf().screen();
  if (v().NEXT_ACTION != shared::kTimeUp || s.textAt(30, 0, 8) == "時間です") return;
  const int color = s.textColor();
  const QPoint at = s.pos();
  eraseCells(30, 0, 8);
  shared::sayTimeUp();
  s.color(color);
  s.setPos(at.x(), at.y());
}

// The timed run asks its next question under the give-up's answer, which stays until another
// message; elsewhere the answer goes with the question (or the run).
bool Drill::givenUpLeavesScreen() const { return !timedRun() || stop_ == Stop::OnFail; }

// No question or step begins with a message of the one before it: a unit's own message or mark
// that the loop was not told of, or the answer of a question given up, erased from where a long one
// begins. What the question's checks and its step write there stand, and "時間です" stands through
// the steps of the question it came in. A timed run that goes on under a give-up keeps its answer
// through the next question.
void Drill::clearMessageArea(bool newQuestion) const {
  const bool afterGiveUp = lastOutcome_ == Outcome::GivenUp;
  if (afterGiveUp && !givenUpLeavesScreen()) return;
  if (afterGiveUp && newQuestion)
    eraseGivenUpMessage();
  else
    eraseMessageArea();
}

void Drill::questionRight() {
  if (timedRun()) {
    timed.countRight();
  } else if (racing()) {
    track.countRight();
    track.driveToCount();
  }
}

void Drill::endOfQuestions() {
  if (timedRun())
    finishTimedRun(false);
  else if (stop_ == Stop::OnTimeLimit)
    endPassed();
}

}  // namespace sora::units::kit
