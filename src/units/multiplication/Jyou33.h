#pragma once
// Two-digit multiplication (1) (JYOU33): its questions and the steps that work them, apart from the
// screen.
#include <array>
#include <cstdint>

#include "units/kit/exercise.h"
#include "units/multiplication/written_steps.h"

namespace sora::units::jyou33 {

enum class Form {
  Tens,       // captions 1 and 2: a number times tens, typed whole
  Reasoning,  // captions 3 to 5: the four partial products, their sums, the total
  Column,     // captions 6 to 8: the column form
};
Form formOf(int caption);

// The multiplicand a (written on top) and the multiplier b.
struct Question {
  int32_t a = 0, b = 0;
  int a10() const { return int(a / 10); }
  int a1() const { return int(a % 10); }
  int b10() const { return int(b / 10); }
  int b1() const { return int(b % 10); }
  int32_t product() const { return a * b; }
};

using Orders = std::array<int16_t, 101>;

// Captions 1 and 2, question q: a one-digit number (caption 1) or tens (caption 2) times tens, from
// the orders at q + 1 (A) and q (C).
Question pickTens(int caption, int q, const Orders& A, const Orders& C);
// Captions 3 to 8: a = 11..98 and b = 11..78 from two random numbers in [0, 1); a multiplicand
// ending in 0 takes the level as its ones.
Question pickTwoDigit(int level, double ra, double rb);

// The steps of a question, from step 1; captions 1 and 2 have one. The carries of captions 6 to 8
// are the steps' carries (drawn where they are above 0 in captions 7 and 8).
written::Plan plan(int caption, const Question& q);

inline constexpr auto questionCount =
    kit::countTable<" 4 5 6 7 4 5 6 7 1 2 3 4 1 2 2 3 1 2 2 3 2 3 4 5 1 2 3 4 2 3 3 4">;

}  // namespace sora::units::jyou33
