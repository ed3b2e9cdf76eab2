/*
 * Mixes 1..N by swapping each place with one picked by a digit of a single random draw. RND0
 * checks the count, seeds from the clock and draws; fillOrders then makes three passes over
 * ORDER_A, copying it out after the first two.
 */
#include "shared/random_orders.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "shared/vars.h"

namespace sora::shared {

namespace {

constexpr int kMaxCount = 100;

int digitAt(std::string_view text, int i) {
  const size_t at = size_t(i) + 1;  // character i + 2, counted from 1
  if (at >= text.size()) return 0;
  const char c = text[at];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

void exchangePass(std::array<int16_t, 101>& order, int n, std::string_view drawText) {
  // With n = 9 and " .538124", i = 1 reads 5 and swaps elements 1 and 6; the partner never exceeds
  // 10, even for n = 100.
  for (int i = 1; i <= n; ++i) std::swap(order[i], order[digitAt(drawText, i) % n + 1]);
}

}  // namespace

void fillOrders(int n, std::string_view drawText) {
  auto& v = vars();
  for (int i = 1; i <= n; ++i) v.ORDER_A[i] = int16_t(i);
  exchangePass(v.ORDER_A, n, drawText);
  std::copy(v.ORDER_A.begin() + 1, v.ORDER_A.begin() + n + 1, v.ORDER_B.begin() + 1);
  exchangePass(v.ORDER_A, n, drawText);
  std::copy(v.ORDER_A.begin() + 1, v.ORDER_A.begin() + n + 1, v.ORDER_C.begin() + 1);
  exchangePass(v.ORDER_A, n, drawText);
}

namespace detail {
double randomOrders(double N) {
  if (N == 0) N = 9;
  const long n = rt::roundCount(N);
  // Outside the arrays' 1..100 the exchanges would touch memory that is not there.
  if (n < 1 || n > kMaxCount)
    throw rt::Failure(rt::err::kSubscript, "RND0", "count outside 1..100");
  auto& p = platform::pf();
  p.randomizeFromClock();
  fillOrders(int(n), rt::drawText(p.rnd()));
  // N goes back unrounded, so only a 0 changes the caller's variable.
  return N;
}
}  // namespace detail

void RND0(double&& N) { detail::randomOrders(N); }

}  // namespace sora::shared
