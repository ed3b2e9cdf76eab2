#pragma once
// What the written division of JYO32 and JYO4 has alike: the numbers of the written form in full
// width, right-aligned, the radius of the kit's bracket (written_calc.h) between the divisor and the
// dividend, and the MOD that their question rules take of the order entries.
#include "runtime/number.h"

namespace sora::units::division {

inline constexpr int kBracketRadius = 20;

// a MOD b, as the question rules take it of whole numbers.
inline int mod(int a, int b) { return int(rt::imod(a, b)); }

// A number in full width at cell (col, row) in `color`, right-aligned in `chars` characters (a minus
// sign before a negative one), over `clearCells` cells cleared first (2 x chars when 0).
void writeWideNumber(int col, int row, int value, int chars, int color, int clearCells = 0);

}  // namespace sora::units::division
