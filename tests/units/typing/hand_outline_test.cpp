// The hand outline of the one-handed kana units moves with every key of another place; what it drew
// for the keys before must not outlive it. After several keys, the rows below the keyboard's wiped
// band (463 to the canvas's foot) hold what a clean redraw of the same key shows: the same run, with
// those rows wiped just before the key before.
#include <QImage>
#include <ostream>
#include <string>

#include "support/unit_harness.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

constexpr int kBelowBand = 463;
// The right key at which the rows are looked at, after hand moves on both rows of the keyboard.
constexpr int kLookedAt = 11;

struct OutlineCase {
  std::string code;
  int exercise;
  std::string (*key)(const platform::Canvas&, Field);
  bool missFirst;  // the outline shows only after a miss: each kana's row key is missed once first
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.code; }

class HandOutline : public TypingTest, public ::testing::WithParamInterface<OutlineCase> {
protected:
  // The rows from 463 down just before right key kLookedAt is typed; with `cleanSlate` they are
  // wiped just before the key before it.
  QImage belowTheBand(bool cleanSlate) {
    const OutlineCase& c = GetParam();
    seed(5);
    int right = 0, missedAt = 0;
    QImage rows;
    typist([&](Field cursor) -> std::string {
      const int n = right + 1;
      if (c.missFirst && n % 2 == 1 && missedAt != n) {
        missedAt = n;
        return "@";
      }
      if (n == kLookedAt) {
        const QImage& all = screen().image();
        rows = all.copy(0, kBelowBand, all.width(), all.height() - kBelowBand);
        return kEscKey;
      }
      if (cleanSlate && n == kLookedAt - 1) screen().box(0, kBelowBand, 799, 599, 0, platform::kSameAsEdge);
      ++right;
      return c.key(screen(), cursor);
    });
    play(c.code, c.exercise);
    EXPECT_EQ(v.NEXT_ACTION, kEscKey) << "the run reached key " << kLookedAt;
    return rows;
  }
};

TEST_P(HandOutline, LeavesNothingBelowTheKeyboardOfTheKeysBefore) {
  const QImage afterMoves = belowTheBand(false);
  const QImage clean = belowTheBand(true);
  ASSERT_FALSE(clean.isNull());
  int differing = 0;
  for (int y = 0; y < clean.height(); ++y)
    for (int x = 0; x < clean.width(); ++x) differing += afterMoves.pixel(x, y) != clean.pixel(x, y);
  EXPECT_EQ(differing, 0) << "pixels below row 462 that a clean redraw does not show";
  if (HasFailure()) w.keepScreen("hand-outline-" + GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(KanaUnits, HandOutline,
                         ::testing::Values(OutlineCase{"SHIP31", 5, kanaLessonKey, false},
                                           OutlineCase{"SHIP32", 21, kanaLessonKey, false},
                                           OutlineCase{"SHIP41", 21, kanaItemKey, false},
                                           OutlineCase{"SHIP42", 21, kanaTestKey, true}),
                         [](const auto& info) { return info.param.code; });

}  // namespace
}  // namespace sora::test
