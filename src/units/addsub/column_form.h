#pragma once
// The picture of the two-digit written units (KA21, GEN21): the texts about the column form,
// counters standing for ones, ten blocks, the small "1" of a carry or a borrow, and the animation in
// which ten counters pile up and become one ten block.
#include <string>

#include "units/kit/column_form.h"

namespace sora::units::addsub {

using kit::ColumnForm;

// " 23 ＋ 45 " across in row `row` in the numbers' colours, then the ones to work out first under
// the heading "一のくらいのけいさん".
void writeQuestionAndOnes(const ColumnForm& form, int row, int first, int second, int onesFirst,
                          int onesSecond);

// "  23 ＋ 45 = 68 " across in row `row`, in colour 7.
void writeWhole(int row, int first, const std::string& sign, int second, int result);

// Before a check: the question just worked written whole in row 1, an arrow down from it, and
// "たしざんで たしかめ".
void writeCheckHeading(const ColumnForm& form, int first, int second, int result);

// A counter for a one: a disc of radius 14 with aspect 1.2 centred at (x, y), labelled "1" in
// colour 3.
void drawCounter(int x, int y, int color);

// A ten block 30 x 36 with its top-left corner at (x, y), labelled "10" in colour 3 from
// (x + labelDx, y).
void drawTenBlock(int x, int y, int color, int labelDx);

// The digits of a sum as a row of pieces below the column form, in slots 34 pixels apart: the first
// number's in colour 9, the second's after them in 11. shift moves the row to the right (the
// subtraction units' rows stand 2 pixels further right).
// The ones as counters, on a strip cleared for them.
void drawOnesCounters(int first, int second, int shift);
// The tens as ten blocks, and after them the carried ten in colour 13.
void drawTenBlocks(int first, int second, bool carried, int shift, int labelDx);

// The small "1" in text row 4 that marks a carry or a borrow, its foot at x + 4.
void drawSmallOne(int x);
constexpr int kCarryMarkX = 122;   // above the tens of the first number
constexpr int kBorrowMarkX = 138;  // just left of the ones column

// "十に一くりあがって"; then ten counters of the first ten-frame go up into a pile one by one, each
// with a click, and the pile becomes one ten block inside the frame; then the carry mark and a beep.
// shift moves the counters, the frame and the block to the right, as in the rows of a sum.
struct CarryAnimation {
  int shift = 0;
  bool clickFromRecordsFolder = true;  // when the program folder has no click
};
void runCarryAnimation(const CarryAnimation& animation);

}  // namespace sora::units::addsub
