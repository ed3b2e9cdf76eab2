// The questions of the large-number drills as plain functions: the numbers and their groups, the
// powers of ten of captions 4 and 8, SU3's random digits, and the exact comparison behind the hint.
#include <string>

#include <gtest/gtest.h>

#include "units/numbers/large_numbers.h"

namespace sora::test {
namespace {

namespace nb = units::numbers;
using nb::kSu3Design;
using nb::kSu4Design;

TEST(LargeNumbers, NumbersOfSixteenAndEightPlacesAndTheirGroups) {
  EXPECT_EQ(nb::largeNumber(kSu4Design, "901547382"), "9015473820000000");
  EXPECT_EQ(nb::largeNumber(kSu3Design, "905671234"), "90567123");
  // SU4 judges the value and writes the number text; SU3 wants the digits without leading zeros.
  EXPECT_EQ(nb::groupAnswer(kSu4Design, "9015473820000000", 1), " 9015    ");
  EXPECT_EQ(nb::groupAnswer(kSu4Design, "9015015420000000", 2), " 154    ");
  EXPECT_EQ(nb::groupAnswer(kSu4Design, "9015015480000000", 3), " 8000    ");
  EXPECT_EQ(nb::groupAnswer(kSu3Design, "12340567", 2), "567");
  EXPECT_EQ(nb::answerText(kSu4Design, 7), " 7");
  EXPECT_EQ(nb::answerText(kSu3Design, 7), "7");
}

TEST(LargeNumbers, PlacePickAndItsWords) {
  EXPECT_EQ(nb::pickPlace(9), 2);
  EXPECT_EQ(nb::pickPlace(8), 1);
  EXPECT_EQ(nb::placeWord(1) + nb::groupWord(kSu4Design, 1), "千兆");
  EXPECT_EQ(nb::placeWord(8) + nb::groupWord(kSu4Design, 8), "一億");
  EXPECT_EQ(nb::placeWord(3) + nb::groupWord(kSu3Design, 3), "十万");
  EXPECT_EQ(nb::placeWord(6) + nb::groupWord(kSu3Design, 6), "百");
}

// Caption 4: A of 億 (万) times or divided by 10^k.
TEST(LargeNumbers, CaptionFourMultipliesAndDividesByPowersOfTen) {
  struct Case {
    const nb::LargeDesign* design;
    int A, B, C;
    int k;
    bool divide;
    const char* answer;
  };
  const Case cases[] = {
      // SU3 with A = 7 and k = 3: C (already C MOD 4 + 1) 2; B below 5 divides.
      {&kSu3Design, 7, 3, 2, 3, true, "70"},
      {&kSu3Design, 7, 6, 2, 3, false, "70000000"},
      // SU4 with A = 7 and k = 4: C below 5 divides.
      {&kSu4Design, 7, 1, 3, 4, true, "70000"},
      {&kSu4Design, 7, 1, 7, 4, false, "7000000000000"},
      {&kSu4Design, 5, 1, 6, 3, false, "500000000000"},
  };
  for (const Case& c : cases) {
    const nb::PowerQuestion q = nb::powerQuestion(*c.design, c.A, c.B, c.C);
    EXPECT_EQ(q.k, c.k) << c.answer;
    EXPECT_EQ(q.divide, c.divide) << c.answer;
    EXPECT_EQ(q.answer, c.answer);
  }
}

// Caption 8: v = A * B, k from A.
TEST(LargeNumbers, CaptionEightTimesAndDividedAmounts) {
  const nb::TenfoldQuestion su4 = nb::tenfoldQuestion(kSu4Design, 1, 7, 8);
  EXPECT_EQ(su4.v, 56);
  EXPECT_EQ(su4.k, 4);
  EXPECT_EQ(su4.answer, "56000000000000");
  const nb::TenfoldQuestion su3 = nb::tenfoldQuestion(kSu3Design, 3, 3, 5);
  EXPECT_EQ(su3.v, 15);
  EXPECT_EQ(su3.k, 4);
  EXPECT_EQ(su3.answer, "15000000");
  EXPECT_EQ(nb::tenfoldQuestion(kSu3Design, 2, 7, 8).answer, "56000000");  // 56 万 x 100
  EXPECT_EQ(nb::tenfoldQuestion(kSu4Design, 4, 9, 9).answer, "8100000000");  // 8100 億 / 100
}

// Captions 5 to 7 from the orders.
TEST(LargeNumbers, NumberLineStaircaseAndComparison) {
  const nb::MeterQuestion m = nb::meterQuestion(3, 7, 3);
  EXPECT_EQ(m.v, 23);
  EXPECT_EQ(m.amount(), 2300);
  const nb::StairQuestion s = nb::stairQuestion(3, 4, 5, 6);
  EXPECT_EQ(s.v, 32);
  EXPECT_EQ(s.h, 7);
  EXPECT_EQ(s.amount(s.h), 3900);
  const nb::CompareQuestion su4 = nb::compareQuestion(kSu4Design, 2, 3, 4);
  EXPECT_EQ(su4.v, 18);
  EXPECT_EQ(su4.w, 20);
  EXPECT_EQ(su4.k, 0);
  EXPECT_EQ(su4.answer, "1");
  const nb::CompareQuestion su3 = nb::compareQuestion(kSu3Design, 9, 4, 4);
  EXPECT_EQ(su3.w, su3.v - 9);
  EXPECT_EQ(su3.k, 1);
  EXPECT_EQ(su3.answer, "2");
  EXPECT_EQ(nb::compareQuestion(kSu3Design, 1, 5, 1).answer, "3");
}

// SU3 caption 3: a small draw has fewer places than asked; the caption then draws again.
TEST(LargeNumbers, RandomDigitsNeedEnoughPlaces) {
  EXPECT_EQ(nb::randomDigits(0.5f, 9), "50000000");
  EXPECT_EQ(nb::randomDigits(0.25f, 6), "25000");
  EXPECT_FALSE(nb::randomDigits(0.001f, 9).has_value());
  EXPECT_EQ(nb::randomDigits(0.001f, 7), "100000");
  EXPECT_EQ(nb::kanjiDigits("123456789", 1), "1234567890000000");
  EXPECT_EQ(nb::kanjiDigits("123456789", 9), "12345678");
}

}  // namespace
}  // namespace sora::test
