#include "units/division/written_form.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"

namespace sora::units::division {

using platform::pf;

namespace {
constexpr int kBracketRadius = 20;
constexpr double kBracketAspect = 1.7;
constexpr int kBracketRise = 34;  // the vertical radius: the line starts at the arc's top
}  // namespace

void writeWideNumber(int col, int row, int value, int chars, int color, int clearCells) {
  kit::eraseCells(col, row, clearCells > 0 ? clearCells : 2 * chars);
  pf().screen().color(color);
  kit::writeFullWidth(col, row, value, 2 * chars);
}

// Turns count clockwise on the screen: 0.8 is the arc's upper end and 0.2 its lower one, so the arc
// from 0.8 round to 0.2 passes the right-hand side.
void drawBracketArc(int cx, int cy, int color) {
  pf().screen().arc(cx, cy, kBracketRadius, color, 0.8, 0.2, kBracketAspect);
}

void drawBracket(int cx, int cy, int color, int length) {
  drawBracketArc(cx, cy, color);
  pf().screen().line(cx, cy - kBracketRise, cx + length, cy - kBracketRise, color);
}

}  // namespace sora::units::division
