#pragma once
// How a run ends. What a run leaves for the shell lies in RESULT ("合" passed, "不" not passed) and
// NEXT_ACTION (a request: Esc, "END9", "RF0S", "esc"); in a unit only these helpers write them, so
// that every unit ends its runs the same way. The shared time check and the give-up of the shared
// marking routines write them too, as their own rules say.
#include <string>

namespace sora::units::kit {

// A run begins as passed, with no request.
void beginAsPassed();
// A run that is decided only at its end or by its clock begins with no result (a grid run).
void beginUndecided();
// A timed run's result is left open again after each of its questions (a question given up set
// "不"): the run is booked by its request.
void leaveUndecided();
// The run reached its end: passed, also where a question given up on the way did not end it.
void endPassed();
// The same, but in everyone mode (pupil 77) the result stays undecided: nothing to book and no end
// screen.
void endPassedUnlessEveryone();
// The question is given up at its last allowed miss: "答は" with `answer` (" まちがい " for an empty
// one) and RESULT "不".
void endGivenUp(const std::string& answer);
// The question is given up with its answer shown by the unit's own marks: RESULT "不".
void endNotPassed();
// The pupil pressed Esc.
void endBrokenOff();
// A race's bar has run out: RUN_MODE "終", RESULT "不".
void endRaceLost();

// How a timed run's end is booked.
enum class TimedEnd {
  AlwaysSave,          // "RF0S": the shell saves the study time and the best count
  SaveOnNewBest,       // "RF0S" on a new best, otherwise "esc" (booked as a failed run)
  SaveUnlessEveryone,  // as AlwaysSave, but pupil 77 keeps no best and leaves the request as it is
};
// The end of a timed run with `count` right answers: BEST_RECORD raised to the count when that is
// higher, and the request `rule` asks for. True when the count was a new best.
bool endTimedRun(TimedEnd rule, int count);

}  // namespace sora::units::kit
