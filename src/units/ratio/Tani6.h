#pragma once
// TANI6 "単位量当たりの考え", amounts per unit: averages on bar charts, the density of two districts,
// amounts per metre and per litre, speed, distance and time. The numbers of its questions, the
// checks of typed answers and the places of the driving cars, apart from the screen.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/exact_decimal.h"
#include "units/kit/exercise.h"

namespace sora::units::tani6 {

// Two characters per exercise; the last field has one character only, "6".
inline constexpr kit::CountFields kQuestionCounts =
    " 2 2 2 2 2 2 2 2 1 2 3 3 6 7 8 9 6 7 8 9 2 3 4 5 2 3 4 5 34 5 6";
inline constexpr auto questionCount = kit::countTable<kQuestionCounts>;
// The answers one question asks: caption 1 the total and then the average (levels 1 and 3) or the
// average alone; caption 3 the density of each district, then the denser one; one elsewhere.
int stepsOf(int caption, int level);

// The next random number in [0, 1).
using Draw = std::function<float()>;

// --- Captions 1 and 2: averages. One unit of value is 20 / scale pixels high on both charts.

int scaleOf(int level);  // 1 at levels 1 and 2, 10 at levels 3 and 4

struct Bars {
  std::vector<int> values;
  int total = 0;
  int average() const { return values.empty() ? 0 : total / int(values.size()); }
};
// The values with the last one moved so that the total divides by their count: down by the
// remainder, or, when it is not larger than the remainder, up to the next multiple.
Bars evened(std::vector<int> values);
// Caption 1: 4 + (orderB MOD 5) values of 2s .. 12s - 1, evened.
Bars barsOf(int orderB, int scale, const Draw& draw);

// A value as caption 1 compares it, in hundredths: 1000x + 5 rounded to a whole number, a tenth of
// that cut to a whole number (6.004 and 5.995 are both 600).
rt::ExactDecimal hundredths(const rt::ExactDecimal& x);
// The calculator's answer as caption 1 takes it: above 1000 it is 1000; none for what is no number.
std::optional<rt::ExactDecimal> calculatorValue(std::string_view typed);
// The typed calculator answer is right in hundredths.
bool rightInHundredths(std::string_view typed, int right);

// Caption 2: eight different values whose average lies within the band m - s .. m + s.
struct Band {
  int m = 0, s = 1;
  int low() const { return m - s; }
  int high() const { return m + s; }
};
Band bandOf(int level, const Draw& draw);
enum class Refusal { None, TooLarge, Repeated };
// A value above 15 (150 at levels 3 and 4) or one typed before is asked again; nothing below is.
Refusal refusalOf(const rt::ExactDecimal& value, const std::vector<rt::ExactDecimal>& typed, int level);
bool averageInBand(const Band& band, const std::vector<rt::ExactDecimal>& values);

// --- Caption 3: two districts of squares of a square kilometre, one person a dot.

struct Districts {
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  int base = 0;    // the density of the less dense district
  int denser = 1;  // 1 or 2
  int area1() const { return w1 * h1; }
  int area2() const { return w2 * h2; }
  // The denser district has 1.2 times the base density, the other the base.
  int people1() const;
  int people2() const;
};
Districts districtsOf(int level, const Draw& draw);
// Exercise 9's first question, always the same: 288 people on 12 k㎡ against 160 on 8.
Districts firstDistrictsOfExercise9();

// An expression as the pupil types it with "/": "288÷12".
std::string quotientText(int dividend, int divisor);

// --- Captions 4 and 5: an amount per metre (per litre) and a graph of one point a question.

// p: grams per metre (km per litre), 5..19; 10 at level 1.
int perUnitOf(int exercise, const Draw& draw);
// The quantity of question q: q × 100 / p (q × 10 for p below 10), cut, plus the order's number;
// 15, 25 ... at level 1.
int quantityOf(int exercise, int p, int q, int orderB);
// Levels 1 and 2: "12x45" or "45x12" for p = 12 and x = 45.
bool productRight(std::string_view typed, int p, int x);

// --- Captions 6 to 8: a car on a road of 0.4 px a km, a clock of ten-minute steps.

struct Trip {
  int v = 0;  // km an hour, 10..90
  int h = 0;  // hours, 4..9
  int D = 0;  // km
};
Trip tripOf(int orderB, int orderC);

// Caption 6: the goal line, and both cars after `step` ten-minute steps (a typed speed above 250 is
// driven as 250).
int goalLineOfSpeed(const Trip& trip);
int answerCarX(int step, const Trip& trip);
int speedCarX(int step, double typedSpeed);
double drivenSpeed(double typedSpeed);
// Captions 7 and 8: the goal or marker line of a distance, and the pupil's car.
int distanceLineX(double km);
int driveX(int step, int v);
// In caption 8 the car stops before its left edge would pass this x.
inline constexpr int kStopX = 330;

}  // namespace sora::units::tani6
