// Exact fractions: forms kept, values compared, results in lowest terms, overflow refused.
#include "units/kit/fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace sora::units::kit {
namespace {

// kMin is -kMax - 1, so its sign can't be flipped within 64 bits; that is why the tests treat the
// two ends differently.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Unwraps without a check, so the parts must be ones that `of` accepts: d not zero, and neither
// part kMin. The refusals themselves are tested through `Fraction::of`.
Fraction f(int64_t n, int64_t d) { return *Fraction::of(n, d); }

TEST(Fraction, ZeroDenominatorAndTheLowestPartAreRefused) {
  EXPECT_EQ(Fraction::of(3, 0), std::nullopt);
  EXPECT_EQ(Fraction::of(0, 0), std::nullopt);
  EXPECT_EQ(Fraction::of(kMin, 1), std::nullopt);
  EXPECT_EQ(Fraction::of(1, kMin), std::nullopt);
  // -kMax is the lowest part accepted, as its negation still fits.
  ASSERT_TRUE(Fraction::of(kMax, -kMax));
  // A whole number converts implicitly to n/1; the operation tables below rely on this where they
  // give a bare 3 or 4 as an operand.
  const Fraction whole = 3;
  EXPECT_EQ(whole.numerator(), 3);
  EXPECT_EQ(whole.denominator(), 1);
}

TEST(Fraction, KeepsItsFormAndComparesByValue) {
  struct Case {
    Fraction a, b;
    int order;  // a below, equal to or above b
  };
  // The last two pairs differ only in the far digits: kMax/(kMax-1) is 1 + 1/(kMax-1), just below
  // 1 + 1/(kMax-2). As doubles both sides would round to 1 and count as equal.
  const Case cases[] = {
      {f(1, 2), f(2, 4), 0},         {f(11, 22), f(1, 2), 0},      {f(-3, -6), f(1, 2), 0},
      {f(3, -4), f(-3, 4), 0},       {f(0, 5), f(0, -7), 0},       {f(6, 3), Fraction(2), 0},
      {f(1, 3), f(1, 2), -1},        {f(-1, 2), f(1, 3), -1},      {f(1, -2), f(-1, 3), -1},
      {f(2, 3), f(-2, -3), 0},       {f(-5, 3), f(-4, 3), -1},     {f(7, 20), f(1, 3), 1},
      // Cross products past 64 bits still compare exactly.
      {f(kMax, kMax - 1), f(kMax - 1, kMax - 2), -1},
      {f(kMax - 1, kMax), f(kMax - 2, kMax - 1), 1},
  };
  for (const Case& c : cases) {
    const auto says = [&] {
      return testing::Message() << c.a.numerator() << "/" << c.a.denominator() << " vs "
                                << c.b.numerator() << "/" << c.b.denominator();
    };
    // Each pair is tested with == and with < both ways round, so exactly one of the three
    // relations may hold. For order -1 only a < b is true.
    EXPECT_EQ(c.a == c.b, c.order == 0) << says();
    EXPECT_EQ(c.a < c.b, c.order < 0) << says();
    EXPECT_EQ(c.b < c.a, c.order > 0) << says();
  }
  // 11/22 equals 1/2 in the table above, yet its parts must still read 11 and 22: comparing by
  // value must not rest on reducing at construction.
  const Fraction written = f(11, 22);
  EXPECT_EQ(written.numerator(), 11);
  EXPECT_EQ(written.denominator(), 22);
}

TEST(Fraction, ReducedMeansNoCommonFactorButOne) {
  struct Case {
    Fraction value;
    // The sign plays no part, so 3/-4 counts as reduced although lowestTerms would turn it into
    // -3/4. Zero is reduced only over 1, since 0 and 5 share the factor 5.
    bool reduced;
  };
  // Common factors above 9 count as much as small ones.
  const Case cases[] = {
      {f(1, 2), true},    {f(3, 4), true},    {f(11, 22), false}, {f(13, 26), false},
      {f(121, 660), false}, {f(2, 2), false}, {f(7, 7), false},   {f(5, 1), true},
      {f(-3, 4), true},   {f(3, -4), true},   {f(-6, -8), false}, {f(0, 1), true},
      {f(0, 5), false},   {f(97, 89), true},  {f(kMax, kMax - 1), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.value.reduced(), c.reduced) << c.value.numerator() << "/" << c.value.denominator();
}

TEST(Fraction, LowestTermsHasAPositiveDenominator) {
  struct Case {
    Fraction value;
    int64_t numerator, denominator;
  };
  // For 6/-8 the common factor 2 goes out and the sign moves up, giving -3/4; 0/-5 becomes 0/1.
  const Case cases[] = {
      {f(11, 22), 1, 2}, {f(6, -8), -3, 4}, {f(-6, -8), 3, 4}, {f(0, -5), 0, 1}, {f(12, 4), 3, 1},
  };
  for (const Case& c : cases) {
    const Fraction low = c.value.lowestTerms();
    // The parts are compared one by one, because == goes by value and would accept an unreduced
    // 11/22 for 1/2.
    EXPECT_EQ(low.numerator(), c.numerator) << c.value.numerator() << "/" << c.value.denominator();
    EXPECT_EQ(low.denominator(), c.denominator);
  }
}

TEST(Fraction, TheFourOperationsGiveLowestTerms) {
  enum Op { Add, Subtract, Multiply, Divide };
  struct Case {
    Fraction a;
    Op op;
    Fraction b;
    int64_t numerator, denominator;
  };
  // In the last two cases a plain cross product overflows: kMax * 2 over 2 * kMax is 1/1, and
  // kMax/(kMax-1) - 1/(kMax-1) is 1.
  const Case cases[] = {
      {f(2, 5), Multiply, 3, 6, 5},           {f(1, 4), Multiply, 2, 1, 2},
      {f(2, 5), Multiply, f(3, 8), 3, 20},    {f(2, 5), Divide, 4, 1, 10},
      {f(1, 4), Divide, f(1, 8), 2, 1},       {Fraction(2), Divide, f(1, 3), 6, 1},
      {f(1, 4), Add, f(1, 5), 9, 20},         {f(2, 4), Add, f(4, 6), 7, 6},
      {f(1, 2), Subtract, f(3, 4), -1, 4},    {f(-1, 3), Multiply, f(3, -1), 1, 1},
      {f(1, 6), Add, f(1, 3), 1, 2},          {f(5, 7), Subtract, f(10, 14), 0, 1},
      {f(3, 4), Divide, f(-3, 8), -2, 1},
      // Results that fit although what they are reckoned from does not.
      {f(kMax, 2), Multiply, f(2, kMax), 1, 1},
      {f(kMax, kMax - 1), Subtract, f(1, kMax - 1), 1, 1},
  };
  for (const Case& c : cases) {
    std::optional<Fraction> r;
    switch (c.op) {
      case Add: r = add(c.a, c.b); break;
      case Subtract: r = subtract(c.a, c.b); break;
      case Multiply: r = multiply(c.a, c.b); break;
      case Divide: r = divide(c.a, c.b); break;
    }
    // Stops before an empty result is dereferenced below. The index comes from the address of c,
    // so the loop must go by reference.
    ASSERT_TRUE(r) << "case " << (&c - cases);
    EXPECT_EQ(r->numerator(), c.numerator) << "case " << (&c - cases);
    EXPECT_EQ(r->denominator(), c.denominator) << "case " << (&c - cases);
  }
}

TEST(Fraction, ResultsTooLargeAreRefusedNeverWrapped) {
  const Fraction big = f(kMax, 1), tiny = f(1, kMax);
  EXPECT_EQ(multiply(big, 2), std::nullopt);
  // kMax / 2 + 1 is 2^62, and doubled it is 2^63, one past kMax.
  EXPECT_EQ(multiply(f(kMax / 2 + 1, 1), f(2, 1)), std::nullopt);
  EXPECT_EQ(multiply(tiny, f(1, 2)), std::nullopt);
  EXPECT_EQ(add(big, 1), std::nullopt);
  // -kMax - 1 is kMin, which an int64_t can hold but a Fraction refuses.
  EXPECT_EQ(subtract(f(-kMax, 1), 1), std::nullopt);
  EXPECT_EQ(divide(big, f(1, 2)), std::nullopt);
  EXPECT_EQ(add(f(1, kMax), f(1, kMax - 1)), std::nullopt);  // the common denominator is too large
  EXPECT_EQ(divide(f(1, 2), 0), std::nullopt);
  // A zero divisor is refused whatever its denominator.
  EXPECT_EQ(divide(f(1, 2), f(0, 7)), std::nullopt);
  // Results exactly at the limit must still be given.
  EXPECT_EQ(multiply(big, 1), big);
  EXPECT_EQ(subtract(big, big), Fraction(0));
}

TEST(Fraction, LeastCommonMultiple) {
  struct Case {
    int64_t a, b;
    std::optional<int64_t> lcm;
  };
  // The result is never negative, and a zero operand gives 0. kMax is odd, so with 2 it needs 2 *
  // kMax and is refused. In the last case the product is 3 * 2^70, but the multiple, 3 * 2^40,
  // fits.
  const Case cases[] = {
      {4, 6, 12},   {5, 7, 35},          {12, 12, 12},      {-4, 6, 12},           {4, -6, 12},
      {0, 9, 0},    {9, 0, 0},           {1, kMax, kMax},   {kMax, kMax, kMax},
      {kMax, 2, std::nullopt},           {kMin, 1, std::nullopt},
      {int64_t(1) << 40, int64_t(3) << 30, int64_t(3) << 40},
  };
  for (const Case& c : cases) EXPECT_EQ(lcm(c.a, c.b), c.lcm) << c.a << ", " << c.b;
}

TEST(Fraction, DecimalsBecomeFractionsOverPowersOfTen) {
  struct Case {
    const char* decimal;
    std::optional<Fraction> fraction;
  };
  // Eighteen decimal places need the denominator 10^18, which fits; nineteen need 10^19, past kMax
  // (about 9.2 * 10^18).
  const Case cases[] = {
      {"0.35", f(7, 20)},     {"0.3", f(3, 10)},     {"-1.25", f(-5, 4)},
      {"12", Fraction(12)},   {"0", Fraction(0)},    {"0.000000000000000001", f(1, 1000000000000000000)},
      {"0.0000000000000000001", std::nullopt},        {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Fraction> got = fractionOf(rt::decimalOf(c.decimal));
    EXPECT_EQ(got.has_value(), c.fraction.has_value()) << c.decimal;
    if (got && c.fraction) {
      EXPECT_EQ(*got, *c.fraction) << c.decimal;
      // Equality alone would let 35/100 pass for 7/20.
      EXPECT_TRUE(got->reduced()) << c.decimal;
    }
  }
  EXPECT_NE(*fractionOf(rt::decimalOf("0.3")), f(1, 3));
  EXPECT_EQ(*fractionOf(rt::decimalOf("0.3")), f(6, 20));
}

// A typed number read as the pupil typed it, by the rules of every typed answer.
TEST(Fraction, TypedNumbersAreReadExactly) {
  EXPECT_EQ(typedFraction("0.4"), f(2, 5));
  EXPECT_EQ(typedFraction(".4"), f(2, 5));
  EXPECT_EQ(typedFraction("6."), Fraction(6));
  EXPECT_EQ(typedFraction("-6"), Fraction(-6));
  EXPECT_NE(typedFraction(".45"), f(2, 5));
  // A sign or point without a digit, a sign inside the number and a trailing letter all give no
  // value, rather than the part that could be read.
  for (const char* none : {"", "-", ".", "1-2", "6a"}) EXPECT_FALSE(typedFraction(none)) << none;
}

}  // namespace
}  // namespace sora::units::kit
