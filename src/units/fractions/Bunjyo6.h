#pragma once
// Division of fractions (BUNJYO6): its questions, their quotients, the checks of its entries and its
// editor's profile, apart from the screen.
#include <array>

#include "units/fractions/editor_steps.h"
#include "units/fractions/fraction_drill.h"
#include "units/kit/fraction.h"

namespace sora::units::bunjyo6 {

using fractions::Orders;
using fractions::Random;

// A question's operands as the operand slots hold them (fractions::Operands: w, a/b, g/h, u/v, with
// z for the whole part of caption 5's second mixed number), and caption 7's form r (1: a/b ÷ g ÷ u,
// 2: a ÷ g/h ÷ u, 3: a ÷ g ÷ u/v).
struct Question : fractions::Operands {
  int form = 1;
};

// Question q of a caption from the random orders A, B and C, the number `carried` (the second
// numerator the previous question left, 0 in the first) and fresh random numbers (captions 4, 5, 7).
//  1: a/b ÷ m       b 3..8, a 1..b-2, m 1..4        5: w a/b ÷ z g/h, w and z 1..2
//  2: w a/b ÷ m     m 2..5, w 1..2                  6: N ÷ g/h, N 1..6, h 3..6
//  3: a/b ÷ g/h     h 3..8, g from the carried      7: one of three forms, each denominator 3..8
//  4: w a/b ÷ g/h   g drawn at random               8: a/b ÷ g/h ÷ u/v, b and h 3..7, b·h·v <= 99
Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C,
                      int carried, const Random& random);

// The quotient; mixed numbers count as improper fractions.
kit::Fraction quotientOf(int caption, const Question& x);

// The check of the division as one fraction of products with the divisor turned upside down, apart
// from the screen: one numerator over two denominators in captions 1 and 2 (slot 1 over 2 and 4;
// slot 3 is fixed at 1), two fractions in captions 3 to 6, three in captions 7 and 8.
fractions::EntryCheck productCheck(int caption, const Question& x);

// What follows an accepted product: the whole number at once when a product of two fractions has
// only 1s below (as product step B asks, and so, by choice, step A too); else the single fraction.
fractions::Stage stageAfterProduct(int caption, const fractions::Slots& product);

// This unit's editor.
extern const fractions::Profile kProfile;

}  // namespace sora::units::bunjyo6
