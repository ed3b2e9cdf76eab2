#pragma once
// TOKEI2, the clock of grade 2: the times it shows and asks, apart from the screen.
#include "units/kit/exercise.h"
#include "units/measurement/clock_face.h"

namespace sora::units::tokei2 {

inline constexpr auto questionCount =
    kit::countTable<" 6 7 8 9 6 7 8 9 3 5 6 7 6 7 8 9 3 5 6 7 3 5 6 7 2 3 3 4 2 3 3 4">;
// Captions 1 and 2 ask the hour, then the minutes; 7 and 8 set the clock, then ask its time in
// 24-hour form, hour and minutes; the others one answer.
inline constexpr auto stepCount =
    kit::countTable<" 2 2 2 2 2 2 2 2 1 1 1 1 1 1 1 1 1 1 1 1 0 0 0 0 3 3 3 3 3 3 3 3", 1>;

// One question's times, in minutes from 0:00 unless said otherwise.
struct Question {
  int hour = 0;      // captions 1 and 2: the clock's hour (2..10)
  int minutes = 0;   // captions 1 and 2: its minutes
  int hour24 = 0;    // caption 4: the hour of the day (0..24) the clock shows
  bool morning = false;  // caption 4: the time lies before noon
  int start = 0;     // captions 6 to 8: the time the clock starts at
  int span = 0;      // captions 6 and 7: minutes; caption 8: hours
  bool later = true;     // captions 6 to 8: the span is added
  int target = 0;    // captions 3 and 5 to 8: the time to set
};

// Question q of exercise n: a, b and c are ORDER_A, ORDER_B and ORDER_C of the question (orders of
// 1..9), r a random draw in [0, 1) (captions 3 to 8).
Question questionOf(int exercise, int a, int b, int c, double r);

// The hands move by 1 and 15 minutes within 0:00 .. 24:00, in caption 3 within 12 hours.
clock::HandSteps handStepsOf(int caption);

}  // namespace sora::units::tokei2
