#include "units/addsub/drill_run.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/zu_icons.h"

namespace sora::units::addsub {

using platform::pf;

void clearMessageArea() {
  pf().screen().locate(30, 0);
  shared::BOX0(16, 0);
}

void DrillRun::begin(int (*questionCount)(int), int timedQuestions, const TrackLook& look) {
  zuPicture();
  auto& v = shared::vars();
  n = v.EXERCISE_NO;
  v.RUN_MODE.clear();
  Q = questionCount(n);
  // The race is over the exercise's questions, before the timed run replaces their count.
  track = RaceTrack(look, Q);
  if (timedRun()) {
    Q = timedQuestions;
    timed.begin();
  }
  E = int(8 - rt::idiv(n - 1, 4));
  L = int(rt::imod(n, 4));
  if (L == 0) L = 4;
}

// On the race track a failed question does not end the run: the bar decides the race.
bool DrillRun::startQuestion(TimedEnd rule) {
  const auto& v = shared::vars();
  if (timedRun() && timed.timeIsUp()) {
    timed.finish(rule);
    return false;
  }
  shared::T0LMT();
  if (v.RESULT == shared::kNotPassed && E > 2) return false;
  if (v.RUN_MODE == shared::kRunOver) return false;
  shared::NO0(E, L, q, Q);
  return true;
}

DrillRun::Outcome DrillRun::askUntilRightOrGivenUp(
    const std::function<void(double typed)>& drawTyped, void (*rightCue)()) {
  auto& v = shared::vars();
  for (;;) {
    if (v.MISS_COUNT > 2) {
      shared::X0LMT(rt::numText(float(field.right)));
      return Outcome::GivenUp;
    }
    shared::CLE0();
    pf().screen().color(int(v.SYMBOL_COLOR));
    if (field.rightAligned)
      shared::IN0G(field.column, field.row, field.width, "", "押上");
    else
      shared::IN0(field.column, field.row, field.width, "");
    if (v.ANSWER == rt::kEsc) {
      v.NEXT_ACTION = rt::kEsc;
      return Outcome::BrokenOff;
    }
    // Taken before the picture, the chime and the pauses that follow, which all cost time.
    answeredAt = shared::wholeSeconds();
    const double typed = rt::val(v.ANSWER);
    drawTyped(typed);
    if (typed == field.right) {
      rightCue();
      return Outcome::Right;
    }
    shared::NG0(typed, field.right);
  }
}

}  // namespace sora::units::addsub
