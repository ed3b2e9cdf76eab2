#pragma once
// Written subtraction of large numbers (GEN22): its questions and counts, apart from the screen.
#include "units/addsub/large_column.h"
#include "units/kit/exercise.h"

namespace sora::units::gen22 {

// The digits of one subtraction: hundreds, tens and ones of the minuend and of the subtrahend.
struct Question {
  int m100 = 0, m10 = 0, m1 = 0;
  int s100 = 0, s10 = 0, s1 = 0;
  int minuend() const { return 100 * m100 + 10 * m10 + m1; }
  int subtrahend() const { return 100 * s100 + 10 * s10 + s1; }
  int difference() const { return minuend() - subtrahend(); }
  // The ones borrow from the tens; the tens borrow from the hundreds.
  int onesBorrow() const { return m1 < s1 ? 1 : 0; }
  int tensBorrow() const { return m10 - s10 - onesBorrow() < 0 ? 1 : 0; }
  // Digit of the difference at a place: 0 ones, 1 tens, 2 hundreds.
  int digit(int place) const;
};

// The four rules of a subtraction: W no borrow, X the ones borrow (the tens too when their digits
// are equal), Y the tens borrow (unless their digits are equal), Z the ones and the tens borrow.
enum class Rule { W, X, Y, Z };
Question pickQuestion(Rule rule, const addsub::OrderEntries& e);

// The rule of caption 1 to 7; captions 1 to 3 take away a two-digit number.
Rule ruleOfCaption(int caption);
bool twoDigitSubtrahend(int caption);

// Questions of exercise 1..32.
inline constexpr auto questionCount =
    kit::countTable<" 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 4 6 81011121314">;

}  // namespace sora::units::gen22
