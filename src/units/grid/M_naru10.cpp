// 10になるすう(マス): the number that makes 10 with the column value; no row values.
#include "units/grid/grid_units.h"
#include "units/registry.h"

namespace sora::units {

namespace m_naru10 {
namespace {

// The row value is ignored and stored as 0; a column value of 3 expects 7, and 10 expects 0.
grid::Question ask(int, int c) { return {0, c, 10 - c}; }

void drawQuestion(const grid::Question& q, int k, int rowColor) {
  grid::questionAt(3 * k + 1, 7, k);
  grid::sign(" 10 －");
  grid::plain(q.c, rowColor);
}

// For c = 3 and t = 7 the typed frame runs from x = 216 to 552, just where the ten circles'
// 48-pixel cells end.
void picture(const grid::Question& q, int t, int) { grid::makesPicture(10, q.c, t); }

}  // namespace
}  // namespace m_naru10

// With RowValue::None drawCell writes no number to the left of the row, which fits an ask that
// leaves r at 0.
const grid::ArithmeticUnit grid::M_NARU10_GRID = {
    .columns = {.draw = 10, .block = 10, .offset = 0},
    .rowValues = false,
    .cleared = {{{12, 231, 800, 132}}},
    .rowValue = grid::RowValue::None,
    .headerText = "「10になるすう」",
    .ask = m_naru10::ask,
    .drawQuestion = m_naru10::drawQuestion,
    .picture = m_naru10::picture};

const UnitInfo M_NARU10_INFO = {
    .code = "M_NARU10", .slot = 16, .title = " 10になるすう(マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_NARU10T() { describe(M_NARU10_INFO); }

void M_NARU10M() { grid::ArithmeticGrid(grid::M_NARU10_GRID).run(); }

}  // namespace sora::units
