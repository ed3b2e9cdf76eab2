/*
 * Reads one pupil's diagnosis record, or merges a run's wrong answers into it. Both address the
 * record by its slot in the login's block. Merging happens inside the update callback, against the
 * marks on disk at that moment rather than those the run began with.
 */
#include "records/diagnosis.h"

#include <algorithm>

namespace sora::records {

std::string diagnosisFilePath(std::string_view folder) { return unitFolderPath(folder, "JYOU31.RF2"); }

RecordFilePtr openDiagnosis(const Login& at) {
  ensureUnitFolder(at.folder);
  return openGrown(at, diagnosisFilePath(at.folder), blankDiagRecord());
}

DiagRecord readDiagnosis(const Login& at, int pupil, Reading reading) {
  // Worked out before any file is opened, so pupil 50 fails with nothing made or grown.
  const int64_t slot = pupilSlot(at, pupil);
  if (reading == Reading::Grown)
    return decodeDiagRecord(readOnceGrown(at, diagnosisFilePath(at.folder), blankDiagRecord(), Where::UnitFolder, slot, slot));
  Bytes bytes;
  openForReading(at, diagnosisFilePath(at.folder), blankDiagRecord(), Where::UnitFolder, reading)
      ->readSpanAndClose(slot, slot, bytes);
  return decodeDiagRecord(bytes);
}

DiagRecord addDiagnosis(const Login& at, int pupil, std::string_view marksBefore, std::string_view marks,
                        int16_t passes) {
  const std::string now = cp932Field(marks, kMarkBytes);
  Bytes written;
  {
    const RecordFilePtr file = openDiagnosis(at);
    file->update(pupilSlot(at, pupil), [&](Bytes& bytes) {
      // Copied out first, since the next line replaces the whole record, old marks included.
      const std::string disk(bytes.begin(), bytes.begin() + kMarkBytes);
      bytes = encodeDiagRecord("", passes);
      const std::string merged = mergeMarks(disk, marksBefore, now);
      std::copy(merged.begin(), merged.end(), bytes.begin());
      written = bytes;
    });
  }
  return decodeDiagRecord(written);
}

}  // namespace sora::records
