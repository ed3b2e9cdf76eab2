#pragma once
// Written division of grade 3 (JYO32): its questions and the answers of their parts, apart from the
// screen.
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::jyo32 {

// Captions 1 and 2: dividend = d x k + r.
struct WithRemainder {
  int d = 0, k = 0, r = 0;
  int dividend() const { return d * k + r; }
};
// From element q of the tables P (ORDER_B) and R (ORDER_C) and A = ORDER_A(q).
WithRemainder withRemainder(int P, int R, int A);

// Captions 3 to 6: the quotient k, its ones never 0, drawn from r in [0, 1): 11..99 in captions 3
// and 4, 111..999 in 5 and 6; d from B = ORDER_B(q + 1).
struct ByPlace {
  int d = 0, k = 0;
  int dividend() const { return d * k; }
  int hundreds() const { return k / 100; }
  int tens() const { return k / 10 % 10; }
  int ones() const { return k % 10; }
};
ByPlace byPlace(int caption, int B, double r);

// The answers the parts of a question of captions 3 to 6 expect, in order: 3 and 5 (hundreds x 100),
// tens x 10, ones and the quotient; 4 and 6 (the hundreds digit and the tens left to divide), the
// tens digit, what is left, the ones digit and 0.
std::vector<int> partAnswers(int caption, const ByPlace& q);

// Captions 7 and 8: (d x m x a) ÷ d, and a length m x a times another.
struct Mental {
  int d = 0, m = 0, a = 0;
  int dividend() const { return d * m * a; }
  int answer() const { return m * a; }
};
Mental mental(int P, int R, int A);

// Questions of exercise 1..32.
inline constexpr auto questionCount =
    kit::countTable<" 2 3 5 7 3 4 5 6 3 4 5 6 1 2 2 3 3 3 4 4 1 2 2 3 6 8 7 9 6 8 7 9">;

}  // namespace sora::units::jyo32
