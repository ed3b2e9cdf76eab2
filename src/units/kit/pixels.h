#pragma once
// Pixels reckoned from a value (v x 0.6 on a number line, 6 x a typed number for a bar, a length
// from a quotient): rounded as every count and position is, half away from zero. A value far past
// the window is held at a bound first, so that no typed number can overflow a coordinate: what lies
// out there is cut at the window's edge anyway. A unit whose reckoning is single precision does it
// in floats at the call (px(float(x0) + 12 * float(u))); the rounding is the same.
#include <algorithm>

#include "runtime/number.h"

namespace sora::units::kit {

// Farther from the window than any drawing reaches, on either side.
inline constexpr double kFarPixels = 4000;

inline int px(double value) {
  return int(rt::roundCount(std::clamp(value, -kFarPixels, kFarPixels)));
}

}  // namespace sora::units::kit
