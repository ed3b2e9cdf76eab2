#pragma once
// An exercise number as every unit takes it apart, and the question-count strings that units keep
// as two characters per exercise.
#include <string_view>

namespace sora::units::kit {

inline constexpr int kTimedRunExercise = 33;

// Exercise n (1..32, 33 the timed run) as the question header and the units' branches read it:
// index 8 - (n - 1) \ 4 (8 for caption 1 .. 1 for caption 8; 0 for the timed run), caption 9 - index,
// level n MOD 4 with 0 read as 4.
struct Exercise {
  int number = 0;
  int index = 0;
  int caption = 0;
  int level = 0;
  bool timedRun() const { return number == kTimedRunExercise; }
};
Exercise exerciseOf(int number);

// Field n (characters 2n - 1 and 2n) of a two-character table such as a question-count string; 0
// outside the table. A table whose last field has one character only reads that one.
int countField(std::string_view counts, int exercise);

}  // namespace sora::units::kit
