// PIPO0, PI0, BU0 and TIMER0.
#include <functional>
#include <ostream>

#include "shared_fixture.h"

namespace sora::test {
namespace {

struct CueCase {
  // The name also labels the case in failure output, through operator<<.
  const char* name;
  std::function<void()> cue;
  // Both are in milliseconds: toMs is where playing stops, lengthMs is how long the whole sound
  // is. The click stops at 10 although its sound is kClickMs long, while the buzzer plays to its
  // end.
  int toMs, lengthMs;
};
std::ostream& operator<<(std::ostream& out, const CueCase& c) { return out << c.name; }

class Cue : public SharedTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(Cue, PlaysItsStretchAndWaitsForIt) {
  installCueSounds();
  const CueCase& c = GetParam();
  const double before = clock();
  c.cue();
  ASSERT_EQ(w.host.sounds.size(), 1u);
  EXPECT_EQ(w.host.sounds[0].fromMs, 0);
  EXPECT_EQ(w.host.sounds[0].toMs, c.toMs);
  EXPECT_EQ(w.host.sounds[0].lengthMs, c.lengthMs);
  // The clock counts seconds, so the chime's 400 ms must move it by at least 0.4. The small
  // allowance absorbs floating-point error.
  EXPECT_GE(clock() - before, c.toMs / 1000.0 - 1e-6);
}

TEST_P(Cue, OpensAndClosesItsFileEachTime) {
  installCueSounds();
  GetParam().cue();
  GetParam().cue();
  EXPECT_EQ(w.host.sounds.size(), 2u);
  EXPECT_EQ(w.pf().mci("open c:\\QX\\box\\pi.wav alias wave0"), 0);  // the alias is free again
}

TEST_P(Cue, IsSilentWhenTheFileIsMissing) {
  // The cue sounds are not installed here, which is what makes the file missing.
  const double before = clock();
  GetParam().cue();
  EXPECT_TRUE(w.host.sounds.empty());
  EXPECT_LT(clock() - before, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Cues, Cue,
                         ::testing::Values(CueCase{"chime", shared::PIPO0, 400, kChimeMs},
                                           CueCase{"click", shared::PI0, 10, kClickMs},
                                           CueCase{"buzzer", shared::BU0, kBuzzerMs, kBuzzerMs}));

struct PauseCase {
  double tenths;
  double seconds;  // without a key
};
std::ostream& operator<<(std::ostream& out, const PauseCase& c) { return out << c.tenths; }

class Pause : public SharedTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(Pause, LastsItsTenthsWithoutAKey) {
  const double before = clock();
  shared::TIMER0(GetParam().tenths);
  const double took = clock() - before;
  EXPECT_GE(took, GetParam().seconds - 1e-6);
  // The margin stays below one more tenth for the short cases: 0.1 s allows up to 0.165 s, so a
  // second tenth would fail.
  EXPECT_LT(took, GetParam().seconds * 1.15 + 0.05);  // each look at the keyboard takes a moment
}

// Zero and negative lengths still last one tenth. 2.5 counts as two tenths, since its upper bound
// is 0.28 s.
INSTANTIATE_TEST_SUITE_P(Lengths, Pause,
                         ::testing::Values(PauseCase{20, 2.0}, PauseCase{5, 0.5}, PauseCase{1, 0.1},
                                           PauseCase{0, 0.1}, PauseCase{-3, 0.1},
                                           PauseCase{2.5, 0.2}));

TEST_F(SharedTest, Timer0EndsAtTheNextTenthAfterAKeyAndUsesItUp) {
  // The x ends the pause; the 7 and Enter must stay queued for the IN0 call below.
  w.host.after(0.5).type("x").type("7\r");
  const double before = clock();
  shared::TIMER0(20);
  const double took = clock() - before;
  EXPECT_GE(took, 0.5);
  EXPECT_LT(took, 0.75);
  shared::IN0(1, 1, 2, "");
  EXPECT_EQ(v.ANSWER, "7");
}

TEST_F(SharedTest, Timer0WithAKeyAlreadyWaitingEndsAfterTheFirstTenth) {
  w.host.type("x");
  const double before = clock();
  shared::TIMER0(30);
  // The full pause would be 3 s, so this bound leaves room for a single tenth.
  EXPECT_LT(clock() - before, 0.15);
  EXPECT_TRUE(w.host.scriptEmpty());
}

}  // namespace
}  // namespace sora::test
