// Exact decimals: typed numbers read digit by digit, sums, products, quotients, places, comparing.
#include "runtime/exact_decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/number.h"

namespace sora::rt {
namespace {

// Turns literal text into a plain value for operands and expected results alike. typedDecimal
// returns an optional instead, so the tests that are about refused input call it directly.
ExactDecimal d(const char* text) { return decimalOf(text); }

// An accepted text comes back in one normal form. The plus sign, leading zeros and trailing
// fraction zeros go, and a negative zero loses its sign, so "-.0" gives "0". The row with 38
// digits holds more than a double could keep.
TEST(ExactDecimal, TypedTextsReadByTheTypedNumberRules) {
  struct Case {
    const char* typed;
    const char* value;  // nullptr: no number
  };
  const Case cases[] = {
      {"06", "6"},
      {"6.", "6"},
      {" 6.0 ", "6"},
      {"+6", "6"},
      {".5", "0.5"},
      {"-0.0537", "-0.0537"},
      {"0.05370", "0.0537"},
      {"-0", "0"},
      {"-.0", "0"},
      {"00012.3400", "12.34"},
      {"12345678901234567890.123456789012345678", "12345678901234567890.123456789012345678"},
      {"", nullptr},
      {"  ", nullptr},
      {"-", nullptr},
      {".", nullptr},
      {"6a", nullptr},
      {"1E3", nullptr},
      {"&H10", nullptr},
      {"1.2.3", nullptr},
      {"1 2", nullptr},
      {"--1", nullptr},
      {"６", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<ExactDecimal> got = typedDecimal(c.typed);
    // The same texts have a value as a single or double as have one exactly.
    EXPECT_EQ(got.has_value(), typedValue(c.typed).has_value()) << '"' << c.typed << '"';
    // A refused text has no value to dereference, so its row ends here.
    if (!c.value) {
      EXPECT_EQ(got, std::nullopt) << '"' << c.typed << '"';
      continue;
    }
    // The next line dereferences the result, so a missing value has to stop the test instead of
    // only being recorded.
    ASSERT_TRUE(got) << '"' << c.typed << '"';
    EXPECT_EQ(got->text(), c.value) << '"' << c.typed << '"';
  }
}

// The value is the units divided by ten to the power of the places: 23 at 1 place is 2.3, and 5 at
// -2 places is 500.
TEST(ExactDecimal, BuiltFromUnitsAndPlaces) {
  EXPECT_EQ(ExactDecimal(23, 1).text(), "2.3");
  EXPECT_EQ(ExactDecimal(7).text(), "7");
  EXPECT_EQ(ExactDecimal(5, -2).text(), "500");
  EXPECT_EQ(ExactDecimal(-537, 4).text(), "-0.0537");
  EXPECT_EQ(ExactDecimal(2300, 3).text(), "2.3");
  // 2300 at 3 places is 2.300. The trailing zeros are dropped from the value itself and not just
  // from its text, so one place remains.
  EXPECT_EQ(ExactDecimal(2300, 3).places(), 1);
  EXPECT_EQ(ExactDecimal(0, 5), ExactDecimal());
  EXPECT_EQ(ExactDecimal(LLONG_MIN).text(), "-9223372036854775808");
  // The magnitude of LLONG_MIN is one more than LLONG_MAX, so code that negates it as a long long
  // on the way would overflow. The next check takes that same magnitude as a positive number,
  // which no longer fits.
  EXPECT_EQ(ExactDecimal(LLONG_MIN).wholeValue(), LLONG_MIN);
  EXPECT_EQ(d("9223372036854775808").wholeValue(), std::nullopt);
  EXPECT_EQ(d("2.5").wholeValue(), std::nullopt);
  EXPECT_EQ(d("-2.50").toDouble(), -2.5);
}

TEST(ExactDecimal, SumsDifferencesAndProductsAreExact) {
  // The order matters: the failure message uses the operator as an index into "+-x".
  enum Op { Plus, Minus, Times };
  struct Case {
    const char* a;
    Op op;
    const char* b;
    const char* result;
  };
  const Case cases[] = {
      {"100", Times, "4.22", "422"},  // 421.99997 as singles
      {"2.3", Plus, "0.01", "2.31"},
      {"0.1", Plus, "0.2", "0.3"},
      {"5.37", Times, "0.01", "0.0537"},
      {"5.37", Times, "10", "53.7"},
      {"1.5", Times, "-0.4", "-0.6"},
      {"-1.5", Times, "-0.4", "0.6"},
      {"0.25", Times, "4", "1"},
      {"2.3", Minus, "2.35", "-0.05"},
      {"-2.3", Minus, "-2.3", "0"},
      {"-2.3", Plus, "5", "2.7"},
      {"1", Minus, "0.0001", "0.9999"},
      {"9999999999999999.99", Plus, "0.01", "10000000000000000"},
      {"9123456780000001", Minus, "9123456780000000", "1"},
      {"123456789.123456789", Times, "987654321.987654321",
       "121932631356500531.347203169112635269"},
      {"0", Times, "-7.5", "0"},
  };
  for (const Case& c : cases) {
    const ExactDecimal x = d(c.a), y = d(c.b);
    const ExactDecimal r = c.op == Plus ? x + y : c.op == Minus ? x - y : x * y;
    EXPECT_EQ(r.text(), c.result) << c.a << " " << "+-x"[c.op] << " " << c.b;
    // Equality is checked besides the text, so a computed result and the same number read from
    // text must compare equal.
    EXPECT_EQ(r, d(c.result));
  }
  EXPECT_EQ((-d("2.5")).text(), "-2.5");
  EXPECT_EQ((-d("0")).sign(), 0);
}

// The order is -1, 0 or 1 for a below, equal to or above b. Trailing zeros carry no weight, so
// 2.30 equals 2.3.
TEST(ExactDecimal, ComparesByValue) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  const Case cases[] = {
      {"2.3", "2.35", -1},
      {"2.30", "2.3", 0},
      {"2.29", "2.3", -1},
      {"207", "2.07", 1},
      {"0.0537", "0.05371", -1},
      {"-5", "3", -1},
      {"-5", "-7", 1},
      {"-0.1", "0", -1},
      {"10", "9.999999999999999999", 1},
      {"9007199254740993", "9007199254740992", 1},  // one double for both
  };
  for (const Case& c : cases) {
    const auto order = d(c.a) <=> d(c.b);
    // The result of <=> is meant to be compared only with a literal 0, so it is folded into an int
    // that can be matched with the table.
    EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(d(c.a) == d(c.b), c.order == 0) << c.a << " vs " << c.b;
  }
}

// Rounding takes halves away from zero, cutting goes toward zero and flooring goes toward minus
// infinity. Negative values tell them apart: at one place -2.55 gives -2.6, -2.5 and -2.6, while
// -2.51 gives -2.5, -2.5 and -2.6.
TEST(ExactDecimal, RoundsCutsAndFloorsAtAPlace) {
  struct Case {
    const char* value;
    // A negative count works left of the point: at -2 the value is taken to hundreds, so 50 rounds
    // to 100 and 49 to 0.
    int places;
    const char* rounded;
    const char* cut;
    const char* floored;
  };
  const Case cases[] = {
      {"2.55", 1, "2.6", "2.5", "2.5"},
      {"2.549", 1, "2.5", "2.5", "2.5"},
      {"-2.55", 1, "-2.6", "-2.5", "-2.6"},
      {"-2.51", 1, "-2.5", "-2.5", "-2.6"},
      {"37.33", 2, "37.33", "37.33", "37.33"},
      {"37.335", 2, "37.34", "37.33", "37.33"},
      {"9.96", 1, "10", "9.9", "9.9"},
      {"0.04", 1, "0", "0", "0"},
      {"0.05", 1, "0.1", "0", "0"},
      {"-0.04", 1, "0", "0", "-0.1"},
      {"0.0004", 1, "0", "0", "0"},
      {"1250", -2, "1300", "1200", "1200"},
      {"1249.9", -2, "1200", "1200", "1200"},
      {"-1250", -2, "-1300", "-1200", "-1300"},
      {"49", -2, "0", "0", "0"},
      {"50", -2, "100", "0", "0"},
      {"3", 2, "3", "3", "3"},
      {"99999999999999999999.5", 0, "100000000000000000000", "99999999999999999999",
       "99999999999999999999"},
  };
  for (const Case& c : cases) {
    const ExactDecimal v = d(c.value);
    EXPECT_EQ(v.roundedTo(c.places).text(), c.rounded) << c.value << " at " << c.places;
    EXPECT_EQ(v.cutTo(c.places).text(), c.cut) << c.value << " at " << c.places;
    EXPECT_EQ(v.flooredTo(c.places).text(), c.floored) << c.value << " at " << c.places;
  }
}

// The tolerance of the tenths drills: a typed value is right when its tenths, a hundredth of a
// tenth added, floor to those of the answer.
TEST(ExactDecimal, TenthsToleranceOnExactValues) {
  const auto right = [](const char* typed, const char* answer) {
    const ExactDecimal tenth = d("0.001");
    // Both sides get the same addition before flooring. 2.35 becomes 2.351 and floors to 2.3, as
    // the answer 2.3 does through 2.301, but 2.29 becomes 2.291 and floors to 2.2. The typed text
    // must be a number, since the optional is dereferenced unchecked.
    return (*typedDecimal(typed) + tenth).flooredTo(1) == (d(answer) + tenth).flooredTo(1);
  };
  EXPECT_TRUE(right("2.3", "2.3"));
  EXPECT_TRUE(right("2.30", "2.3"));
  EXPECT_TRUE(right("2.35", "2.3"));
  EXPECT_TRUE(right("2.34", "2.3"));
  EXPECT_FALSE(right("2.29", "2.3"));
  EXPECT_TRUE(right("2.07", "2.07"));
  EXPECT_FALSE(right("207", "2.07"));
}

// A quotient is given only if it ends within 36 decimal places, and a zero divisor gives none. The
// limit applies to the quotient, not the operands: a dividend with 37 places fails over 1 but
// passes over 0.1. A divisor such as 82 is no bar when the division still ends, as 166.46 / 82 =
// 2.03 does.
TEST(ExactDecimal, DividesWhereTheQuotientEnds) {
  struct Case {
    const char* a;
    const char* b;
    const char* quotient;  // nullptr: none
  };
  const Case cases[] = {
      {"1", "8", "0.125"},
      {"1", "3", nullptr},
      {"2", "3", nullptr},
      {"7", "2", "3.5"},
      {"34.5", "5", "6.9"},
      {"166.46", "82", "2.03"},
      {"854.7", "34", nullptr},
      {"9", "0.6", "15"},
      {"6.45", "1.5", "4.3"},
      {"-1", "8", "-0.125"},
      {"1", "-0.008", "-125"},
      {"0", "7", "0"},
      {"5", "0", nullptr},
      {"5", "0.000", nullptr},
      {"1", "68719476736", "0.000000000014551915228366851806640625"},  // 2^36: 36 places
      {"1", "137438953472", nullptr},                                  // 2^37: 37 places
      {"0.000000000000000000000000000000000001", "1", "0.000000000000000000000000000000000001"},
      {"0.0000000000000000000000000000000000001", "1", nullptr},
      {"0.0000000000000000000000000000000000001", "0.1", "0.000000000000000000000000000000000001"},
      {"123456789012345678901234567890", "0.5", "246913578024691357802469135780"},
  };
  for (const Case& c : cases) {
    const std::optional<ExactDecimal> q = d(c.a).dividedBy(d(c.b));
    if (!c.quotient) {
      EXPECT_EQ(q, std::nullopt) << c.a << " / " << c.b << " gave " << (q ? q->text() : "");
      continue;
    }
    ASSERT_TRUE(q) << c.a << " / " << c.b;
    EXPECT_EQ(q->text(), c.quotient) << c.a << " / " << c.b;
  }
}

// Only the number at the start of each text counts, so "12x3" compares as 12 and "1E3" as 1, its
// exponent unread. Empty text compares as 0.
TEST(ExactDecimal, TheNumbersTextsBeginWithCompareExactly) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  const Case cases[] = {
      {"9123456780000001", "9123456780000000", 1},  // float and double would see these equal
      {"9007199254740993", "9007199254740992", 1},
      {"7000000000000", "70000000000000", -1},
      {"0154", " 154    ", 0},
      {"07", " 7", 0},
      {"7.", "7", 0},
      {"3499.7", "3500", -1},
      {"3500.70", "3500.7", 0},
      {"", "0", 0},
      {"-5", "3", -1},
      {"-5", "-7", 1},
      {"2300億    ", "2300", 0},
      {"12x3", "12", 0},
      {"\t-0", "0", 0},
      {"1E3", "1", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compareNumberTexts(c.a, c.b), c.order) << c.a << " vs " << c.b;
    // Swapping the texts must flip the sign and leave ties at 0. The match is with exactly -1, 0
    // or 1, so another negative or positive number would fail.
    EXPECT_EQ(compareNumberTexts(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
}

}  // namespace
}  // namespace sora::rt
