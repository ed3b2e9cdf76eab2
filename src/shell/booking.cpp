// The run of one exercise and what follows it: the elapsed time, the end screen, the booking in the
// pupil's records and the pauses before the pupil-number prompt comes back.
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "records/diagnosis.h"
#include "records/gridtiming.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "shared/sounds.h"
#include "shared/timing.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/dispatch.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;

namespace {

constexpr float kPastMidnightSeconds = 60;
constexpr float kEveryoneRequestBase = 600;
constexpr double kClosingPause = 10;  // tenths of a second

shared::SharedVars& v() { return shared::vars(); }
bool everyone() { return v().PUPIL_NO == kEveryone; }

void measureElapsed() {
  records::Session& session = records::session();
  session.ELAPSED = shared::wholeSeconds() - v().START_TIME;
  if (session.ELAPSED < 0) session.ELAPSED = kPastMidnightSeconds;
}

// A booking leaves the record state as written, but the ring of stars counts the exercises passed
// before this run, as the record held them when it was loaded.
void keepingPassedCount(void (*booking)()) {
  records::Session& session = records::session();
  const int16_t passedBefore = session.PASSED_COUNT;
  booking();
  session.PASSED_COUNT = passedBefore;
}

// The end of a timed run: its request, or no request at all from a timed run that ended before its
// time. It keeps the study time and the best score and is neither a pass nor a failed run, since
// the pass flags have no exercise 33.
bool timedRunOver() {
  const std::string& request = v().NEXT_ACTION;
  return request == shared::kTimedRunOver ||
         (request.empty() && records::session().LAST_EXERCISE_NO == kTimedRun);
}

// Rows with a request: the timed run's end, or a run broken off or out of time.
void bookRequest() {
  if (timedRunOver()) {
    FAIL0();
    if (!everyone()) keepingPassedCount(records::RFSAVE0);
    pf().wait(3);
  } else if (!everyone()) {
    keepingPassedCount(records::RFMISS0);
  }
  if (everyone()) shellState().TIME_BASE = kEveryoneRequestBase;
}

// Rows without a request: the result decides.
void bookResult() {
  const std::string& result = v().RESULT;
  if (result == shared::kPassed) {
    if (!everyone()) keepingPassedCount(records::RFPASS0);
    PASS0();
    if (gridUnit()) records::TIMINGSAVE0();
  } else if (result == shared::kNotPassed) {
    if (gridUnit() || !everyone()) FAIL0();
    if (!everyone()) keepingPassedCount(records::RFMISS0);
  }
  if (records::session().CUR_UNIT_CODE == "JYOU31") records::DIAGSAVE0();
  if (!everyone()) shared::TIMER0(kClosingPause);
}

}  // namespace

Place runAndBookStep() {
  dispatchRun();
  return bookRunStep();
}

Place bookRunStep() {
  v().RUN_MODE.clear();
  measureElapsed();
  if (!v().NEXT_ACTION.empty() || timedRunOver())
    bookRequest();
  else
    bookResult();
  if (v().NEXT_ACTION != platform::key::kEscStr) shared::TIMER0(kClosingPause);
  if (shellState().INDIVIDUAL != 1) v().PUPIL_NO = 0;
  return Place::Start;
}

}  // namespace sora::shell
