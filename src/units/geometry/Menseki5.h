#pragma once
// MENSEKI5 "図形の面積", areas of figures on a grid of centimetre squares for grade 5: squares and
// rectangles, parallelograms, triangles, trapezoids, rhombi, figures found by a detour, compound
// figures. The figures are built in, ten lists of ten; each carries the guide path that shows how
// its area is found. Which figure a question shows and the figures themselves, apart from the
// screen.
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "units/geometry/grid_paper.h"
#include "units/kit/built_in_records.h"
#include "units/kit/exercise.h"

namespace sora::units::menseki5 {

inline constexpr auto questionCount =
    kit::countTable<" 5 6 5 6 5 6 5 6 3 4 5 6 3 4 5 6 3 4 5 6 1 1 2 2 2 3 4 5 2 3 4 5">;

// 12 by 7 squares of 40 pixels from (40,140); a figure's points are grid points.
inline constexpr geometry::GridPaper kGrid{
    .left = 40, .top = 140, .cell = 40, .cols = 12, .rows = 7, .ticks = geometry::Ticks::Dotted};

// The figures: block (list - 1) × 10 + record holds one figure as its area, its vertices from
// vertex 0 round to vertex 0 again, then its guide path's points after vertex 0, ended by 0,0.
kit::RecordBlocks figureRecords();

struct Figure {
  double area = 0;
  std::vector<platform::Point> vertices;  // in grid units, vertex 0 not repeated
  std::vector<platform::Point> guide;     // the points the guide path runs to from vertex 0
};
// Record 1..10 of list 1..10.
Figure figureOf(int list, int record);

// The figure question q of exercise n shows, from the exercise's list by the question number or by
// ORDER_A(q); some exercises take a mixed list, whose position p is a record of another list.
struct Pick {
  int list = 1;
  int record = 1;
  bool operator==(const Pick&) const = default;
};
Pick pickOf(int exercise, int q, int orderA);

}  // namespace sora::units::menseki5
