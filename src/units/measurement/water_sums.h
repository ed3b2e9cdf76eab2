#pragma once
// Sums and differences of amounts of water in litres and decilitres, worked as a written
// calculation (the last two captions of both water-volume units): a L c dL + b L e dL (or −). The
// pupil first gives the decilitres of the result, then its litres; a last step shows the whole
// result. The two amounts stand as litre measures, the written form at the right of the screen.
#include <functional>

#include "units/measurement/water_measures.h"

namespace sora::units::water {

struct Sum {
  bool adding = true;
  int a = 0, c = 0;  // the first amount: litres and decilitres
  int b = 0, e = 0;  // the second; a 0 is a part that the question leaves out

  // 1 when the decilitres carry into the litres (a sum) or borrow from them (a difference).
  int carry() const;
  // The decilitres of the result: the first answer.
  int decilitres() const;
  // Its litres: the second answer.
  int litres() const;
};

// The question of a level: level 1 adds or takes whole decilitres (b = 0), level 2 whole litres and
// decilitres to or from whole litres (c = 0), level 3 whole litres (e = 0), level 4 both parts. The
// first amount's litres come from the run's order `orderA`, the rest from the draws of `draw`
// (b, c and e in this order).
Sum sumOf(bool adding, int level, int orderA, const std::function<double()>& draw);

// The question drawn whole: the expression in row 2, the written form with its column heads, the
// two amounts as measures (a beep as each stands), and the first prompt in row 4.
void showSum(const Sum& sum, const Measures& measures);
// After the decilitres: the carry or borrow mark, the decilitre digit under the line, and the
// prompt for the litres with its sign in `signColor` (the colour the first answer's sign took).
void showDecilitres(const Sum& sum, int signColor);
// After the litres: the litre digit under the line and the whole result in row 4.
void showResult(const Sum& sum);

// The answer cell of both answers.
inline constexpr int kSumAnswerCol = 28, kSumAnswerRow = 4;

}  // namespace sora::units::water
