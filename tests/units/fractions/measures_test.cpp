// The measuring devices of the grade-4 fraction units: the count's key rule in each unit's keys, the
// cups in both looks, the cup filled and emptied, the tape taken back and given up, the arrow under
// the line.
#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/unit_harness.h"
#include "units/fractions/Bunsu41.h"
#include "units/fractions/measures.h"

namespace sora::test {
namespace {

namespace k = platform::key;
using units::fractions::Count;
using units::fractions::CounterKeys;
using units::kit::KeyAct;

TEST(CountKeys, EachUnitsKeysMoveHandInOrClick) {
  const CounterKeys handInByAnyKey = {k::kUp, k::kDown, true};    // BUNSU41's cup
  const CounterKeys handInByEnter = {k::kRight, k::kLeft, false};  // BUNSU41's arrow, BUNSU42's tape
  struct Case {
    const char* name;
    CounterKeys keys;
    int from;
    std::string key;
    Count to;
    KeyAct act;
  };
  const Case cases[] = {
      {"up fills a part", handInByAnyKey, 2, k::str(k::kUp), {3, 0}, KeyAct::Changed},
      {"up at the full cup changes nothing", handInByAnyKey, 5, k::str(k::kUp), {5, 0}, KeyAct::None},
      {"down at the empty cup changes nothing", handInByAnyKey, 0, k::str(k::kDown), {0, 0}, KeyAct::None},
      {"a letter hands the cup in", handInByAnyKey, 2, "x", {2, 0}, KeyAct::HandedIn},
      {"Esc breaks off", handInByAnyKey, 2, k::kEscStr, {2, 0}, KeyAct::BrokenOff},
      {"right moves the arrow", handInByEnter, 0, k::str(k::kRight), {1, 0}, KeyAct::Changed},
      {"left at 0 keeps the arrow", handInByEnter, 0, k::str(k::kLeft), {0, 0}, KeyAct::None},
      {"right at the end keeps the arrow", handInByEnter, 5, k::str(k::kRight), {5, 0}, KeyAct::None},
      {"Enter hands in", handInByEnter, 3, k::kEnterStr, {3, 0}, KeyAct::HandedIn},
      {"up hands in", handInByEnter, 3, k::str(k::kUp), {3, 0}, KeyAct::HandedIn},
      {"down hands in", handInByEnter, 3, k::str(k::kDown), {3, 0}, KeyAct::HandedIn},
      {"a letter clicks", handInByEnter, 3, "x", {3, 1}, KeyAct::Changed},
      {"the space bar clicks", handInByEnter, 3, " ", {3, 1}, KeyAct::Changed},
  };
  for (const Case& c : cases) {
    const auto next = units::fractions::countKey(c.keys, 5, {c.from, 0}, c.key);
    EXPECT_EQ(next.state, c.to) << c.name;
    EXPECT_EQ(next.act, c.act) << c.name;
  }
}

class Devices : public UnitTest {};

// Both cups: the liquid below the mark of the full cup only, the scale's ticks in colour 13 and the
// outline in colour 15 on both; the litre cup's liquid starts a row under the mark.
TEST_F(Devices, TheCupsOfBothLooks) {
  using units::fractions::CupLook;
  for (const CupLook look : {CupLook::Decilitre, CupLook::Litre}) {
    const units::fractions::Cups cups = units::fractions::makeCups(look);
    ASSERT_EQ(cups.full->width(), 160);
    ASSERT_EQ(cups.full->height(), 256);
    EXPECT_EQ(cups.full->point(80, 200), 3);
    EXPECT_EQ(cups.empty->point(80, 200), 0);
    EXPECT_EQ(cups.full->point(80, 10), 0) << "nothing above the mark";
    EXPECT_EQ(cups.full->point(80, 17), 3);
    EXPECT_EQ(cups.full->point(80, 16), look == CupLook::Decilitre ? 3 : 0);
    EXPECT_EQ(cups.empty->point(4, 16 + 24), 13) << "a tick of the scale";
    EXPECT_EQ(cups.empty->point(look == CupLook::Decilitre ? 0 : 1, 100), 15) << "the outline";
  }
}

// The cup filled to 2 of 4 parts and emptied to 1: the liquid stands as high as the parts.
TEST_F(Devices, TheCupFillsAndEmptiesByParts) {
  const units::fractions::Cups cups = units::fractions::makeCups(units::fractions::CupLook::Decilitre);
  const units::fractions::CupPlace cup = {440, 80};
  screen().drawPicture(*cups.empty, cup.x, cup.top);
  const auto liquid = [this] { return uprightPixels(520, 96, 335, 3); };
  units::fractions::showFill(cups, cup, 4, {1, 0}, {2, 0});
  EXPECT_NEAR(liquid(), 120, 2);
  units::fractions::showFill(cups, cup, 4, {2, 0}, {1, 0});
  EXPECT_NEAR(liquid(), 60, 2);
}

// The tape of 4 parts: the last part given up and taken back, in both looks.
TEST_F(Devices, TheTapeGivesPartsUpAndTakesThemBack) {
  using units::fractions::TapeLook;
  for (const TapeLook look : {TapeLook::Inside, TapeLook::Whole}) {
    const units::fractions::Tape tape = {70, 280, 4, look};
    for (int i = 0; i < 4; ++i) units::fractions::drawTapePart(tape, i);
    units::fractions::showTape(tape, {4, 0}, {3, 0});
    EXPECT_EQ(pixel(70 + 350, 300), 0) << "the fourth part given up";
    EXPECT_EQ(pixel(70 + 250, 300), 3);
    EXPECT_EQ(pixel(70 + 400, 300), 15) << "its outline stays";
    units::fractions::showTape(tape, {3, 0}, {4, 0});
    EXPECT_EQ(pixel(70 + 350, 300), 3) << "taken back";
  }
}

// The arrow stands under its place: 9 tenths (9/10 in caption 5) in column 22, and nothing is left
// of it where it stood.
TEST_F(Devices, TheArrowStandsUnderItsPlace) {
  units::fractions::drawArrow(0);
  EXPECT_EQ(text(4, 8, 2), "↑");
  for (int k = 1; k <= 9; ++k) units::fractions::showArrow({k - 1, 0}, {k, 0});
  EXPECT_EQ(rt::trim(screen().rowText(8)), "↑");
  EXPECT_EQ(text(22, 8, 2), "↑");
  EXPECT_EQ(units::bunsu41::rightCount(5, {.a = 9, .b = 10}), 9);
  EXPECT_EQ(units::fractions::tenthsX(9), 80 + 32 * 9);
}

}  // namespace
}  // namespace sora::test
