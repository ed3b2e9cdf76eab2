/*
 * Splits a written division into its places: the quotient's length decides how much of the
 * dividend is taken first, and each difference then carries into the next place.
 */
#include "units/division/long_division.h"

#include <string>

namespace sora::units::division {

int quotientPlaces(int dividend, int divisor) {
  int places = 1;
  for (int q = dividend / divisor; q >= 10; q /= 10) ++places;
  return places;
}

std::vector<Place> placesOf(int dividend, int divisor) {
  const std::string digits = std::to_string(dividend);
  const int K = quotientPlaces(dividend, divisor), D = int(digits.size());
  int scale = 1;
  for (int i = 1; i < K; ++i) scale *= 10;
  std::vector<Place> places;
  int w = dividend / scale;
  for (int i = 1; i <= K; ++i) {
    Place p;
    p.partial = w;
    p.digit = w / divisor;
    p.product = p.digit * divisor;
    p.difference = w - p.product;
    if (i < K) {
      // For 316 ÷ 4, D = 3 and K = 2: 31 leaves 3, digits[2] brings down 6, and 36 comes next.
      p.broughtDown = digits[size_t(D - K + i)] - '0';
      p.next = p.difference * 10 + p.broughtDown;
    }
    places.push_back(p);
    w = p.next;
  }
  return places;
}

}  // namespace sora::units::division
