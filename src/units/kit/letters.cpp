/*
 * Draws a shared glyph at a text cell. Colour and cursor are set before PT0 runs, and PT0 before
 * the glyph, which takes no arguments.
 */
#include "units/kit/letters.h"

#include "platform/platform.h"
#include "shared/drill.h"

namespace sora::units::kit {

namespace {

void letterAt(int col, int row, int color, void (*letter)()) {
  shared::vars().SYMBOL_COLOR = float(color);
  platform::pf().screen().locate(col, row);
  shared::PT0();
  letter();
}

}  // namespace

void letterX(int col, int row, int color) { letterAt(col, row, color, shared::X0); }
void letterY(int col, int row, int color) { letterAt(col, row, color, shared::Y0); }

}  // namespace sora::units::kit
