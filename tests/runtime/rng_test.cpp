// The random generator: determinism where the drills rely on it, and an even spread of the digits
// that the question orders are built from.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "runtime/number.h"
#include "runtime/rng.h"

namespace sora::rt {
namespace {

TEST(Rng, DrawsLieInTheHalfOpenUnitInterval) {
  Rng r(12345);
  for (int i = 0; i < 100000; ++i) {
    float x = r.rnd();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
  }
}

TEST(Rng, ZeroRepeatsTheLastDraw) {
  Rng r;
  float a = r.rnd(1);
  EXPECT_EQ(r.rnd(0), a);
  EXPECT_EQ(r.rnd(0), a);
  float b = r.rnd(5);
  EXPECT_NE(a, b);
  EXPECT_EQ(r.rnd(0), b);
}

TEST(Rng, NegativeArgumentRestartsTheSameWayWhateverCameBefore) {
  Rng a(1), b(999);
  b.rnd();
  b.mix(77);
  float first = a.rnd(-3);
  EXPECT_EQ(b.rnd(-3), first);
  EXPECT_EQ(a.rnd(), b.rnd());  // and the sequence after it too
  EXPECT_EQ(a.rnd(-3), first);
  EXPECT_NE(a.rnd(-4), first);
  Rng c;
  c.reseed(-3);
  EXPECT_EQ(c.rnd(), first);
}

TEST(Rng, NearNegativeArgumentsGiveUnrelatedValues) {
  std::set<float> values;
  for (int k = 1; k <= 100; ++k) values.insert(Rng().rnd(-k));
  EXPECT_EQ(values.size(), 100u);
}

TEST(Rng, MixingTheSameSecondTwiceDoesNotRepeatADraw) {
  Rng r(42);
  r.mix(36000);
  float first = r.rnd();
  r.mix(36000);
  EXPECT_NE(r.rnd(), first);
}

TEST(Rng, MixChangesTheStateWithoutRestarting) {
  Rng a(7), b(7);
  a.mix(1);
  EXPECT_NE(a.state(), b.state());
  EXPECT_NE(a.rnd(), b.rnd());
}

TEST(Rng, EveryDigitOfTheNumberTextIsEvenlySpread) {
  // The question orders use the six digits after " ." of a draw's number text (missing digits
  // count as 0); each digit value should come up about a tenth of the time at every position.
  constexpr int kDraws = 20000;
  std::array<std::array<int, 10>, 6> counts{};
  Rng r(2024);
  for (int i = 0; i < kDraws; ++i) {
    std::string text = drawText(r.rnd());
    for (size_t p = 0; p < 6; ++p) {
      char c = p + 2 < text.size() ? text[p + 2] : '0';
      int digit = (c >= '0' && c <= '9') ? c - '0' : 0;
      ++counts[p][static_cast<size_t>(digit)];
    }
  }
  for (size_t p = 0; p < 6; ++p)
    for (int d = 0; d < 10; ++d)
      EXPECT_NEAR(counts[p][static_cast<size_t>(d)], kDraws / 10, kDraws / 40)
          << "digit " << d << " at position " << p + 1;
}

}  // namespace
}  // namespace sora::rt
