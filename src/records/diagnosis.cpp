#include "records/diagnosis.h"

#include "records/common.h"
#include "records/layout.h"
#include "records/session.h"
#include "shared/vars.h"

namespace sora::records {

using platform::Bytes;
using platform::RecordFile;

namespace {

constexpr int kTimedRun = 33;

void takeMarks(const DiagRecord& r) {
  shared::vars().TABLE_MARKS = r.marks;
  session().DIAG_PASSES = r.passes;
}

}  // namespace

std::string diagnosisFilePath() { return unitFolderPath("JYOU31.RF2"); }

RecordFilePtr DIAGOPEN0() {
  setClassIndex();
  ensureUnitFolder();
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

void DIAGSAVE0(const RunBooking& run) {
  const int pupil = run.pupil;
  if (run.exercise == kTimedRun || pupil == kEveryone) return;
  const std::string now = cp932Field(run.marks, kMarkBytes);
  const std::string& before = run.marksBefore;
  const int16_t passes = session().PASS_COUNT;
  Bytes written;
  {
    RecordFilePtr file = DIAGOPEN0();
    file->update(pupilSlot(pupil), [&](Bytes& bytes) {
      const std::string disk(bytes.begin(), bytes.begin() + kMarkBytes);
      bytes = encodeDiagRecord("", passes);
      const std::string marks = mergeMarks(disk, before, now);
      std::copy(marks.begin(), marks.end(), bytes.begin());
      written = bytes;
    });
  }
  shared::vars().TABLE_MARKS = decodeDiagRecord(written).marks;
}

}  // namespace sora::records
