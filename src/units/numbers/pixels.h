#pragma once
// Pixels reckoned from a value (v x 0.6 on a number line, 6 x a typed number for a bar): the
// reckoning is done in single precision and its result rounded as every count and position is,
// half away from zero.
#include "runtime/number.h"

namespace sora::units::numbers {

inline int px(float value) { return int(rt::roundCount(value)); }

}  // namespace sora::units::numbers
