#pragma once
// Decimals (2) (SYOSU42): the questions of its captions, apart from the screen. Every value is a
// count of tenths.
#include <string>

#include "units/decimals/decimal_judge.h"

namespace sora::units::syosu42 {

using decimals::Random;

// The amount of a question of captions 1 to 6: 0.3 to 3.0 decilitres (captions 1 and 2), 0.3 to
// 4.6 centimetres (3 and 4; caption 3 never a whole number), 0.3 to 5.1 litres (5) and 0.3 to 4.9
// metres or centimetres (6), the last two always with a tenths digit.
int amountOf(int caption, const Random& random);

// The two numbers of captions 7 and 8: the sum (caption 7) or the first number (caption 8) at most
// 7.8 or 7.9.
struct Operands {
  int a = 0;
  int b = 0;
};
Operands operandsOf(int caption, const Random& random);

// Caption 6: the length of v tenths as it is shown in two units (metres and centimetres at levels 3
// and 4, centimetres and millimetres at 1 and 2), and the unit the answer is typed in.
struct ShownLength {
  std::string text;
  std::string unit;
};
ShownLength lengthShown(int level, int v);

}  // namespace sora::units::syosu42
