// わりざん (マス): divisions without remainder; the header row shows the dividends, the left of each
// grid row its divisor, and the answer is the column's quotient.
#include "platform/platform.h"
#include "units/grid/grid_units.h"
#include "units/kit/column_form.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

using platform::pf;

namespace m_jyo1 {
namespace {

int divisor(int b) { return b % 9 + 1; }

grid::Question ask(int b, int c) { return {divisor(b), c, c}; }

int dividend(int b, int c) { return divisor(b) * c; }

void drawQuestion(const grid::Question& q, int k, int rowColor) {
  grid::questionAt(3 * k + 2, 6, k);
  // The dividend right-aligned in two cells: a blank stands before "÷" with two digits as with one.
  kit::printUsingAt(3 * k + 2, 6, rowColor, "##", {double(q.r * q.c)});
  pf().screen().locate(3 * k + 5, 6);
  grid::sign("÷");
  grid::plain(q.r, 7);
}

// The dividend as c groups of r boxes, and a thick frame around as many groups as were typed.
void picture(const grid::Question& q, int t, int) {
  if (q.c != 0) grid::groupBoxes(q.r, q.c * q.r, 9);
  grid::thickFrame(72, 372, 48 * t, -15 * q.r - 5, kit::tryColor());
}

}  // namespace
}  // namespace m_jyo1

const grid::ArithmeticUnit grid::M_JYO1_GRID = {
    .columns = {.draw = 10, .block = 10, .offset = -1},
    .baseRow = 1,
    .cleared = {{{12, 198, 520, grid::kTableAreaHeight}, {520, 198, 60, 50}}},
    .rowValue = grid::RowValue::RowStart,
    .headerText = "「わり算」",
    .ask = m_jyo1::ask,
    .above = m_jyo1::dividend,
    .drawQuestion = m_jyo1::drawQuestion,
    .picture = m_jyo1::picture};

const UnitInfo M_JYO1_INFO = {
    .code = "M_JYO1", .slot = 55, .title = "  わりざん (マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_JYO1T() { describe(M_JYO1_INFO); }

void M_JYO1M() { grid::ArithmeticGrid(grid::M_JYO1_GRID).run(); }

}  // namespace sora::units
