// The lines and pictures a unit holds for the pupil to read, measured on the test clock: a remark,
// a check line, a word that drops a question, the facts to practise, each stands as long as its
// unit's pauses say (a TIMER0 of n tenths, a plain wait, a cue that sounds meanwhile) before the
// screen changes; a pause cut short shows it too briefly, and two pauses made as one show the first
// line together with the next. The pupil learns each answer from the answer loop and types it right,
// missing where the case says; he types nothing while a line is held, so no key cuts a pause short.
// What is held and for how long is each unit's own, as its rules give it; that no two sounds are
// heard as one is held for every unit by the every-unit test.
//
// The header defines the tests themselves: one file of a test program includes it and lists that
// program's lines with INSTANTIATE_TEST_SUITE_P(Units, HeldLine, ...), and its pictures built in
// stages with INSTANTIATE_TEST_SUITE_P(Units, HeldStages, ...).
#pragma once
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "support/waits.h"

namespace sora::test {
namespace {

// What stands through the pauses: the first screen with the case's text on it; or, where pictures are
// drawn beside the line while it stands (a try's picture, a mark), the line from its first showing
// until a screen no longer shows it; or, for a pause that holds no line of its own, the screen just
// before the text first shows (the next question's header); or, for the pauses that end a run, the
// last screen, until the run ended.
enum class Measured { Holding, Standing, Before, Last };

struct HeldCase {
  const char* name;
  const char* code;
  int exercise;
  std::map<int, AnswerPlay> plan;  // the misses before the line shows
  int lastAnswer;                  // he breaks the run off after it (0: he plays the run out)
  const char* text;                // a text of the line, as a row shows it
  double seconds;                  // the unit's pauses from the line's showing to the next drawing
  Measured measured = Measured::Holding;
  int pupil = 12;  // his number (77 runs a unit as a demonstration to everyone)
};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

// A TIMER0 of n tenths takes a little longer on the test clock than n tenths: each tenth ends with
// a look at the keyboard, which moves the clock on too.
constexpr double kLooksAtTheKeyboard = 1.15;
constexpr double kDrawing = 0.1;

class HeldLine : public UnitTest, public ::testing::WithParamInterface<HeldCase> {};

// Holds how long the case's line stood (none: it never showed) to its unit's pauses.
inline void expectStoodItsPauses(const HeldCase& c, const std::optional<ScreenTimes::Held>& held,
                                 const std::string& line) {
  ASSERT_TRUE(held) << line << " never showed";
  EXPECT_GE(held->seconds, c.seconds - 0.001) << line << " stood too briefly";
  EXPECT_LE(held->seconds, c.seconds * kLooksAtTheKeyboard + kDrawing)
      << line << " stood too long: the screen after it came with it, or its pause was made twice";
}

TEST_P(HeldLine, StandsAsLongAsItsPausesSay) {
  const HeldCase& c = GetParam();
  seed(7);
  ScreenTimes times(w);
  AnswerPupil pupil(w, c.plan, c.lastAnswer);
  prepareRun(c.code, c.exercise, c.pupil);
  run();
  const bool before = c.measured == Measured::Before;
  const std::optional<ScreenTimes::Held> held = before                             ? times.heldBefore(c.text)
                                                : c.measured == Measured::Last     ? times.lastHeld()
                                                : c.measured == Measured::Standing ? times.firstStanding(c.text)
                                                                                   : times.firstHolding(c.text);
  const std::string line = before ? std::string("the screen before ") + c.text
                           : c.measured == Measured::Last ? std::string("the run's last screen")
                                                          : std::string(c.text);
  expectStoodItsPauses(c, held, line);
}

// A picture built in stages with a pause after each (a scene, a carry, counters boxed): how long each
// of the screens before the one with the case's text stood, the earliest first. A pause cut short
// shows its stage too briefly; two pauses made one show one stage too long and the other not at all.
struct StagesCase {
  const char* name;
  const char* code;
  int exercise;
  int lastAnswer;               // he breaks the run off after it
  const char* text;             // a text of the screen the stages lead to
  std::vector<double> seconds;  // each stage's pauses, the earliest first
};
void PrintTo(const StagesCase& c, std::ostream* os) { *os << c.name; }

class HeldStages : public UnitTest, public ::testing::WithParamInterface<StagesCase> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HeldStages);

TEST_P(HeldStages, EachStandsAsLongAsItsPauseSays) {
  const StagesCase& c = GetParam();
  seed(7);
  ScreenTimes times(w);
  AnswerPupil pupil(w, {}, c.lastAnswer);
  prepareRun(c.code, c.exercise);
  run();
  const std::vector<ScreenTimes::Held> stages = times.stagesBefore(c.text, c.seconds.size());
  ASSERT_EQ(stages.size(), c.seconds.size()) << c.text << " never showed, or after fewer screens";
  for (size_t i = 0; i < stages.size(); ++i) {
    EXPECT_GE(stages[i].seconds, c.seconds[i] - 0.001) << "stage " << i + 1 << " stood too briefly";
    EXPECT_LE(stages[i].seconds, c.seconds[i] * kLooksAtTheKeyboard + kDrawing) << "stage " << i + 1 << " stood too long";
  }
}

// The header of the second question: what follows the pauses that end the first.
constexpr const char* kSecondQuestion = "]2/";

// Whether a key ends a unit's pause: the run played as the held lines' test plays it, the pupil
// pressing a key the first time `text` shows; how long the line stood (none: it never showed).
class KeyedLine : public UnitTest {
protected:
  std::optional<double> standsWithAKey(const char* code, int exercise, std::map<int, AnswerPlay> plan,
                                       int lastAnswer, const std::string& text) {
    seed(7);
    ScreenTimes times(w);
    AnswerPupil pupil(w, std::move(plan), lastAnswer);
    KeyWhenShown impatient(w, text, ' ');
    prepareRun(code, exercise);
    run();
    const std::optional<ScreenTimes::Held> held = times.firstHolding(text);
    if (!impatient.pressed() || !held) return std::nullopt;
    return held->seconds;
  }
};

// Misses at answer n until the question is given up or dropped.
std::map<int, AnswerPlay> missing(int answer, int misses) { return {{answer, {misses}}}; }
// Misses at answer n until the question is given up.
std::map<int, AnswerPlay> givenUp(int answer) { return missing(answer, AnswerPlay::kGiveUp); }

// The chime of a right answer; what an answer given up stands before the question moves on: the
// give-up's own wait of 0.4 s and the hold of 1.5 s the kit gives every answer given up.
constexpr double kChime = 0.4;
constexpr double kGivenUpHold = 1.5;
constexpr double kGivenUp = 0.4 + kGivenUpHold;
// The buzzer of a wrong try sounds its whole sound, and the program waits for it.
constexpr double kBuzzer = kBuzzerMs / 1000.0;
// The line is measured until a screen no longer shows it.
constexpr Measured kThroughPictures = Measured::Standing;
// Texts that stand through pauses with no line of their own (the answer just judged, the question,
// the picture a step drew): each shows before its pause, as the pupil's keys echo it or a mark is
// drawn over it, and is measured until a screen no longer shows it.
inline std::vector<HeldCase> throughPictures(std::vector<HeldCase> cases) {
  for (HeldCase& c : cases) c.measured = Measured::Standing;
  return cases;
}

}  // namespace
}  // namespace sora::test
