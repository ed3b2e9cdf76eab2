#pragma once
// Exact decimals: numbers that the pupil types or a question is built of, reckoned digit by digit
// with no rounding, so that 100 x 4.22 is 422 and 2.3 + 0.01 is 2.31. A drill that judges decimals
// reads the typed text as one (by typedValue's rules) and applies its rule (a tolerance, a cut at a
// place) on it, never on a binary float. Any number of places on either side of the point.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace sora::rt {

// The pieces of a number the pupil typed, by typedValue's rules (runtime/number.h, which reads
// typed numbers through it): the text without its blanks, its sign, and the digits before and
// after the point (either may be empty, not both). None for a text that is no such number.
struct TypedNumber {
  std::string_view text;
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
};
std::optional<TypedNumber> typedNumber(std::string_view typed);

class ExactDecimal {
public:
  ExactDecimal() = default;  // 0
  // units x 10^-places: ExactDecimal(23, 1) is 2.3, ExactDecimal(7) is 7, ExactDecimal(5, -2) 500.
  ExactDecimal(long long units, int places = 0);  // NOLINT: a whole number is a decimal

  // -1, 0 or 1.
  int sign() const { return digits_.empty() ? 0 : negative_ ? -1 : 1; }
  // The places after the point, trailing zeros not counted (2.30 has 1, 500 has 0).
  int places() const { return scale_; }
  bool whole() const { return scale_ == 0; }

  // Plain text: "-" for a negative value, "0" before the point of a value below 1, no trailing
  // zeros after the point and no point after a whole number ("-0.0537", "422").
  std::string text() const;
  // The nearest double, for drawing and for showing the value as a number text.
  double toDouble() const;
  // The value when it is a whole number within long long's range.
  std::optional<long long> wholeValue() const;

  // At `places` places after the point (negative: tens, hundreds, ...): rounded half away from zero
  // (2.55 gives 2.6 at 1, -2.55 gives -2.6), cut toward zero (2.59 gives 2.5, -2.59 gives -2.5), or
  // floored to the largest not above it (-2.51 gives -2.6).
  ExactDecimal roundedTo(int places) const;
  ExactDecimal cutTo(int places) const;
  ExactDecimal flooredTo(int places) const;

  // The quotient when it ends within 36 places after the point (1/8 is 0.125); none for a divisor
  // of 0 and for a quotient that goes on past them (1/3).
  std::optional<ExactDecimal> dividedBy(const ExactDecimal& divisor) const;

  ExactDecimal operator-() const;
  friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
  friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) = default;
  friend std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b);

  // The most places a quotient may have.
  static constexpr int kQuotientPlaces = 36;

private:
  friend struct DecimalDigits;

  // The value is digits_ (no leading zeros; empty for 0) x 10^-scale_; scale_ is 0 or the digits
  // end in a non-zero digit, so every value has one form and == compares forms.
  bool negative_ = false;
  std::string digits_;
  int scale_ = 0;
};

// The value of a number the pupil typed, exactly; by typedValue's rules (runtime/number.h), so
// "06", "6." and " 6.0 " are 6 and "6a", "-" or "1E3" are none.
std::optional<ExactDecimal> typedDecimal(std::string_view typed);

// A decimal from its text; by the same rules, for the constants of question lists.
ExactDecimal decimalOf(std::string_view text);

// Below (-1), equal to (0) or above (1): the numbers two texts begin with (as the platform reads a
// number: blanks, a sign, digits and a point; "12x3" begins with 12, "" with 0), compared place by
// place, so that numbers of sixteen places that differ only in their lowest place still differ.
int compareNumberTexts(std::string_view a, std::string_view b);

}  // namespace sora::rt
