/*
 * Replaces a number of the written form in place, erasing its cells before drawing.
 */
#include "units/division/written_form.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"

namespace sora::units::division {

using platform::pf;

void writeWideNumber(int col, int row, int value, int chars, int color, int clearCells) {
  // A full-width character spans two cells, so 3 characters clear 6 by default.
  kit::eraseCells(col, row, clearCells > 0 ? clearCells : 2 * chars);
  pf().screen().color(color);
  kit::writeFullWidth(col, row, value, 2 * chars);
}

}  // namespace sora::units::division
