#pragma once
// MENSEKI4 "面積", areas for grade 4: squares, rectangles and right triangles on the centimetre
// grid, a side of a rectangle from its area, and areas converted between c㎡, ㎡, a, ha and k㎡.
// The questions and what each answer asks, apart from the screen.
#include <array>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "units/geometry/grid_paper.h"
#include "units/kit/exercise.h"

namespace sora::units::menseki4 {

inline constexpr auto questionCount =
    kit::countTable<" 2 3 4 5 2 3 4 5 2 3 4 5 4 5 5 6 3 4 5 6 3 4 5 6 3 3 4 4 2 3 3 4">;

// The centimetre grid: 11 by 7 cells of 40 pixels from (80,150).
inline constexpr geometry::GridPaper kGrid{
    .left = 80, .top = 150, .cell = 40, .cols = 11, .rows = 7, .ticks = geometry::Ticks::Solid};

// A figure on the grid: h cells high, w wide (a triangle's base), from the pixel (left, top).
struct Figure {
  int h = 0;
  int w = 0;
  int left = 0;
  int top = 0;
  int k = 0;  // caption 3: which corner holds the right angle (1..4)
  int width() const { return 40 * w; }
  int height() const { return 40 * h; }
};

// Caption 1: a square of side 1..7.
Figure squareOf(int orderA);
// Caption 2: a rectangle h 1..6 by w 2..10 that is never a square.
Figure rectangleOf(int orderA, int orderC);
// Caption 3: a right triangle of height 1..7 and even base 2..10.
Figure triangleOf(int orderA, int orderB, int orderC);
// Its three corners in drawing order; the right angle lies top left (k = 1), bottom right (2),
// bottom left (3) or top right (4).
std::array<platform::Point, 3> triangleCorners(const Figure& f);
// Caption 4: the rectangle whose area is given, h 1..7 by w 2..10 (a square allowed).
Figure sidesOf(int orderA, int orderC);

// Captions 5 to 8: question 1 asks about the square of one unit in two steps; every later question
// converts N (1..81) of the large unit, in 1 (captions 5, 6), 2 (7) or 3 steps (8).
int stepsOf(int caption, int q);
inline int conversionNumber(int orderA, int orderC) { return orderA * orderC; }

// One answer a question asks: the line of the question, the value that is right, and the field.
struct Ask {
  int textCol = 2;
  std::string text;
  double right = 0;
  std::string unit;  // written behind the typed answer, and behind the value at a give-up
  int col = 0;
  int row = 2;
  int width = 2;
};
// The answer of step `step` (0 ..) of question q of a caption; `level` decides caption 4's side.
Ask askOf(int caption, int level, int q, int step, const Figure& figure, int n);

}  // namespace sora::units::menseki4
