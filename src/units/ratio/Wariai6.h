#pragma once
// WARIAI6 "割合とグラフ", ratios and graphs: a teacher's score row as a fraction, a decimal, a
// percentage and in 割, 分 and 厘; percentages of an area and of a price, discounts, the whole from a
// part; a pie chart from a table of counts. The numbers of its questions and the checks of typed
// answers, apart from the screen. Typed values are judged exactly (a value that is no number is
// wrong); the pair a wrong try's hint compares is given as the caption states it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::wariai6 {

inline constexpr auto questionCount =
    kit::countTable<" 1 2 3 4 5 6 7 8 3 4 5 5 4 5 6 7 5 6 2 3 3 4 2 3 3 4 4 5 1 1 2 2">;
// The answers one question asks: a fraction then a decimal (caption 1 from level 2), a decimal then a
// percentage (3), a decimal then 割, 分 and 厘 (5 at levels 3 and 4), the total and three shares (8).
int stepsOf(int caption, int level);

// How a caption judged a try. A refused value is wrong and drawn nowhere. `hint` is the pair the
// wrong-answer hint compares (compared value, right value), the try's own; a try without one (a text
// that is no number) is told no size.
struct Judged {
  bool right = false;
  bool refused = false;
  std::optional<std::pair<double, double>> hint;
};

// The next random number in [0, 1).
using Draw = std::function<float()>;

// A number drawn from the generator restarted at -1000 × an order's value: 1 .. range.
int percentFrom(float draw, int range);
// The ratio in thousandths of caption 5 (levels 1 and 2): 100 .. 998.
int thousandthsFrom(float draw);

// --- The score row: n circles (5 .. 11), each filled when its draw is 0.5 or more; a row with none
// filled has its last one filled.
struct ScoreRow {
  std::vector<bool> filled;
  int n() const { return int(filled.size()); }
  int f() const;
};
ScoreRow scoreRowOf(int orderA, const Draw& draw);

// --- Caption 1: the filled share as a fraction, then as a decimal.

// The denominator is asked again, without a miss, when its value is 0.
bool zeroDenominator(std::string_view denominator);
// Any fraction of the value f ÷ n, reduced or not; a wrong one is compared as u ÷ d with f ÷ n.
Judged fractionTry(std::string_view numerator, std::string_view denominator, int f, int n);
// Captions 1 and 3: the decimal cut to thousandths (+ 0.01) equals f ÷ n cut so; above 1.1 refused.
Judged decimalTry(std::string_view typed, int f, int n);

// --- Caption 3: the percentage from the pupil's own decimal, rounded to a whole number.
int percentOfDecimal(std::string_view acceptedDecimal);
Judged percentTry(std::string_view typed, std::string_view acceptedDecimal);

// --- Caption 5.

// k in 割, 分 and 厘: "3割 5分 8厘", "3割 8厘", "3割 5分 " and "3割 ".
std::string buwariText(int k);
// Levels 1 and 2: the decimal of k thousandths; a value above 2 counts as 2 in the hint.
Judged buwariDecimalTry(std::string_view typed, int k);
// Levels 3 and 4: f ÷ n as the calculator gives it, equal in single precision (0.375 for 3 of 8,
// 5 ÷ 11 on the calculator; 0.454 is wrong).
Judged quotientTry(std::string_view typed, int f, int n);
// The pupil's decimal in thousandths, rounded.
long long thousandthsOfDecimal(std::string_view acceptedDecimal);
// Which of the fields 割, 分 and 厘 the thousandths t ask.
struct BuwariFields {
  bool wari = false, bu = false, rin = false;
};
BuwariFields fieldsOf(long long t);
// The digit fields typed as 割, 分 and 厘 against t (a field not asked is 0); a field whose text is no
// number (none) is wrong, and the try is told no size.
Judged buwariTry(std::optional<double> wari, std::optional<double> bu, std::optional<double> rin,
                 long long t);

// --- Caption 2: a decimal as a percentage (levels 1 and 2) or a percentage as a decimal.
Judged percentageTry(int level, std::string_view typed, int p);

// --- Caption 4: p ％ of A ㎡, cut to thousandths (+ 0.01); above 1000 refused.
Judged areaTry(std::string_view typed, int A, int p);

// --- Captions 6 and 7: a price P = (orderC + 10) × 100 yen.
int priceOf(int orderC);
// A discount of (orderA MOD 5) + 1 割.
int discountOf(int orderA);
// Caption 6: P less w 割 (levels 1 and 2, above 30000 refused) or less p ％, cut to hundredths.
Judged discountTry(int level, std::string_view typed, int P, int off);
// Caption 7: the whole P of which p ％ is given; 1000 × the value rounded, then cut to yen.
Judged wholeTry(std::string_view typed, int P);

// --- Caption 8: the pie chart of counts A, B and C.
struct Counts {
  int A = 0, B = 0, C = 0;
  int T() const { return A + B + C; }
};
Counts countsOf(const Draw& draw);
Judged totalTry(std::string_view typed, int T);
// A count's percentage rounded half up to a whole number.
int roundedPercent(int count, int T);
// 車 (step 1) and 2輪 (step 2): the typed percentage rounded as the count's; above 99 refused.
Judged shareTry(std::string_view typed, int count, int T);
// 人: as the others, or exactly what makes the three add up to 100.
Judged lastShareTry(std::string_view typed, int C, int T, int R1, int R2);
// Where the slices end, in turns clockwise from 3 o'clock: the first from 0.75 (12 o'clock), each
// next from the end before. Any typed value gives some turn; the drawing takes it within one turn.
double firstEnd(double percent);
double nextEnd(double end, double percent);

}  // namespace sora::units::wariai6
