// The click of one animation, closed however the animation ends, and a shared symbol drawn at a
// pixel in a colour.
#include <stdexcept>

#include "support/unit_harness.h"
#include "units/kit/click_sound.h"
#include "units/kit/erase.h"

namespace sora::test {
namespace {

class Click : public UnitTest {
protected:
  bool aliasFree() { return w.pf().mci("open c:\\QX\\box\\pi.wav alias wave0") == 0; }
};

TEST_F(Click, PlaysItsStretchesAndIsClosedAtTheEnd) {
  {
    units::kit::ClickScope click;
    units::kit::playClick(6, 8);
    units::kit::playClick(7, 8);
  }
  ASSERT_EQ(w.host.sounds.size(), 2u);
  EXPECT_EQ(w.host.sounds[0].fromMs, 6);
  EXPECT_EQ(w.host.sounds[1].fromMs, 7);
  EXPECT_TRUE(aliasFree());
}

TEST_F(Click, IsClosedWhenTheAnimationIsLeftByAFailure) {
  try {
    units::kit::ClickScope click;
    units::kit::playClick(6, 8);
    throw std::runtime_error("the window closed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(aliasFree());
}

TEST_F(Click, SymbolAtDrawsInItsColourAndKeepsIt) {
  units::kit::symbolAt(100, 66, 13, shared::RY0);
  EXPECT_EQ(v.PEN_X, 100);
  EXPECT_EQ(v.PEN_Y, 66);
  EXPECT_EQ(v.SYMBOL_COLOR, 13);
  EXPECT_GT(uprightPixels(100, 66, 96, 13), 20);  // the key's left edge
}

}  // namespace
}  // namespace sora::test
