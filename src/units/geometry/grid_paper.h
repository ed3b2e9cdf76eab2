#pragma once
// Squared paper under the geometry units' figures: dotted lines every `cell` pixels, `cols` by
// `rows` cells from the top-left corner, and where a unit wants them short ticks above the top
// line that mark its columns. A grid point (x, y) counts cells from that corner, y downwards.
#include "platform/geometry.h"

namespace sora::units::geometry {

enum class Ticks { None, Solid, Dotted };

struct GridPaper {
  int left = 0;
  int top = 0;
  int cell = 40;
  int cols = 1;
  int rows = 1;
  Ticks ticks = Ticks::None;  // 4 pixels high, from 12 to 8 pixels above the top line

  int right() const { return left + cell * cols; }
  int bottom() const { return top + cell * rows; }
  platform::Point at(int x, int y) const { return {left + cell * x, top + cell * y}; }
};

// The lines (and ticks) in `color`, over what stands there.
void drawGridPaper(const GridPaper& grid, int color);

}  // namespace sora::units::geometry
