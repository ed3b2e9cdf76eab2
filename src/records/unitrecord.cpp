#include "records/unitrecord.h"

#include "records/common.h"
#include "records/layout.h"
#include "records/session.h"
#include "runtime/number.h"
#include "shared/vars.h"

namespace sora::records {

using platform::Bytes;
using platform::RecordFile;

namespace {

inline const std::string kNamesOn = "名前有";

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

void takeRecord(const UnitRecord& r) {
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
  s.LOADED_BEST = r.best;
}

void clearPending() {
  session().PENDING_PASS = 0;
  session().PENDING_FAIL = false;
}

// What this run changes, as the pass and miss bookings and the unit left it.
RunBooking pendingRun() {
  const Session& s = session();
  RunBooking run;
  run.passedExercise = s.PENDING_PASS;
  run.failed = s.PENDING_FAIL;
  run.seconds = s.ELAPSED;
  const int16_t best = shared::vars().BEST_RECORD;
  if (best > s.LOADED_BEST) run.best = best;
  return run;
}

}  // namespace

std::string unitRecordPath() {
  return unitFolderPath(session().CUR_UNIT_CODE + ".RF");
}

RecordFilePtr RFOPEN0() {
  showProgress("RF open");
  ensureUnitFolder();
  setClassIndex();
  auto file = std::make_unique<RecordFile>(unitRecordPath(), kUnitRecordLength);
  file->growTo(currentBlockEnd(), Bytes(kUnitRecordLength, 0));
  return file;
}

Bytes RFREAD0(const RecordFile& file) { return file.read(pupilSlot(pupilNo())); }

void RFDECODE0(const Bytes& record) { takeRecord(decodeUnitRecord(record)); }

void RFLOAD0() {
  if (pupilNo() == kEveryone) return;
  showReading();
  Bytes record;
  {
    RecordFilePtr file = RFOPEN0();
    record = RFREAD0(*file);
  }
  RFDECODE0(record);
  clearPending();
}

void RFENCODE0() {
  Session& s = session();
  std::string status = s.EXERCISE_STATUS;
  status.resize(kExercises, '0');
  s.FLAGS_LOW = flagWord(std::string_view(status).substr(0, 16));
  s.FLAGS_HIGH = flagWord(std::string_view(status).substr(16, 16));
}

void RFPASS0() {
  const int exercise = shared::vars().EXERCISE_NO;
  if (exercise >= 1 && exercise <= kExercises) {
    RunBooking pass;
    pass.passedExercise = exercise;
    const UnitRecord r = applyBooking(sessionRecord(), pass);
    Session& s = session();
    s.EXERCISE_STATUS = r.status;
    s.PASS_COUNT = r.passes;
    s.PACE_LEVEL = r.pace;
    s.PENDING_PASS = exercise;
  }
  RFSAVE0();
}

void RFMISS0() {
  RunBooking miss;
  miss.failed = true;
  const UnitRecord r = applyBooking(sessionRecord(), miss);
  Session& s = session();
  s.PACE_LEVEL = r.pace;
  s.FAIL_COUNT = r.fails;
  s.PENDING_FAIL = true;
  RFSAVE0();
}

void RFSAVE0() {
  Session& s = session();
  RFENCODE0();
  const RunBooking run = pendingRun();
  s.STUDY_TIME = rt::toInt16(s.STUDY_TIME + s.ELAPSED);
  if (pupilNo() == kEveryone) {
    clearPending();
    return;
  }
  Bytes written;
  {
    RecordFilePtr file = RFOPEN0();
    if (s.NAMES_SETTING == kNamesOn)
      file->write(int64_t{kBlockRecords} * (s.CLASS_INDEX + 1), markerRecord(s.LAST_SAVED_NO));
    file->update(pupilSlot(pupilNo()), [&](Bytes& bytes) {
      bytes = encodeUnitRecord(applyBooking(decodeUnitRecord(bytes), run));
      written = bytes;
    });
    s.LAST_SAVED_NO = pupilNo();
  }
  takeRecord(decodeUnitRecord(written));
  RFENCODE0();
  clearPending();
}

}  // namespace sora::records
