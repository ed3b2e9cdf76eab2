#pragma once
// What the written division of JYO32 and JYO4 draws alike: the numbers of the written form in full
// width, right-aligned; the bracket between the divisor and the dividend is the kit's
// (written_calc.h), of this radius.
namespace sora::units::division {

inline constexpr int kBracketRadius = 20;

// A number in full width at cell (col, row) in `color`, right-aligned in `chars` characters (a minus
// sign before a negative one), over `clearCells` cells cleared first (2 x chars when 0).
void writeWideNumber(int col, int row, int value, int chars, int color, int clearCells = 0);

}  // namespace sora::units::division
