#pragma once
// The booking of a run: what the pupil's records held as it began, and the run as it ended, booked
// by the routines of the booking table. The program's booking step and the tests book through the
// same routines.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "records/booking.h"
#include "shell/place.h"

namespace sora::shell {

// The exercise of the run, and what the pupil's records held as it began, so that the booking can
// tell what the run itself changed.
struct RunStart {
  int exercise = 0;
  int16_t best = 0;
  std::string marks;
  int16_t passed = 0;  // exercises passed before the run, as the pass screen's ring counts them
};
// Taken as the run begins.
RunStart noteRunStart();

// A run that has ended: how it began, the seconds it took, and what it left in the shared
// variables, read once as it ends. Its routines are those of the booking table; each books this
// run, whatever the screens after it change. A record that another machine keeps is waited for
// (records_wait::whenRecordsFree); once the pupil gives that up, the screen says the run was not
// recorded (or, after the run was, that its time or its misses were not), and the routines after it
// write nothing more of the run.
class FinishedRun {
public:
  FinishedRun(const RunStart& start, float seconds);

  float seconds() const { return seconds_; }

  // A pass of the run's exercise (1..32). The pupil's record as written becomes the session's.
  void RFPASS0() const;
  // A failed run.
  void RFMISS0() const;
  // The end of a timed run: the study time, and the best score where the run raised it.
  void RFSAVE0() const;
  // The grid time of a passed grid run, from the clock, START_TIME and its right cells, into
  // GRID_TIMES and into its slot of the pupil's timing record.
  void TIMINGSAVE0() const;
  // The run's wrong answers in the multiplication tables added to the pupil's diagnosis record, with
  // his passes after the booking; TABLE_MARKS then holds the marks as written. Nothing after the
  // timed run.
  void DIAGSAVE0() const;

private:
  // The run booked as `row` in the pupil's unit record; in everyone mode only the session's record
  // changes.
  void book(records::BookingRow row) const;
  // Runs `write` of this run's records, waiting while another machine keeps them; false when the
  // pupil gave up, now (the screen then says `ifGivenUp`) or at an earlier routine of this run.
  bool recorded(const std::function<void()>& write, std::string_view ifGivenUp) const;

  RunStart start_;
  float seconds_;
  int pupil_;
  int16_t best_;
  int rightCells_;
  std::string marks_;
  mutable bool givenUp_ = false;
};

// What follows the run: the booking of what it left (against how it began), the end screen and the
// pauses.
Place bookRunStep(const RunStart& start);

}  // namespace sora::shell
