#pragma once
// Approximate numbers (GAISU4): the rounding rules, the place units and what each caption asks, as
// plain functions of the number N and the place unit U. Every value is a whole number held in double
// precision, where numbers of up to seven places are exact.
#include <string>
#include <string_view>

#include "units/kit/exercise.h"

namespace sora::units::gaisu4 {

// The questions of a run of exercise n (1..32), and the answers one question asks in a caption.
inline constexpr auto questionCount =
    kit::countTable<" 3 4 5 6 5 5 6 6 4 5 4 5 4 4 5 5 3 3 4 5 3 3 4 5 2 3 4 5 2 3 4 5">;
int stepCount(int caption);

// The place unit of a question: k 1..4, U = 10^k, named "十", "百", "千", "万".
struct PlaceUnit {
  int k = 1;
  double U = 10;
  const char* name = "十";
};
PlaceUnit placeUnit(int k);
// ORDER_C(q) as the place unit takes it: C MOD 4 + 1 (written back by the caller).
inline int nextPlace(int orderC) { return orderC % 4 + 1; }

// The rounding rules.
double roundToNearest(double N, double U);  // to the nearest U, halves up
double roundHalfUpAt(double N, double U);   // half up at the U digit
double roundDownAt(double N, double U);     // down at the U digit
double roundUpAt(double N, double U);       // up at the U digit
// The rule of caption 1, 2, 5 or 6.
double roundedBy(int caption, double N, double U);

// Caption 3: the place whose digit decides, by the level (U 100 "十" at levels 1 and 2, 1000 "百" at
// 3 and 4); R = N to the nearest U; the integers from `low` to `high` round to R.
PlaceUnit rangeUnit(int level);
struct Range {
  double R = 0;
  double low = 0;
  double high = 0;
};
Range rangeOf(double N, double U);
// Where the arrow of a typed value stands on caption 3's line: R at x 288, 16 pixels for U / 10,
// held at 108 and 488 beyond the line's ends.
int rangeArrowX(double typed, double R, double U);

// Caption 4: the bar of a typed value in column q, 3 pixels for each U, its left edge 6 pixels
// further right for each miss so far.
struct BarBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
BarBox barOf(int q, int misses, double typed, double U);
// The colour of caption 3's arrow and caption 4's bar by the misses before the try.
int markColor(int misses);

// Captions 7 and 8: the two amounts, their texts (the number text of the leading digit followed by
// k digits of the digit string S) and the three answers.
struct Estimate {
  std::string a, b;
  double A = 0, B = 0;
  double roundedA = 0, roundedB = 0;
  double third = 0;  // the sum (caption 7) or the difference (caption 8)
};
// Caption 8's leading digits from ORDER_B(q) and ORDER_A(q): at least 2 apart.
struct Leading {
  int x = 0;
  int y = 0;
};
Leading moneyLeading(int orderB, int orderA);
Estimate estimateOf(int caption, const PlaceUnit& unit, std::string_view S, int orderA, int orderB);

}  // namespace sora::units::gaisu4
