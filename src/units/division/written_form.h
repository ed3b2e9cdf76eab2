#pragma once
// What the written division of JYO32 and JYO4 has alike: the numbers of the written form in full
// width, right-aligned, the bracket between the divisor and the dividend, and the MOD that their
// question rules take of the order entries.
#include "runtime/number.h"

namespace sora::units::division {

// a MOD b, as the question rules take it of whole numbers.
inline int mod(int a, int b) { return int(rt::imod(a, b)); }

// A number in full width at cell (col, row) in `color`, right-aligned in `chars` characters (a minus
// sign before a negative one), over `clearCells` cells cleared first (2 x chars when 0).
void writeWideNumber(int col, int row, int value, int chars, int color, int clearCells = 0);

// The bracket's curve: the right-hand arc of an ellipse centred at (cx, cy), horizontal radius 20 and
// vertical radius 34, from (cx + 6, cy - 32) round to (cx + 6, cy + 32).
void drawBracketArc(int cx, int cy, int color);
// The curve and the line over the dividend: from (cx, cy - 34), `length` pixels to the right.
void drawBracket(int cx, int cy, int color, int length);

}  // namespace sora::units::division
