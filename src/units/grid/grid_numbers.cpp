/*
 * Turns the shared random orders into the column and row values of a grid. Cells are made from
 * left to right because each one is checked against the value before it. The orders lie in shared
 * variables, so a place outside the current draw can still hold an older number.
 */
#include "units/grid/grid_numbers.h"

#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"

namespace sora::units::grid {

using platform::pf;

namespace {

constexpr int kCells = 40;

int ordered(const ColumnRule& rule, int position) {
  return shared::vars().ORDER_C[size_t(position)] + rule.offset;
}

// A position the draw does not reach: its stale value where it fits, else a value of the draw's
// range unlike the neighbour's.
int staleOrDrawn(const ColumnRule& rule, int position, int left) {
  const int stale = shared::vars().ORDER_C[size_t(position)];
  if (stale >= 0 && stale <= rule.draw && stale + rule.offset != left) return stale + rule.offset;
  std::vector<int> values;
  // With draw 9, offset -1 and left 4, the candidates are 0 to 3 and 5 to 8.
  for (int value = rule.offset + 1; value <= rule.offset + rule.draw; ++value)
    if (value != left) values.push_back(value);
  return values[size_t(rt::intFloor(pf().rnd() * double(values.size())))];
}

int columnValue(const ColumnRule& rule, int i, int left) {
  // In a block of 10, cell 1 reads position 2, cell 9 position 10 and cell 10 position 1.
  const int position = int(rt::imod(i, rule.block)) + 1;
  if (rt::imod(i, rule.block) == 1) shared::RND0(rule.draw);
  int value = 0;  // not made yet
  for (;;) {
    if (left == value) shared::RND0(rule.draw);
    if (position > rule.draw) return staleOrDrawn(rule, position, left);
    value = ordered(rule, position);
    if (value != left) return value;
  }
}

}  // namespace

GridNumbers makeNumbers(const ColumnRule& rule, bool rowValues) {
  GridNumbers numbers;
  // Slot 0 stays 0 and serves as cell 1's left neighbour.
  for (int i = 1; i <= kCells; ++i)
    numbers.column[size_t(i)] = columnValue(rule, i, numbers.column[size_t(i - 1)]);
  if (rowValues) {
    shared::RND0(9);
    for (int row = 1; row <= 4; ++row) numbers.row[size_t(row)] = shared::vars().ORDER_A[size_t(row)];
  }
  return numbers;
}

int replacementRow(int top) {
  pf().randomizeFromClock();
  // A random number of 0.5 with top 9 makes 4.5, which gives 5.
  return int(rt::roundCount(pf().rnd() * top));
}

}  // namespace sora::units::grid
