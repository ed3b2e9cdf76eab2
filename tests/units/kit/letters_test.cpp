// The letters x and y of formulas: drawn inside the cell they are put at, in the colour asked.
#include "support/unit_harness.h"
#include "units/kit/letters.h"

namespace sora::test {
namespace {

class Letters : public UnitTest {
protected:
  // Pixels of a colour in the w x h pixels from (x0, y0).
  int pixelsIn(int x0, int y0, int w, int h, int color) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += pixel(x, y) == color;
    return n;
  }
  // In the two cells from (col, row), and on the whole screen.
  int inCells(int col, int row, int color) { return pixelsIn(16 * col, 33 * row, 32, 33, color); }
  int onScreen(int color) { return pixelsIn(0, 0, 640, 480, color); }
};

TEST_F(Letters, StandInTheirCellInTheirColour) {
  units::kit::letterX(12, 3, 13);
  units::kit::letterY(20, 5, 11);
  EXPECT_GT(inCells(12, 3, 13), 10);
  EXPECT_EQ(inCells(12, 3, 13), onScreen(13));
  EXPECT_GT(inCells(20, 5, 11), 10);
  EXPECT_EQ(inCells(20, 5, 11), onScreen(11));
  EXPECT_EQ(v.SYMBOL_COLOR, 11);  // the glyphs' colour stays set
}

}  // namespace
}  // namespace sora::test
