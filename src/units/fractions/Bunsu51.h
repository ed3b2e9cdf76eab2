#pragma once
// Grade-5 fractions, BUNSU51: its questions, checks and two-key entries, apart from the screen.
#include <cstdint>
#include <optional>
#include <string>

#include "units/fractions/fraction_drill.h"
#include "units/fractions/key_entry.h"
#include "units/kit/exercise.h"
#include "units/kit/fraction.h"

namespace sora::units::bunsu51 {

using fractions::Orders;
using fractions::Random;

inline constexpr auto questionCount =
    kit::countTable<" 3 5 7 9 5 6 7 8 5 6 7 8 6 7 8 9 5 6 7 8 4 5 6 7 5 6 7 8 1 2 3 4">;

// Question q of a caption at a level, drawn from the random orders A, B and C and fresh random
// numbers (captions 4 and 5):
//  1-3  a metres shared into b parts, a 1..3, b 3..9
//  4    a ÷ b as a fraction, b 2..8, a 1..b-1
//  5    the decimal a/b as a fraction, b 10 (levels 1, 2) or 100 (3, 4), a 1..b-1; shown over the
//       denominator `shown`, which is halved with the numerator asked at levels 2 and 4 when a is even
//  6    a fraction a/b to write in other terms: a0/b0 (b0 2..7) times 2, then 3, then 5 by the orders
//  7    a fraction a/b to reduce: a0/b0 (b0 2..8) times k (2..5)
//  8    a/b and c/d (b, d 2..9, never equal) over a common denominator
struct Question {
  int a = 1;
  int b = 2;
  int c = 0;
  int d = 0;
  int shown = 0;      // caption 5: the denominator shown
  int numerator = 0;  // caption 5: the numerator asked over it
};
Question pickQuestion(int caption, int level, int q, const Orders& A, const Orders& B, const Orders& C,
                      const Random& random);

// The checks, apart from the screen.
// Captions 1 to 4: the fraction typed (dividend and divisor in caption 1) has the question's value.
bool shareRight(const Question& x, const kit::Fraction& typed);
// Caption 5: exactly the numerator asked.
bool decimalRight(const Question& x, const std::string& typed);
// Captions 6 and 7: an equal fraction that is not the one shown (its numerator differs).
bool equalFractionRight(const Question& x, int numerator, int denominator);
// Caption 8, first step: a common denominator is a positive whole number that both denominators
// divide; none for any other text ("0", "-6", "-", ".").
std::optional<int64_t> commonDenominator(const Question& x, const std::string& typed);
// Caption 8, later steps: the numerator of n/d over the common denominator.
bool numeratorRight(int n, int d, int64_t common, const std::string& typed);

// The two-key entry of a caption: two keys 1 to 9 at two cells, then Enter or the space bar. A first
// key that is no such digit is ignored; a second one, or a third key that is not Enter or the space
// bar, starts the entry again; Esc at any stage breaks the run off.
fractions::KeyEntry twoKeyEntry(int caption);

}  // namespace sora::units::bunsu51
