#pragma once
// Exact fractions, as every fraction drill checks them: a numerator and a denominator of 64 bits,
// never a zero denominator. A fraction keeps the form it was written in (11/22 stays 11/22, so that
// a unit can tell a reduced answer from one that is not); two fractions are equal when their values
// are, by cross-multiplication. The four operations give their result in lowest terms with a
// positive denominator; a result that does not fit in 64 bits is refused (none), never wrapped.
// Numerators and denominators stay within +-(2^63 - 1), so that every size fits as well.
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/exact_decimal.h"

namespace sora::units::kit {

class Fraction {
public:
  // A whole number (a larger one: of(n, 1)).
  constexpr Fraction(int whole = 0) : numerator_(whole), denominator_(1) {}  // NOLINT: 3 is 3/1
  // numerator / denominator as written; none for a zero denominator or a part of -2^63.
  static std::optional<Fraction> of(int64_t numerator, int64_t denominator);

  int64_t numerator() const { return numerator_; }
  int64_t denominator() const { return denominator_; }

  // In lowest terms: numerator and denominator have no common factor but 1 (11/22 is not, 0/1 is,
  // 0/5 is not).
  bool reduced() const;
  // The same value in lowest terms with a positive denominator (6/-8 gives -3/4).
  Fraction lowestTerms() const;
  // A whole number: the denominator divides the numerator.
  bool whole() const { return numerator_ % denominator_ == 0; }
  // For drawing only: every check compares fractions, never this.
  double toDouble() const { return double(numerator_) / double(denominator_); }

  // By value: 1/2 == 2/4 == -3/-6.
  friend bool operator==(const Fraction& a, const Fraction& b);
  friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

private:
  int64_t numerator_;
  int64_t denominator_;
};

// The four operations; none when the result does not fit (or, for a division, the divisor is 0).
std::optional<Fraction> add(const Fraction& a, const Fraction& b);
std::optional<Fraction> subtract(const Fraction& a, const Fraction& b);
std::optional<Fraction> multiply(const Fraction& a, const Fraction& b);
std::optional<Fraction> divide(const Fraction& a, const Fraction& b);

// Least common multiple of the sizes of a and b (0 when either is 0); none when it does not fit.
std::optional<int64_t> lcm(int64_t a, int64_t b);

// A decimal as a fraction over a power of ten in lowest terms (0.35 is 7/20); none when it does not
// fit.
std::optional<Fraction> fractionOf(const rt::ExactDecimal& d);

// The value of a number the pupil typed, exactly, by typedValue's rules ("0.4" and ".4" are 2/5,
// "6." is 6); none for a text that is no number or does not fit.
std::optional<Fraction> typedFraction(std::string_view typed);

}  // namespace sora::units::kit
