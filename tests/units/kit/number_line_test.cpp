// The number line of the decimal and measurement drills, measured in pixels, and the kit's pixels
// reckoned from values.
#include "support/unit_harness.h"
#include "units/kit/number_line.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"

#include <limits>

namespace sora::test {
namespace {

using units::kit::NumberLine;

class Line : public UnitTest {
protected:
  // The height of the tick at x: colour-14 pixels straight up from the base line (the base line's
  // own pixel not counted).
  int tickAt(int x, int y) {
    int n = 0;
    while (pixel(x, y - 1 - n) == 14) ++n;
    return n;
  }
};

TEST_F(Line, TicksEveryTwelvePixelsLongerAtHalvesAndWholes) {
  const NumberLine line{.y = 268};
  units::kit::drawNumberLine(line);
  struct Case {
    int x, height;
  };
  const Case cases[] = {
      {16, 14},  {28, 8},  {76, 14},  {88, 8},   {136, 14}, {148, 8}, {604, 8},
      {616, 14}, {17, 0},  {27, 0},   {29, 0},   {75, 0},   {617, 0}, {628, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(tickAt(c.x, 268), c.height) << "x " << c.x;
  // The base line from 0 to the fifth whole, and nothing beyond it.
  for (int x = 16; x <= 616; ++x) ASSERT_EQ(pixel(x, 268), 14) << "x " << x;
  EXPECT_EQ(pixel(15, 268), 0);
  EXPECT_EQ(pixel(617, 268), 0);
  EXPECT_EQ(pixel(17, 267), 0);  // no bold ticks
  EXPECT_TRUE(w.screen().graphicTexts().empty());
}

TEST_F(Line, ThreeSpansEndAtTheThirdWhole) {
  units::kit::drawNumberLine({.y = 300, .spans = 3});
  EXPECT_EQ(tickAt(376, 300), 14);
  EXPECT_EQ(tickAt(364, 300), 8);
  EXPECT_EQ(pixel(377, 300), 0);
  EXPECT_EQ(tickAt(388, 300), 0);
}

TEST_F(Line, WholeTicksAreBoldAndDigitsStandAbove) {
  units::kit::drawNumberLine({.y = 330, .wholeTicks = true, .digits = true});
  for (int whole = 0; whole <= 5; ++whole) {
    const int x = 16 + 120 * whole;
    EXPECT_EQ(tickAt(x, 330), 14) << "whole " << whole;
    EXPECT_EQ(tickAt(x + 1, 330), 14) << "whole " << whole;
  }
  EXPECT_EQ(tickAt(77, 330), 0);  // the half's tick stays thin
  const auto& digits = w.screen().graphicTexts();
  ASSERT_EQ(digits.size(), 6u);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(digits[size_t(i)].text, " " + std::to_string(i));
    EXPECT_EQ(digits[size_t(i)].topLeft, QPoint(-2 + 116 * i, 230));
    EXPECT_EQ(digits[size_t(i)].color, 14);
  }
}

TEST_F(Line, ValuesStandWhereTheTicksSay) {
  struct Case {
    double perUnit, value;
    int x;
  };
  const Case cases[] = {
      {120, 0, 16},    {120, 2.3, 292},  {120, 0.7, 100}, {120, 5, 616},  {60, 3.4, 220},
      {60, 10, 616},   {0.06, 3400, 220}, {12, 23, 292},  {120, -0.1, 4}, {120, 0.004, 16},
      {12, 0.125, 18},   {12, -1.625, -4},  // half a pixel rounds away from zero
      {120, 1e9, 4000},  {120, -1e9, -4000},
  };
  for (const Case& c : cases) {
    const NumberLine line{.y = 268, .pixelsPerUnit = c.perUnit};
    EXPECT_EQ(line.x(c.value), c.x) << c.value << " at " << c.perUnit;
  }
  const NumberLine line{.y = 268};
  EXPECT_EQ(line.length(2.3), 276);
  EXPECT_EQ(line.length(1e12), 4000);
  EXPECT_DOUBLE_EQ(line.valueAt(292), 2.3);
  EXPECT_DOUBLE_EQ(NumberLine{.pixelsPerUnit = 60}.valueAt(220), 3.4);
}

TEST(Pixels, RoundedHalfAwayFromZeroAndHeldFarPastTheWindow) {
  struct Case {
    double value;
    int pixels;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0, 0},        {2.5, 3},       {-2.5, -3},      {2.49, 2},   {639.6, 640},
      {3999.4, 3999}, {4000.6, 4000}, {1e300, 4000},   {-1e300, -4000},
      {inf, 4000},   {-inf, -4000},  {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(units::kit::px(c.value), c.pixels) << c.value;
}

// A scale is brought down only where what it sizes would not fit, to just fit.
TEST(Pixels, AScaleIsBroughtDownToFitItsRoom) {
  using units::kit::scaleWithin;
  EXPECT_DOUBLE_EQ(scaleWithin(10, 12, 248), 10);     // 120 pixels of 248
  EXPECT_DOUBLE_EQ(scaleWithin(10, 54, 248), 248.0 / 54);
  EXPECT_DOUBLE_EQ(scaleWithin(1, 750, 511), 511.0 / 750);
  EXPECT_DOUBLE_EQ(scaleWithin(6, 0, 198), 6);        // nothing to fit
}

// A line is cut where it leaves the room; one wholly outside is none, one inside stays as it is.
TEST(Pixels, ALineIsCutAtTheEdgesOfItsRoom) {
  using units::kit::Room;
  using units::kit::Segment;
  const Room belowQuestion{.top = 132};
  struct Case {
    Room room;
    Segment line;
    std::optional<Segment> within;
  };
  const Case cases[] = {
      {belowQuestion, {80, 380, 80, -40}, Segment{80, 380, 80, 132}},        // up through the question
      {belowQuestion, {80, 380, 560, -40}, Segment{80, 380, 363, 132}},      // a diagonal, cut at the top
      {belowQuestion, {80, 380, 900, 380}, Segment{80, 380, 639, 380}},      // past the right edge
      {belowQuestion, {80, 100, 700, 100}, std::nullopt},                     // in the question's rows
      {Room{}, {40, 420, 112, 660}, Segment{40, 420, 58, 479}},              // down past the bottom
      {Room{}, {100, 200, 300, 400}, Segment{100, 200, 300, 400}},           // inside
  };
  for (const Case& c : cases) {
    const auto cut = units::kit::within(c.room, c.line);
    ASSERT_EQ(cut.has_value(), c.within.has_value()) << c.line.x2 << "," << c.line.y2;
    if (cut) EXPECT_EQ(*cut, *c.within) << cut->x1 << "," << cut->y1 << " " << cut->x2 << "," << cut->y2;
  }
}

// A box sized by a typed value that runs past the window keeps its sides cut at the window's edges
// and below the header row, the side beyond lost, and draws nothing outside; one within is drawn whole. Each case on a clear
// screen: the reach of what it drew, and its edges in pixels.
TEST_F(Line, ABoxSizedByATryIsCutAtTheWindowsEdges) {
  struct Case {
    int x, y;
    double width, height;
    QRect reach;           // what it drew, edges included
    QPoint lit, unlit;     // an edge pixel it keeps, and one of a side it loses (or inside it)
  };
  const Case cases[] = {
      {70, 279, 200, 42, QRect(QPoint(70, 279), QPoint(270, 321)), {270, 300}, {269, 300}},    // within
      {16, 330, 700, 40, QRect(QPoint(16, 330), QPoint(639, 370)), {639, 330}, {639, 350}},    // past the right
      {400, 396, 20, -1e9, QRect(QPoint(400, 33), QPoint(420, 396)), {420, 33}, {410, 33}},    // up into the header
      {100, 200, -300.4, 10, QRect(QPoint(0, 200), QPoint(100, 210)), {0, 210}, {0, 205}},     // left past the edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    screen().cls();
    screen().forgetReach();
    units::kit::typedBox(c.x, c.y, c.width, c.height, 13);
    EXPECT_EQ(screen().reach(), c.reach);
    EXPECT_EQ(pixel(c.lit.x(), c.lit.y()), 13);
    EXPECT_EQ(pixel(c.unlit.x(), c.unlit.y()), 0);
  }
}

}  // namespace
}  // namespace sora::test
