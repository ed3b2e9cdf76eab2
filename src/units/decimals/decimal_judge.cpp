/*
 * Scales a random draw and floors it: 0.99 with n = 9 gives 8.
 */
#include "units/decimals/decimal_judge.h"

#include "runtime/number.h"

namespace sora::units::decimals {

int randomBelow(const Random& random, double n) { return int(rt::intFloor(random() * n)); }

}  // namespace sora::units::decimals
