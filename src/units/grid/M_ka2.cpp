// たしざん２ (マス): sums up to 18, two digits typed and confirmed with Enter.
#include "units/grid/grid_units.h"
#include "units/registry.h"

namespace sora::units {

namespace m_ka2 {
namespace {

grid::Question ask(int b, int c) { return {b, c, b + c}; }

void picture(const grid::Question& q, int t, int rowColor) {
  grid::marks("■", 7, 1, q.r, 1, 2, 9);
  grid::marks("●", rowColor, q.r + 1, q.r + q.c, 1, 2, 9);
  grid::tryFrame(48, 297, 32 * t, 51);
}

}  // namespace
}  // namespace m_ka2

const grid::ArithmeticUnit grid::M_KA2_GRID = {
    .columns = {.draw = 10, .block = 10, .offset = -1},
    .cleared = {{{24, 231, 616, 132}}},  // to the window's edge, where a large try's frame is cut
    .headerText = "「たしざん２」",
    .twoDigits = true,
    .ask = m_ka2::ask,
    .drawQuestion = grid::additionQuestion,
    .picture = m_ka2::picture};

const UnitInfo M_KA2_INFO = {
    .code = "M_KA2", .slot = 36, .title = "  たしざん２ (マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_KA2T() { describe(M_KA2_INFO); }

void M_KA2M() { grid::ArithmeticGrid(grid::M_KA2_GRID).run(); }

}  // namespace sora::units
