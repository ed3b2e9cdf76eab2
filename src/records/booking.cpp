/*
 * Turns a finished run into a change and applies it inside the file's update callback, to the
 * bytes as they stand then, keeping the encoded result aside so that the caller gets the written
 * record without a second read.
 */
#include "records/booking.h"

#include "records/unitrecord.h"

namespace sora::records {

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
      // A fresh change, so that the seconds and the best score set above are dropped too.
      return {};
  }
  return change;
}

std::optional<UnitRecord> bookRun(const Login& at, std::string_view unitCode, const RunBooking& run,
                                  std::optional<int> marker) {
  if (run.pupil == kEveryone || run.row == BookingRow::Nothing) return std::nullopt;
  const RecordChange change = recordChange(run);
  Bytes written;
  {
    const RecordFilePtr file = openUnitRecordsToBook(at, unitCode);
    std::optional<platform::RecordFile::Overwrite> markerFirst;
    // Records count from 1: class index 0 puts the marker at record kBlockRecords, index 1 at
    // twice that.
    if (marker) markerFirst = {{int64_t{kBlockRecords} * (at.classIndex + 1), markerRecord(*marker)}};
    file->update(
        pupilSlot(at, run.pupil),
        [&](Bytes& bytes) {
          bytes = encodeUnitRecord(applyBooking(decodeUnitRecord(bytes), change));
          written = bytes;
        },
        {}, markerFirst);
  }
  return decodeUnitRecord(written);
}

}  // namespace sora::records
