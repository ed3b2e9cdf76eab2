#pragma once
// METER6, the metric system of grade 6: what its questions ask and how an answer is judged, apart
// from the screen. A question gives a whole amount N in one unit of a chart of four and asks it, a
// step at a time, in two or three other units of the chart.
#include <array>
#include <string>
#include <string_view>

#include "units/kit/exercise.h"
#include "units/measurement/metric_pictures.h"

namespace sora::units::meter6 {

inline constexpr auto questionCount =
    kit::countTable<" 2 3 2 3 4 5 6 7 2 3 4 5 3 4 5 6 2 3 4 5 3 4 5 6 2 3 4 5 3 4 5 6">;

// The amount of question q: 1 in the first, then ORDER_A(q + 1) MOD 8 + 2 (2..9; 3 may come twice).
int givenAmount(int q, int orderAOfNext);

// One conversion, a step of the question: the answer is N x 10^power (N followed by zeros, or a point, zeros and N);
// it is typed at column `column` of the answer row in a field of `width` cells, under a "？" at
// `markColumn` (none in the volume and weight captions); `picture` shows how the two units relate.
struct Conversion {
  int power = 0;
  int column = 0;
  int width = 6;
  int markColumn = -1;
  metric::Picture picture = metric::Picture::Length1;
};

// A level of a caption: where N is written, and its steps (two or three).
struct Level {
  int givenColumn = 0;
  std::array<Conversion, 3> steps;
  int stepCount = 3;
};
const Level& levelOf(int caption, int level);

// The quantity named in row 0, its chart's units in row 3, the column of "基本単位" in row 1.
struct Chart {
  std::string_view first, second;  // the quantity's two characters
  int baseUnitColumn = 0;
};
const Chart& chartOf(int caption);

// The right text of a step for N, as the pupil must type it: the digits of a whole answer ("3000"),
// or a point and the digits of a decimal one (".003"); and the answer as "答は" shows it, with a "0"
// before the point ("0.003").
std::string rightText(int n, int power);
std::string shownAnswer(const std::string& right);

// A typed answer is right when it is the right text exactly: a whole answer as its plain digits
// (not "3000.0", "+3000" or "03000"), a decimal with or without the 0 before the point but without
// trailing zeros (".003" and "0.003", not "0.0030"); nothing of value 0 or less.
bool rightAsTyped(std::string_view typed, const std::string& right);

}  // namespace sora::units::meter6
