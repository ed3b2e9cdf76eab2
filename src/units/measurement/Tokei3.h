#pragma once
// TOKEI3, time spans and clock times of grade 3: what its questions ask, apart from the screen.
#include <functional>

#include "units/kit/exercise.h"
#include "units/measurement/clock_face.h"

namespace sora::units::tokei3 {

inline constexpr auto questionCount =
    kit::countTable<" 6 7 8 9 6 7 8 9 3 5 6 7 6 7 8 9 3 5 6 7 3 5 6 7 2 3 3 4 4 4 5 5">;
// Captions 3, 5 and 8 ask two answers (the second passed over when it would be 0); the others one.
inline constexpr auto stepCount =
    kit::countTable<" 1 1 1 1 1 1 1 1 2 2 2 2 1 1 1 1 2 2 2 2 0 0 0 0 0 0 0 0 2 2 2 2", 1>;

// Caption 1: a time of the day drawn from r in [0, 1), and its hour of the 24-hour day (0..24).
struct DayHour {
  int hour24 = 0;
  bool morning = false;
};
DayHour dayHourOf(double r);

// Captions 2 to 5: a whole part of 1..5 (minutes, or hours) and a part below it (seconds, or
// minutes) by level: none, a half, whole tens, or any.
struct Amount {
  int whole = 0;
  int part = 0;
};
Amount amountOf(int level, int a, int c);

// Captions 6 to 8: a start time and a span, in minutes, and the time so long after or before.
struct Span {
  int start = 0;
  int span = 0;
  bool later = true;
  int target = 0;
};
// `draw` gives the random draws the start is made from. Captions 6 and 7 draw the start again
// until the time asked lies within 0:00 .. 24:00, where the hands can be set.
Span spanOf(int exercise, int b, int c, const std::function<double()>& draw);

// The hands move by 1 and 15 minutes within 0:00 .. 24:00.
inline constexpr clock::HandSteps kHandSteps{.fine = 1, .coarse = 15, .top = 1440};

}  // namespace sora::units::tokei3
