#include "records/diagnosis.h"

#include "records/common.h"
#include "records/layout.h"
#include "records/session.h"
#include "shared/vars.h"

namespace sora::records {

using platform::Bytes;
using platform::RecordFile;

namespace {

constexpr float kTimedRun = 33;

void takeMarks(const DiagRecord& r) {
  shared::vars().TABLE_MARKS = r.marks;
  session().LOADED_MARKS = r.marks;
  session().DIAG_PASSES = r.passes;
}

}  // namespace

std::string diagnosisFilePath() { return unitFolderPath("JYOU31.RF2"); }

RecordFilePtr DIAGOPEN0() {
  ensureUnitFolder();
  setClassIndex();
  auto file = std::make_unique<RecordFile>(diagnosisFilePath(), kDiagRecordLength);
  file->growTo(currentBlockEnd(), blankDiagRecord());
  return file;
}

void DIAGLOAD0() {
  const int pupil = shared::vars().PUPIL_NO;
  if (pupil == kEveryone) return;
  Bytes bytes;
  {
    RecordFilePtr file = DIAGOPEN0();
    bytes = file->read(pupilSlot(pupil));
  }
  takeMarks(decodeDiagRecord(bytes));
}

void DIAGSAVE0() {
  const int pupil = shared::vars().PUPIL_NO;
  if (session().LAST_EXERCISE_NO == kTimedRun || pupil == kEveryone) return;
  const std::string now = cp932Field(shared::vars().TABLE_MARKS, kMarkBytes);
  const std::string loaded = session().LOADED_MARKS;
  const int16_t passes = session().PASS_COUNT;
  Bytes written;
  {
    RecordFilePtr file = DIAGOPEN0();
    file->update(pupilSlot(pupil), [&](Bytes& bytes) {
      const std::string disk(bytes.begin(), bytes.begin() + kMarkBytes);
      bytes = encodeDiagRecord("", passes);
      const std::string marks = mergeMarks(disk, loaded, now);
      std::copy(marks.begin(), marks.end(), bytes.begin());
      written = bytes;
    });
  }
  const DiagRecord r = decodeDiagRecord(written);
  shared::vars().TABLE_MARKS = r.marks;
  session().LOADED_MARKS = r.marks;
}

}  // namespace sora::records
