#pragma once
// Fractions of time and ratio (BUNJJ62): its questions, the fractions and numbers they ask, the
// checks of its fraction entries, the lengths its answers are drawn with and its editor's profile,
// apart from the screen.
#include <string>

#include "units/fractions/editor_steps.h"
#include "units/fractions/fraction_drill.h"
#include "units/kit/fraction.h"

namespace sora::units::bunjj62 {

using fractions::Orders;

// A question's numbers, by caption:
//  1, 3: v minutes (seconds), 3 to 59, as a fraction of an hour (a minute)
//  2, 4: a/b of an hour (a minute), b from 2 to 6, in minutes (seconds)
//  5, 6: A units as a fraction of B units (A from 1 to 2B, B from 2 to 10)
//  7, 8: a/b of X units (X from 60 to 540)
struct Question {
  int v = 0;
  int a = 0, b = 0;
  int bigA = 0, bigB = 0;
  int x = 0;
  int word = 0;  // the unit word's index
};

// Question q of a caption from the random orders A, B and C.
Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C);

// The unit words by index 0 to 7 (0 and 6 are both "cm").
std::string unitWord(int index);

// Whether a caption's answer is a fraction typed in the editor (1, 3, 5, 6) or a number (2, 4, 7, 8).
bool asksFraction(int caption);

// The value the fraction entry must have: v/60 or A/B.
kit::Fraction fractionAsked(int caption, const Question& x);
// The number asked: 60a/b or X·a/b.
int numberAsked(int caption, const Question& x);

// The checks of the fraction entry (numerator slot 1 over denominator slot 2): a fraction of the
// asked value, in lowest terms (gcd 1), whole numbers 1 to 999 in its fields; in captions 1 and 3 a
// zero denominator is "できない" rather than a missing field.
fractions::EntryCheck fractionCheck(int caption, const Question& x);

// The pixels an answer is long on the question's scale: 360 or 300 per whole for a fraction, 6 per
// minute or second, 300 per X for a part of X.
double lengthOfFraction(int caption, const kit::Fraction& typed);
double lengthOfNumber(int caption, const Question& x, double typed);

// This unit's editor: one fraction in a column, every key but down going to the numerator, the keys
// echoed as typed.
extern const fractions::Profile kProfile;

}  // namespace sora::units::bunjj62
