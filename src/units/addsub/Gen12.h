#pragma once
// Subtraction with borrowing (GEN12): its questions and steps, apart from the screen.
#include "units/kit/exercise.h"

namespace sora::units::gen12 {

// Questions and steps per question (0 or 3) of exercise 1..32 (0 for any other number).
inline constexpr auto questionCount =
    kit::countTable<" 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 4 5 6 7 4 5 6 7 4 5 6 7 6 7 8 9">;
inline constexpr auto stepCount =
    kit::countTable<" 0 0 0 0 0 0 0 0 3 3 3 3 0 0 0 0 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3">;

// Caption 1: the ones d of the number 10 + d to be split into ten and d, from the entry of ORDER_A
// at the question number (exercise 1..4 gives the level).
int teenOnes(int exercise, int orderA);
// Caption 2: the difference 10 - s that is asked, from the entry of ORDER_A at the question number.
int fromTenDifference(int orderA);

// A difference: minuend a + b, subtrahend b, difference a.
struct Difference {
  int a = 0;
  int b = 0;
  int minuend() const { return a + b; }
  bool operator==(const Difference&) const = default;
};

// The ways of borrowing: subtract from ten and add the ones (caption 3, three steps), split the
// subtrahend (caption 4, one step), subtract in two parts (caption 5, three steps), and the
// subtraction from ten of caption 2 when caption 6 mixes it in (one step).
enum class Way { FromTenAddOnes = 1, SplitSubtrahend, TwoParts, FromTen };
// The difference of a way from the entry of ORDER_A at the question's index and the random draw r.
Difference borrowingDifference(Way way, int orderA, double r);
// The answer of a step (step counter 3, 2, 1; the one-step ways ask theirs at any counter).
int stepAnswer(Way way, const Difference& d, int stepCounter);

// The kind that caption 6 mixes in for an entry of ORDER_C, and the kind of the race track.
Way mixedWay(int orderC);
Way raceWay(int orderC);

}  // namespace sora::units::gen12
