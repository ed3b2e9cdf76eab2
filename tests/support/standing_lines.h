// What stands through a unit's pauses when the pause shows no line of its own: the answer just
// judged, the question, the picture a step drew. Such a text shows before the pause (the pupil's
// keys echo it, a mark is drawn over it), so it is measured from its first showing to the first
// screen without it: as long as the unit's pauses after the answer, and not much longer (the
// pupil's keys move the clock on by a moment each). A pause cut short, made twice or two made one
// shows in that time as in a held line's (support/held_lines.h, whose cases these are too).
//
// The header defines the test: the file of a test program that includes held_lines.h includes it
// too and lists its standing texts with INSTANTIATE_TEST_SUITE_P(Units, StandingLine, ...).
#pragma once
#include <algorithm>
#include <optional>
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

// The chime of a right answer sounds 0.4 s of its sound and the program waits for it.
constexpr double kChime = 0.4;
// The buzzer of a wrong try sounds its whole sound, and the program waits for it.
constexpr double kBuzzer = kBuzzerMs / 1000.0;
// What a given-up answer shows stands this long after its unit's own waits, or until a key.
constexpr double kGivenUpStands = 1.5;

// How long `text` stood from its first showing to the first screen without it (or to now).
inline std::optional<double> standing(const ScreenTimes& times, const std::string& text, World& w) {
  const auto& shown = times.shown();
  const auto holds = [&](const ScreenTimes::Shown& s) {
    return std::any_of(s.rows.begin(), s.rows.end(), [&](const std::string& r) { return r.find(text) != std::string::npos; });
  };
  const auto first = std::find_if(shown.begin(), shown.end(), holds);
  if (first == shown.end()) return std::nullopt;
  const auto gone = std::find_if_not(first, shown.end(), holds);
  return (gone == shown.end() ? w.host.elapsed() : gone->at) - first->at;
}

// Holds how long the case's text stood (none: it never showed) to its unit's pauses.
inline void expectStoodItsPauses(const HeldCase& c, std::optional<double> stood) {
  ASSERT_TRUE(stood) << c.text << " never showed";
  EXPECT_GE(*stood, c.seconds - 0.001) << c.text << " stood too briefly";
  EXPECT_LE(*stood, c.seconds * kLooksAtTheKeyboard + kDrawing)
      << c.text << " stood too long: the screen after it came with it, or a pause was made twice";
}

class StandingLine : public UnitTest, public ::testing::WithParamInterface<HeldCase> {};
// A subject whose pauses all hold a line of their own lists no standing text.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StandingLine);

TEST_P(StandingLine, StandsThroughItsPauses) {
  const HeldCase& c = GetParam();
  seed(7);
  ScreenTimes times(w);
  AnswerPupil pupil(w, c.plan, c.lastAnswer);
  prepareRun(c.code, c.exercise);
  run();
  expectStoodItsPauses(c, standing(times, c.text, w));
}

// Misses at answer n until the question is given up.
std::map<int, AnswerPlay> givingUp(int answer) { return {{answer, {AnswerPlay::kGiveUp}}}; }

}  // namespace
}  // namespace sora::test
