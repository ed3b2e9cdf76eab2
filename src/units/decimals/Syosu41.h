#pragma once
// Decimals (1) (SYOSU41): the questions of its captions, apart from the screen. Every value is a
// count of tenths.
#include <array>

#include "units/decimals/decimal_judge.h"

namespace sora::units::syosu41 {

using decimals::Random;

// The value of a question of captions 1 to 6, drawn by the caption's rule and again while it is a
// whole number of units: 1.0 to 3.9 (caption 1), 0.6 to 3.0 - q (2), 1.1 to 2.4 (3), 0.3 to 4.6
// (4), 0.8 to 4.8 (5 and 6). Everyone's (pupil 77) first question of captions 1 and 2 is fixed:
// 2.6 and 2.4 decilitres.
int questionValue(int caption, int q, int pupil, const Random& random);

// Caption 7: six members of a sequence of tenths, one of them blank.
struct Sequence {
  int start = 0;
  int step = 0;   // +1, -1, +2, -2 tenths at levels 1 to 4
  int blank = 0;  // the member asked, 1..5 (never the first)
  int at(int i) const { return start + i * step; }
};
// Question q of the run, with ORDER_A(q); the start is 1.0 + q tenths up to 3.9 + q tenths.
Sequence sequenceOf(int level, int q, int orderA, const Random& random);

// Caption 8: five rising values from 0.5 to 4.7.
std::array<int, 5> fiveValues(const Random& random);

}  // namespace sora::units::syosu41
