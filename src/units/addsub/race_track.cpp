#include "units/addsub/race_track.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/addsub/zu_icons.h"

namespace sora::units::addsub {

using platform::pf;

namespace {

void fillBox(const QRect& r, int color) {
  pf().screen().box(r.left(), r.top(), r.right(), r.bottom(), color, platform::kSameAsEdge);
}

}  // namespace

void RaceTrack::setUp() const {
  shared::vars().RUN_MODE = "CAR";
  if (look_.startTop > 0) addsub::drawCar(20, look_.startTop, look_.startSize);
  fillBox(look_.pole, 10);
  fillBox(look_.flag, 5);
}

void RaceTrack::drawCar(double share) const {
  const int x = int(rt::intFloor(look_.left + look_.length * share));
  auto& s = pf().screen();
  if (look_.clearsStrip)
    s.box(40, 370, 558, 404, 0, platform::kSameAsEdge);
  else
    s.box(10, 340, x, 405, 0, platform::kSameAsEdge);
  addsub::drawCar(x, look_.top, look_.size, look_.sourceSize);
}

void RaceTrack::drawCarWithinQuestion(int stepsDone, int steps) const {
  drawCar(double(steps * right_ + stepsDone) / (double(steps) * raceCount_));
}

bool RaceTrack::countRight(float answeredAt) {
  auto& v = shared::vars();
  if (barRanOut(answeredAt)) {
    v.RUN_MODE = shared::kRunOver;
    v.RESULT = shared::kNotPassed;
    return false;
  }
  ++right_;
  if (atGoal()) v.RESULT = shared::kPassed;
  return true;
}

void RaceTrack::countRightAndDrive(float answeredAt) {
  if (countRight(answeredAt)) drawCar(double(right_) / raceCount_);
}

// The timer display notices the end only while a field waits; the clock of the answer tells it in
// any case. The answer's own time counts, not the time its chime and pauses have reached since.
bool RaceTrack::barRanOut(float answeredAt) const {
  const auto& v = shared::vars();
  if (v.RUN_MODE == shared::kRunOver) return true;
  return answeredAt - v.START_TIME > kRaceSeconds;
}

}  // namespace sora::units::addsub
