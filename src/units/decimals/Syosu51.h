#pragma once
// Decimal sums and differences (SYOSU51): the questions of its captions, apart from the screen.
// Every answer is an exact decimal, so that 100 x 4.22 is 422.
#include <string>

#include "runtime/exact_decimal.h"
#include "units/decimals/decimal_judge.h"
#include "units/kit/exercise.h"

namespace sora::units::syosu51 {

using decimals::Orders;
using decimals::Random;

inline constexpr auto questionCount =
    kit::countTable<" 4 5 6 7 4 4 5 5 4 4 5 5 4 5 6 7 4 5 4 5 4 5 4 5 2 3 4 5 2 3 4 5 ">;
// The answers one question asks: caption 5 four (three at levels 1 and 2), caption 6 four (two at
// levels 1 and 2), every other caption one.
int stepCount(int caption, int level);

// Caption 1: water of 1.1 to 6.0 litres and some hundredths: whole litres and decilitres drawn by
// r, the hundredths B(q).
struct Water {
  int decilitres = 0;  // 11..60
  int hundredths = 0;  // 1..9, within the last decilitre
  rt::ExactDecimal litres() const;
};
Water waterOf(double r, int b);

// Captions 2 and 3: a length shown in one unit and asked in the other; caption 2 shows the larger
// unit, caption 3 the smaller. From the orders: u = 100 A(q + 1) C(q) + A(q) B(q), by level cm and
// mm, m and cm, m and mm, km and m.
struct LengthQuestion {
  rt::ExactDecimal shown;
  std::string shownUnit;
  std::string askedUnit;
  rt::ExactDecimal answer;
};
LengthQuestion lengthQuestion(int caption, int level, const Orders& A, const Orders& B, const Orders& C,
                              int q);

// Captions 4 to 6: the three digits A(q), C(q), B(q) of 0.xyz (caption 6: x.yz).
int threeDigits(const Orders& A, const Orders& B, const Orders& C, int q);

// Caption 4: the place asked, 1 (tenths) to 3 (thousandths), and how it is named.
enum class PlaceForm { Fraction, Decimal, Ordinal };
int placeAsked(const Orders& A, int q);
PlaceForm placeFormOf(int level, const Orders& B, int q);

// Caption 5, step 0 to 3: the tenths, hundredths and thousandths of 0.xyz, then its thousandths in
// all. Caption 6, step 0 to 3: 10, 1/10, 100 and 1/100 times x.yz.
rt::ExactDecimal placeCount(int step, int w);
rt::ExactDecimal shifted(int step, int w);

// Captions 7 and 8: the two numbers of a written sum in hundredths, the first from 1.11 to 6.89 (a
// draw above that is drawn again), the second from 0.11 to 7.00 less the first.
struct Sum {
  int first = 0;
  int second = 0;
};
Sum sumOf(const Random& random);
// A number of hundredths as the written sum shows it: a whole digit, the point and two places, all
// in full width ("　３．４５").
std::string hundredthsText(int hundredths);

}  // namespace sora::units::syosu51
