// Kanji numerals: one rule for every number unit, from the hundreds to sixteen places.
#include <string>

#include <gtest/gtest.h>

#include "units/numbers/kanji_numeral.h"
#include "units/numbers/number_readers.h"

namespace sora::test {
namespace {

using units::numbers::kanjiNumeral;

struct KanjiCase {
  long long number;
  const char* kanji;
};

TEST(KanjiNumeral, NoDigitWordBeforeAPlaceWhoseDigitIsOneNothingForZero) {
  const KanjiCase cases[] = {
      {100, "百"},         {101, "百一"},     {110, "百十"},         {111, "百十一"},
      {990, "九百九十"},   {1000, "千"},      {1001, "千一"},        {1010, "千十"},
      {2345, "二千三百四十五"}, {5999, "五千九百九十九"}, {1111, "千百十一"}, {10, "十"},
      {7, "七"},           {0, ""},
  };
  for (const KanjiCase& c : cases) EXPECT_EQ(kanjiNumeral(c.number), c.kanji) << c.number;
}

// "一" before the group words' places, a group word where its group holds a digit.
TEST(KanjiNumeral, GroupWordsUpToSixteenPlaces) {
  const KanjiCase cases[] = {
      {10000, "一万"},
      {40005, "四万五"},
      {1200000, "百二十万"},
      {10000000, "千万"},
      {100000000, "一億"},
      {100000001, "一億一"},
      {7382015460000000, "七千三百八十二兆百五十四億六千万"},
      {9999999999999999, "九千九百九十九兆九千九百九十九億九千九百九十九万九千九百九十九"},
      {1000000000000, "一兆"},
      // A sixteen-place number whose group of ten-thousands holds only zeros writes no 万.
      {5000000700000000, "五千兆七億"},
  };
  for (const KanjiCase& c : cases) EXPECT_EQ(kanjiNumeral(c.number), c.kanji) << c.number;
  EXPECT_EQ(kanjiNumeral("0012"), "十二");
  EXPECT_EQ(kanjiNumeral("9123456780000000"), "九千百二十三兆四千五百六十七億八千万");
}

// Every number below 10000 reads back as itself (the test's reader is the pupil's).
TEST(KanjiNumeral, EveryNumberBelowTenThousandReadsBack) {
  for (int n = 1; n <= 9999; ++n) ASSERT_EQ(readKanji(kanjiNumeral(n)), n) << kanjiNumeral(n);
}

}  // namespace
}  // namespace sora::test
