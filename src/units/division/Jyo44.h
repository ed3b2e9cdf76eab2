#pragma once
// Division by a two-digit divisor (JYO44): its question lists, the values of the written division
// step by step, the place chooser's key rule and the rule of division's relations, apart from the
// screen.
#include <optional>
#include <string>
#include <vector>

#include "units/kit/answer_loop.h"
#include "units/kit/exercise.h"
#include "units/kit/key_input.h"
#include "units/kit/size_hint.h"

namespace sora::units::jyo44 {

// A question: dividend a and divisor b (and, in caption 8, the factor k that both were multiplied by).
struct Row {
  int a = 0;
  int b = 0;
  int k = 0;
  bool operator==(const Row&) const = default;
};

// The question list of an exercise, rows in stored order. Caption 3 has a list per level.
std::vector<Row> listOf(int exercise);
inline constexpr auto questionCount = kit::countTable<" 3 4 5 6 4 5 6 7 3 3 4 4 2 2 3 3 2 2 3 3 2 2 3 3 2 2 3 3 3 3 4 5">;
inline constexpr auto stepCount = kit::countTable<" 4 4 4 4 4 4 4 41313131313131313131313131313131313131313 5 5 5 5">;
// The row of question q (from 1) in the order drawn for the run; pupil 77 takes the rows as stored.
int rowOf(const std::vector<int>& order, int q, int pupil);

// How a dividend is drawn as a bar: pixels a unit, the width of a unit mark, the hundredths a unit
// waits in a move.
struct Scale {
  double s = 5;
  int w = 1;
  int delay = 5;
};
Scale scaleOf(int a);

// The written division of captions 3 to 7.
struct Written {
  int a = 0, b = 0;
  int digits = 0;    // of the dividend
  int k = 0;         // the place where the quotient starts: the dividend's leading digits taken
  int places = 0;    // digits of the quotient
  int q1 = 0, q2 = 0;
  int d1 = 0;        // the divisor's ones digit
  int d2 = -1;       // its tens digit; -1 for a one-digit divisor
  int U1 = 0, T1 = 0, P1 = 0, R1 = 0;  // q1's partial products, product and difference
  int broughtDown = 0;
  int U2 = 0, T2 = 0, P2 = 0, R = 0;   // q2's, and the remainder
  int quotient() const { return a / b; }
};
Written writtenOf(const Row& row);

// What a step of the written form asks.
enum class Ask {
  Place,   // the place chooser
  Wide,    // full-width digits typed from the ones up, the last at (col, row)
  Number,  // the numeric field
  Pass,    // nothing: the step passes on
  Move,    // the subtraction shown on the bar; the question ends there
};
struct WrittenStep {
  int counter = 0;
  Ask ask = Ask::Pass;
  int expected = 0;
  int col = 0, row = 0, width = 1;
};
// Steps 13 down to 1 of a question. A one-digit quotient ends at step 7 with the move of its
// subtraction.
std::vector<WrittenStep> writtenSteps(const Written& w);

// --- The place chooser: a cursor over the dividend's digits, moved with the arrow keys.

struct Chooser {
  int k = 0;       // the digits taken, 0..digits
  int digits = 0;
  bool operator==(const Chooser&) const = default;
};
kit::Keyed<Chooser> choosePlace(const Chooser& state, const std::string& key);
// The number of quotient digits that the place gives.
int quotientDigits(const Chooser& c);
// "一", "十", "百" or "千": the place of the last digit taken, as the quotient's first digit stands.
std::string placeName(const Chooser& c);
// The part of the dividend taken, at its place value: 316 taken at k = 2 is 310.
int takenPart(int a, const Chooser& c);

// --- Caption 8: the relations typed as "÷" and a number ("/100").

// The relation that is right: "÷" and k.
std::string relationOf(int k);
// The divisor a relation names, as its hint compares it with k: "÷N" divides by N, "xN" by 1/N (a
// product makes larger: smaller than every division of the rule), a number without its sign is the
// number itself. None for what names no divisor ("÷", "x", "x0", "2÷"): only that is told
// "もういちど".
std::optional<double> relationValue(const std::string& typed);
// The hint of a wrong relation where "÷" and k are right: the size of its divisor. The number k
// without its sign is "大きい", as this unit's hint takes every value from k up; the right divisor
// written otherwise ("÷0100") is "もういちど".
kit::HintWord relationHint(const std::string& typed, int k);

// The colour of a try after `misses` misses in captions 3 to 8: 5, then 6 from the third, 3 from the
// sixth.
int tryColor(int misses);

}  // namespace sora::units::jyo44
