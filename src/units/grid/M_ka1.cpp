// たしざん１ (マス): sums up to 9, a row value plus the column value; where the two would pass 9 the
// cell takes a smaller row value.
#include "units/grid/grid_units.h"
#include "units/registry.h"

namespace sora::units {

namespace m_ka1 {
namespace {

grid::Question ask(int b, int c) {
  const int r = b + c > 9 ? grid::replacementRow(9 - c) : b;
  return {r, c, r + c};
}

// The row value as squares, the column value as circles after them, and a frame around as many as
// were typed.
void picture(const grid::Question& q, int t, int rowColor) {
  grid::marks("■", 7, 1, q.r, 2, 3, 9);
  grid::marks("●", rowColor, q.r + 1, q.r + q.c, 2, 3, 9);
  grid::tryFrame(72, 287, 48 * t, 51);
}

}  // namespace
}  // namespace m_ka1

const grid::ArithmeticUnit grid::M_KA1_GRID = {
    .columns = {.draw = 10, .block = 10, .offset = -1},
    .cleared = {{{24, 231, 616, 132}}},  // to the window's edge, where a large try's frame is cut
    .headerText = "「たしざん１」",
    .ask = m_ka1::ask,
    .drawQuestion = grid::additionQuestion,
    .picture = m_ka1::picture};

const UnitInfo M_KA1_INFO = {
    .code = "M_KA1", .slot = 34, .title = "  たしざん１ (マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_KA1T() { describe(M_KA1_INFO); }

void M_KA1M() { grid::ArithmeticGrid(grid::M_KA1_GRID).run(); }

}  // namespace sora::units
