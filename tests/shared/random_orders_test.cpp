// RND0: three orders of 1..N from the digits of one draw.
#include <algorithm>
#include <numeric>
#include <vector>

#include "runtime/failure.h"
#include "shared_fixture.h"

namespace sora::test {
namespace {

using Order = std::vector<int>;

// Element 0 is left out because the orders are numbered from 1. With 101 elements, n may be at
// most 100.
Order part(const std::array<int16_t, 101>& order, int n) {
  return Order(order.begin() + 1, order.begin() + n + 1);
}

// Takes a copy, so sorting leaves the caller's order as it was. Once sorted, position i must hold
// i + 1, which fails on a duplicate, a gap or a value out of range.
bool isPermutation(Order order) {
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] != int(i) + 1) return false;
  return true;
}

// The first two characters are passed over, and each later digit plus one names the partner: 5
// exchanges positions 1 and 6. When the digits run out, the partner is position 1.
TEST_F(SharedTest, OrdersFollowTheExchangePassesOfTheDrawnDigits) {
  // Pass one exchanges (1,6) (2,4) (3,9) (4,2) (5,3) (6,5), then (7,1) (8,1) (9,1).
  shared::fillOrders(9, " .538124");
  EXPECT_EQ(part(v.ORDER_B, 9), (Order{3, 2, 5, 4, 1, 9, 6, 7, 8}));
  EXPECT_EQ(part(v.ORDER_C, 9), (Order{5, 2, 1, 4, 3, 8, 9, 6, 7}));
  EXPECT_EQ(part(v.ORDER_A, 9), (Order{1, 2, 3, 4, 5, 7, 8, 9, 6}));
}

TEST_F(SharedTest, ASingleDigitExchangesEveryLaterPositionWithTheFirst) {
  shared::fillOrders(9, " .5");
  EXPECT_EQ(part(v.ORDER_B, 9), (Order{9, 6, 2, 3, 4, 5, 1, 7, 8}));
}

TEST_F(SharedTest, ANonDigitCountsAsZero) {
  // Digit 1 is the ".", digit 2 the "2", digit 3 the "E": exchanges (1,1) (2,3) (3,1).
  shared::fillOrders(3, " 1.2E-05");
  // From 1 2 3, the exchange (2,3) gives 1 3 2, and (3,1) then gives 2 3 1.
  EXPECT_EQ(part(v.ORDER_B, 3), (Order{2, 3, 1}));
}

TEST_F(SharedTest, Rnd0GivesPermutationsAndLeavesTheOtherElementsAlone) {
  for (int n : {1, 2, 6, 7, 9, 10, 37, 100}) {
    for (int round = 0; round < 40; ++round) {
      // No order can contain -7, so an element that still holds it was not written.
      for (auto* order : {&v.ORDER_A, &v.ORDER_B, &v.ORDER_C}) order->fill(-7);
      int count = n;
      shared::RND0(count);
      w.host.advance(0.4);
      for (auto* order : {&v.ORDER_A, &v.ORDER_B, &v.ORDER_C}) {
        EXPECT_TRUE(isPermutation(part(*order, n))) << n;
        EXPECT_EQ((*order)[0], -7);
        // At n = 100 the order ends at the array's last element, and there is no next one to read.
        if (n < 100) EXPECT_EQ((*order)[size_t(n) + 1], -7);
      }
      // One pass applied again and again: C is B twice, A is B three times.
      for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(v.ORDER_C[i], v.ORDER_B[v.ORDER_B[i]]);
        EXPECT_EQ(v.ORDER_A[i], v.ORDER_B[v.ORDER_C[i]]);
      }
    }
  }
}

TEST_F(SharedTest, Rnd0ReadsACountOfZeroAsNineAndWritesItBack) {
  // A marker just past the nine elements that a count of zero must fill.
  v.ORDER_B[10] = 42;
  float count = 0;
  shared::RND0(count);
  EXPECT_EQ(count, 9);
  EXPECT_TRUE(isPermutation(part(v.ORDER_B, 9)));
  EXPECT_EQ(v.ORDER_B[10], 42);
  int16_t small = 0;
  shared::RND0(small);
  EXPECT_EQ(small, 9);
  shared::RND0(0);  // a literal is read the same way
  EXPECT_TRUE(isPermutation(part(v.ORDER_A, 9)));
}

TEST_F(SharedTest, Rnd0OfOneGivesOne) {
  shared::RND0(1);
  EXPECT_EQ(v.ORDER_A[1], 1);
  EXPECT_EQ(v.ORDER_B[1], 1);
  EXPECT_EQ(v.ORDER_C[1], 1);
}

// Zero is read as nine, but other counts outside 1 to 100 must throw before they index past the
// arrays.
TEST_F(SharedTest, Rnd0RefusesACountOutsideTheArrays) {
  for (int n : {101, -1, 500}) EXPECT_THROW(shared::RND0(n), rt::Failure) << n;
}

}  // namespace
}  // namespace sora::test
