// The run of one exercise and what follows it: the elapsed time, the end screen, the booking in the
// pupil's records and the pauses before the pupil-number prompt comes back.
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "records/booking.h"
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
using records::BookingRow;
using records::RunBooking;

namespace {

constexpr float kPastMidnightSeconds = 60;
constexpr float kEveryoneRequestBase = 600;
constexpr double kClosingPause = 10;  // tenths of a second

shared::SharedVars& v() { return shared::vars(); }
bool everyone() { return v().PUPIL_NO == kEveryone; }

// The exercise of the run, and what the pupil's records held as it began, so that the booking can
// tell what the run itself changed.
struct RunStart {
  int exercise = 0;
  int16_t best = 0;
  std::string marks;
  int16_t passed = 0;  // exercises passed before the run, as the pass screen's ring counts them
};

// Noted as the run begins, read by the booking after it.
RunStart g_start;

void measureElapsed() {
  records::Session& session = records::session();
  session.ELAPSED = shared::wholeSeconds() - v().START_TIME;
  if (session.ELAPSED < 0) session.ELAPSED = kPastMidnightSeconds;
}

// The row of the booking table for what the run left.
BookingRow bookingRow(const std::string& request, const std::string& result, int exercise) {
  if (request == shared::kTimedRunOver) return BookingRow::TimedRunOver;
  if (!request.empty()) return BookingRow::Request;
  // A timed run that left no request: every question answered before its minute is its end all
  // the same, since the pass flags have no exercise 33; a unit that ends it on misses leaves "不",
  // a failed run, and no result books nothing.
  if (result == shared::kPassed)
    return exercise == kTimedRun ? BookingRow::TimedRunOver : BookingRow::Passed;
  if (result == shared::kNotPassed) return BookingRow::NotPassed;
  return BookingRow::Nothing;
}

RunBooking runBooking(const RunStart& start) {
  RunBooking run;
  run.row = bookingRow(v().NEXT_ACTION, v().RESULT, start.exercise);
  run.pupil = v().PUPIL_NO;
  run.exercise = start.exercise;
  run.seconds = records::session().ELAPSED;
  if (v().BEST_RECORD > start.best) run.newBest = v().BEST_RECORD;
  run.rightCells = v().RIGHT_COUNT;
  run.marksBefore = start.marks;
  run.marks = v().TABLE_MARKS;
  return run;
}

// The pupil's unit record, and the session holding it as written.
void book(const RunBooking& run) {
  if (const auto written = records::bookRun(run)) records::setSessionRecord(*written);
}

// The end screen and the booking of the row, in the order the pupil sees them.
void bookRow(const RunBooking& run, const RunStart& start) {
  switch (run.row) {
    case BookingRow::TimedRunOver:
      FAIL0();
      book(run);
      pf().wait(3);
      break;
    case BookingRow::Request:
      book(run);
      break;
    case BookingRow::Passed:
      book(run);
      PASS0(start.passed);
      if (gridUnit()) records::TIMINGSAVE0(run);
      break;
    case BookingRow::NotPassed:
      if (gridUnit() || !everyone()) FAIL0();
      book(run);
      break;
    case BookingRow::Nothing:
      break;
  }
}

bool withRequest(BookingRow row) { return row == BookingRow::TimedRunOver || row == BookingRow::Request; }

}  // namespace

void noteRunStart() {
  g_start = {v().EXERCISE_NO, v().BEST_RECORD, v().TABLE_MARKS, records::session().PASSED_COUNT};
}

Place runAndBookStep() {
  noteRunStart();
  dispatchRun();
  return bookRunStep();
}

Place bookRunStep() {
  const RunStart& start = g_start;
  v().RUN_MODE.clear();
  measureElapsed();
  const RunBooking run = runBooking(start);
  bookRow(run, start);
  if (withRequest(run.row)) {
    if (everyone()) shellState().TIME_BASE = kEveryoneRequestBase;
  } else {
    if (records::session().CUR_UNIT_CODE == "JYOU31") records::DIAGSAVE0(run);
    if (!everyone()) shared::TIMER0(kClosingPause);
  }
  if (v().NEXT_ACTION != platform::key::kEscStr) shared::TIMER0(kClosingPause);
  if (shellState().INDIVIDUAL != 1) v().PUPIL_NO = 0;
  return Place::Start;
}

}  // namespace sora::shell
