/*
 * Turns a count of right answers into a car position and ends the run as passed at the goal.
 * Shares of the way become a pixel column in drawCar(), and drawCarAt() clears the strip before
 * drawing there. Counting does not move the car; the unit calls a drawing method for that.
 */
#include "units/kit/race_track.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/kit/run_end.h"
#include "units/kit/zu_icons.h"

namespace sora::units::kit {

using platform::pf;

namespace {

void fillBox(const platform::Rect& r, int color) {
  pf().screen().box(r.left(), r.top(), r.right(), r.bottom(), color, platform::kSameAsEdge);
}

}  // namespace

// The track stands through the run under every question's picture.
void RaceTrack::setUp() const {
  shared::vars().RUN_MODE = look_.runMode;
  drawStanding([this] {
    if (look_.startTop > 0) kit::drawCar(20, look_.startTop, look_.startSize);
    fillBox(look_.pole, 10);
    fillBox(look_.flag, 5);
  });
}

void RaceTrack::drawCar(double share) const {
  drawCarAt(int(rt::intFloor(look_.left + look_.length * share)));
}

// A set strip wins over clearsStrip. The last branch clears only up to x, so it counts on the car
// moving right.
void RaceTrack::drawCarAt(int x) const {
  if (!look_.strip.isEmpty())
    fillBox(look_.strip, 0);
  else if (look_.clearsStrip)
    eraseBox(40, 370, 558, 404);
  else
    eraseBox(10, 340, x, 405);
  if (look_.sourceHeight > 0)
    kit::drawCarPiece(x, look_.top, look_.sourceSize, look_.sourceHeight);
  else
    kit::drawCar(x, look_.top, look_.size, look_.sourceSize);
}

// With 2 right of 10, and 1 of 2 steps done, the share is 5 / 20 = 0.25, by default column 140.
void RaceTrack::drawCarWithinQuestion(int stepsDone, int steps) const {
  drawCar(double(steps * right_ + stepsDone) / (double(steps) * raceCount_));
}

void RaceTrack::countRight() {
  ++right_;
  if (atGoal()) endPassed();
}

}  // namespace sora::units::kit
