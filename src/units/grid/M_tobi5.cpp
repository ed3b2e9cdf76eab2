// ５とびのすう (マス): counting by fives: on from 0 and from 5 to 45, back from 50 and from 55 to 100,
// a row each.
#include "runtime/number.h"
#include "units/grid/grid_units.h"
#include "units/registry.h"

namespace sora::units {

namespace m_tobi5 {
namespace {

grid::CountingStart start() {
  // A draw of 0 gives 5 and a draw of 1 gives 45, so the tenth step reaches 95 at most.
  const int a = 5 * int(rt::roundCount(grid::firstStartDraw() * 8 + 1));
  // Draws from 0 to 1 give 55 to 100; starting no lower than 55 keeps the tenth step back at 5 or
  // more.
  const int b = 5 * int(rt::roundCount(grid::secondStartDraw() * 9 + 11));
  return {a, b};
}

int answer(int cell, grid::CountingStart s) {
  // Cells count from 1: cell 23 has k = 3 in the third row, so its answer is 50 - 15 = 35. As k
  // starts at 1, a row's first cell is already one step away from the start value.
  const int k = (cell - 1) % 10 + 1;
  switch ((cell - 1) / 10) {
    case 0: return 5 * k;
    case 1: return s.a + 5 * k;
    case 2: return 50 - 5 * k;
    default: return s.b - 5 * k;
  }
}

}  // namespace
}  // namespace m_tobi5

const grid::CountingUnit grid::M_TOBI5_GRID = {.step = 5,
                                               .headerText = "５とび",
                                               .questionCells = 10,
                                               .countsBack = true,
                                               .start = m_tobi5::start,
                                               .answer = m_tobi5::answer};

const UnitInfo M_TOBI5_INFO = {
    .code = "M_TOBI5", .slot = 14, .title = " ５とびのすう (マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_TOBI5T() { describe(M_TOBI5_INFO); }

void M_TOBI5M() { grid::CountingGrid(grid::M_TOBI5_GRID).run(); }

}  // namespace sora::units
