// The slider's key rule in both ways of handing in, and a refused key's click at the keyboard.
#include <string>

#include "support/unit_harness.h"
#include "units/kit/slider.h"

namespace sora::test {
namespace {

using units::kit::KeyAct;
using units::kit::Slider;

TEST(Slider, MovesWithinItsEndsAndHandsInOrRefuses) {
  const Slider anyKey = {kUp[0], kDown[0], 5, true};       // every other key hands in
  const Slider enterOnly = {kRight[0], kLeft[0], 5, false};  // Enter and up or down hand in
  struct Case {
    const char* name;
    const Slider* slider;
    int from;
    std::string key;
    int to;
    KeyAct act;
  };
  const Case cases[] = {
      {"up adds a step", &anyKey, 2, kUp, 3, KeyAct::Changed},
      {"up at the end stays", &anyKey, 5, kUp, 5, KeyAct::Changed},
      {"down at 0 stays", &anyKey, 0, kDown, 0, KeyAct::Changed},
      {"a letter hands in", &anyKey, 2, "x", 2, KeyAct::HandedIn},
      {"Esc breaks off", &anyKey, 2, kEscKey, 2, KeyAct::BrokenOff},
      {"right adds a step", &enterOnly, 0, kRight, 1, KeyAct::Changed},
      {"Enter hands in", &enterOnly, 3, kEnter, 3, KeyAct::HandedIn},
      {"up hands in", &enterOnly, 3, kUp, 3, KeyAct::HandedIn},
      {"down hands in", &enterOnly, 3, kDown, 3, KeyAct::HandedIn},
      {"a letter is refused", &enterOnly, 3, "x", 3, KeyAct::Refused},
      {"the space bar is refused", &enterOnly, 3, " ", 3, KeyAct::Refused},
      {"Esc breaks off there too", &enterOnly, 3, kEscKey, 3, KeyAct::BrokenOff},
  };
  for (const Case& c : cases) {
    const auto next = units::kit::slide(*c.slider, c.from, c.key);
    EXPECT_EQ(next.state, c.to) << c.name;
    EXPECT_EQ(next.act, c.act) << c.name;
  }
}

class RefusedKeys : public UnitTest {};

// At the keyboard a refused key clicks and the keys go on; the last one hands the position in.
TEST_F(RefusedKeys, ClickAndTheInputGoesOn) {
  const Slider slider = {kRight[0], kLeft[0], 5, false};
  w.host.type("x" + kRight + "y" + kEnter);
  int position = 0, shown = 0;
  const auto press = [&slider](int p, const std::string& key) { return units::kit::slide(slider, p, key); };
  EXPECT_TRUE(units::kit::readKeys(position, press, [&](int, int) { ++shown; }));
  EXPECT_EQ(position, 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(soundsOf(kClickMs), 2);
}

}  // namespace
}  // namespace sora::test
