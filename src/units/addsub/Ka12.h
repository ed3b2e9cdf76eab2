#pragma once
// Addition with carrying (KA12): its questions and steps, apart from the screen.
#include "units/kit/exercise.h"

namespace sora::units::ka12 {

// Questions and steps per question (0 or 3) of exercise 1..32 (0 for any other number).
inline constexpr auto questionCount =
    kit::countTable<" 5 6 7 8 5 6 7 8 5 6 7 8 6 7 8 9 4 5 6 7 6 7 8 9 3 4 5 6 7 8 910">;
inline constexpr auto stepCount =
    kit::countTable<" 0 0 0 0 0 0 0 0 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3">;

// Caption 1: the number whose partner in ten is asked, from the entry of ORDER_A at the question
// number (exercise 1..4 gives the level).
int partnerQuestion(int exercise, int orderA);

// Two addends.
struct Sum {
  int a = 0;
  int b = 0;
  int total() const { return a + b; }
  bool operator==(const Sum&) const = default;
};

// Caption 2: the first addend from the entry of ORDER_A at the question number, and the second from
// the random value r that the generator gives after its reseed with -(a + q) * 10000.
int smallFirstAddend(int exercise, int orderA);
int smallSecondAddend(int a, double r);

// The three ways of carrying, each asked in three steps, and the sum each takes from the entries of
// the random orders at the order index (1..9 after RND0(9)).
enum class Way { TenFromFirst = 1, TenFromSecond = 2, FiveOutOfEach = 3 };
Sum carryingSum(Way way, int orderA, int orderB);
// The answer of a step: step counter 3 (first), 2, 1 (the sum). 0 for a step that is skipped (in
// the fives' way, the step of an addend that is 5 itself).
int stepAnswer(Way way, const Sum& sum, int stepCounter);
bool stepSkipped(Way way, const Sum& sum, int stepCounter);

// The order index of captions 3 to 8: 2, 3, ... 9, 1, 2, ... (at 1 the orders are drawn anew).
int orderIndex(int q);

}  // namespace sora::units::ka12
