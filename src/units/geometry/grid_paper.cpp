/*
 * Draws dotted squared paper as lines running from edge to edge, with optional ticks that carry
 * the column lines on above it.
 */
#include "units/geometry/grid_paper.h"

#include "platform/platform.h"

namespace sora::units::geometry {

using platform::LineStyle;

void drawGridPaper(const GridPaper& grid, int color) {
  auto& s = platform::pf().screen();
  // Both ends count: 3 rows need 4 lines, the last at bottom().
  for (int i = 0; i <= grid.rows; ++i) {
    const int y = grid.top + grid.cell * i;
    s.line(grid.left, y, grid.right(), y, color, LineStyle::Dotted);
  }
  for (int i = 0; i <= grid.cols; ++i) {
    const int x = grid.left + grid.cell * i;
    s.line(x, grid.top, x, grid.bottom(), color, LineStyle::Dotted);
    if (grid.ticks != Ticks::None)
      s.line(x, grid.top - 12, x, grid.top - 8, color,
             grid.ticks == Ticks::Solid ? LineStyle::Solid : LineStyle::Dotted);
  }
}

}  // namespace sora::units::geometry
