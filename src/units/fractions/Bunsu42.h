#pragma once
// Grade-4 fractions (2), BUNSU42: its questions, right values and entries, apart from the screen.
#include "units/fractions/fraction_drill.h"
#include "units/fractions/key_entry.h"
#include "units/kit/exercise.h"
#include "units/kit/fraction.h"

namespace sora::units::bunsu42 {

using fractions::Orders;

inline constexpr auto questionCount =
    kit::countTable<" 4 5 6 7 5 7 8 9 4 6 8 9 4 5 6 7 8 9 7 8 3 4 5 6 4 5 6 7 4 5 6 7">;
// The answers a question of an exercise asks: two for caption 5 at levels 3 and 4 (the kind, then
// the conversion) and for caption 6 (the arrow, then the decimal), else one.
int stepsOf(int caption, int level);

// The kind of a fraction in caption 5: its number is the answer.
enum class Kind { Proper = 1, Improper = 2, Mixed = 3 };

// Question q of a caption at a level, drawn from the random orders A, B and C. Where a question has
// one number it is w a/b (w 0 when it has no whole part); a sum or difference has a second, w2 a2/b.
//  1, 2  a/b of a litre or a metre, b 2..9, a 1..b-1
//  3, 4  w a/b of litres or metres, b 2..7, a 1..b-1, w 0..6 (orders q + 1 and q)
//  5     a fraction and its kind: a/b proper or improper, or w a/b mixed, b 2..9; at levels 3 and 4
//        never proper; an improper one is never whole, a mixed one always has a fraction part
//  6     a/b on the line from 0 to 1, b 2, 5 or 10, a 1..b-1
//  7     w a/b + w2 a2/b, b 4..9, w and w2 0..2; the sum always has a fraction part, with no carry
//        at levels 1 and 2
//  8     w a/b - w2 a2/b, the first never below the second; at levels 3 and 4 with a borrow where
//        a < a2
struct Question {
  int b = 2;
  int a = 1;
  int w = 0;
  int a2 = 0;
  int w2 = 0;
  Kind kind = Kind::Proper;
};
Question pickQuestion(int caption, int level, int q, const Orders& A, const Orders& B, const Orders& C);

// The value the first answer of a question asks for (the count of a device, the mixed number, the
// kind, the arrow's tenths), and the value of caption 5's conversion, caption 6's decimal.
kit::Fraction firstValue(int caption, const Question& x);
kit::Fraction secondValue(int caption, const Question& x);
// The whole part of the mixed number an answer asks for, which decides whether the mixed-number
// entry asks for one: the whole part itself (captions 3, 4), that of the converted number (5), of
// the sum or the difference (7, 8).
int wholeAsked(int caption, const Question& x);

// The mixed-number entry, placed `shift` columns left and `down` rows lower than at home (the whole
// part at (26,2), the numerator at (29,1), the denominator at (29,3)): the whole part when `whole`,
// then the denominator, then the numerator, then Enter or the space bar. A key that is no digit
// goes back a stage (from the denominator to the whole part, even when none is asked); a zero
// denominator is asked again; at the hand-in any other key, Esc too, starts the entry again.
fractions::KeyEntry mixedNumberEntry(int shift, int down, bool whole);

}  // namespace sora::units::bunsu42
