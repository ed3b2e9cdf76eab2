#pragma once
// The pictures beside written multiplication: rows of base-ten blocks (JYOU32), the area of a × b
// in small squares (JYOU33), bands of the product's places (JYOU34) and tallies of tens blocks and
// ones sticks (JYOU34). Everything is drawn at run time.
#include <memory>

#include "platform/surface.h"

namespace sora::units::written {

// --- Base-ten blocks.

// One row of blocks for each unit of m: a hundreds, b tens and c ones blocks from the left edge x0,
// each row framed.
void drawBlockRows(int a, int b, int c, int m, int x0);
// Two groups of ones blocks, `first` and `second`, one row for each unit of m.
void drawSplitRows(int first, int second, int m);

// --- The area of a × b.

// A picture of 300 by 300 pixels: squares of 3 by 3 pixels between black lines, every tenth line
// white. Its part 3b wide and 3a high pictures a × b.
std::unique_ptr<platform::Picture> makeAreaPicture();

// --- Bands of the places of a × b.

// The bands of a three-digit a (ones, tens, hundreds from the top): where each begins and how high
// it is, at the scale of the reasoning (1) or of the column form (3).
struct Bands {
  int onesTop = 40, onesHigh = 0;
  int tensTop = 0, tensHigh = 0;
  int hundredsTop = 0, hundredsHigh = 0;
};
Bands bandsOf(int a100, int a10, int a1, int scale);
// Each band split at x: 10 × scale × b10 pixels to the left of x, scale × b1 to the right of x + 2.
void drawBands(const Bands& bands, int x, int scale, int b10, int b1);

// --- Tallies of a two-digit number times one digit.

// b rows of a10 tens blocks left of x = 500 and a1 ones sticks right of it.
void drawTally(int a10, int a1, int b);

}  // namespace sora::units::written
