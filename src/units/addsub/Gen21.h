#pragma once
// Two-digit written subtraction (GEN21): its questions and counts, apart from the screen.
#include "units/kit/exercise.h"

namespace sora::units::gen21 {

// The digits of one subtraction: tens and ones of the minuend and of the subtrahend.
struct Question {
  int a1 = 0, a0 = 0, b1 = 0, b0 = 0;
  int minuend() const { return 10 * a1 + a0; }
  int subtrahend() const { return 10 * b1 + b0; }
  int difference() const { return minuend() - subtrahend(); }
  // A ten is borrowed when the minuend's ones are fewer than the subtrahend's.
  int borrow() const { return a0 < b0 ? 1 : 0; }
  int onesDigit() const { return 10 * borrow() + a0 - b0; }
  int tensDigit() const { return a1 - b1 - borrow(); }
  // The check sum difference + subtrahend: its first number's digits and its carry.
  int d1() const { return difference() / 10; }
  int d0() const { return difference() % 10; }
  int checkCarry() const { return d0() + b0 > 9 ? 1 : 0; }
};

// The subtraction of caption 1 to 8 made from the entries A, B and C (each 1..9) of the three random
// orders at the question's place.
Question pickQuestion(int caption, int A, int B, int C);

// A timed question's kind (1..8) asks a subtraction of this caption's kind.
int captionOfTimedKind(int kind);

// Questions of exercise 1..32.
inline constexpr auto questionCount =
    kit::countTable<" 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 3 4 5 6 2 3 3 4">;

}  // namespace sora::units::gen21
