// The pictures of the length units: the five rulers, tapes and outlines, the pointer triangle and
// the magnifier, read pixel by pixel.
#include <string>

#include "measurement_pupil.h"
#include "units/measurement/rulers.h"

namespace sora::test {
namespace {

using units::rulers::Ruler;
namespace rulers = units::rulers;

constexpr int kBody = 13;  // the rulers' colour

class RulerPicture : public UnitTest {
protected:
  // The tick at x hangs from the body's top edge y0 down to y0 + length: below it lies the body or
  // the base line `baseY` under the top edge.
  bool tickReaches(int x, int y0, int length, int baseY) {
    for (int y = y0; y <= y0 + length; ++y)
      if (pixel(x, y) != 0) return false;
    return length + 1 == baseY || pixel(x, y0 + length + 1) == kBody;
  }
};

struct RulerCase {
  const char* name;
  Ruler ruler;
  int height;
  int baseY;
  std::vector<std::pair<int, int>> ticks;  // x from the zero, length
  int ring;                                 // x of a ring mark from the zero
  int ringY;
};

// Each ruler: its body, its ticks (the longer every centimetre, or every ten), a ring mark, and
// nothing drawn past the window's right edge (the metre stick's third ring would stand at x 730).
TEST_F(RulerPicture, TheFiveRulersOfOneShape) {
  const RulerCase cases[] = {
      {"centimetre", Ruler::Centimetre, 80, 26, {{40, 24}, {600, 24}}, 200, 31},
      {"millimetre", Ruler::Millimetre, 60, 26, {{4, 12}, {20, 16}, {40, 24}, {600, 24}}, 400, 31},
      {"thirty_cm", Ruler::ThirtyCm, 80, 24, {{10, 12}, {20, 24}, {590, 12}}, 100, 29},
      {"metre_stick", Ruler::MetreStick, 68, 22, {{24, 12}, {48, 21}, {576, 21}}, 240, 27},
      {"five_metres", Ruler::FiveMetre, 60, 19, {{12, 18}, {60, 18}}, 60, 24},
  };
  for (const RulerCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen().fill(0);
    screen().forgetReach();
    rulers::drawRuler(c.ruler, 10, 300);
    EXPECT_LE(screen().reach().right(), 639) << "drawn past the window";
    EXPECT_EQ(pixel(10 + 1, 300 + c.height - 1), kBody);
    EXPECT_EQ(pixel(10 + 609, 300 + c.height - 1), kBody);
    EXPECT_EQ(pixel(10 + 610, 300 + c.height - 1), 0) << "610 wide";
    EXPECT_EQ(pixel(12, 300 + c.height), 0) << "high as the table says";
    for (const auto& [x, length] : c.ticks)
      EXPECT_TRUE(tickReaches(10 + x, 300, length, c.baseY)) << x;
    EXPECT_EQ(pixel(12, 300 + c.baseY), 0) << "the base line";
    EXPECT_EQ(pixel(10 + c.ring + 4, 300 + c.ringY), 5);  // the ring's right edge
    EXPECT_EQ(pixel(10 + c.ring, 300 + c.ringY), kBody);  // a ring, not a disc
    w.keepScreen(std::string("measurement_ruler_") + c.name);
  }
}

// Metre lines cross the whole body of the metre stick (at 1 m) and the 5-metre measure.
TEST_F(RulerPicture, MetreLinesCrossTheBody) {
  screen().fill(0);
  rulers::drawRuler(Ruler::MetreStick, 10, 300);
  EXPECT_EQ(uprightPixels(490, 300, 367, 0), 68);
  screen().fill(0);
  rulers::drawRuler(Ruler::FiveMetre, 10, 300);
  for (int m = 1; m <= 5; ++m) EXPECT_EQ(uprightPixels(10 + 120 * m, 300, 359, 0), 60) << m;
  EXPECT_EQ(uprightPixels(10 + 60, 330, 359, 0), 0) << "no line at half a metre";
}

// A cup mark is open above: the lower part of a circle around the ring.
TEST_F(RulerPicture, CupsAreOpenAbove) {
  screen().fill(0);
  rulers::drawRuler(Ruler::Centimetre, 10, 300);
  EXPECT_EQ(pixel(210, 331 + 14), 5);  // the bottom of the cup
  EXPECT_EQ(pixel(215, 318), kBody);  // no top
}

TEST_F(RulerPicture, TapesOutlinesAndPointers) {
  screen().fill(0);
  rulers::tape(10, 280, 4 * 57, 40, 3);
  EXPECT_EQ(tapeEnd(screen(), 300, 3), 10 + 228);
  shared::vars().SYMBOL_COLOR = 5;
  rulers::typedOutline(280, 0, rulers::outlineColor());
  EXPECT_EQ(uprightPixels(10, 280, 320, 11), 41) << "a typed 0 is a line at the zero";
  rulers::typedOutline(280, -40, rulers::outlineColor());
  EXPECT_EQ(pixel(0, 280), 11) << "a negative length runs left, cut at the edge";
  rulers::typedOutline(280, 99999, rulers::outlineColor());  // far past the window: nothing fails
  EXPECT_EQ(pixel(639, 280), 11);
  rulers::pointerTriangle(2 * 57 + 10);
  EXPECT_EQ(pixel(124, 279), 9);
  EXPECT_EQ(pixel(124, 290), 3);
  EXPECT_EQ(pixel(112, 247), 9);
}

// The magnifier shows the centimetre in which the tape ends, 10 px a millimetre: a whole
// centimetre ends at its tick.
TEST_F(RulerPicture, TheMagnifierEndsTheTapeInItsCentimetre) {
  for (int mm : {57, 60}) {
    screen().fill(0);
    rulers::magnifier(mm);
    EXPECT_EQ(tapeEnd(screen(), 165, 3), 436 + 10 * (mm % 10)) << mm;
    EXPECT_EQ(pixel(420, 148), 15);
    EXPECT_EQ(uprightPixels(436, 198, 247, 0), 50) << "the centimetre tick";
    EXPECT_EQ(uprightPixels(486, 198, 247, 0), 36) << "the half-centimetre tick";
    EXPECT_EQ(uprightPixels(496, 198, 247, 0), 21) << "a millimetre tick";
    if (mm == 57) w.keepScreen("measurement_magnifier");
  }
}

}  // namespace
}  // namespace sora::test
