#pragma once
// The grid timing file (".RF3") of a grid unit: one 32-byte record per pupil, one byte per exercise
// slot holding the seconds per 40 right cells of the run that passed it.
#include <string>

#include "records/booking.h"
#include "records/unitrecord.h"

namespace sora::records {

// RECORDS_FOLDER\RFn\<CUR_UNIT_CODE>.RF3
std::string timingFilePath();

// CLASS_INDEX, opens the file and grows it to the end of the logged-in block. No progress text.
RecordFilePtr TIMINGOPEN0();
// GRID_TIMES 1..32 from the record of PUPIL_NO (nothing for everyone mode).
void TIMINGLOAD0();
// Clears the in-memory times after the slot EXERCISE_NO.
void TIMINGRESET0();
// The time of the run's passed slot from the clock, START_TIME and its right cells, into GRID_TIMES
// and into that slot's byte of the pupil's record; the other slots on disk are kept.
void TIMINGSAVE0(const RunBooking& run);
// Writes a whole 32-byte record at the slot of PUPIL_NO.
void TIMINGWRITE0(const platform::Bytes& record);

}  // namespace sora::records
