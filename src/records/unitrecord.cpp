#include "records/unitrecord.h"

#include "records/booking.h"
#include "records/common.h"
#include "records/layout.h"
#include "records/session.h"
#include "shared/vars.h"

namespace sora::records {

using platform::Bytes;
using platform::RecordFile;

namespace {

int pupilNo() { return shared::vars().PUPIL_NO; }

// The session's record as the layout sees it.
UnitRecord sessionRecord() {
  const Session& s = session();
  UnitRecord r;
  r.status = s.EXERCISE_STATUS;
  r.status.resize(kExercises, '0');
  r.study = s.STUDY_TIME;
  r.passes = s.PASS_COUNT;
  r.fails = s.FAIL_COUNT;
  r.pace = s.PACE_LEVEL;
  r.best = shared::vars().BEST_RECORD;
  return r;
}

// The run the session and the shared variables describe, booked as `row`.
RunBooking sessionRun(BookingRow row) {
  const shared::SharedVars& v = shared::vars();
  RunBooking run;
  run.row = row;
  run.pupil = v.PUPIL_NO;
  run.exercise = v.EXERCISE_NO;
  run.seconds = session().ELAPSED;
  if (row == BookingRow::TimedRunOver) run.newBest = v.BEST_RECORD;
  return run;
}

void book(BookingRow row) {
  const RunBooking run = sessionRun(row);
  if (run.pupil == kEveryone)
    setSessionRecord(applyBooking(sessionRecord(), recordChange(run)));
  else if (const std::optional<UnitRecord> written = bookRun(run))
    setSessionRecord(*written);
  RFENCODE0();
}

}  // namespace

std::string unitRecordPath() {
  return unitFolderPath(session().CUR_UNIT_CODE + ".RF");
}

RecordFilePtr RFOPEN0() {
  showProgress("RF open");
  setClassIndex();
  ensureUnitFolder();
  auto file = std::make_unique<RecordFile>(unitRecordPath(), kUnitRecordLength);
  file->growTo(currentBlockEnd(), Bytes(kUnitRecordLength, 0));
  noteOpened(unitRecordPath());
  return file;
}

Bytes RFREAD0(const RecordFile& file) { return file.read(pupilSlot(pupilNo())); }

void RFDECODE0(const Bytes& record) { setSessionRecord(decodeUnitRecord(record)); }

void setSessionRecord(const UnitRecord& r) {
  Session& s = session();
  s.FLAGS_LOW = 0;
  s.FLAGS_HIGH = 0;
  s.EXERCISE_STATUS = r.status;
  s.PASSED_COUNT = static_cast<int16_t>(passedCount(r.status));
  s.STUDY_TIME = r.study;
  s.PASS_COUNT = r.passes;
  s.FAIL_COUNT = r.fails;
  s.PACE_LEVEL = r.pace;
  shared::vars().BEST_RECORD = r.best;
}

void RFLOAD0() {
  if (pupilNo() == kEveryone) return;
  showReading();
  Bytes record;
  {
    RecordFilePtr file = RFOPEN0();
    record = RFREAD0(*file);
  }
  RFDECODE0(record);
}

void RFENCODE0() {
  Session& s = session();
  std::string status = s.EXERCISE_STATUS;
  status.resize(kExercises, '0');
  s.FLAGS_LOW = flagWord(std::string_view(status).substr(0, 16));
  s.FLAGS_HIGH = flagWord(std::string_view(status).substr(16, 16));
}

void RFPASS0() { book(BookingRow::Passed); }

void RFMISS0() { book(BookingRow::NotPassed); }

void RFSAVE0() { book(BookingRow::TimedRunOver); }

}  // namespace sora::records
