#pragma once
// Numbers to 10000 (SU10000): the exercise tables and the questions, apart from the screen.
#include "units/kit/exercise.h"
#include "units/numbers/place_value_common.h"

namespace sora::units::su10000 {

// The questions of a run and the answers of each question of exercise n (1..32), 0 read as one.
inline constexpr auto questionCount =
    kit::countTable<" 7 7 6 7 5 5 5 5 5 6 7 8 5 6 7 8 5 6 7 8 5 6 7 8 5 6 5 6 7 8 7 8">;
inline constexpr auto stepCount =
    kit::countTable<" 0 0 0 0 5 5 5 5 0 0 0 0 0 0 0 0 0 0 0 0 2 2 2 2 0 0 0 0 0 0 0 0", 1>;

// Caption 1: the number of a question from r (1000..6998): 11..99 at level 1, 100..998 at level 2,
// r at levels 3 and 4; never the number of the question before.
int howManyNumber(int level, int r);
int drawHowMany(rt::Rng& random, int level, int previous);
// The width of caption 1's field: the places its numbers have.
int howManyWidth(int level);

// Captions 4 and 5: six numbers from a start in tens (3000..7490), by the step of the exercise,
// upward for an even ORDER_C(q) and downward for an odd one.
int sequenceStep(int caption, int level);
numbers::Sequence drawSequence(rt::Rng& random, int caption, int level, int orderA, int orderC);

// Captions 2 and 3: the number whose places or kanji are asked, 1000..5999.
int drawPlaceNumber(rt::Rng& random);

// The unit's values of the run the numbers to 1000 and to 10000 share.
extern const numbers::PlaceValueDesign kDesign;

}  // namespace sora::units::su10000
