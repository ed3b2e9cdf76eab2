#pragma once
// What the runs of the first-grade units (KA11, GEN11, KA12, GEN12, KAGEN1) do the same way: the
// exercise number taken apart, the run set up, the checks before each question, and the pupil's
// tries at an answer field. Each unit keeps its own question loop and calls these steps from it.
#include <array>
#include <functional>
#include <string_view>

#include "units/addsub/race_track.h"
#include "units/addsub/timed_run.h"
#include "units/addsub/written_common.h"

namespace sora::units::addsub {

// The message area cleared over 16 cells from (30,0).
void clearMessageArea();

// An answer field and the number that is right in it.
struct AnswerField {
  int right = 0;
  int column = 0;
  int row = 0;
  int width = 2;              // bytes the pupil may type
  bool rightAligned = false;  // digits enter at the right, as under a column ("押上")

  void expect(int answer, int atColumn, int atRow) {
    right = answer;
    column = atColumn;
    row = atRow;
  }
};

// One run of an exercise. A unit's run derives from it (or holds one) and sets it up with begin().
struct DrillRun {
  enum class Outcome { Right, GivenUp, BrokenOff };

  int n = 0;  // the exercise; 33 is the timed run
  int E = 0;  // the exercise index: 8 for caption 1 .. 1 for caption 8
  int L = 0;  // the level, 1 to 4
  int Q = 0;  // questions of the run
  int q = 1;  // the question asked now
  AnswerField field;
  float answeredAt = 0;  // the clock when the last try was confirmed
  TimedRun timed;
  RaceTrack track{TrackLook{}, 0};

  bool timedRun() const { return n == 33; }
  bool onTrack() const { return E == 1 || E == 2; }
  int caption() const { return 9 - E; }

  // The exercise of EXERCISE_NO with `questionCount(n)` questions on a race track of `look`, or
  // `timedQuestions` in the timed run; RUN_MODE cleared. The picture ZU must be there.
  void begin(int (*questionCount)(int), int timedQuestions, const TrackLook& look);

  // Whether question q is asked: not once the timed run's time is up (it ends by `rule`), nor when
  // the time limit has run out, a question was failed off the race track or the race is over. When
  // it is asked, its header is written.
  bool startQuestion(TimedEnd rule = TimedEnd::AlwaysSave);

  // The pupil's tries at the field, until the typed number is right (`rightCue` sounds), the third
  // miss gives the question up with its answer shown, or Esc breaks the run off. `drawTyped` draws
  // each try before it is marked.
  Outcome askUntilRightOrGivenUp(const std::function<void(double typed)>& drawTyped,
                                 void (*rightCue)());
};

}  // namespace sora::units::addsub
