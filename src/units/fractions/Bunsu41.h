#pragma once
// Grade-4 fractions (1), BUNSU41: its questions, right values and checks, apart from the screen.
#include <functional>
#include <optional>
#include <string>

#include "units/fractions/fraction_drill.h"
#include "units/fractions/key_entry.h"
#include "units/kit/exercise.h"
#include "units/kit/fraction.h"

namespace sora::units::bunsu41 {

using fractions::Orders;
using fractions::Random;

inline constexpr auto questionCount =
    kit::countTable<" 4 5 6 7 5 7 8 9 4 6 810 4 5 6 7 8 9 7 8 3 4 5 6 6 7 8 9 6 7 8 9">;

// Question q of a caption, drawn from the random orders A, B and C (captions 2 to 8) or a fresh
// random number (caption 1):
//  1    b parts of a decilitre, b 2..8
//  2    a metre cut into b parts, b 2..9
//  3, 4 a/b of a decilitre or a metre, b 2..9, a 1..b-1
//  5, 6 a/b on the line from 0 to 1, b 2, 5 or 10, a 1..b-1
//  7    c/b + a/b, 8 (a + c)/b - c/b: b 3..9, c 1..b-2, a 1..b-c-1, so that the answer is proper
struct Question {
  int a = 0;
  int b = 2;
  int c = 0;
};
Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C,
                      const Random& random);

// The number typed or set in the first (or only) answer of a question: the parts (captions 1, 2),
// the numerator (3, 4), the tenths of a/b on the line (5, 6).
int rightCount(int caption, const Question& x);
// The fraction a question's fraction answer or decimal stands for: a/b (captions 6 and 8),
// (c + a)/b (caption 7).
kit::Fraction rightFraction(int caption, const Question& x);

// Caption 6's decimal as it is judged and drawn: the typed number exactly, one above 2 taken as 2;
// none for a text that is no number.
std::optional<kit::Fraction> decimalTyped(const std::string& typed);

// The fraction digit entry of captions 7 and 8: the denominator at (27,3), then the numerator at
// (27,1), then Enter or the space bar. A denominator of 0 starts it again; at the later stages any
// key that is not asked for, Esc too, starts it again.
extern const fractions::KeyEntry kFractionEntry;

}  // namespace sora::units::bunsu41
