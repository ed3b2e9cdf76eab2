#pragma once
// Written division worked place by place, as every written division unit asks it: at each place of
// the quotient the part of the dividend taken, the quotient digit, the product, what is left, and the
// digit brought down beside it for the next place.
#include <vector>

namespace sora::units::division {

// One place of the quotient.
struct Place {
  int partial = 0;      // the part of the dividend divided at this place
  int digit = 0;        // the quotient digit: partial \ divisor
  int product = 0;      // digit x divisor
  int difference = 0;   // partial - product
  int broughtDown = -1; // the dividend's next digit, brought down beside the difference; -1 at the last place
  int next = 0;         // the partial of the next place (difference x 10 + broughtDown); 0 at the last
};

// Digits of the quotient of dividend \ divisor (1 for a quotient below 10, also for 0).
int quotientPlaces(int dividend, int divisor);

// The places of the written division of a positive dividend by a positive divisor, highest first:
// as many as the quotient has digits, the first taking the dividend's leading digits down to the
// first place where the quotient has a digit.
std::vector<Place> placesOf(int dividend, int divisor);

}  // namespace sora::units::division
