#include "units/kit/fraction.h"

#include <cstdlib>
#include <limits>

namespace sora::units::kit {

namespace {

// Every product of two parts fits in 128 bits, so results are reckoned there and refused when they
// do not come back into a part's range.
using Wide = __int128;

constexpr Wide kLargest = std::numeric_limits<int64_t>::max();

bool fits(Wide v) { return v >= -kLargest && v <= kLargest; }

Wide size(Wide v) { return v < 0 ? -v : v; }

Wide gcdWide(Wide a, Wide b) {
  a = size(a);
  b = size(b);
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// n / d (d not 0) in lowest terms with a positive denominator, when it fits.
std::optional<Fraction> lowest(Wide n, Wide d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const Wide g = gcdWide(n, d);
  n /= g;
  d /= g;
  if (!fits(n) || !fits(d)) return std::nullopt;
  return Fraction::of(int64_t(n), int64_t(d));
}

}  // namespace

std::optional<Fraction> Fraction::of(int64_t numerator, int64_t denominator) {
  if (denominator == 0 || !fits(numerator) || !fits(denominator)) return std::nullopt;
  Fraction f;
  f.numerator_ = numerator;
  f.denominator_ = denominator;
  return f;
}

bool Fraction::reduced() const { return gcdWide(numerator_, denominator_) == 1; }

Fraction Fraction::lowestTerms() const { return *lowest(numerator_, denominator_); }

bool operator==(const Fraction& a, const Fraction& b) {
  return Wide(a.numerator_) * b.denominator_ == Wide(b.numerator_) * a.denominator_;
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
  // a/b against c/d is ad against cb when bd is positive, the other way round when it is not.
  const Wide left = Wide(a.numerator_) * b.denominator_;
  const Wide right = Wide(b.numerator_) * a.denominator_;
  const bool flipped = (a.denominator_ < 0) != (b.denominator_ < 0);
  return flipped ? right <=> left : left <=> right;
}

std::optional<Fraction> add(const Fraction& a, const Fraction& b) {
  const Wide d = Wide(a.denominator()) * b.denominator();
  return lowest(Wide(a.numerator()) * b.denominator() + Wide(b.numerator()) * a.denominator(), d);
}

std::optional<Fraction> subtract(const Fraction& a, const Fraction& b) {
  const Wide d = Wide(a.denominator()) * b.denominator();
  return lowest(Wide(a.numerator()) * b.denominator() - Wide(b.numerator()) * a.denominator(), d);
}

std::optional<Fraction> multiply(const Fraction& a, const Fraction& b) {
  return lowest(Wide(a.numerator()) * b.numerator(), Wide(a.denominator()) * b.denominator());
}

std::optional<Fraction> divide(const Fraction& a, const Fraction& b) {
  if (b.numerator() == 0) return std::nullopt;
  return lowest(Wide(a.numerator()) * b.denominator(), Wide(a.denominator()) * b.numerator());
}

std::optional<int64_t> lcm(int64_t a, int64_t b) {
  if (a == 0 || b == 0) return 0;
  const Wide m = size(Wide(a) / gcdWide(a, b) * b);
  if (!fits(m)) return std::nullopt;
  return int64_t(m);
}

std::optional<Fraction> fractionOf(const rt::ExactDecimal& d) {
  // The digits over 10^places, both within 64 bits before reducing.
  const rt::ExactDecimal scaled = d * rt::ExactDecimal(1, -d.places());
  const std::optional<long long> units = scaled.wholeValue();
  if (!units || d.places() > 18) return std::nullopt;
  int64_t power = 1;
  for (int i = 0; i < d.places(); ++i) power *= 10;
  return lowest(*units, power);
}

std::optional<Fraction> typedFraction(std::string_view typed) {
  const std::optional<rt::ExactDecimal> d = rt::typedDecimal(typed);
  return d ? fractionOf(*d) : std::nullopt;
}

}  // namespace sora::units::kit
