#pragma once
// Adding and subtracting fractions (BUNSU6): its questions, the numbers its working steps change and
// the checks of every step, apart from the screen.
#include <optional>

#include "runtime/rng.h"
#include "units/fractions/fraction_drill.h"

namespace sora::units::bunsu6 {

using fractions::Orders;

// Captions 1 to 4 add, 5 to 8 subtract.
enum class Set { Addition, Subtraction };
inline Set setOf(int caption) { return caption <= 4 ? Set::Addition : Set::Subtraction; }

// The numbers a question is worked on: the first fraction n1/d1 (after the whole part w in captions
// 6 and 8), the second n2/d2. Once a common denominator m is accepted, d1 and d2 are m and the
// numerators become the converted ones as they are accepted; d1Before and d2Before keep the
// denominators the question started with. Before the first question of a run all are 0.
struct Work {
  Set set = Set::Addition;
  int n1 = 0, d1 = 0, n2 = 0, d2 = 0, w = 0;
  int d1Before = 0, d2Before = 0, m = 0;

  // The numerator of the sum or difference over d1.
  int result() const { return set == Set::Addition ? n1 + n2 : n1 - n2; }
};

// The second denominator of captions 3 and 4, looked up by k (4 to 25).
int secondDenominator(int k);

// Question q of a caption from the random orders and the question before it (caption 6 takes its
// whole part from that one's numbers); caption 8 draws its second denominator from `rng`.
//   1: like proper fractions whose sum stays below 1     2: like fractions whose sum passes 1
//   3, 4: unlike denominators from the table              5: like fractions, n2 below n1
//   6: a mixed number minus a like fraction               7: unlike, the larger first
//   8: a mixed number minus a fraction of an unlike denominator
Work pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C, const Work& last,
                  rt::Rng& rng);

// The steps of a question: 0 the sum or difference at first; 2 the mixed number; 3 the reduced
// fraction; 4 the whole number; 5 a common denominator; 6 and 7 the converted numerators; 8 the sum
// or difference over the common denominator; 9 the first numerator after borrowing one whole.
inline constexpr int kFinished = 0;  // as a next step: the question is done

// What the pupil typed at a step: the value of its field (none for a text that is no number) and,
// at the two-field steps 2 and 3, the value of the second field.
struct Typed {
  std::optional<double> first;
  std::optional<double> second;
};

// A typed value that the step passes over without a miss: 0 or no number, except at step 8.
bool ignored(int step, const std::optional<double>& first);

// The step after a right sum or difference at step 0 or 8: the mixed number when an improper sum,
// the reduction when it is not in lowest terms (a difference of 0 needs none), else finished.
int stepAfterResult(const Work& work);
// Step 2 hands over to the whole number at once when the sum is a whole number.
bool sumIsWhole(const Work& work);
// Step 8 of a subtraction hands over to borrowing when the converted first numerator is the smaller.
bool mustBorrow(const Work& work);
// The pixels of one whole on the two tapes: 320, or fewer in a question whose larger fraction would
// run past the window's right edge at 320; both tapes at one scale, so that they still compare.
double tapeWhole(const Work& question);
// The fraction step 3 asks for: the result (its fraction part, where the sum was a mixed number)
// in lowest terms.
kit::Fraction reducedResult(const Work& work);

struct Judged {
  bool right = false;
  int next = kFinished;  // after a right answer
  Work work;             // the numbers as the right answer leaves them
};
// The check of a step. A common denominator must be a positive whole common multiple (any, not
// only the least); reduction is to lowest terms.
Judged check(int step, const Work& work, const Typed& typed);
// A right answer of a step, as check() takes it: the least common denominator at step 5.
Typed rightAnswer(int step, const Work& work);

}  // namespace sora::units::bunsu6
