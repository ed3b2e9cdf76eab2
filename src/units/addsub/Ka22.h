#pragma once
// Written addition of large numbers (KA22): its questions and counts, apart from the screen.
#include "units/addsub/large_column.h"
#include "units/kit/exercise.h"

namespace sora::units::ka22 {

// The digits of one sum: hundreds, tens and ones of the two addends.
struct Question {
  int a100 = 0, a10 = 0, a1 = 0;
  int b100 = 0, b10 = 0, b1 = 0;
  int first() const { return 100 * a100 + 10 * a10 + a1; }
  int second() const { return 100 * b100 + 10 * b10 + b1; }
  int sum() const { return first() + second(); }
  int onesCarry() const { return a1 + b1 > 9 ? 1 : 0; }
  int tensCarry() const { return a10 + b10 + onesCarry() > 9 ? 1 : 0; }
  // Digit of the sum at a place: 0 ones, 1 tens, 2 hundreds.
  int digit(int place) const;
};

// The sum of caption 1 to 6 from the entries of the seven random orders at the question's place.
// The challenge captions and the timed run ask sums of captions 3 to 6.
Question pickQuestion(int caption, const addsub::OrderEntries& e);

// Questions and steps per question of exercise 1..32.
inline constexpr auto questionCount =
    kit::countTable<" 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 4 6 81011121314">;
inline constexpr auto stepCount =
    kit::countTable<" 3 3 3 3 3 3 3 3 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4">;

}  // namespace sora::units::ka22
