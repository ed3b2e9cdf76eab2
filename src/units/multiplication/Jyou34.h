#pragma once
// Two-digit multiplication (2) (JYOU34): its questions and the steps that work them, apart from the
// screen.
#include <array>
#include <cstdint>
#include <functional>

#include "units/kit/exercise.h"
#include "units/multiplication/written_steps.h"

namespace sora::units::jyou34 {

enum class Form {
  Reasoning,  // captions 1 to 3: three digits by two, by partial products
  Column,     // captions 4 to 6: the column form
  Mental,     // caption 7: two digits by one, tens and ones apart
  Practice,   // caption 8: two digits by one, a grid of questions
};
Form formOf(int caption);

// The multiplicand a and the multiplier b, kept whole: 898 × 78 is 70044.
struct Question {
  int32_t a = 0, b = 0;
  int a100() const { return int(a / 100 % 10); }
  int a10() const { return int(a / 10 % 10); }
  int a1() const { return int(a % 10); }
  int b10() const { return int(b / 10 % 10); }
  int b1() const { return int(b % 10); }
  int32_t product() const { return a * b; }
};

using Orders = std::array<int16_t, 101>;
// Random numbers in [0, 1), one per call.
using Random = std::function<double()>;

// Captions 1 to 6: a three-digit a from 111 up to 798 (reasoning) or 898 (column form) and b from 11
// to 78. A zero in a's ones, then in its tens, becomes the level.
Question pickThreeByTwo(int caption, int level, double ra, double rb);
// Caption 7, question q: a = 11..78 (a zero in its ones becomes the level), drawn again until it
// differs from the run's previous multiplicand; b = 2..9 from the order C at q + 1.
Question pickMental(int level, int q, const Orders& C, int32_t previous, const Random& random);
// Caption 8: a = 11..98 and b = 1..9, both drawn again until a differs from the previous multiplicand.
Question pickPractice(int32_t previous, const Random& random);

// Where question q of caption 8 stands in its grid: four to a row from row 2.
int practiceColumn(int q);
int practiceRow(int q);

// The steps of question q, from step 1. The carries of captions 4 to 6 are those the step adds or
// writes: in caption 4 the carry added to the product asked (the tens of the step before).
written::Plan plan(int caption, int q, const Question& x);

// Caption 4's box for a product typed at step s (1 to 3, 5 to 7), over the band of the
// multiplicand's digit the step multiplies: the value less the carry the step added, in the band's
// scale, so that a right product is exactly as wide as the band's part for the multiplier's digit
// (3 × b1 to the right, 30 × b10 to the left). 0 at the other steps.
double productBoxWidth(const Question& x, int s, double typed);

inline constexpr auto questionCount =
    kit::countTable<" 1 2 2 3 1 2 2 3 1 2 2 2 1 2 2 3 1 2 2 3 1 2 2 3 2 4 6 8 4 81012">;

}  // namespace sora::units::jyou34
