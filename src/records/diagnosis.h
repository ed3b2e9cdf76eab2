#pragma once
// The multiplication diagnosis file "JYOU31.RF2": per pupil the count of wrong answers on every fact
// of the tables of 2 to 9 (TABLE_MARKS) and his passes at the last save.
#include <string>

#include "records/booking.h"
#include "records/unitrecord.h"

namespace sora::records {

// RECORDS_FOLDER\RFn\JYOU31.RF2
std::string diagnosisFilePath();

// Opens the file and grows it with blank records to the end of the logged-in block.
RecordFilePtr DIAGOPEN0();
// TABLE_MARKS (96 characters) and DIAG_PASSES from the record of PUPIL_NO.
void DIAGLOAD0();
// Adds the run's wrong answers (its marks against the marks it began with) to the pupil's record and
// stores PASS_COUNT, the passes after the run's booking; TABLE_MARKS then holds the marks as written.
// Nothing after the timed run (exercise 33) or for everyone mode.
void DIAGSAVE0(const RunBooking& run);

}  // namespace sora::records
