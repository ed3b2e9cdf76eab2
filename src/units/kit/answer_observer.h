#pragma once
// What the kit lets a test see of a run as it goes (the test that plays every unit, a pupil who
// learns each answer from the loop): one observer, which the test installs and uninstalls after it.
// The kit tells it; so does a loop of its own that takes its answers as the kit's answer loop does
// (the grid's cells), so that the observer sees the same moments.
#include <vector>

#include "units/kit/answer_loop.h"

namespace sora::units::kit {

// What the answer loop lets the observer see: an answer asked; each try before it is read, once its
// input has taken it, once it is shown (showTyped) and once its value is marked (markTyped); a try
// judged right, before its cue; a wrong try once it is marked and the unit's onWrong drew; the
// give-up once its answer stands; a key that a step waits for before it asks (awaitingKey).
enum class AnswerMoment { Asked, Try, Taken, Typed, Marked, Right, Missed, GivenUp, KeyAwaited };

class AnswerObserver {
public:
  virtual ~AnswerObserver() = default;
  // A moment of an answer; at KeyAwaited the key is the typedRight of an answer of its own.
  virtual void moment(AnswerMoment, const Answer&) {}
  // A question begins, as its frame says (questionBegins).
  virtual void questionBegins(const QuestionAt&) {}
  // A step's own hint is drawn (drawStepHint): begun (true) and done (false).
  virtual void stepHint(bool /*begins*/, HintStands) {}
  // A drawing to stand is drawn (drawStanding), with the texts it writes: begun and done.
  virtual void standingDrawing(bool /*begins*/, const std::vector<StandingText>&) {}
  // The tries' pictures are put back at the right answer (try_pictures.h), before the right try's
  // picture is drawn again: begun and done.
  virtual void picturesPutBack(bool /*begins*/) {}
};

// `observer` is told from now on, in place of the one installed before; uninstalled, none is.
void installObserver(AnswerObserver& observer);
void uninstallObserver();
// The observer installed; nullptr where none is.
AnswerObserver* installedObserver();

// Tells the observer installed, if any, a moment of `answer`.
void tellObserver(AnswerMoment moment, const Answer& answer);

}  // namespace sora::units::kit
