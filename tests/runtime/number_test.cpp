// Number text, reading numbers, format masks and the rounding rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/failure.h"
#include "runtime/number.h"

namespace sora::rt {
namespace {

struct SingleCase {
  float value;
  const char* text;
};

TEST(NumText, SingleFollowsTheSixDigitRules) {
  const SingleCase cases[] = {
      {0.5f, " 0.5"},        {5.0f, " 5"},          {-5.0f, "-5"},
      {187.5f, " 187.5"},    {-0.25f, "-0.25"},      {0.0f, " 0"},
      {-0.0f, " 0"},         {0.1f, " 0.1"},        {1 / 3.f, " 0.333333"},
      {2 / 3.f, " 0.666667"}, {0.4072f, " 0.4072"},   {123456.7f, " 123457"},
      {999999.0f, " 999999"}, {999999.7f, " 1E+06"}, {1e6f, " 1E+06"},
      {1e7f, " 1E+07"},      {-15000000.f, "-1.5E+07"}, {123456789.f, " 1.23457E+08"},
      {0.000125f, " 0.000125"}, {0.0000125f, " 1.25E-05"}, {0.0123456f, " 1.23456E-02"},
      {1.234567e-5f, " 1.23457E-05"}, {1e-20f, " 1E-20"}, {3.4e38f, " 3.4E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(numText(c.value), c.text) << "value " << c.value;
}

TEST(NumText, DoubleUsesFifteenDigitsAndD) {
  struct Case {
    double value;
    const char* text;
  } const cases[] = {
      {0.1, " 0.1"},
      {1.0 / 3, " 0.333333333333333"},
      {187.5, " 187.5"},
      {123456789012.5, " 123456789012.5"},
      {999999999999999.0, " 999999999999999"},
      {1e15, " 1D+15"},
      {-2.5e300, "-2.5D+300"},
      {1.234e-15, " 1.234D-15"},
  };
  for (const auto& c : cases) EXPECT_EQ(numTextD(c.value), c.text) << "value " << c.value;
  // Six digits are not fifteen: the same value written both ways.
  EXPECT_EQ(numText(1.0f / 3), " 0.333333");
  EXPECT_EQ(numText(1234567.0f), " 1.23457E+06");
  EXPECT_EQ(numTextD(1234567.0), " 1234567");
}

TEST(NumText, PrintItemAndNumStr) {
  EXPECT_EQ(printItem(7.0f), " 7 ");
  EXPECT_EQ(printItem(-7.0f), "-7 ");
  EXPECT_EQ(printItemD(0.5), " 0.5 ");
  EXPECT_EQ(numStr(5.0f), "5");
  EXPECT_EQ(numStr(-5.0f), "-5");
  EXPECT_EQ(numStr(0.5f), "0.5");
}

// A number below 1 is written as pupils write it, with its 0 before the point, in every text form;
// the exponent form and whole numbers have no such place.
TEST(NumText, ADecimalBelowOneHasItsZero) {
  struct Case {
    double value;
    const char* single;  // numText
    const char* bare;    // numStr
    const char* twice;   // numTextD
  } const cases[] = {
      {0.2, " 0.2", "0.2", " 0.2"},
      {-0.2, "-0.2", "-0.2", "-0.2"},
      {0.05, " 0.05", "0.05", " 0.05"},
      {-0.007, "-0.007", "-0.007", "-0.007"},
      {1.5, " 1.5", "1.5", " 1.5"},
      {12, " 12", "12", " 12"},
      {0, " 0", "0", " 0"},
      {250000, " 250000", "250000", " 250000"},
      {12345678, " 1.23457E+07", "1.23457E+07", " 12345678"},
      {0.0000002, " 2E-07", "2E-07", " 0.0000002"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numText(float(c.value)), c.single) << c.value;
    EXPECT_EQ(numStr(float(c.value)), c.bare) << c.value;
    EXPECT_EQ(numTextD(c.value), c.twice) << c.value;
    EXPECT_EQ(printItem(float(c.value)), std::string(c.single) + " ") << c.value;
  }
}

// The digits of a random draw stand where the question orders read them: digit i at character i + 2.
TEST(DrawText, KeepsTheDigitsWhereTheOrdersReadThem) {
  EXPECT_EQ(drawText(0.4072f), " .4072");
  EXPECT_EQ(drawText(0.05f), " .05");
  EXPECT_EQ(drawText(0.0f), " 0");
  EXPECT_EQ(drawText(1 / 3.f), " .333333");
  EXPECT_EQ(drawText(0.0000125f), " 1.25E-05");
}

TEST(Val, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } const cases[] = {
      {"", 0},        {"abc", 0},      {"  12ab", 12},   {"-.5", -0.5},  {"+7", 7},
      {"5.", 5},      {"1.5.3", 1.5},  {"12 3", 12},     {"- 5", 0},     {".", 0},
      {"&HFF", 255},  {"&hff", 255},   {"&O17", 15},     {"&B101", 5},   {"&H", 0},
      {"-&H10", -16}, {"&HFG", 15},    {"&", 0},         {"007", 7},     {"\t3", 3},
      {"3E", 3},      {"1E+07", 1e7},  {"1.5D-3", 0.0015}, {"１２", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, ReadsEveryNumberTextBack) {
  for (float v : {0.5f, -0.25f, 187.5f, 1e7f, 1.25e-5f, 0.0f})
    EXPECT_FLOAT_EQ(static_cast<float>(val(numText(v))), v) << numText(v);
}

// What a pupil typed, read as a number: "06" and "6." are 6 and "6.5" is not; text that is no
// number has no value, so it equals no answer, not even 0.
TEST(TypedValue, IsTheNumberTheWholeTextSpells) {
  struct Case {
    const char* typed;
    std::optional<double> value;
  } const cases[] = {
      {"6", 6},     {"06", 6},     {"6.", 6},       {"6.0", 6},     {"006.500", 6.5},
      {"6.5", 6.5}, {".5", 0.5},   {"-3", -3},      {"+4", 4},      {"-0", 0},
      {" 12 ", 12}, {"0", 0},      {"123456789012", 123456789012.0},
      {"", {}},     {"  ", {}},    {"-", {}},       {".", {}},      {"-.", {}},
      {"6a", {}},   {"a6", {}},    {"6.5.1", {}},   {"1 2", {}},    {"- 5", {}},
      {"1E3", {}},  {"&H10", {}},  {"６", {}},       {"\x1b", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(typedValue(c.typed), c.value) << '"' << c.typed << '"';
  EXPECT_NE(typedValue("6.5"), 6.0);
  EXPECT_NE(typedValue(""), 0.0);
}

std::string fmt(const char* mask, std::vector<FormatValue> values) {
  return formatUsing(mask, values);
}

TEST(FormatUsing, NumberFields) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  } const cases[] = {
      {"###", 7, "  7"},
      {"###", 7.5, "  8"},       // half away from zero
      {"###", -7.5, " -8"},      // the sign takes a place
      {"##", -12, "%-12"},
      {"##", 123, "%123"},
      {"#.##", 2.675, "2.68"},   // from the shortest text, not the binary value 2.67499...
      {"#.##", 0.5, "0.50"},
      {"#.##", -0.5, "-.50"},    // no room for the zero
      {"##.##", -0.5, "-0.50"},
      {"#.##", -0.004, "0.00"},  // rounds to zero: no sign
      {"#.##", 9.999, "%10.00"},
      {"####.#", 6.25, "   6.3"},
      {"##", 0, " 0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fmt(c.mask, {c.value}), c.text) << c.mask << " with " << c.value;
  // A single's 2.675 is rounded as 2.675 too.
  EXPECT_EQ(fmt("#.##", {static_cast<double>(2.675f)}), "2.68");
}

TEST(FormatUsing, TextFields) {
  struct Case {
    const char* mask;
    const char* value;
    const char* text;
  } const cases[] = {
      {"&&|", "abc", "ab|"},
      {"& &|", "a", "a  |"},
      {"&  &|", "ab漢字", "ab漢|"},
      {"&  &|", "abc漢字", "abc |"},  // the cut would split 漢: a blank in the last place
      {"&  &|", "漢字かな", "漢字|"},
      {"&  &|", "", "    |"},
      {"!|", "3年", "3|"},
      {"!|", "漢", "|"},              // a double-byte first character gives nothing
      {"!|", "", " |"},
      {"!|", "ｸﾗｲ", "ｸ|"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fmt(c.mask, {std::string(c.value)}), c.text) << c.mask << " with " << c.value;
}

TEST(FormatUsing, SeveralFieldsAndLiterals) {
  EXPECT_EQ(fmt("## ÷ # = ##", {12.0, 3.0, 4.0}), "12 ÷ 3 =  4");
  EXPECT_EQ(fmt("#x#0", {3.0, 4.0}), "3x40");  // "0" is copied
  EXPECT_EQ(fmt("!年##組  &  &", {std::string("3"), 2.0, std::string("なまえ")}), "3年 2組  なま");
  EXPECT_EQ(fmt("累計######回####.#時間", {12.0, 6.25}), "累計    12回   6.3時間");
  EXPECT_EQ(fmt("No.##", {5.0}), "No. 5");  // a full stop before the field stays text
  EXPECT_EQ(fmt("R & D ##", {5.0}), "R & D  5");  // lone "&" is text
}

TEST(FormatUsing, ValuesBeyondTheMaskAndMaskBeyondTheValues) {
  EXPECT_EQ(fmt("[##]", {1.0, 2.0, 3.0}), "[ 1][ 2][ 3]");
  EXPECT_EQ(fmt("## と ## と ##", {1.0}), " 1 と ");  // stops before the first field without a value
  EXPECT_EQ(fmt("合計", {1.0}), "合計");             // no field: the mask once, never a loop
  EXPECT_EQ(fmt("&  &", {5.0}), "5   ");             // a number for a text field: its text
  EXPECT_EQ(fmt("###", {std::string(" 42")}), " 42");  // a text for a number field: its value
}

TEST(Rounding, ToInt16HalvesToEvenAndClamps) {
  struct Case {
    double value;
    int16_t stored;
  } const cases[] = {
      {187.5, 188}, {162.5, 162}, {-0.5, 0},     {0.5, 0},          {1.5, 2},
      {-1.5, -2},   {2.4999, 2},  {-2.6, -3},    {32767.4, 32767},  {32767.5, 32767},
      {1e9, 32767}, {-1e9, -32768}, {-32768.5, -32768},
  };
  for (const auto& c : cases) EXPECT_EQ(toInt16(c.value), c.stored) << "value " << c.value;
}

TEST(Rounding, CountsAndIntegerDivision) {
  EXPECT_EQ(roundCount(2.5), 3);
  EXPECT_EQ(roundCount(-2.5), -3);
  EXPECT_EQ(roundCount(2.49), 2);
  EXPECT_EQ(idiv(7.5, 2), 4);    // 8 \ 2
  EXPECT_EQ(idiv(-7, 2), -3);
  EXPECT_EQ(idiv(7, -2), -3);
  EXPECT_EQ(idiv(10, 2.5), 3);   // 10 \ 3
  EXPECT_EQ(imod(-7, 2), -1);
  EXPECT_EQ(imod(7, -2), 1);
  EXPECT_EQ(imod(7.5, 3), 2);    // 8 MOD 3
  EXPECT_EQ(intFloor(-2.5), -3);
  EXPECT_EQ(fix(-2.5), -2);
}

TEST(Rounding, ZeroDivisorIsErrorEleven) {
  try {
    idiv(5, 0.4);  // the divisor rounds to 0
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::kDivisionByZero);
    EXPECT_EQ(f.place(), "idiv");
    EXPECT_STREQ(f.what(), "エラー 11 (idiv)");
  }
  EXPECT_THROW(imod(5, 0), Failure);
}

}  // namespace
}  // namespace sora::rt
