/*
 * Both signs hand their colour over in the shared SYMBOL_COLOR, so it is set before the drawing
 * calls.
 */
#include "units/geometry/unit_signs.h"

#include "shared/drill.h"

namespace sora::units::geometry {

void superscriptThree(int color) {
  shared::vars().SYMBOL_COLOR = float(color);
  shared::PT0();
  shared::K03();
  shared::PT0();
}

void litreSign() {
  shared::vars().SYMBOL_COLOR = 15;
  shared::PT0();
  shared::LL0();
}

}  // namespace sora::units::geometry
