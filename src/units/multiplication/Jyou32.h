#pragma once
// Written multiplication by one digit (JYOU32): its questions and the steps that work them, apart
// from the screen.
#include <array>
#include <cstdint>

#include "units/kit/exercise.h"
#include "units/multiplication/written_steps.h"

namespace sora::units::jyou32 {

// How a caption works its questions.
enum class Form {
  Tens,       // caption 1: a multiple of ten times one digit, typed whole
  Split,      // caption 2: 10 to 19 split in two parts
  Reasoning,  // captions 3 and 5: the parts by places, then the product digit by digit
  Column,     // captions 4, 6, 7 and 8: the column form digit by digit
};
Form formOf(int caption);

// The multiplicand's digits a (hundreds), b (tens), c (ones) and the multiplier m (2..9).
struct Question {
  int a = 0, b = 0, c = 0, m = 0;
  int32_t multiplicand() const { return 100 * a + 10 * b + c; }
  int32_t product() const { return multiplicand() * m; }
};

// The random orders a run draws (entries 1..9 used).
using Orders = std::array<int16_t, 101>;

// Question q (from 1) of a caption and level, its digits read from the orders at q or q + 1.
Question pickQuestion(int caption, int level, int q, const Orders& A, const Orders& B, const Orders& C);

// The two parts of caption 2: at levels 1 and 2 the first is N \ 2 + 1 and the second is hidden, at
// levels 3 and 4 the second is 10 and the first (the ones) is hidden.
struct Split {
  int first = 0, second = 0;
  bool secondHidden = true;
  int hidden() const { return secondHidden ? second : first; }
};
Split splitOf(int level, int32_t multiplicand);

// The steps of a question: step 0 first. Where the column form shows a carry as a hint (levels 1
// and 2), it is the step's carry: the thousands hint is what goes to the thousands, P \ 1000.
written::Plan plan(int caption, int level, const Question& q);

inline constexpr auto questionCount =
    kit::countTable<" 3 3 4 5 3 3 4 5 2 3 4 4 3 3 4 5 2 3 4 4 2 3 3 4 2 3 4 5 3 4 4 5">;

}  // namespace sora::units::jyou32
