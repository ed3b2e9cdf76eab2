// ５になるすう(マス): the number that makes 5 with the column value, in blocks of six cells that do
// not line up with the grid rows; two minutes, while the bar still runs over four.
#include "units/grid/grid_units.h"
#include "units/registry.h"

namespace sora::units {

namespace m_naru5 {
namespace {

grid::Question ask(int, int c) { return {0, c, 5 - c}; }

void drawQuestion(const grid::Question& q, int k, int rowColor) {
  grid::questionAt(3 * k + 3, 7, k);
  grid::sign("5 －");
  grid::plain(q.c, rowColor);
}

void picture(const grid::Question& q, int t, int) { grid::makesPicture(5, q.c, t); }

}  // namespace
}  // namespace m_naru5

const grid::ArithmeticUnit grid::M_NARU5_GRID = {
    .columns = {.draw = 6, .block = 6, .offset = -1},
    .rowValues = false,
    .cleared = {{{12, 231, 800, 132}}},
    .plainHeader = true,
    .rowValue = grid::RowValue::None,
    .headerText = "「５になるすう」",
    .timeLimit = 120,
    .ask = m_naru5::ask,
    .drawQuestion = m_naru5::drawQuestion,
    .picture = m_naru5::picture};

const UnitInfo M_NARU5_INFO = {
    .code = "M_NARU5", .slot = 15, .title = " ５になるすう(マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_NARU5T() { describe(M_NARU5_INFO); }

void M_NARU5M() { grid::ArithmeticGrid(grid::M_NARU5_GRID).run(); }

}  // namespace sora::units
