#pragma once
// TOKEI1, the clock of grade 1: the times it shows and asks, apart from the screen.
#include "units/kit/exercise.h"
#include "units/measurement/clock_face.h"

namespace sora::units::tokei1 {

inline constexpr auto questionCount =
    kit::countTable<" 6 6 6 6 6 6 6 6 6 7 8 9 4 5 5 6 3 4 5 6 4 5 6 7 4 5 5 6 5 6 6 7">;
// Captions 4 to 6 ask the hour, then the minutes; the others one answer.
inline constexpr auto stepCount =
    kit::countTable<" 0 0 0 0 0 0 0 0 0 0 0 0 2 2 2 2 2 2 2 2 2 2 2 2 0 0 0 0 0 0 0 0", 1>;

// The time of question q of a run of `count` questions of exercise n, in minutes from 0:00: the
// time the clock shows (captions 1 to 6) or the time to set (7 and 8). a, b and c are ORDER_A,
// ORDER_B and ORDER_C of the question (orders of 1..10); `halfPast` makes caption 6's time half
// past the hour.
int timeOf(int exercise, int q, int count, int a, int b, int c, bool halfPast);

// The hands move by five minutes either way within 0:00 .. 12:00.
inline constexpr clock::HandSteps kHandSteps{.fine = 5, .coarse = 5, .top = 720};

}  // namespace sora::units::tokei1
