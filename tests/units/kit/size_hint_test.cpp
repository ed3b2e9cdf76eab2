// The own wrong-answer mark: the buzzer, the miss, the hint's word and colour, the cells it clears.
#include "support/unit_harness.h"
#include "units/kit/erase.h"
#include "units/kit/size_hint.h"

namespace sora::test {
namespace {

using units::kit::HintWord;

class OwnHint : public UnitTest {
protected:
  // What an earlier message left in the hint area: a text over a colour-5 band.
  void leftOver() {
    w.screen().box(480, 0, 671, 32, 5, platform::kSameAsEdge);
    units::kit::printAt(30, 0, 4, "答は12345678");
  }
  // The cells from column 30 cleared of the band, read on the cells' bottom row, where no glyph
  // reaches.
  int erasedCells() {
    int cells = 0;
    while (cells < 12 && pixel(16 * (30 + cells) + 8, 32) != 5) ++cells;
    return cells;
  }
};

TEST_F(OwnHint, SaysLargerOrSmallerByTheTypedValue) {
  struct Case {
    double typed, right;
    const char* word;
  };
  const Case cases[] = {
      {7, 5, "大きい"}, {3, 5, "小さい"}, {5, 5, "小さい"}, {-1, 0, "小さい"}, {2.35, 2.3, "大きい"},
  };
  for (const Case& c : cases) {
    v.MISS_COUNT = 0;
    leftOver();
    units::kit::markWrongBySize(c.typed, c.right, 3);
    EXPECT_EQ(text(30, 0, 12), std::string(c.word) + "345678") << c.typed << " for " << c.right;
    EXPECT_EQ(erasedCells(), 6) << c.typed << " for " << c.right;
    EXPECT_EQ(w.screen().cellAt(30, 0).color, 3);
    EXPECT_EQ(v.MISS_COUNT, 1);
  }
  EXPECT_EQ(soundsOf(kBuzzerMs), 5);
}

TEST_F(OwnHint, TheFirstMissInTheUnitsColourLaterOnesInRed) {
  units::kit::markWrongBySize(1, 2);
  EXPECT_EQ(w.screen().cellAt(30, 0).color, 6);
  units::kit::markWrongBySize(3, 2);
  EXPECT_EQ(text(30, 0, 6), "大きい");
  EXPECT_EQ(w.screen().cellAt(30, 0).color, 2);
  EXPECT_EQ(v.MISS_COUNT, 2);
}

TEST_F(OwnHint, TryAgainWordsClearTheirOwnWidth) {
  struct Case {
    HintWord word;
    const char* shown;
    int erased;
  };
  const Case cases[] = {
      {HintWord::Again, "もういちど78", 10},
      {HintWord::AgainInKanji, "もう一度5678", 8},
      {HintWord::Smaller, "小さい345678", 6},
  };
  for (const Case& c : cases) {
    v.MISS_COUNT = 1;
    leftOver();
    units::kit::markWrongWith(c.word, 6);
    EXPECT_EQ(text(30, 0, 12), c.shown);
    EXPECT_EQ(erasedCells(), c.erased) << c.shown;
    EXPECT_EQ(w.screen().cellAt(30, 0).color, 2);
    EXPECT_EQ(v.MISS_COUNT, 2);
  }
  // No right/wrong box (the shared mark fills one in colour 1).
  int boxPixels = 0;
  for (int y = 0; y < 33; ++y)
    for (int x = 480; x < 640; ++x) boxPixels += pixel(x, y) == 1 ? 1 : 0;
  EXPECT_EQ(boxPixels, 0);
}

}  // namespace
}  // namespace sora::test
