#pragma once
// Typed decimals as the decimal drills judge them, exactly: the typed number and the right answer
// are both nudged up a little and cut to a number of places, and the try is right when what is
// left is the same. So with tenths compared 2.35 is right for 2.3, and with ten-thousandths .05371
// is right for 0.0537. A wrong try is told "大きい" or "小さい" by the units' own mark
// (kit/size_hint.h), the grade-4 units by the tenths of both numbers, the grade-5 unit by their
// values.
#include <functional>

#include "runtime/exact_decimal.h"
#include "units/kit/answer_loop.h"
#include "units/kit/size_hint.h"

namespace sora::units::decimals {

// Random numbers in [0, 1), one per call.
using Random = std::function<double()>;
// INT(RND x n): a whole number from 0 below n.
int randomBelow(const Random& random, double n);

struct Tolerance {
  int places = 0;          // the places compared
  rt::ExactDecimal nudge;  // added to both numbers before they are cut
};
inline const Tolerance kTenths{1, rt::ExactDecimal(1, 3)};
inline const Tolerance kHundredths{2, rt::ExactDecimal(1, 3)};
inline const Tolerance kTenThousandths{4, rt::ExactDecimal(1, 5)};

bool agree(const Tolerance& tolerance, const rt::ExactDecimal& typed, const rt::ExactDecimal& right);

// How the size of a wrong try is told.
enum class SizeBy {
  Tenths,  // the whole tenths of the typed number against those of the right one
  Value,   // the typed number against the right one
};
kit::HintWord sizeWordOf(SizeBy rule, const rt::ExactDecimal& typed, const rt::ExactDecimal& right);

struct TypedRule {
  Tolerance tolerance;
  SizeBy size = SizeBy::Value;
  int firstMissColor = 6;  // of the hint at the question's first miss
};

// An answer typed into a field and judged by `rule`: the text in ANSWER read exactly (a text that
// is no number is wrong), and a wrong try marked by the size of the number the text begins with.
// The unit adds where it is read and what is drawn.
kit::Answer decimalAnswer(const rt::ExactDecimal& right, const TypedRule& rule);

}  // namespace sora::units::decimals
