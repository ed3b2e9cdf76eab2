// The run of one exercise and what follows it: the elapsed time, the end screen, the booking in the
// pupil's records and the pauses before the pupil-number prompt comes back.
#include "shell/booking.h"

#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "records/diagnosis.h"
#include "records/gridtiming.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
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

namespace {

constexpr float kPastMidnightSeconds = 60;
constexpr float kEveryoneRequestBase = 600;
constexpr double kClosingPause = 10;  // tenths of a second
inline const std::string kNamesOn = "名前有";

shared::SharedVars& v() { return shared::vars(); }
bool everyone() { return v().PUPIL_NO == kEveryone; }

// The clock at the run's end minus START_TIME; a run past midnight counts as a minute.
float measureElapsed() {
  const float seconds = shared::wholeSeconds() - v().START_TIME;
  return seconds < 0 ? kPastMidnightSeconds : seconds;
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

// The end screen and the booking of the row, in the order the pupil sees them. Pupil 77 books
// nothing.
void bookRow(BookingRow row, const FinishedRun& run, const RunStart& start) {
  switch (row) {
    case BookingRow::TimedRunOver:
      FAIL0(run.seconds());
      if (!everyone()) run.RFSAVE0();
      pf().wait(3);
      break;
    case BookingRow::Request:
      if (!everyone()) run.RFMISS0();
      break;
    case BookingRow::Passed:
      if (!everyone()) run.RFPASS0();
      PASS0(run.seconds(), start.passed);
      if (gridUnit()) run.TIMINGSAVE0();
      break;
    case BookingRow::NotPassed:
      if (gridUnit() || !everyone()) FAIL0(run.seconds());
      if (!everyone()) run.RFMISS0();
      break;
    case BookingRow::Nothing:
      break;
  }
}

bool withRequest(BookingRow row) { return row == BookingRow::TimedRunOver || row == BookingRow::Request; }

}  // namespace

RunStart noteRunStart() {
  return {v().EXERCISE_NO, v().BEST_RECORD, v().TABLE_MARKS, records::session().PASSED_COUNT};
}

FinishedRun::FinishedRun(const RunStart& start, float seconds)
    : start_(start),
      seconds_(seconds),
      pupil_(v().PUPIL_NO),
      best_(v().BEST_RECORD),
      rightCells_(v().RIGHT_COUNT),
      marks_(v().TABLE_MARKS) {}

void FinishedRun::RFPASS0() const { book(BookingRow::Passed); }

void FinishedRun::RFMISS0() const { book(BookingRow::NotPassed); }

void FinishedRun::RFSAVE0() const { book(BookingRow::TimedRunOver); }

void FinishedRun::book(BookingRow row) const {
  records::RunBooking run;
  run.row = row;
  run.pupil = pupil_;
  run.exercise = start_.exercise;
  run.seconds = seconds_;
  if (best_ > start_.best) run.newBest = best_;
  records::Session& s = records::session();
  if (pupil_ == kEveryone) {
    records_wait::setSessionRecord(
        records::applyBooking(records_wait::sessionRecord(), records::recordChange(run)));
  } else {
    const std::optional<int> marker =
        s.NAMES_SETTING == kNamesOn ? std::optional<int>(s.LAST_SAVED_NO) : std::nullopt;
    std::optional<records::UnitRecord> written;
    recorded(
        [&] {
          written = records_wait::awayFromTheScreen(
              [at = records_wait::openingUnitRecords(), code = s.CUR_UNIT_CODE, run, marker] {
                return records::bookRun(at, code, run, marker);
              });
        },
        records_wait::kRunNotRecorded);
    if (written) {
      s.LAST_SAVED_NO = pupil_;
      records_wait::setSessionRecord(*written);
    }
  }
  records_wait::RFENCODE0();
}

bool FinishedRun::recorded(const std::function<void()>& write, std::string_view ifGivenUp) const {
  if (!givenUp_) givenUp_ = !records_wait::whenRecordsFree(write, ifGivenUp);
  return !givenUp_;
}

void FinishedRun::TIMINGSAVE0() const {
  const int slot = start_.exercise;
  if (pupil_ == kEveryone || slot < 1 || slot > records::kTimingRecordLength) return;
  const double seconds = records::runSeconds(shared::wholeSeconds(), v().START_TIME);
  const double time = records::gridTime(seconds, rightCells_);
  records::Session& s = records::session();
  s.GRID_TIMES[static_cast<size_t>(slot)] = static_cast<float>(time);
  recorded(
      [&] {
        records_wait::awayFromTheScreen(
            [at = records_wait::sessionLogin(), code = s.CUR_UNIT_CODE, pupil = pupil_, slot, time] {
              records::storeTime(at, code, pupil, slot, time);
            });
      },
      records_wait::kTimeNotRecorded);
}

void FinishedRun::DIAGSAVE0() const {
  if (start_.exercise == kTimedRun || pupil_ == kEveryone) return;
  recorded(
      [&] {
        v().TABLE_MARKS = records_wait::awayFromTheScreen([at = records_wait::sessionLogin(), pupil = pupil_,
                                                             before = start_.marks, marks = marks_,
                                                             passes = records::session().PASS_COUNT] {
                            return records::addDiagnosis(at, pupil, before, marks, passes);
                          }).marks;
      },
      records_wait::kMissesNotRecorded);
}

Place runAndBookStep() {
  const RunStart start = noteRunStart();
  dispatchRun();
  return bookRunStep(start);
}

Place bookRunStep(const RunStart& start) {
  v().RUN_MODE.clear();
  const FinishedRun run(start, measureElapsed());
  const BookingRow row = bookingRow(v().NEXT_ACTION, v().RESULT, start.exercise);
  bookRow(row, run, start);
  if (withRequest(row)) {
    if (everyone()) shellState().TIME_BASE = kEveryoneRequestBase;
  } else {
    if (records::session().CUR_UNIT_CODE == "JYOU31") run.DIAGSAVE0();
    if (!everyone()) shared::TIMER0(kClosingPause);
  }
  if (v().NEXT_ACTION != platform::key::kEscStr) shared::TIMER0(kClosingPause);
  if (shellState().INDIVIDUAL != 1) v().PUPIL_NO = 0;
  return Place::Start;
}

}  // namespace sora::shell
