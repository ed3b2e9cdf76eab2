#pragma once
// Chains of operations with fractions (BUNJJ61): its questions, their values, the checks of its
// entries and its editor's profile, apart from the screen.
#include <array>

#include "units/fractions/editor_steps.h"
#include "units/fractions/fraction_drill.h"
#include "units/kit/fraction.h"

namespace sora::units::bunjj61 {

using fractions::Orders;

// A question's numbers: a[1]/a[2], a[3]/a[4] and a[5]/a[6] the first, second and third fraction (in
// captions 1 and 2 the two divisions, dividend over divisor; in captions 3 and 4, a[1], a[2] and
// a[3] the three whole numbers of the chain); in captions 7 and 8 the decimals x1, x2 and x3, in
// tenths, that the fractions are rounded to; and in captions 3 and 4 the number W the next question
// draws from.
struct Question {
  std::array<int, 7> a{};
  std::array<int, 3> tenths{};
  int w = 0;
};

// Question q of a caption from the random orders A, B and C and the numbers the question before
// left: `carried` (captions 1 and 2: the second numerator of its common denominator, 0 in the first)
// and `lastW` (captions 3 and 4: its W, 0 in the first).
//  1, 2: N1 ÷ D1 ± N2 ÷ D2, D 3..8, N 1..D-2; in caption 2 the larger fraction first, never equal
//  3, 4: Y·X ÷ Y·W × W·Z and Y·X × W·Z ÷ Y·W, whose value is the whole number X·Z
//  5, 6: N1/D1 × N2/D2 ÷ N3/D3 and N1/D1 ÷ N3/D3 × N2/D2, with N3/D3 = (t/s)·(N2/D1)
//  7, 8: the same fractions rounded to tenths: x1 ÷ x2 × N3/D3 and x1 ÷ x2 ÷ x3
Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C,
                      int carried, int lastW);
// A caption 8 question whose third decimal rounds to 0.0 divides by zero: it is drawn again.
bool dividesByZero(int caption, const Question& x);

// The value of the chain.
kit::Fraction valueOf(int caption, const Question& x);

// The checks of the entries, apart from the screen.
// The first: each division as a fraction (captions 1, 2: fractions 1/2 and 3/4 of those values); the
// divisor as 1 over itself (3, 4: exactly); the divisor turned upside down (5, 6: any fraction of
// that value); the three numbers as fractions (7, 8: each equal to its decimal; caption 7's third
// equal to N3/D3).
fractions::EntryCheck firstCheck(int caption, const Question& x);
// The second: the sum or difference over a common denominator (1, 2: slots 1 and 3 over 2, exactly
// the value, no lowest-terms test); the two numbers over the divisor, cancelled (3, 4: slots 1 and 3
// over 2); the three fractions as one product, cancelled (5 to 8).
fractions::EntryCheck secondCheck(int caption, const Question& x);

// This unit's editor.
extern const fractions::Profile kProfile;

}  // namespace sora::units::bunjj61
