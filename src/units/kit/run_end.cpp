/*
 * Writes a run's outcome into the shared variables RESULT, NEXT_ACTION and, for a lost race,
 * RUN_MODE. Breaking off sets only the request and leaves RESULT as it stood.
 */
#include "units/kit/run_end.h"

#include "runtime/text.h"
#include "shared/drill.h"

namespace sora::units::kit {

namespace {

constexpr int kEveryone = 77;
const std::string kNoNewBest = "esc";

shared::SharedVars& v() { return shared::vars(); }

}  // namespace

void beginAsPassed() { v().RESULT = shared::kPassed; }

void beginUndecided() { v().RESULT.clear(); }

void leaveUndecided() { v().RESULT.clear(); }

void endPassed() { v().RESULT = shared::kPassed; }

void endPassedUnlessEveryone() {
  if (v().PUPIL_NO != kEveryone) endPassed();
}

void endGivenUp(const std::string& answer) { shared::X0LMT(answer); }

void endNotPassed() { v().RESULT = shared::kNotPassed; }

void endBrokenOff() { v().NEXT_ACTION = rt::kEsc; }

void endRaceLost() {
  v().RUN_MODE = shared::kRunOver;
  v().RESULT = shared::kNotPassed;
}

// Everyone mode returns before the best is touched. Otherwise a count must exceed the best: with a
// best of 10, 12 is stored and saved under each rule, while 10 again is no new best and
// SaveOnNewBest requests "esc".
bool endTimedRun(TimedEnd rule, int count) {
  if (rule == TimedEnd::SaveUnlessEveryone && v().PUPIL_NO == kEveryone) return false;
  const bool newBest = count > v().BEST_RECORD;
  if (newBest) v().BEST_RECORD = static_cast<int16_t>(count);
  const bool save = rule != TimedEnd::SaveOnNewBest || newBest;
  v().NEXT_ACTION = save ? shared::kTimedRunOver : kNoNewBest;
  return newBest;
}

}  // namespace sora::units::kit
