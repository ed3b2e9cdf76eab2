#pragma once
// TANI3, length and weight of grade 3: what its questions ask and how a typed answer is judged and
// drawn, apart from the screen.
#include <optional>

#include "runtime/exact_decimal.h"
#include "units/kit/exercise.h"

namespace sora::units::tani3 {

inline constexpr auto questionCount =
    kit::countTable<" 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 3 4 5 6 3 4 5 6 ">;
// Captions 1 and 3 and levels 1 and 2 of caption 8 ask two answers (the larger unit, then the
// rest in the smaller one); the others one.
int stepCount(int exercise);

// The value a question draws from r in [0, 1), in tenths of a km or kg (tens of g on the 1 kg
// dial): 11..79 on the distance line (captions 1 and 2), 11..99 on the dials; never a multiple
// of 10, which is raised by 1.
int drawnValue(int caption, double r);

// The right answer of step 1 or 2 of a question of exercise n that drew w.
rt::ExactDecimal rightAnswer(int exercise, int step, int w);

// A typed answer is right when it lies in the right answer's tenth after both are raised by a
// hundredth: for 4, from 3.99 up to below 4.09.
bool judgedRight(const rt::ExactDecimal& typed, const rt::ExactDecimal& right);

// What a typed weight is drawn as on the dial: the answer sector from 12 o'clock (or from where the
// kilograms ended) clockwise to where the typed weight points.
enum class DialReading {
  GramsOfOneKilogram,   // caption 7: 1000 g a turn
  GramsOfTenKilograms,  // captions 4 and 5: 10000 g a turn
  Kilograms,            // the first step of captions 3, 6 and 8: 10 kg a turn
  GramsAfterKilograms,  // the second step of captions 3 and 8, on from the kilograms' sector
};
// Turns clockwise from 3 o'clock, as the surface's sectors take them (12 o'clock is 0.75).
struct Sector {
  float start = 0;
  float end = 0;
};
// The sector of typed value v (the kilograms' end where the grams go on); none where the value is
// too small to show, or where it would pass 3 o'clock past the full turn.
std::optional<Sector> answerSector(DialReading reading, float v, float kilogramsEnd);

}  // namespace sora::units::tani3
