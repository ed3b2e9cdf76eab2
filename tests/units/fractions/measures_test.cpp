// The measuring devices of the grade-4 fraction units: the cups in both looks, the cup filled and
// emptied, the tape taken back and given up, the arrow under the line.
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/fractions/Bunsu41.h"
#include "units/fractions/measures.h"

namespace sora::test {
namespace {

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
  units::fractions::showFill(cups, cup, 4, 1, 2);
  EXPECT_NEAR(liquid(), 120, 2);
  units::fractions::showFill(cups, cup, 4, 2, 1);
  EXPECT_NEAR(liquid(), 60, 2);
}

// The tape of 4 parts: the last part given up and taken back, in both looks.
TEST_F(Devices, TheTapeGivesPartsUpAndTakesThemBack) {
  using units::fractions::TapeLook;
  for (const TapeLook look : {TapeLook::Inside, TapeLook::Whole}) {
    const units::fractions::Tape tape = {70, 280, 4, look};
    for (int i = 0; i < 4; ++i) units::fractions::drawTapePart(tape, i);
    units::fractions::showTape(tape, 4, 3);
    EXPECT_EQ(pixel(70 + 350, 300), 0) << "the fourth part given up";
    EXPECT_EQ(pixel(70 + 250, 300), 3);
    EXPECT_EQ(pixel(70 + 400, 300), 15) << "its outline stays";
    units::fractions::showTape(tape, 3, 4);
    EXPECT_EQ(pixel(70 + 350, 300), 3) << "taken back";
  }
}

// The arrow stands under its place: 9 tenths (9/10 in caption 5) in column 22, and nothing is left
// of it where it stood.
TEST_F(Devices, TheArrowStandsUnderItsPlace) {
  units::fractions::drawArrow(0);
  EXPECT_EQ(text(4, 8, 2), "↑");
  for (int k = 1; k <= 9; ++k) units::fractions::showArrow(k - 1, k);
  EXPECT_EQ(rt::trim(screen().rowText(8)), "↑");
  EXPECT_EQ(text(22, 8, 2), "↑");
  EXPECT_EQ(units::bunsu41::rightCount(5, {.a = 9, .b = 10}), 9);
  EXPECT_EQ(units::fractions::tenthsX(9), 80 + 32 * 9);
}

}  // namespace
}  // namespace sora::test
