#pragma once
// The booking of a finished run in the pupil's unit record: the run comes in as a plain value, read
// once after the run, so that the booking never depends on what the run, the screens or an earlier
// booking left behind.
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/common.h"
#include "records/layout.h"

namespace sora::records {

// The rows of the booking table: what the end of a run books.
enum class BookingRow {
  TimedRunOver,  // the end of a timed run: study time and best score, neither pass nor failed run
  Request,       // broken off, out of time or any other request: a failed run
  Passed,        // the exercise passed
  NotPassed,     // a failed run
  Nothing,       // nothing booked
};

struct RunBooking {
  BookingRow row = BookingRow::Nothing;
  int pupil = 0;
  int exercise = 0;                // 1..32, 33 for the timed run
  double seconds = 0;              // the run's length, added to the study time
  std::optional<int16_t> newBest;  // the best timed-run score, when this run raised it
};

// What the run changes in the pupil's unit record.
RecordChange recordChange(const RunBooking& run);

// Books the run in the pupil's record of the unit with one locked read-modify-write that applies only
// this run's change to the record as it stands then, so that what another machine or a teacher wrote
// meanwhile is kept. In the "名前有" setting the caller gives `marker`, the pupil of the last save
// since the program started, and the class's marker record is written first, under the lock of the
// pupil's record: the whole class writes it, and no booking waits for another's. Returns the record
// as written. Everyone mode and a row that books nothing open no file and return nothing.
std::optional<UnitRecord> bookRun(const Login& at, std::string_view unitCode, const RunBooking& run,
                                  std::optional<int> marker = std::nullopt);

}  // namespace sora::records
