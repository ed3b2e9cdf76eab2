// The own wrong-answer mark: the buzzer, the miss, the hint's word and colour, the cells it clears;
// and the size words of every mark, told only where they are true.
#include <algorithm>
#include <cstdlib>

#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/kit/decimal_answer.h"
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

// Mended: the right value, and a try that is no number (none), are neither larger nor smaller.
TEST_F(OwnHint, SaysLargerOrSmallerByTheTypedValue) {
  struct Case {
    std::optional<double> typed;
    double right;
    const char* shown;
    int erased;
  };
  const Case cases[] = {
      {7, 5, "大きい345678", 6},        {3, 5, "小さい345678", 6},    {-1, 0, "小さい345678", 6},
      {2.35, 2.3, "大きい345678", 6},   {5, 5, "もういちど78", 10}, {std::nullopt, 5, "もういちど78", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed.value_or(-99) << " for " << c.right);
    v.MISS_COUNT = 0;
    leftOver();
    units::kit::markWrongBySize(c.typed, c.right, 3);
    EXPECT_EQ(text(30, 0, 12), c.shown);
    EXPECT_EQ(erasedCells(), c.erased);
    EXPECT_EQ(w.screen().cellAt(30, 0).color, 3);
    EXPECT_EQ(v.MISS_COUNT, 1);
  }
  EXPECT_EQ(soundsOf(kBuzzerMs), 6);
}

// A wrong try typed at a field, right only as the text "1.2": whichever way it is marked (the shared
// mark under HINT_MODE 0, the units' own mark, a typed decimal's), a number above or below 1.2 is
// told so, while a text that is no number and the right value written otherwise are told
// "もういちど", since "大きい" and "小さい" would both be false.
class SizeWords : public UnitTest {};

TEST_F(SizeWords, OnlyANumberOtherThanTheRightOneIsToldItsSize) {
  using units::kit::Answer;
  enum class Mark { Shared, Own, Decimal };
  struct Case {
    const char* keys;
    const char* hint;
  };
  const Case cases[] = {
      {"1.2*", "もういちど"},  // kept as "1.2x": no number
      {"01.2", "もういちど"},  // the right value written otherwise
      {"1.3", "大きい"},
      {"1.1", "小さい"},
  };
  for (const Mark mark : {Mark::Shared, Mark::Own, Mark::Decimal}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "mark " << int(mark) << ", " << c.keys);
      v.MISS_COUNT = 0;
      v.HINT_MODE = 0;
      units::kit::eraseMessageArea();  // a new question's
      Answer a = mark == Mark::Decimal ? units::kit::decimalAnswer(rt::ExactDecimal(12, 1), {units::kit::kTenths})
                                       : units::kit::answerOf(1.2);
      a.read = units::kit::numberField(10, 3, 5);
      a.judging.judge = [](const std::string& t) { return t == "1.2" ? units::kit::Verdict::Right : units::kit::Verdict::Wrong; };
      if (mark == Mark::Own)
        a.marks.markWrong = [](std::optional<double> t) { units::kit::markWrongBySize(t, 1.2); };
      bool typed = false;
      pupil([&](std::optional<Field> f) -> std::string {
        if (!f) return "";
        if (typed) return kEscKey;
        typed = true;
        return std::string(c.keys) + kEnter;
      }, "_");
      EXPECT_EQ(units::kit::askUntilRight(a).outcome, units::kit::Outcome::BrokenOff);
      EXPECT_EQ(v.MISS_COUNT, 1);
      EXPECT_EQ(rt::trim(text(30, 0, 10)), c.hint);
      EXPECT_EQ(v.HINT_MODE, 0);
    }
  }
}

// An answer right at any number a rule takes (a divisor) has no one right number: a wrong try, small
// or large, is told no size.
TEST_F(SizeWords, NoTryIsToldItsSizeWhereNoOneNumberIsRight) {
  for (const char* keys : {"1", "25"}) {
    SCOPED_TRACE(keys);
    v.MISS_COUNT = 0;
    v.HINT_MODE = 0;
    units::kit::eraseMessageArea();
    units::kit::Answer a;
    a.right = units::kit::kNoOneRight;
    a.read = units::kit::numberField(10, 3, 2);
    a.judging.judge = [](const std::string& t) { return 24 % std::max(1, std::atoi(t.c_str())) == 0 && t != "1" ? units::kit::Verdict::Right : units::kit::Verdict::Wrong; };
    bool typed = false;
    pupil([&](std::optional<Field> f) -> std::string {
      if (!f) return "";
      if (typed) return kEscKey;
      typed = true;
      return std::string(keys) + kEnter;
    }, "_");
    EXPECT_EQ(units::kit::askUntilRight(a).outcome, units::kit::Outcome::BrokenOff);
    EXPECT_EQ(v.MISS_COUNT, 1);
    EXPECT_EQ(rt::trim(text(30, 0, 10)), "もういちど");
  }
}

// "もういちど" is wider than a size word: a size word at the next miss leaves nothing of it.
TEST_F(OwnHint, ASizeWordAfterTryAgainLeavesNothingOfIt) {
  units::kit::markWrongBySize(std::nullopt, 2);
  EXPECT_EQ(text(30, 0, 10), "もういちど");
  units::kit::markWrongBySize(3, 2);
  EXPECT_EQ(text(30, 0, 10), "大きい    ");
  int ink = 0;
  for (int y = 0; y < 33; ++y)
    for (int x = 16 * 36; x < 640; ++x) ink += pixel(x, y) != 0 ? 1 : 0;
  EXPECT_EQ(ink, 0);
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
