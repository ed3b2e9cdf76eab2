#pragma once
// Two-digit written addition (KA21): its questions and counts, apart from the screen.
#include "units/kit/exercise.h"

namespace sora::units::ka21 {

// The digits of one sum: tens and ones of the first and of the second number.
struct Question {
  int a1 = 0, a0 = 0, b1 = 0, b0 = 0;
  int first() const { return 10 * a1 + a0; }
  int second() const { return 10 * b1 + b0; }
  int sum() const { return first() + second(); }
  int carry() const { return a0 + b0 > 9 ? 1 : 0; }
  int onesDigit() const { return (a0 + b0) % 10; }
  int tensDigit() const { return a1 + b1 + carry(); }
  Question swapped() const { return {b1, b0, a1, a0}; }
};

// The sum of caption 1 to 8 made from the entries A, B and C (each 1..9) of the three random orders
// at the question's place.
Question pickQuestion(int caption, int A, int B, int C);

// A timed question's kind (1..8) asks a sum of this caption's kind.
int captionOfTimedKind(int kind);

// Questions and steps per question of exercise 1..32.
inline constexpr auto questionCount =
    kit::countTable<" 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 2 3 3 4 3 3 4 4">;
inline constexpr auto stepCount =
    kit::countTable<" 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 51010101010101010">;

}  // namespace sora::units::ka21
