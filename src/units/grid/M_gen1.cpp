// ひきざん１ (マス): differences from 2 to 10 (a draw of nine, so the ninth cell of a row reads the
// tenth place of the order); where the row value is larger than the column value the cell takes a
// smaller one.
#include "shared/drill.h"
#include "units/grid/grid_units.h"
#include "units/registry.h"

namespace sora::units {

namespace m_gen1 {
namespace {

grid::Question ask(int b, int c) {
  const int r = c < b ? grid::replacementRow(c) : b;
  return {r, c, c - r};
}

void drawQuestion(const grid::Question& q, int k, int rowColor) {
  grid::questionAt(3 * k + 2, 7, k);
  grid::plain(q.c, rowColor);
  grid::sign("－");
  grid::plain(q.r, 7);
  shared::BOX0(2, 0);
}

// The column value as circles, the row value as squares under the first of them, and a frame around
// as many circles after those as were typed.
void picture(const grid::Question& q, int t, int rowColor) {
  grid::marks("●", rowColor, 1, q.c, 2, 3, 9);
  grid::marks("■", 7, 1, q.r, 2, 3, 10);
  grid::tryFrame(76 + 48 * q.r, 297, 48 * t, 66);
}

}  // namespace
}  // namespace m_gen1

const grid::ArithmeticUnit grid::M_GEN1_GRID = {
    .columns = {.draw = 9, .block = 10, .offset = 1},
    .cleared = {{{24, 231, 616, 132}}},  // to the window's edge, where a large try's frame is cut
    .headerText = "「ひきざん１」",
    .ask = m_gen1::ask,
    .drawQuestion = m_gen1::drawQuestion,
    .picture = m_gen1::picture};

const UnitInfo M_GEN1_INFO = {
    .code = "M_GEN1", .slot = 35, .title = "  ひきざん１ (マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_GEN1T() {
  describe(M_GEN1_INFO);
  shared::vars().RUN_MODE = "M_4d";
}

void M_GEN1M() { grid::ArithmeticGrid(grid::M_GEN1_GRID).run(); }

}  // namespace sora::units
