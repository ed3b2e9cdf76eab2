// A marker's triangle placed across the window's edge (a clock strip's 0 o'clock, a value past the
// end of a number line) shows the part within the window, filled or outlined, and draws nothing
// beyond it; one wholly outside draws nothing.
#include <vector>

#include "support/unit_harness.h"
#include "units/kit/written_calc.h"

namespace sora::test {
namespace {

using platform::Point;

class ShapesWithin : public UnitTest {};

TEST_F(ShapesWithin, ATriangleAcrossTheWindowsEdgeShowsItsPartWithin) {
  struct Case {
    const char* where;
    std::vector<Point> corners;
    Point inside;   // a pixel of the filled part within the window
    Point onEdge;   // a pixel of its outline within the window
  };
  const Case cases[] = {
      {"left", {{4, 100}, {20, 132}, {-12, 132}}, {2, 129}, {1, 132}},
      {"right", {{630, 100}, {644, 132}, {616, 132}}, {637, 129}, {638, 132}},
      {"top", {{300, -20}, {316, 12}, {284, 12}}, {300, 8}, {300, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    for (const bool filled : {true, false}) {
      SCOPED_TRACE(filled ? "filled" : "outlined");
      screen().cls();
      screen().forgetReach();
      if (filled)
        units::kit::polygonWithin(units::kit::Room{}, c.corners, 13, 3);
      else
        units::kit::outlineWithin(units::kit::Room{}, c.corners, 13);
      EXPECT_TRUE(QRect(0, 0, 640, 480).contains(screen().reach())) << screen().reach().left() << ","
                                                                    << screen().reach().right();
      EXPECT_EQ(pixel(c.onEdge.x(), c.onEdge.y()), 13);
      EXPECT_EQ(pixel(c.inside.x(), c.inside.y()), filled ? 3 : 0);
    }
  }
}

TEST_F(ShapesWithin, ATriangleWhollyOutsideTheRoomDrawsNothing) {
  screen().forgetReach();
  const std::vector<Point> far = {{700, 100}, {716, 132}, {684, 132}};
  units::kit::polygonWithin(units::kit::Room{}, far, 13, 3);
  units::kit::outlineWithin(units::kit::Room{}, far, 13);
  EXPECT_TRUE(screen().reach().isNull());
}

}  // namespace
}  // namespace sora::test
