#pragma once
// The numbers of a grid run, apart from the screen: the column values the arithmetic units draw from
// the random orders, their row values, and the row value a cell uses in place of its row's where
// the sum or difference would not fit.
#include <array>

namespace sora::units::grid {

// How a unit makes its column values from ORDER_C.
struct ColumnRule {
  int draw = 10;    // RND0's count at the first cell of each block and at every redraw
  int block = 10;   // cells per block
  int offset = -1;  // the column value of cell i is ORDER_C((i MOD block) + 1) + offset
};

struct GridNumbers {
  std::array<int, 41> column{};  // cells 1..40
  std::array<int, 5> row{};      // grid rows 1..4; 0 for units without row values
};

// The column values cell by cell: an order drawn at the first cell of each block, drawn again while
// the cell's value would equal its left neighbour's (on the first look a value not yet made counts as
// 0, so a neighbour of 0 and cell 1 always draw again). So no cell repeats its neighbour (across row
// ends too) and cell 1 is never 0.
// A position beyond the draw (the ninth cells of a draw of nine) holds whatever an earlier draw left
// there, which no redraw changes: it is kept when it gives a value of the unit's range (ORDER_C 0 to
// `draw`) unlike its neighbour's; otherwise the cell takes a value drawn from the draw's own range,
// unlike its neighbour's, so the set-up never waits on a value that cannot change.
// With rowValues, RND0(9) after cell 40 gives the row values ORDER_A(1..4).
GridNumbers makeNumbers(const ColumnRule& rule, bool rowValues);

// The row value a cell takes in place of its row's: the generator mixed with the clock, then a
// random number times `top`, rounded half away from zero (0 to top).
int replacementRow(int top);

}  // namespace sora::units::grid
