#pragma once
// Multiplication of fractions (BUNJYOU6): its questions, their values and its editor's profile,
// apart from the screen.
#include <array>

#include "units/fractions/editor_steps.h"
#include "units/fractions/fraction_drill.h"
#include "units/kit/fraction.h"

namespace sora::units::bunjyou6 {

using fractions::Orders;
using fractions::Random;

// A question's factors as the operand slots hold them (fractions::Operands), and caption 7's order K
// (1: C/D first, 2: in the middle, 3: last).
struct Question : fractions::Operands {
  int order = 1;
};

// Question q of a caption from the random orders A, B and C, the number `carried` (the second
// numerator the previous question left, 0 in the first) and fresh random numbers (captions 4, 5, 7).
//  1, 6: N/D × W    D 3..8, N 1..D-2, W 2..5
//  2:    M N/D × W  as 1, M 1..2
//  3:    N1/D1 × N2/D2, D 3..8, N2 from the carried number
//  4:    M N1/D1 × N2/D2
//  5:    M1 N1/D1 × M2 N2/D2, D 3..5
//  7:    C/D and the whole numbers A and B, D 3..8, each numerator 1..D-2, in one of three orders
//  8:    three proper fractions, D1 and D2 3..7, D3 brought down until D1·D2·D3 is at most 99
Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C,
                      int carried, const Random& random);

// The product's value; mixed numbers count as improper fractions.
kit::Fraction productOf(int caption, const Question& x);

// The check of the factors as one fraction of products, apart from the screen: two numerators over
// one denominator in captions 1, 2 and 6 (slots 1 and 3 over 2; the whole number's denominator, slot
// 4, is fixed at 1), two fractions in captions 3, 4 and 5, three in captions 7 and 8.
fractions::EntryCheck productCheck(int caption, const Question& x);

// This unit's editor.
extern const fractions::Profile kProfile;

}  // namespace sora::units::bunjyou6
