#pragma once
// Typed decimals judged exactly: the typed number and the right answer are both nudged up a little
// and cut to a number of places, and the try is right when what is left is the same. So with
// tenths compared 2.35 is right for 2.3, with ten-thousandths .05371 is right for 0.0537, and with
// a nudge of 0.01 on tenths 3.99 and 4.05 are right for 4. A wrong try is told "大きい" or "小さい"
// by the units' own mark (size_hint.h), by the tenths of both numbers or by their values; a try
// that is no number, or whose tenths are those of the right answer, "もういちど".
#include <string>
#include <vector>

#include "runtime/exact_decimal.h"
#include "units/kit/answer_loop.h"
#include "units/kit/size_hint.h"

namespace sora::units::kit {

struct Tolerance {
  int places = 0;          // the places compared
  rt::ExactDecimal nudge;  // added to both numbers before they are cut
};
inline const Tolerance kTenths{1, rt::ExactDecimal(1, 3)};
inline const Tolerance kHundredths{2, rt::ExactDecimal(1, 3)};
inline const Tolerance kTenThousandths{4, rt::ExactDecimal(1, 5)};
// Tenths with a hundredth's nudge: a hundredth below the right tenth is still right.
inline const Tolerance kTenthsFromAHundredthBelow{1, rt::ExactDecimal(1, 2)};

bool agree(const Tolerance& tolerance, const rt::ExactDecimal& typed, const rt::ExactDecimal& right);
// The values just outside what `tolerance` takes for `right`, above it and below it, each at every
// number of places from the finest the tolerance reckons in to its own (2.299, 2.198, 2.3, 2.19, 2.1
// for 2.2 in tenths): the nearest wrong tries, as finely as a field takes them.
std::vector<std::string> justOutside(const Tolerance& tolerance, const rt::ExactDecimal& right);
// `answer` judged by `tolerance` against `right`: the text in ANSWER read exactly (a text that is no
// number is wrong), its near misses those just outside.
void judgeWithin(Answer& answer, const Tolerance& tolerance, const rt::ExactDecimal& right);

// How the size of a wrong try is told.
enum class SizeBy {
  Tenths,  // the whole tenths of the typed number against those of the right one
  Value,   // the typed number against the right one
};
HintWord sizeWordOf(SizeBy rule, const std::optional<rt::ExactDecimal>& typed, const rt::ExactDecimal& right);

struct TypedRule {
  Tolerance tolerance;
  SizeBy size = SizeBy::Value;
  int firstMissColor = 6;  // of the hint at the question's first miss
};

// An answer typed into a field and judged by `rule`: the text in ANSWER read exactly (a text that
// is no number is wrong), a wrong try marked by its size, a right one by the shared mark (OK0: the
// hint of a miss before it erased, the chime). The unit adds where it is read and what is drawn.
Answer decimalAnswer(const rt::ExactDecimal& right, const TypedRule& rule);

}  // namespace sora::units::kit
