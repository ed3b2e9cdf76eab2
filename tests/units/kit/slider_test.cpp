// The slider's key rule in both ways of handing in, a refused key's click at the keyboard, and what
// a key input hands in to the answer loop.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/kit/size_hint.h"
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

class KeyAnswers : public UnitTest {
protected:
  const Slider slider = {kUp[0], kDown[0], 10, true};
  int position = 0;
  std::vector<std::string> judged;  // ANSWER as each try was judged
  units::kit::Answer sliderAnswer(double right) {
    units::kit::Answer a = units::kit::answerOf(right);
    a.read = [this] { return units::kit::readSlider(slider, position, [](int, int) {}); };
    a.value = [this] { return double(position); };
    a.pictures.showTyped = [this](double) { judged.push_back(v.ANSWER); };
    return a;
  }
};

// The number a key input hands in stands in ANSWER as its number text, as a field leaves what was
// typed: at every try, right, wrong or the last before the give-up.
TEST_F(KeyAnswers, TheNumberHandedInIsLeftInAnswer) {
  struct Case {
    const char* name;
    std::string keys;
    units::kit::Outcome outcome;
    std::vector<std::string> judged;
  };
  const Case cases[] = {
      {"wrong, then right", kUp + kUp + kEnter + kUp + kEnter, units::kit::Outcome::Right, {" 2", " 3"}},
      {"given up", kEnter + kDown + kEnter + repeated(kUp, 4) + kEnter, units::kit::Outcome::GivenUp,
       {" 0", " 0", " 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    v.ANSWER = "9";
    v.MISS_COUNT = 0;
    position = 0;
    judged.clear();
    w.host.type(c.keys);
    EXPECT_EQ(units::kit::askUntilRight(sliderAnswer(3)).outcome, c.outcome);
    EXPECT_EQ(judged, c.judged);
    EXPECT_EQ(v.ANSWER, c.judged.back());
  }
}

// A key input whose picture is its state (a cup, a tape, an arrow): given up, its place moves the
// state to the value the give-up names or, where it names none it reaches, back to where the state
// stood as the input was made; a key at a time as the pupil moves it, each step drawn.
TEST_F(KeyAnswers, AGivenUpSettingGoesToTheAnswerOrBackWhereItBegan) {
  struct Case {
    const char* name;
    std::string shown;
    int at;
  };
  const Case cases[] = {
      {"no answer shown", "", 2},
      {"the answer shown", "4", 4},
      {"the answer above the first setting", "9", 9},
      {"a value no key reaches", "11", 2},
      {"a text that is no value", " まちがい", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int, int>> steps;
    position = 2;
    const units::kit::Input input =
        units::kit::sliderInput(slider, position, [&](int before, int after) { steps.push_back({before, after}); });
    position = 7;  // where the tries left it
    input.place(c.shown);
    EXPECT_EQ(position, c.at);
    ASSERT_EQ(steps.size(), size_t(std::abs(7 - c.at)));
    for (size_t k = 0; k < steps.size(); ++k) {
      EXPECT_EQ(std::abs(steps[k].second - steps[k].first), 1);
      EXPECT_EQ(steps[k].first, k == 0 ? 7 : steps[k - 1].second);
    }
  }
}

// A give-up that writes no message of its own takes the last try's "大きい" away with the try.
TEST_F(KeyAnswers, ASilentGiveUpLeavesNoHintOfTheLastTry) {
  units::kit::Answer a = sliderAnswer(3);
  a.marks.markWrong = [](std::optional<double> typed) { units::kit::markWrongBySize(typed, 3); };
  a.marks.showAnswer = [](const std::string&) {};
  bool hintShown = false;
  a.marks.onWrong = [&](double) { hintShown = hintShown || rt::trim(text(30, 0, 10)) == "大きい"; };
  w.host.type(repeated(kUp, 4) + kEnter + kEnter + kEnter);
  EXPECT_EQ(units::kit::askUntilRight(a).outcome, units::kit::Outcome::GivenUp);
  EXPECT_TRUE(hintShown);
  EXPECT_EQ(rt::trim(text(30, 0, 10)), "");
}

// A read that writes ANSWER itself after the keys (the last key, where a unit's answer is that)
// keeps what it wrote.
TEST_F(KeyAnswers, WhatTheReadWritesItselfStands) {
  units::kit::Answer a = sliderAnswer(1);
  a.read = [this] {
    const bool handedIn = units::kit::readSlider(slider, position, [](int, int) {});
    v.ANSWER = kEnter;
    return handedIn;
  };
  w.host.type(kUp + kEnter);
  EXPECT_EQ(units::kit::askUntilRight(a).outcome, units::kit::Outcome::Right);
  EXPECT_EQ(judged, std::vector<std::string>{kEnter});
}

}  // namespace
}  // namespace sora::test
