#include "units/kit/drill.h"

#include "shared/drill.h"
#include "units/kit/run_end.h"

namespace sora::units::kit {

namespace {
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

// The timed run's minute is tested before the shared time check, whose "END9" it replaces.
bool Drill::questionStarts() {
  if (timedRun() && timed.timeIsUp()) {
    finishTimedRun(true);
    return false;
  }
  shared::T0LMT();
  if (stop_ == Stop::OnTimeLimitOnly && v().NEXT_ACTION == shared::kTimeUp) return false;
  if (v().RUN_MODE == shared::kRunOver) return false;
  if (stop_ == Stop::OnFail && v().RESULT == shared::kNotPassed) return false;
  if (stop_ == Stop::OnTimeLimit && v().NEXT_ACTION == shared::kTimeUp) return false;
  if (!missesCountOverRun) v().MISS_COUNT = 0;
  if (hintMode_) v().HINT_MODE = *hintMode_;
  header();
  return true;
}

// In the timed run the minute is tested before every step, so that no new step is drawn after it.
Outcome Drill::askQuestion() {
  for (stepsLeft_ = steps_; stepsLeft_ > 0; --stepsLeft_) {
    if (timedRun() && minuteStopsWithinQuestion && !firstStep() && timed.timeIsUp()) {
      finishTimedRun(true);
      return Outcome::RunOver;
    }
    if (timeCheckedEveryStep && !firstStep()) {
      shared::T0LMT();
      if (v().NEXT_ACTION == shared::kTimeUp) return Outcome::RunOver;
    }
    const Step s = step();
    if (s.kind == Step::Kind::EndQuestion) return Outcome::Right;
    if (s.kind == Step::Kind::BreakOff) {
      endBrokenOff();
      return Outcome::BrokenOff;
    }
    if (s.kind == Step::Kind::Skip) continue;
    const Outcome outcome = askUntilRight(s.answer, givenUpLeavesScreen()).outcome;
    if (outcome != Outcome::Right) return outcome;
  }
  return Outcome::Right;
}

// The timed run asks its next question under the give-up's answer, which stays until another
// message; elsewhere the answer goes with the question (or the run).
bool Drill::givenUpLeavesScreen() const { return !timedRun() || stop_ == Stop::OnFail; }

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
