// かけざん (マス): the multiplication tables, a row value times the column value, one text row higher
// than the addition grids.
#include "units/grid/grid_units.h"
#include "units/kit/column_form.h"
#include "units/registry.h"

namespace sora::units {

namespace m_jyou1 {
namespace {

grid::Question ask(int b, int c) { return {b, c, b * c}; }

void drawQuestion(const grid::Question& q, int k, int rowColor) {
  grid::questionAt(3 * k + 2, 6, k);
  grid::plain(q.r, 7);
  grid::sign("×");
  grid::plain(q.c, rowColor);
}

// A thick frame of c groups of r, and as many small boxes in groups of r as were typed (at most nine
// groups; a typed 0 draws all nine).
void picture(const grid::Question& q, int t, int) {
  grid::thickFrame(72, 372, 1 + 48 * q.c, -15 * q.r - 5, 9);
  if (q.c == 0) return;
  const int most = 9 * q.r;
  grid::groupBoxes(q.r, t >= 1 && t <= most ? t : most, kit::tryColor());
}

}  // namespace
}  // namespace m_jyou1

const grid::ArithmeticUnit grid::M_JYOU1_GRID = {
    .columns = {.draw = 10, .block = 10, .offset = -1},
    .baseRow = 1,
    .cleared = {{{12, 198, 520, grid::kTableAreaHeight}, {520, 198, 60, 50}}},
    .headerText = "「かけ算」",
    .twoDigits = true,
    .ask = m_jyou1::ask,
    .drawQuestion = m_jyou1::drawQuestion,
    .picture = m_jyou1::picture};

const UnitInfo M_JYOU1_INFO = {
    .code = "M_JYOU1", .slot = 54, .title = "  かけざん (マス)", .captions = {}, .mode = "", .helpTopic = ""};

void M_JYOU1T() { describe(M_JYOU1_INFO); }

void M_JYOU1M() { grid::ArithmeticGrid(grid::M_JYOU1_GRID).run(); }

}  // namespace sora::units
