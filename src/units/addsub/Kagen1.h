#pragma once
// Sums and differences with tens (KAGEN1): its questions, apart from the screen.
#include "units/kit/exercise.h"

namespace sora::units::kagen1 {

// One question: kinds 1 to 7 add the two numbers, kinds 8 to 10 subtract the second from the first.
struct Question {
  int kind = 0;
  int first = 0;
  int second = 0;
  bool subtraction() const { return kind >= 8; }
  int answer() const { return subtraction() ? first - second : first + second; }
};

// The kind that exercise n (1..33) asks at every question, or 0 when each question is a mixed pick.
int fixedKind(int exercise);
// The kind of a mixed pick of exercise n for a random draw r in [0, 1): exercises 15 and 16 any
// addition, 23 and 24 any subtraction, 25 to 33 the list of 26 in which each addition kind stands
// twice and each subtraction kind four times.
int mixedKind(int exercise, double r);

// The question of a kind from the entries A, B and C (each 1..9) of the random orders at the
// question's order index and a random draw R in [0, 1) (kinds 4, 5 and 9).
Question makeQuestion(int kind, int A, int B, int C, double R);

// The order index of question q: 2, 3, ... 9, 1, 2, ... (at 1 the orders are drawn anew).
int orderIndex(int q);

// Questions of exercise 1..32 (0 for any other number).
inline constexpr auto questionCount =
    kit::countTable<" 7 8 7 8 7 8 7 8 7 8 7 8 6 7 8 8 6 7 8 8 6 7 8 8 7 8 81011121314">;

}  // namespace sora::units::kagen1
