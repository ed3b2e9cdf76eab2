#pragma once
// The unit record file of the current unit and the booking of runs. One 10-byte record per pupil at
// his record slot; the pupil's record lives in the session between the load at his start and the
// booking after a run. A booking re-reads the record under a lock and applies only what this run
// changed, so what another machine or a teacher wrote meanwhile is kept.
#include <memory>
#include <string>

#include "platform/recordfile.h"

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
// Loads the current pupil's record (nothing for everyone mode).
void RFLOAD0();
// Packs EXERCISE_STATUS into FLAGS_LOW and FLAGS_HIGH.
void RFENCODE0();

// A passed exercise EXERCISE_NO (1..32), then the save. Another number books no pass: such a run is
// saved as the end of a timed run is.
void RFPASS0();
// A failed run, then the save.
void RFMISS0();
// Adds the run's study time, keeps a new best score, writes the pass or failed run booked before it
// (and the class's marker record in the "名前有" setting), and leaves the session holding the
// record as written. Everyone mode changes the session only.
void RFSAVE0();

}  // namespace sora::records
