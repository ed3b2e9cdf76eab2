/*
 * Passes colour and position to a shared sign through variables, which stay set afterwards.
 */
#include "units/kit/signs.h"

#include <cstdint>

#include "shared/drill.h"

namespace sora::units::kit {

void signAt(int x, int y, int color, void (*sign)()) {
  auto& v = shared::vars();
  v.SYMBOL_COLOR = float(color);
  v.PEN_X = int16_t(x);
  v.PEN_Y = int16_t(y);
  sign();
}

}  // namespace sora::units::kit
