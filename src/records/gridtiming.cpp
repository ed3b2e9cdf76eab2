#include "records/gridtiming.h"

#include "records/common.h"
#include "records/layout.h"
#include "records/session.h"
#include "shared/timing.h"
#include "shared/vars.h"

namespace sora::records {

using platform::Bytes;
using platform::RecordFile;

std::string timingFilePath() { return unitFolderPath(session().CUR_UNIT_CODE + ".RF3"); }

RecordFilePtr TIMINGOPEN0() {
  setClassIndex();
  ensureUnitFolder();
  auto file = std::make_unique<RecordFile>(timingFilePath(), kTimingRecordLength);
  file->growTo(currentBlockEnd(), Bytes(kTimingRecordLength, 0));
  return file;
}

void TIMINGLOAD0() {
  const int pupil = shared::vars().PUPIL_NO;
  if (pupil == kEveryone) return;
  Bytes bytes;
  {
    RecordFilePtr file = TIMINGOPEN0();
    bytes = file->read(pupilSlot(pupil));
  }
  for (int n = 1; n <= kTimingRecordLength; ++n)
    session().GRID_TIMES[static_cast<size_t>(n)] = bytes[static_cast<size_t>(n - 1)];
}

void TIMINGRESET0() {
  const int from = std::max<int>(shared::vars().EXERCISE_NO + 1, 1);
  for (int n = from; n <= kTimingRecordLength; ++n) session().GRID_TIMES[static_cast<size_t>(n)] = 0;
}

void TIMINGSAVE0(const RunBooking& run) {
  const int slot = run.exercise;
  if (run.pupil == kEveryone || slot < 1 || slot > kTimingRecordLength) return;
  const double seconds = runSeconds(shared::wholeSeconds(), shared::vars().START_TIME);
  const double time = gridTime(seconds, run.rightCells);
  session().GRID_TIMES[static_cast<size_t>(slot)] = static_cast<float>(time);
  RecordFilePtr file = TIMINGOPEN0();
  file->update(pupilSlot(run.pupil),
               [&](Bytes& bytes) { bytes[static_cast<size_t>(slot - 1)] = timingByte(time); });
}

void TIMINGWRITE0(const Bytes& record) {
  RecordFilePtr file = TIMINGOPEN0();
  file->write(pupilSlot(shared::vars().PUPIL_NO), record);
}

}  // namespace sora::records
