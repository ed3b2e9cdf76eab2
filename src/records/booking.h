#pragma once
// A finished run as the shell hands it to the records: a plain value, read once after the run, so
// that the booking never depends on what the run, the screens or an earlier booking left in the
// shared state.
#include <cstdint>
#include <optional>
#include <string>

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
  int rightCells = 0;              // RIGHT_COUNT: the cells a grid run answered right
  // The multiplication marks when the run began and as the run left them (JYOU31).
  std::string marksBefore;
  std::string marks;
};

// What the run changes in the pupil's unit record.
RecordChange recordChange(const RunBooking& run);

// Books the run in the pupil's unit record with one locked read-modify-write that applies only this
// run's change to the record as it stands then, so that what another machine or a teacher wrote
// meanwhile is kept; in the "名前有" setting the class's marker record is written first. Returns the
// record as written. Everyone mode and a row that books nothing write nothing and return nothing.
std::optional<UnitRecord> bookRun(const RunBooking& run);

}  // namespace sora::records
