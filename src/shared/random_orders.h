#pragma once
// Three mixed orders of 1..N in ORDER_A, ORDER_B and ORDER_C, so that the questions of a run come in
// a different order from run to run. All three come from the digits of one random draw.
#include <string_view>

#include "shared/write_back.h"

namespace sora::shared {

// N of 0 is read as 9 and written back; N must lie in 1..100. Elements 0 and above N are untouched.
void RND0(double&& N);
template <WritableNumber T>
void RND0(T& N);

// The orders as RND0 makes them from the text of its draw (" .538124"): digit i is character i + 2,
// 0 past the end or for a non-digit. ORDER_B holds one exchange pass, ORDER_C two, ORDER_A three.
void fillOrders(int n, std::string_view drawText);

// --- Template bodies.
namespace detail {
double randomOrders(double N);
}
template <WritableNumber T>
void RND0(T& N) {
  writeBack(N, detail::randomOrders(double(N)));
}

}  // namespace sora::shared
