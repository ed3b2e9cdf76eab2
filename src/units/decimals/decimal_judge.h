#pragma once
// The random draws of the decimal drills' questions. Their typed decimals are judged exactly by the
// kit's tolerances (kit/decimal_answer.h).
#include <array>
#include <cstdint>
#include <functional>

#include "units/kit/decimal_answer.h"

namespace sora::units::decimals {

// Random numbers in [0, 1), one per call.
using Random = std::function<double()>;
// INT(RND x n): a whole number from 0 below n.
int randomBelow(const Random& random, double n);
// ORDER_A, ORDER_B and ORDER_C as RND0(9) leaves them: permutations of 1..9 at indices 1..9.
using Orders = std::array<int16_t, 101>;

}  // namespace sora::units::decimals
