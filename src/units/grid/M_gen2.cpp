// ひきざん２ (マス): differences from 11 to 19 less a row value (a draw of nine, so the ninth cell of a
// row reads the tenth place of the order), two digits typed and confirmed with Enter.
#include "units/grid/grid_units.h"
#include "units/registry.h"

namespace sora::units {

namespace m_gen2 {
namespace {

grid::Question ask(int b, int c) { return {b, c, c - b}; }

void drawQuestion(const grid::Question& q, int k, int rowColor) {
  grid::questionAt(3 * k + 1, 7, k);
  grid::plain(q.c, rowColor);
  grid::sign("－");
  grid::plain(q.r, 7);
}

void picture(const grid::Question& q, int t, int rowColor) {
  grid::marks("●", rowColor, 1, q.c, -1, 2, 9);
  grid::marks("■", 7, 1, q.r, -1, 2, 10);
  grid::tryFrame(16 + 32 * q.r, 297, 32 * t, 66);
}

}  // namespace
}  // namespace m_gen2

const grid::ArithmeticUnit grid::M_GEN2_GRID = {
    .columns = {.draw = 9, .block = 10, .offset = 10},
    .cleared = {{{12, 231, 800, 132}}},
    .headerText = "「ひきざん２」",
    .twoDigits = true,
    .ask = m_gen2::ask,
    .drawQuestion = m_gen2::drawQuestion,
    .picture = m_gen2::picture};

const UnitInfo M_GEN2_INFO = {
    .code = "M_GEN2", .slot = 37, .title = "  ひきざん２ (マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_GEN2T() { describe(M_GEN2_INFO); }

void M_GEN2M() { grid::ArithmeticGrid(grid::M_GEN2_GRID).run(); }

}  // namespace sora::units
