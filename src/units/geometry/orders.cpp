/*
 * Copies one position of the three shared orders into a value; a negative position would become a
 * huge index.
 */
#include "units/geometry/orders.h"

#include <cstddef>

#include "shared/drill.h"

namespace sora::units::geometry {

Orders ordersAt(int position) {
  const auto& v = shared::vars();
  const auto at = std::size_t(position);
  return {v.ORDER_A[at], v.ORDER_B[at], v.ORDER_C[at]};
}

}  // namespace sora::units::geometry
