// ２とびのすう (マス): counting on by twos: from 0, from an even number 20 to 78, from 1 and from an
// odd number 21 to 77, a row each.
#include "runtime/number.h"
#include "units/grid/grid_units.h"
#include "units/registry.h"

namespace sora::units {

namespace m_tobi2 {
namespace {

grid::CountingStart start() {
  const int a = 2 * int(rt::roundCount(grid::firstStartDraw() * 29 + 10));
  const int b = 2 * int(rt::roundCount(grid::secondStartDraw() * 28 + 10)) + 1;
  return {a, b};
}

int answer(int cell, grid::CountingStart s) {
  const int k = (cell - 1) % 10 + 1;
  switch ((cell - 1) / 10) {
    case 0: return 2 * k;
    case 1: return s.a + 2 * k;
    case 2: return 2 * k + 1;
    default: return s.b + 2 * k;
  }
}

}  // namespace
}  // namespace m_tobi2

const grid::CountingUnit grid::M_TOBI2_GRID = {.step = 2,
                                               .headerText = "２とび",
                                               .questionCells = 2,
                                               .start = m_tobi2::start,
                                               .answer = m_tobi2::answer};

const UnitInfo M_TOBI2_INFO = {
    .code = "M_TOBI2", .slot = 13, .title = " ２とびのすう (マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_TOBI2T() { describe(M_TOBI2_INFO); }

void M_TOBI2M() { grid::CountingGrid(grid::M_TOBI2_GRID).run(); }

}  // namespace sora::units
