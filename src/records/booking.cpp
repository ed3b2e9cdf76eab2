#include "records/booking.h"

#include "records/common.h"
#include "records/session.h"
#include "records/unitrecord.h"

namespace sora::records {

namespace {

inline const std::string kNamesOn = "名前有";

}  // namespace

RecordChange recordChange(const RunBooking& run) {
  RecordChange change;
  change.seconds = run.seconds;
  change.best = run.newBest;
  switch (run.row) {
    case BookingRow::Passed:
      change.passedExercise = run.exercise;
      break;
    case BookingRow::Request:
    case BookingRow::NotPassed:
      change.failed = true;
      break;
    case BookingRow::TimedRunOver:
      break;
    case BookingRow::Nothing:
      return {};
  }
  return change;
}

std::optional<UnitRecord> bookRun(const RunBooking& run) {
  if (run.pupil == kEveryone || run.row == BookingRow::Nothing) return std::nullopt;
  const RecordChange change = recordChange(run);
  Session& s = session();
  Bytes written;
  {
    RecordFilePtr file = RFOPEN0();
    if (s.NAMES_SETTING == kNamesOn)
      file->write(int64_t{kBlockRecords} * (s.CLASS_INDEX + 1), markerRecord(s.LAST_SAVED_NO));
    file->update(pupilSlot(run.pupil), [&](Bytes& bytes) {
      bytes = encodeUnitRecord(applyBooking(decodeUnitRecord(bytes), change));
      written = bytes;
    });
    s.LAST_SAVED_NO = run.pupil;
  }
  return decodeUnitRecord(written);
}

}  // namespace sora::records
