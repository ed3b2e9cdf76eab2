#pragma once
// Long division step by step (JYO4): its questions and the rule questions of caption 8, apart from
// the screen. Its written division is worked place by place by division/long_division.h.
#include <string>
#include <string_view>
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::jyo4 {

// The divisor of question q of captions 1 to 7 from A, B and C (elements q of ORDER_A, ORDER_B and
// ORDER_C): B x C, plus 10 when below 10; caption 7 (B x C x A x 99) MOD 1000.
int divisorOf(int caption, int A, int B, int C);

// Digits of the dividend: 2 in captions 1 and 2, 3 in 3 and 4, 4 in 5 to 7.
int dividendDigits(int caption);

// One division of the written form.
struct Question {
  int divisor = 0;
  std::string digits;  // the dividend's digits, highest first
  int dividend() const;
  int quotient() const { return dividend() / divisor; }
  // Digits of the quotient: the place the pupil names ("何の位から", 1 ones .. 3 hundreds).
  int places() const;
  // The text column of the first quotient digit: 22 + 2 (D - K).
  int firstColumn() const;
};

// The question from its divisor and a distinct-digit string: the first D digits, or the divisor's
// own digits when they make less than the divisor. None where the quotient would have four digits
// (a divisor of 8 with a dividend of 8000 or more), which the three stages cannot work.
bool workable(const Question& q);
Question questionOf(int caption, int divisor, std::string_view distinctDigits);


// Caption 8: the two answers of a rule question, and what its lines show, from A, B and C.
struct Rule {
  double bigDividend = 0, bigDivisor = 0;
  int smallDividend = 0, smallDivisor = 0;
  int first = 0, second = 0;  // the answers of the two steps
};
Rule ruleOf(int level, int A, int B, int C);

// Questions of exercise 1..32.
inline constexpr auto questionCount =
    kit::countTable<" 2 3 4 5 6 7 8 9 2 3 3 4 4 5 5 6 2 3 3 4 4 5 5 6 2 3 4 5 3 5 3 5">;

}  // namespace sora::units::jyo4
