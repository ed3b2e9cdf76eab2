// The bracket of a written division, of any radius: its arc opens to the left, reaching the radius
// right of its centre, and its line over the dividend starts at the arc's top, 1.7 radii up.
#include "support/unit_harness.h"
#include "units/kit/written_calc.h"

namespace sora::test {
namespace {

class DivisionBracket : public UnitTest {};

TEST_F(DivisionBracket, TheArcAndTheLineFollowTheRadius) {
  struct Case {
    int radius;
    int rise;  // 1.7 radii, rounded
  };
  for (const Case c : {Case{20, 34}, Case{24, 41}}) {
    SCOPED_TRACE(c.radius);
    screen().cls();
    units::kit::drawBracket(200, 200, c.radius, 14, 100);
    EXPECT_EQ(pixel(200 + c.radius, 200), 14);      // the arc's right-hand point
    EXPECT_EQ(pixel(200 - c.radius, 200), 0);       // no left-hand side
    EXPECT_EQ(pixel(200, 200 - c.rise), 14);        // the line from above the centre
    EXPECT_EQ(pixel(300, 200 - c.rise), 14);        // `length` to the right
    EXPECT_EQ(pixel(301, 200 - c.rise), 0);
    EXPECT_EQ(pixel(199, 200 - c.rise), 0);
  }
}

}  // namespace
}  // namespace sora::test
