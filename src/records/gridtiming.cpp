/*
 * Reads and writes pupils' grid times by record slot; both writers open the file through
 * openTimings, while readTimes goes through readOnceGrown without it.
 */
#include "records/gridtiming.h"

namespace sora::records {

std::string timingFilePath(std::string_view folder, std::string_view unitCode) {
  return unitFolderPath(folder, std::string(unitCode) + ".RF3");
}

RecordFilePtr openTimings(const Login& at, std::string_view unitCode) {
  ensureUnitFolder(at.folder);
  return openGrown(at, timingFilePath(at.folder, unitCode), Bytes(kTimingRecordLength, 0));
}

Bytes readTimes(const Login& at, std::string_view unitCode, int pupil) {
  const int64_t slot = pupilSlot(at, pupil);
  return readOnceGrown(at, timingFilePath(at.folder, unitCode), Bytes(kTimingRecordLength, 0), Where::UnitFolder, slot, slot);
}

void storeTime(const Login& at, std::string_view unitCode, int pupil, int slot, double time) {
  const RecordFilePtr file = openTimings(at, unitCode);
  // Slots count from 1, so slot 3 is byte 2; timingByte clamps, then rounds halves up, so 12.5
  // below the cap becomes 13.
  file->update(pupilSlot(at, pupil),
               [&](Bytes& bytes) { bytes[static_cast<size_t>(slot - 1)] = timingByte(time); });
}

// Replaces all slots at once, unlike storeTime, so times missing from `record` are lost.
void writeTimes(const Login& at, std::string_view unitCode, int pupil, const Bytes& record) {
  const RecordFilePtr file = openTimings(at, unitCode);
  file->write(pupilSlot(at, pupil), record);
}

}  // namespace sora::records
