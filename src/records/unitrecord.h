#pragma once
// The unit record file of the current unit and the booking of runs. One 10-byte record per pupil at
// his record slot; the pupil's record lives in the session between the load at his start and the
// booking after a run. A booking re-reads the record under a lock and applies only what this run
// changed, so what another machine or a teacher wrote meanwhile is kept.
#include <memory>
#include <string>

#include "platform/recordfile.h"
#include "records/layout.h"

namespace sora::records {

using RecordFilePtr = std::unique_ptr<platform::RecordFile>;

// RECORDS_FOLDER\RFn\<CUR_UNIT_CODE>.RF
std::string unitRecordPath();

// Progress text, makes the folder, sets CLASS_INDEX, opens the file and grows it to the end of the
// block of the logged-in grade and class. Closing is the caller's: drop the pointer.
RecordFilePtr RFOPEN0();
// The record of PUPIL_NO.
platform::Bytes RFREAD0(const platform::RecordFile& file);
// Unpacks a record into the session's in-memory record and BEST_RECORD.
void RFDECODE0(const platform::Bytes& record);
// The session's in-memory record and BEST_RECORD from a decoded record (after a load or a booking).
void setSessionRecord(const UnitRecord& record);
// Loads the current pupil's record (nothing for everyone mode).
void RFLOAD0();
// Packs EXERCISE_STATUS into FLAGS_LOW and FLAGS_HIGH.
void RFENCODE0();

// The bookings by their routine names, for a run that the session and the shared variables describe
// (PUPIL_NO, EXERCISE_NO, ELAPSED, BEST_RECORD): each books through bookRun (booking.h) and leaves
// the session holding the record as written; in everyone mode they change the session only.
// A pass of EXERCISE_NO (1..32; another number books no pass, as the end of a timed run).
void RFPASS0();
// A failed run.
void RFMISS0();
// The end of a timed run: the study time, and BEST_RECORD where it beats the record's best.
void RFSAVE0();

}  // namespace sora::records
