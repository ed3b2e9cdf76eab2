#pragma once
// Letters in expressions (MOJI5): the equations in x of captions 1 to 4 with the typed operations
// that isolate x, and the tables of x and y that captions 5 to 8 grow, apart from the screen.
#include <string>

#include "units/kit/exercise.h"

namespace sora::units::moji5 {

inline constexpr auto questionCount =
    kit::countTable<" 3 4 5 6 2 3 4 5 3 4 5 6 1 2 2 3 6 7 8 9 6 7 8 9 6 7 8 9 6 7 8 9">;

// --- Captions 1 to 4: x + a = s, x - a = s, x × a = s, x × a + b = s.

struct Equation {
  int a = 0, b = 0, x = 0, s = 0;  // s: the right side (the product in caption 3)
};
// From the orders of the question; a is what captions 1 to 3 write back into ORDER_A.
Equation equationOf(int caption, int orderA, int orderB, int orderC);

// An operation typed as a sign and a digit ("-3", "+3", "÷3"): the sign followed by the number's
// last character, which is its digit.
std::string signAndDigit(const std::string& sign, int n);
// The value of the last character of a typed text, 0 when it is no digit ("÷3" gives 3).
int lastDigit(const std::string& typed);

// Caption 1's chestnuts stand right of the tape, one every 48 pixels; where the last would fall off
// the window (x = 9 with a = 7) the row stands two cells further left, marks and all. The pixel x
// of chestnut i (1..a).
int chestnutX(const Equation& e, int i);

// --- Captions 5 to 8: one column of the table a question.

// What a run draws once, at its first question: t (5), d and y0 (6), a (7) or k (8).
struct Table {
  int caption = 0;
  int t = 0, d = 0, y0 = 0, a = 0, k = 0;
  // The value printed in the column of question q, and the one the pupil types there.
  int shownAt(int q) const;
  int rightAt(int q) const;
};
Table tableOf(int caption, int level, int orderA1, int orderC1);

}  // namespace sora::units::moji5
