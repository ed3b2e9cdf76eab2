// The written division place by place, as the division units ask it.
#include <vector>

#include <gtest/gtest.h>

#include "units/division/long_division.h"

namespace sora::test {
namespace {

using units::division::Place;

// Expected numbers of one place: product is digit times divisor, difference is partial minus
// product, and broughtDown is -1 at the last place, where no dividend digit remains.
struct PlaceRow {
  int partial, digit, product, difference, broughtDown;
};

TEST(LongDivision, EachPlaceTakesWhatIsLeftAndTheNextDigit) {
  struct Case {
    int dividend, divisor;
    std::vector<PlaceRow> places;
  };
  // A zero after the first quotient digit keeps its own place: in 412 ÷ 4 the brought-down 1 is
  // less than 4, so digit and product are 0 and the 1 carries on into 12.
  const Case cases[] = {
      {948, 7, {{9, 1, 7, 2, 4}, {24, 3, 21, 3, 8}, {38, 5, 35, 3, -1}}},
      {412, 4, {{4, 1, 4, 0, 1}, {1, 0, 0, 1, 2}, {12, 3, 12, 0, -1}}},
      {840, 4, {{8, 2, 8, 0, 4}, {4, 1, 4, 0, 0}, {0, 0, 0, 0, -1}}},
      {316, 4, {{31, 7, 28, 3, 6}, {36, 9, 36, 0, -1}}},   // the quotient starts at the tens
      {607, 56, {{60, 1, 56, 4, 7}, {47, 0, 0, 47, -1}}},
      {30, 4, {{30, 7, 28, 2, -1}}},
      {3, 4, {{3, 0, 0, 3, -1}}},                          // a quotient of 0 is one place
  };
  for (const Case& c : cases) {
    const std::vector<Place> places = units::division::placesOf(c.dividend, c.divisor);
    // Must stop the test on a mismatch, since the loop indexes c.places by the size of places.
    ASSERT_EQ(places.size(), c.places.size()) << c.dividend << " ÷ " << c.divisor;
    for (size_t i = 0; i < places.size(); ++i) {
      const PlaceRow& e = c.places[i];
      const Place& p = places[i];
      EXPECT_EQ((std::vector<int>{p.partial, p.digit, p.product, p.difference, p.broughtDown}),
                (std::vector<int>{e.partial, e.digit, e.product, e.difference, e.broughtDown}))
          << c.dividend << " ÷ " << c.divisor << ", place " << i + 1;
      // The difference with the brought-down digit behind it: 2 and 4 give 24 in 948 ÷ 7. The last
      // place has no follower to compare.
      if (i + 1 < places.size()) EXPECT_EQ(p.next, places[i + 1].partial);
    }
  }
}

}  // namespace
}  // namespace sora::test
