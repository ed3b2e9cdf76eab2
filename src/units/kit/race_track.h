#pragma once
// A race: the car of the picture ZU drives towards a finish pole as right answers come, while the
// answer fields' timer display grows a bar under the track for 120 seconds (RUN_MODE "CAR") and then
// ends the race ("終"). The race is passed when the right answers reach the race count: the answer
// being typed when the bar runs out still counts; a question given up never does.
#include "platform/geometry.h"

namespace sora::units::kit {

inline constexpr int kRaceSeconds = 120;

// Where a unit draws its track.
struct TrackLook {
  int startTop = 0;       // the car at set-up, left edge 20, this top; 0 for no car until a move
  int startSize = 68;     // stretched from the 34 x 34 square of the car
  int left = 20;          // the car's left edge at the start of its run
  int length = 480;       // pixels from there to its place at the goal
  int top = 338;
  int size = 68;          // the car as drawn on the run, stretched from a square of sourceSize
  int sourceSize = 34;
  bool clearsStrip = false;  // true: each move clears the strip (40,370)-(558,404); false: the
                             // track from x 10 to the car's new place, y 340 to 405
  platform::Rect pole;    // filled in colour 10
  platform::Rect flag;    // filled in colour 5
  // The RUN_MODE whose timer display draws the bar under the track.
  const char* runMode = "CAR";
  // A car piece of sourceSize x sourceHeight drawn one to one, where set (not a stretched square).
  int sourceHeight = 0;
  // The strip each move clears, where set (in place of either strip of clearsStrip).
  platform::Rect strip = {};
};

class RaceTrack {
public:
  RaceTrack() = default;
  RaceTrack(const TrackLook& look, int raceCount) : look_(look), raceCount_(raceCount) {}

  // RUN_MODE "CAR", the finish pole and its flag, and the car at the start when the look has one.
  void setUp() const;
  // The car at `share` of its way (0 the start, 1 the goal).
  void drawCar(double share) const;
  // The car with its left edge at x, on the cleared strip.
  void drawCarAt(int x) const;
  // Where the car stands in a unit that asks each question in `steps` steps: `stepsDone` of them
  // further than the right answers so far, each step a part of a question's share.
  void drawCarWithinQuestion(int stepsDone, int steps) const;

  // A right answer: at the race count the run is passed.
  void countRight();
  int rightCount() const { return right_; }
  int raceCount() const { return raceCount_; }
  bool atGoal() const { return right_ >= raceCount_; }
  // The car at the share of the right answers.
  void driveToCount() const { drawCar(double(right_) / raceCount_); }

private:
  TrackLook look_;
  int raceCount_ = 0;
  int right_ = 0;
};

}  // namespace sora::units::kit
