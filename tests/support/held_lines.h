// The lines and pictures a unit holds for the pupil to read, measured on the test clock: a remark,
// a check line, a word that drops a question, the facts to practise, each stands as long as its
// unit's pauses say (a TIMER0 of n tenths, a plain wait, a cue that sounds meanwhile) before the
// screen changes; a pause cut short shows it too briefly, and two pauses made as one show the first
// line together with the next. The pupil learns each answer from the answer loop and types it right,
// missing where the case says; he types nothing while a line is held, so no key cuts a pause short.
// What is held and for how long is each unit's own, as its rules give it; that no two sounds are
// heard as one is held for every unit by the every-unit test.
//
// The header defines the test itself: one file of a test program includes it and lists that
// program's lines with INSTANTIATE_TEST_SUITE_P(Units, HeldLine, ...).
#pragma once
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "support/waits.h"

namespace sora::test {
namespace {

struct HeldCase {
  const char* name;
  const char* code;
  int exercise;
  std::map<int, AnswerPlay> plan;  // the misses before the line shows
  int lastAnswer;                  // he breaks the run off after it (0: he plays the run out)
  const char* text;                // a text of the line, as a row shows it
  double seconds;                  // the unit's pauses from the line's showing to the next drawing
  // Pictures are drawn beside the line while it stands (a try's picture, a mark): it is measured
  // from its showing until a screen no longer shows it.
  bool throughPictures = false;
};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

// A TIMER0 of n tenths takes a little longer on the test clock than n tenths: each tenth ends with
// a look at the keyboard, which moves the clock on too.
constexpr double kLooksAtTheKeyboard = 1.15;
constexpr double kDrawing = 0.1;

class HeldLine : public UnitTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldLine, StandsAsLongAsItsPausesSay) {
  const HeldCase& c = GetParam();
  seed(7);
  ScreenTimes times(w);
  AnswerPupil pupil(w, c.plan, c.lastAnswer);
  prepareRun(c.code, c.exercise);
  run();
  const std::optional<ScreenTimes::Held> held =
      c.throughPictures ? times.firstStanding(c.text) : times.firstHolding(c.text);
  ASSERT_TRUE(held) << c.text << " never showed";
  EXPECT_GE(held->seconds, c.seconds - 0.001) << c.text << " stood too briefly";
  EXPECT_LE(held->seconds, c.seconds * kLooksAtTheKeyboard + kDrawing)
      << c.text << " stood too long: the screen after it came with it, or its pause was made twice";
}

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
// The line is measured until a screen no longer shows it.
constexpr bool kThroughPictures = true;

}  // namespace
}  // namespace sora::test
